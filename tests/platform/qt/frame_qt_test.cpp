// The main frame as a real window: the application's loop on Qt, the menu
// brought up to date as it opens, commands, prompts, the accelerator, the
// toolbar's tips and the view showing a generated page.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPainter>
#include <QTextDocument>
#include <QScreen>
#include <QWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <memory>

#include "platform/afxwin.h"
#include "platform/app.h"
#include "platform/image.h"
#include "platform/qt/qt_frame.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/platform/windows/demo_dialog.h"
#include "tests/support/test_support.h"

namespace {

constexpr UINT ID_BACKUP = 7101, ID_LARGE = 7103, ID_ARCHIVE = 7104;

std::vector<CString> calls;
CString homePage;

void LoadFrameResources() {
  static bool loaded = [] {
    CString menu = JoinPath(QV_SOURCE_DIR, "tests/platform/windows/fixtures/demo.menu");
    CString strings = JoinPath(QV_SOURCE_DIR, "tests/platform/windows/fixtures/demo.str");
    return RegisterMenuResources(ReadBytes(menu), menu) && RegisterStringTable(ReadBytes(strings), strings);
  }();
  ASSERT_TRUE(loaded);
}

// The home page as the program writes it: a style block, a table, a picture and two texts.
CString WriteHomePage() {
  CString folder = MakeTempFolder("home");
  std::vector<uint32_t> pixels(32 * 32, 0xFF2060C0);
  EXPECT_TRUE(CImage(32, 32, pixels).Save(JoinPath(folder, "emblem.png")));
  CString page = JoinPath(folder, "home.htm");
  WriteBytes(page, "<html><head><style>h1 { color: #204080; } td { padding: 4px; }</style></head><body>"
                   "<h1>Troop 42</h1><img src=\"emblem.png\" width=\"32\" height=\"32\">"
                   "<table border=\"1\"><tr><td>Scouts</td><td>18</td></tr><tr><td>Adults</td><td>6</td></tr></table>"
                   "<p>Next meeting on Tuesday.</p><p>Dues are due in March.</p></body></html>");
  return page;
}

class CHomeDoc : public CDocument {
  DECLARE_DYNCREATE(CHomeDoc)
protected:
  afx_msg void OnBackup() { calls.push_back("backup"); }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CHomeDoc, CDocument)
BEGIN_MESSAGE_MAP(CHomeDoc, CDocument)
  ON_COMMAND(ID_BACKUP, OnBackup)
END_MESSAGE_MAP()

class CHomeView : public CHtmlView {
  DECLARE_DYNCREATE(CHomeView)
public:
  void OnInitialUpdate() override {
    CHtmlView::OnInitialUpdate();
    Navigate2(homePage);
  }
};
IMPLEMENT_DYNCREATE(CHomeView, CHtmlView)

class CHomeFrame : public CFrameWnd {
  DECLARE_DYNCREATE(CHomeFrame)
public:
  bool m_archive = false;
  bool m_large = true;
  CToolBar m_toolBar;
  CStatusBar m_statusBar;

protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpcs) {
    if (CFrameWnd::OnCreate(lpcs) == -1) return -1;
    if (!m_toolBar.CreateEx(this) || !m_toolBar.LoadToolBar(7000)) return -1;
    static const UINT indicators[] = {ID_SEPARATOR};
    if (!m_statusBar.Create(this) || !m_statusBar.SetIndicators(indicators, 1)) return -1;
    return 0;
  }
  afx_msg void OnLarge() { m_large = !m_large; }
  afx_msg void OnArchive() { m_archive = !m_archive; }
  afx_msg void OnUpdateLarge(CCmdUI* ui) { ui->SetCheck(m_large); }
  afx_msg void OnUpdateArchive(CCmdUI* ui) { ui->SetCheck(m_archive); }
  afx_msg void OnUpdateBackup(CCmdUI* ui) { ui->Enable(!m_archive); }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CHomeFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CHomeFrame, CFrameWnd)
  ON_WM_CREATE()
  ON_COMMAND(ID_LARGE, OnLarge)
  ON_COMMAND(ID_ARCHIVE, OnArchive)
  ON_UPDATE_COMMAND_UI(ID_LARGE, OnUpdateLarge)
  ON_UPDATE_COMMAND_UI(ID_ARCHIVE, OnUpdateArchive)
  ON_UPDATE_COMMAND_UI(ID_BACKUP, OnUpdateBackup)
END_MESSAGE_MAP()

class CHomeApp : public CWinApp {
public:
  CHomeApp() : CWinApp("Demo") {}
  BOOL InitInstance() override {
    AddDocTemplate(new CSingleDocTemplate(7000, RUNTIME_CLASS(CHomeDoc), RUNTIME_CLASS(CHomeFrame),
                                          RUNTIME_CLASS(CHomeView)));
    CCommandLineInfo info;
    if (!ProcessShellCommand(info)) return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOW);
    return TRUE;
  }
};

// Chooses an item of an open menu with the keys (the first item comes with Down).
void ChooseItem(QMenu* menu, const QString& text) {
  QTest::keyClick(menu, Qt::Key_Down);
  for (int guard = 0; guard < 10 && menu->activeAction() && !menu->activeAction()->text().startsWith(text); ++guard)
    QTest::keyClick(menu, Qt::Key_Down);
  ASSERT_TRUE(menu->activeAction() && menu->activeAction()->text().startsWith(text));
  QTest::keyClick(menu, Qt::Key_Return);
  ProcessQtEvents();
}

TEST(QtFrame, MenusToolbarStatusBarAcceleratorAndPage) {
  UseQtWindows();
  LoadFrameResources();
  calls.clear();
  homePage = WriteHomePage();
  CHomeApp app;
  WhenWindowShows([](HWND h) { return h->kind == WindowKind::Frame; }, [&](HWND h) {
    auto* window = qobject_cast<QMainWindow*>(PeerWidget(h));
    ASSERT_NE(window, nullptr);
    auto* frame = static_cast<CHomeFrame*>(CWnd::FromHandle(h));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Demo"));

    // The page.
    auto* view = qobject_cast<QTextBrowser*>(window->centralWidget());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(WaitUntil([view] { return view->toPlainText().contains(QStringLiteral("Troop 42")); }));
    EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("Next meeting on Tuesday.")));
    EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("Adults")));

    // The toolbar's buttons and their tips.
    QToolBar* toolbar = window->findChild<QToolBar*>();
    ASSERT_NE(toolbar, nullptr);
    QAction* backupButton = nullptr;
    for (QAction* a : toolbar->actions())
      if (a->data().toUInt() == ID_BACKUP) backupButton = a;
    ASSERT_NE(backupButton, nullptr);
    EXPECT_EQ(backupButton->toolTip(), QStringLiteral("Backup (Ctrl+B)"));
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("Ready"));

    // The update handlers run as the menu opens; the prompt follows the item.
    QMenu* options = OpenMenu(window, QStringLiteral("&Options"));
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(ActionNamed(options, QStringLiteral("&Large"))->isChecked());
    Screenshot(h, "frame_menu");
    ChooseItem(options, QStringLiteral("&Archive"));
    ASSERT_TRUE(WaitUntil([&] { return frame->m_archive; }));
    QMenu* file = OpenMenu(window, QStringLiteral("&File"));
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(ActionNamed(file, QStringLiteral("&Backup"))->isEnabled());
    EXPECT_EQ(ActionNamed(file, QStringLiteral("&Backup"))->text(), QStringLiteral("&Backup...\tCtrl+B"));
    QTest::keyClick(file, Qt::Key_Escape);
    ASSERT_TRUE(WaitUntil([file] { return !file->isVisible(); }));
    EXPECT_TRUE(WaitUntil([backupButton] { return !backupButton->isEnabled(); }));  // idle update of the toolbar

    frame->m_archive = false;
    file = OpenMenu(window, QStringLiteral("&File"));
    ASSERT_NE(file, nullptr);
    QTest::keyClick(file, Qt::Key_Down);
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("Back up the database"));
    QTest::keyClick(file, Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([] { return calls.size() == 1; }));
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("Ready"));

    // The accelerator, typed in the view.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_B, Qt::ControlModifier);
    ASSERT_TRUE(WaitUntil([] { return calls.size() == 2; }));
    Screenshot(h, "frame");

    // Closing the window ends the loop.
    window->close();
  });
  ASSERT_TRUE(app.InitInstance());
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(calls, (std::vector<CString>{"backup", "backup"}));
  EXPECT_EQ(app.m_pMainWnd, nullptr);
}

// The buttons draw their pictures from the image list the toolbar was given
// (its grey transparent, a disabled button greyed); a list deleted draws
// nothing rather than freed pixels.
TEST(QtFrame, ToolbarButtonsDrawFromTheirImageList) {
  UseQtWindows();
  LoadFrameResources();
  homePage = WriteHomePage();
  CHomeApp app;
  WhenWindowShows([](HWND h) { return h->kind == WindowKind::Frame; }, [&](HWND h) {
    auto* window = qobject_cast<QMainWindow*>(PeerWidget(h));
    ASSERT_NE(window, nullptr);
    auto* frame = static_cast<CHomeFrame*>(CWnd::FromHandle(h));
    int buttons = 0;
    for (int i = 0; i < frame->m_toolBar.GetCount(); ++i) buttons += frame->m_toolBar.GetItemID(i) != ID_SEPARATOR;
    ASSERT_GT(buttons, 0);
    // Pictures of 4 x 3 on grey, each with one pixel of its own colour at (1, 1).
    const auto colour = [](int picture) { return 0x102030u * static_cast<uint32_t>(picture + 1); };
    std::vector<uint32_t> pixels(static_cast<size_t>(buttons) * 12, 0xC0C0C0);
    for (int i = 0; i < buttons; ++i) pixels[static_cast<size_t>(buttons * 4 + i * 4 + 1)] = colour(i);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(buttons * 4, 3, 1, 32, pixels.data()));
    CImageList list;
    list.Create(4, 3, ILC_COLOR24, 4, 4);
    ASSERT_EQ(list.Add(&bitmap, static_cast<CBitmap*>(nullptr)), 0);
    frame->m_toolBar.SendMessage(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(list.GetSafeHandle()));
    FlushPeers();
    QToolBar* toolbar = window->findChild<QToolBar*>();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->iconSize(), QSize(4, 3));
    std::vector<QAction*> actions;
    for (QAction* a : toolbar->actions())
      if (!a->isSeparator()) actions.push_back(a);
    ASSERT_EQ(static_cast<int>(actions.size()), buttons);
    for (int i = 0; i < buttons; ++i) {
      const QImage picture = actions[static_cast<size_t>(i)]->icon().pixmap(QSize(4, 3)).toImage();
      ASSERT_EQ(picture.size(), QSize(4, 3)) << i;
      EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << i;
      EXPECT_EQ(picture.pixel(1, 1), 0xFF000000u | colour(i)) << i;
    }
    const QImage disabled = actions[0]->icon().pixmap(QSize(4, 3), QIcon::Disabled).toImage();
    ASSERT_EQ(disabled.size(), QSize(4, 3));
    EXPECT_NE(disabled.pixel(1, 1), 0xFF000000u | colour(0));

    list.DeleteImageList();
    EXPECT_TRUE(actions[0]->icon().pixmap(QSize(4, 3)).isNull());
    frame->m_toolBar.SendMessage(TB_SETIMAGELIST, 0, 0);
    window->close();
  });
  ASSERT_TRUE(app.InitInstance());
  EXPECT_EQ(app.Run(), 0);
}

// A page opened before its view is shown is there when the view is first
// drawn; an empty address empties the view.
TEST(QtFrame, APageOpenedBeforeTheViewShowsIsInItsFirstDrawing) {
  UseQtWindows();
  const QUrl address = QUrl::fromLocalFile(ToQt(WriteHomePage()));
  std::unique_ptr<QTextBrowser> view(NewHtmlBrowser(nullptr));
  OpenPage(view.get(), address);
  EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("Troop 42")));
  view->show();
  ProcessQtEvents();
  EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("Troop 42")));
  OpenPage(view.get(), QUrl());
  EXPECT_TRUE(view->toPlainText().isEmpty());
  OpenPage(view.get(), address);
  EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("Troop 42")));
}

// A picture of few colours is held with its colour table, one of many as
// Qt holds it; both are drawn at the size the page gives, a missing side
// keeping the picture's proportions.
TEST(QtFrame, PicturesAreDrawnAtThePagesSizeWhateverTheyAreHeldIn) {
  UseQtWindows();
  const CString folder = MakeTempFolder("pictures");
  // Few colours: 10 x 40 (taller than a line of text), red on the left half, blue on the right.
  std::vector<uint32_t> halves(400);
  for (size_t i = 0; i < halves.size(); ++i) halves[i] = i % 10 < 5 ? 0xFFFF0000 : 0xFF0000FF;
  ASSERT_TRUE(CImage(10, 40, halves).Save(JoinPath(folder, "halves.png")));
  // Many colours: 20 x 20, every pixel its own.
  std::vector<uint32_t> many(400);
  for (size_t i = 0; i < many.size(); ++i) many[i] = 0xFF000000u | static_cast<uint32_t>(i * 97);
  ASSERT_TRUE(CImage(20, 20, many).Save(JoinPath(folder, "many.png")));
  struct Case {
    const char* img;
    QPoint red, blue, outside;  // where the halves picture's colours must be, and a point past its width
  } cases[] = {
      {"<img src=\"halves.png\">", {2, 20}, {7, 20}, {12, 5}},
      {"<img src=\"halves.png\" width=40 height=20>", {15, 10}, {25, 10}, {45, 5}},
      {"<img src=\"halves.png\" width=20>", {5, 60}, {15, 60}, {25, 5}},
      {"<img src=\"halves.png\" height=20>", {1, 10}, {4, 10}, {8, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.img);
    const CString page = JoinPath(folder, "page.htm");
    WriteBytes(page, std::string("<html><body style=\"margin:0\">") + c.img + "<img src=\"many.png\"></body></html>");
    std::unique_ptr<QTextBrowser> view(NewHtmlBrowser(nullptr));
    view->document()->setDocumentMargin(0);
    OpenPage(view.get(), QUrl::fromLocalFile(ToQt(page)));
    QTextDocument* doc = view->document();
    EXPECT_EQ(doc->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("halves.png"))).value<QImage>().format(),
              QImage::Format_Indexed8);
    EXPECT_EQ(doc->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("many.png"))).typeId(),
              QMetaType::QPixmap);
    doc->setTextWidth(200);  // laid out as the view would once shown
    QImage drawn(200, 100, QImage::Format_ARGB32);
    drawn.fill(Qt::white);
    {
      QPainter painter(&drawn);
      doc->drawContents(&painter);
    }
    EXPECT_EQ(drawn.pixel(c.red), 0xFFFF0000u);
    EXPECT_EQ(drawn.pixel(c.blue), 0xFF0000FFu);
    EXPECT_NE(drawn.pixel(c.outside), 0xFF0000FFu);
  }
}

// A frame that keeps its placement as it goes, as the main window does.
class CPlacedFrame : public CFrameWnd {
public:
  WINDOWPLACEMENT* saved = nullptr;

protected:
  afx_msg void OnDestroy() {
    GetWindowPlacement(saved);
    CFrameWnd::OnDestroy();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPlacedFrame, CFrameWnd)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

TEST(QtFrame, ClosedWhileMaximisedItKeepsItsOwnRectangleAndTheFlag) {
  UseQtWindows();
  LoadFrameResources();
  WINDOWPLACEMENT saved = {};
  auto* frame = new CPlacedFrame;  // deletes itself when destroyed
  frame->saved = &saved;
  ASSERT_TRUE(frame->LoadFrame(7000, WS_OVERLAPPEDWINDOW));
  const CRect normal(120, 90, 620, 450);
  frame->MoveWindow(&normal);
  frame->ShowWindow(SW_SHOW);
  HWND h = frame->m_hWnd;
  QWidget* window = PeerWidget(h);
  ASSERT_TRUE(WaitUntil([&] { return window->isVisible(); }));
  // Maximised by the user, the window manager then gives it the screen.
  window->showMaximized();
  window->setGeometry(window->screen()->availableGeometry());
  ASSERT_TRUE(WaitUntil([&] { return frame->IsZoomed(); }));
  window->close();
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(h); }));
  EXPECT_EQ(saved.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
  EXPECT_EQ(CRect(saved.rcNormalPosition), normal);
}

// Without a window manager (the test's own display has none) a window shown
// maximised covers the work area itself, and a centred window shows where
// the model put it.
TEST(QtFrame, WithoutAWindowManagerWindowsOpenAtTheirSizeAndPlace) {
  UseQtWindows();
  LoadFrameResources();
  auto* frame = new CFrameWnd;  // deletes itself when destroyed
  ASSERT_TRUE(frame->LoadFrame(7000, WS_OVERLAPPEDWINDOW));
  frame->ShowWindow(SW_SHOWMAXIMIZED);
  HWND h = frame->m_hWnd;
  QWidget* window = PeerWidget(h);
  ASSERT_TRUE(WaitUntil([&] { return window->isVisible(); }));
  const QRect area = window->screen()->availableGeometry();
  EXPECT_TRUE(WaitUntil([&] { return window->frameGeometry().width() >= area.width() * 9 / 10; }))
      << window->frameGeometry().width() << " of " << area.width();
  EXPECT_GE(window->frameGeometry().height(), area.height() * 8 / 10);

  LoadDemoTemplates();
  CDialog centred(9001);
  ASSERT_TRUE(centred.Create(9001, frame));
  centred.CenterWindow();
  CRect model;
  centred.GetWindowRect(&model);
  centred.ShowWindow(SW_SHOW);
  QWidget* box = PeerWidget(centred.m_hWnd);
  ASSERT_TRUE(WaitUntil([&] { return box->isVisible(); }));
  EXPECT_GT(model.left, 0);
  EXPECT_TRUE(WaitUntil([&] { return box->frameGeometry().x() > 0 && box->frameGeometry().y() > 0; }))
      << box->frameGeometry().x() << "," << box->frameGeometry().y();
  centred.DestroyWindow();

  // A window placed off every screen (the loading window) stays unseen.
  CDialog hidden(9001);
  ASSERT_TRUE(hidden.Create(9001, frame));
  hidden.MoveWindow(-200, -100, 200, 100);
  hidden.ShowWindow(SW_SHOW);
  WaitFor(100);
  QWindow* native = PeerWidget(hidden.m_hWnd)->windowHandle();
  EXPECT_TRUE(!native || !native->isVisible()) << "shown at " << native->x() << "," << native->y();
  // Nor is a window of the display's own made for it: that waits for the display server.
  EXPECT_FALSE(PeerWidget(hidden.m_hWnd)->testAttribute(Qt::WA_WState_Created));
  EXPECT_TRUE(PeerWidget(hidden.m_hWnd)->testAttribute(Qt::WA_DontShowOnScreen));
  hidden.DestroyWindow();
  frame->DestroyWindow();
}

// A pop-up menu answers the keys as a menu does: Return takes the item
// the arrows highlighted.
TEST(QtFrame, ReturnChoosesTheHighlightedItemOfAPopupMenu) {
  UseQtWindows();
  LoadDemoTemplates();
  CDialog owner(9001);
  ASSERT_TRUE(owner.Create(9001, nullptr));
  owner.ShowWindow(SW_SHOW);
  ASSERT_TRUE(WaitUntil([&] { return PeerWidget(owner.m_hWnd)->isVisible(); }));
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  menu.AppendMenu(MF_STRING, 701, "&Copy");
  menu.AppendMenu(MF_STRING, 702, "&Paste");
  WhenQtWindowShows([](QWidget* w) { return qobject_cast<QMenu*>(w) != nullptr; }, [](QWidget* w) {
    QTest::keyClick(w, Qt::Key_Down);
    QTest::keyClick(w, Qt::Key_Down);
    QTest::keyClick(w, Qt::Key_Return);
  });
  const UINT chosen = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN, 100, 100, &owner);
  EXPECT_EQ(chosen, 702u);
  owner.DestroyWindow();
}

}  // namespace
