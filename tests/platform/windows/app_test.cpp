/*
 * Runs a small application of document, view and frame with a scripted user in place of a real
 * one, and checks its start, its command routing, its stored settings and strings, and its menus.
 * The resources have to be loaded first, because the menu, toolbar and strings are looked up by
 * number. A script is registered before the window it drives opens, and runs while that window's
 * loop turns. Commands from the menu, the keyboard or a posted message find their handler in the
 * view, the document, the frame or the application. Several handlers note their run in one shared
 * list, which the routing test empties before it starts.
 */
#include <gtest/gtest.h>

#include "platform/afxwin.h"
#include "platform/app.h"
#include "platform/headless.h"
#include "tests/platform/windows/demo_dialog.h"
#include "tests/support/test_support.h"

namespace {

// These must agree with the fixtures, where one number ties things together: 7101 is the Backup
// menu item, its toolbar button and the string with its prompt and tip.
constexpr UINT ID_STARTUP = 7001, ID_REFRESH = 7002, ID_BACKUP = 7101, ID_LARGE = 7103, ID_ARCHIVE = 7104,
               ID_ESC = 7105;

std::vector<CString> calls;

void LoadDemoResources() {
  // The static's initializer registers the menus and strings once per process and keeps the
  // result, so after a failure later callers fail here too. The strings are tried only when the
  // menus were accepted.
  static bool loaded = [] {
    CString menu = JoinPath(QV_SOURCE_DIR, "tests/platform/windows/fixtures/demo.menu");
    CString strings = JoinPath(QV_SOURCE_DIR, "tests/platform/windows/fixtures/demo.str");
    return RegisterMenuResources(ReadBytes(menu), menu) && RegisterStringTable(ReadBytes(strings), strings);
  }();
  ASSERT_TRUE(loaded);
  LoadDemoTemplates();
}

class CDemoDoc : public CDocument {
  // Lets the document template create the object from its RUNTIME_CLASS; the view and the frame
  // need the same.
  DECLARE_DYNCREATE(CDemoDoc)
protected:
  afx_msg void OnBackup() { calls.push_back("doc backup"); }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CDemoDoc, CDocument)
BEGIN_MESSAGE_MAP(CDemoDoc, CDocument)
  ON_COMMAND(ID_BACKUP, OnBackup)
END_MESSAGE_MAP()

class CDemoView : public CHtmlView {
  DECLARE_DYNCREATE(CDemoView)
public:
  void OnInitialUpdate() override {
    CHtmlView::OnInitialUpdate();
    Navigate2("file:///home.html");
  }

protected:
  afx_msg void OnRefresh() { Navigate2("file:///home.html#refreshed"); }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CDemoView, CHtmlView)
BEGIN_MESSAGE_MAP(CDemoView, CHtmlView)
  ON_COMMAND(ID_REFRESH, OnRefresh)
END_MESSAGE_MAP()

class CDemoFrame : public CFrameWnd {
  DECLARE_DYNCREATE(CDemoFrame)
public:
  bool m_archive = false;
  bool m_large = true;
  CToolBar m_toolBar;
  CStatusBar m_statusBar;

protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpcs) {
    // The base class goes first, and any failure returns -1, which makes the creation of the
    // window fail.
    if (CFrameWnd::OnCreate(lpcs) == -1) return -1;
    if (!m_toolBar.CreateEx(this) || !m_toolBar.LoadToolBar(7000)) return -1;
    static const UINT indicators[] = {ID_SEPARATOR};
    if (!m_statusBar.Create(this) || !m_statusBar.SetIndicators(indicators, 1)) return -1;
    // Posted rather than sent, so it waits for the message loop; by then the view has its first
    // page, and the refresh that follows comes second in its navigations.
    PostMessage(WM_COMMAND, ID_STARTUP);
    return 0;
  }
  afx_msg void OnStartup() {
    calls.push_back("startup");
    PostMessage(WM_COMMAND, ID_REFRESH);
  }
  afx_msg void OnLarge() { m_large = !m_large; }
  // The check mark is worked out from m_large when the menu's state is asked for, so OnLarge only
  // has to flip the flag.
  afx_msg void OnUpdateLarge(CCmdUI* ui) { ui->SetCheck(m_large); }
  // The frame decides whether Backup is enabled although the document carries it out: the update
  // and the command are routed separately, each to the first handler found.
  afx_msg void OnUpdateBackup(CCmdUI* ui) { ui->Enable(!m_archive); }
  afx_msg void OnEsc() { calls.push_back("esc swallowed"); }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CDemoFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CDemoFrame, CFrameWnd)
  ON_WM_CREATE()
  ON_COMMAND(ID_STARTUP, OnStartup)
  ON_COMMAND(ID_LARGE, OnLarge)
  ON_UPDATE_COMMAND_UI(ID_LARGE, OnUpdateLarge)
  ON_UPDATE_COMMAND_UI(ID_BACKUP, OnUpdateBackup)
  ON_COMMAND(ID_ESC, OnEsc)
END_MESSAGE_MAP()

class CDemoApp : public CWinApp {
public:
  CDemoApp() : CWinApp("Demo") {}
  BOOL InitInstance() override {
    SetRegistryKey("Local AppWizard-Generated Applications");
    AddDocTemplate(new CSingleDocTemplate(7000, RUNTIME_CLASS(CDemoDoc), RUNTIME_CLASS(CDemoFrame),
                                          RUNTIME_CLASS(CDemoView)));
    CCommandLineInfo info;
    ParseCommandLine(info);
    // Creates the document, frame and view and sets m_pMainWnd, so the lines below may use that
    // pointer only after it has succeeded.
    if (!ProcessShellCommand(info)) return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return TRUE;
  }

protected:
  afx_msg void OnAbout() {
    CDemoDetails about(m_pMainWnd);
    about.DoModal();
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CDemoApp, CWinApp)
  ON_COMMAND(ID_APP_ABOUT, OnAbout)
END_MESSAGE_MAP()

TEST(Application, StartsRoutesCommandsAndCloses) {
  LoadDemoResources();
  calls.clear();
  CDemoApp app;
  // Registered before InitInstance and Run, which open the window and turn the loop that the
  // script runs in. Its last step closes the frame, and that lets Run return.
  ExpectMainWindow([](CHeadlessUser& user) {
    auto* frame = static_cast<CDemoFrame*>(user.Window());
    auto* view = static_cast<CDemoView*>(frame->GetActiveView());
    // The posted start-up ran from the loop, and its own post after it.
    EXPECT_EQ(calls, (std::vector<CString>{"startup"}));
    EXPECT_EQ(view->Navigations(), (std::vector<CString>{"file:///home.html", "file:///home.html#refreshed"}));
    EXPECT_EQ(user.Caption(), CString("Demo"));
    EXPECT_EQ(frame->m_statusBar.GetPaneText(0), CString("Ready"));
    EXPECT_EQ(frame->m_toolBar.GetCount(), 3);
    // The tip is the part after the line break in string 7101, "Back up the database\nBackup
    // (Ctrl+B)".
    EXPECT_EQ(frame->m_toolBar.GetButtonTip(ID_BACKUP), CString("Backup (Ctrl+B)"));

    EXPECT_EQ(user.MenuText(ID_BACKUP), CString("&Backup...\tCtrl+B"));
    EXPECT_FALSE(user.MenuEnabled(7102));  // no handler anywhere: disabled
    EXPECT_TRUE(user.MenuChecked(ID_LARGE));
    user.ChooseMenu(ID_LARGE);
    EXPECT_FALSE(user.MenuChecked(ID_LARGE));
    user.ChooseMenu(ID_BACKUP);            // the document handles it
    user.HoldKey(VK_CONTROL, true);
    user.PressKey('B');                    // the accelerator
    // Control is let go before Escape is pressed, or the key would arrive as Ctrl+Escape.
    user.HoldKey(VK_CONTROL, false);
    user.PressKey(VK_ESCAPE);
    frame->m_archive = true;
    EXPECT_FALSE(user.MenuEnabled(ID_BACKUP));
    EXPECT_EQ(calls, (std::vector<CString>{"startup", "doc backup", "doc backup", "esc swallowed"}));

    // Must come before the menu choice: the About dialog is modal, so ChooseMenu does not return
    // until this script has closed it.
    ExpectDialog(CDemoDetails::IDD, [](CHeadlessUser& about) { about.Escape(); });
    user.ChooseMenu(ID_APP_ABOUT);         // the application handles it
    EXPECT_TRUE(frame->IsWindowEnabled());
    user.Close();
  });
  ASSERT_TRUE(app.InitInstance());
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(app.m_pMainWnd, nullptr);
  EXPECT_TRUE(AllWindows().empty());
}

TEST(Application, ProfileAndStrings) {
  LoadDemoResources();
  CDemoApp app;
  // Nothing is stored yet, so the default of 7 comes back; after the write below the same call
  // gives 1.
  EXPECT_EQ(app.GetProfileInt("Window size", "Iconic", 7), 7u);
  EXPECT_TRUE(app.WriteProfileInt("Window size", "Iconic", 1));
  EXPECT_TRUE(app.WriteProfileString("Window size", "Rect", "1 2 3 4"));
  EXPECT_EQ(app.GetProfileInt("Window size", "Iconic", 7), 1u);
  EXPECT_EQ(app.GetProfileString("Window size", "Rect"), CString("1 2 3 4"));
  // Found at index 0, the test's home folder begins the path, so the settings are written inside
  // it.
  EXPECT_TRUE(app.ProfilePath().Find(TestHome()) == 0);

  CString s;
  EXPECT_TRUE(s.LoadString(7101));
  EXPECT_EQ(s, CString("Back up the database\nBackup (Ctrl+B)"));
  EXPECT_FALSE(s.LoadString(7999));
  AfxFormatString2(s, 7200, "3", "10");
  EXPECT_EQ(s, CString("Member 3 of 10"));
  // The classes can be null because only the strings of resource 7000 are read and no document is
  // created.
  CSingleDocTemplate t(7000, nullptr, nullptr, nullptr);
  EXPECT_TRUE(t.GetDocString(s, CDocTemplate::regFileTypeName));
  EXPECT_EQ(s, CString("Demo Document"));
  EXPECT_FALSE(t.GetDocString(s, CDocTemplate::filterExt));
}

TEST(Menus, LoadedCopiesChangeWithoutTouchingTheResource) {
  LoadDemoResources();
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(7000));
  EXPECT_EQ(menu.GetMenuItemCount(), 3u);
  CMenu* file = menu.GetSubMenu(0);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->GetMenuItemCount(), 4u);
  EXPECT_EQ(file->GetMenuItemID(1), 0u);           // separator
  EXPECT_EQ(file->GetMenuItemID(2), 0xFFFFFFFFu);  // pop-up
  // The call returns the state from before the change, so MF_GRAYED here means that the item was
  // grey until now; the fresh copy below must still have it so.
  EXPECT_EQ(menu.EnableMenuItem(7102, MF_ENABLED), MF_GRAYED);  // found inside the pop-up's pop-up
  EXPECT_EQ(menu.CheckMenuItem(ID_ARCHIVE, MF_CHECKED), MF_UNCHECKED);
  EXPECT_TRUE(menu.GetMenuState(ID_ARCHIVE, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_TRUE(menu.DeleteMenu(1, MF_BYPOSITION));   // the whole Options pop-up
  EXPECT_EQ(menu.GetMenuState(ID_ARCHIVE, MF_BYCOMMAND), 0xFFFFFFFFu);
  EXPECT_TRUE(menu.RemoveMenu(ID_BACKUP, MF_BYCOMMAND));
  EXPECT_FALSE(menu.RemoveMenu(ID_BACKUP, MF_BYCOMMAND));
  EXPECT_TRUE(menu.AppendMenu(MF_STRING, 42, "&Extra"));
  CString text;
  // The bar had three entries and lost the one at position 1; Backup was removed from inside a
  // pop-up, so the appended item lands at position 2.
  menu.GetMenuString(2, text, MF_BYPOSITION);
  EXPECT_EQ(text, CString("&Extra"));

  CMenu fresh;
  ASSERT_TRUE(fresh.LoadMenu(7000));
  EXPECT_EQ(fresh.GetMenuItemCount(), 3u);
  EXPECT_EQ(fresh.GetMenuState(7102, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
}

TEST(Menus, PopupMenuChoicesComeFromTheTest) {
  LoadDemoResources();
  CDemoDlg dlg;
  ExpectDialog(CDemoDlg::IDD, [](CHeadlessUser& user) {
    CMenu menu;
    menu.LoadMenu(7000);
    CMenu* options = menu.GetSubMenu(1);
    options->EnableMenuItem(ID_ARCHIVE, MF_GRAYED);
    // The choice is set before the menu opens, as TrackPopupMenu returns only when it is over.
    // TPM_RETURNCMD makes the chosen command the return value.
    ChooseFromNextPopupMenu(ID_LARGE);
    EXPECT_EQ(options->TrackPopupMenu(TPM_RETURNCMD, 10, 10, user.Window()), static_cast<BOOL>(ID_LARGE));
    ChooseFromNextPopupMenu(ID_ARCHIVE);
    // A disabled item cannot be chosen, so the result is 0 and a problem is noted, which the end
    // of the test collects and compares.
    EXPECT_EQ(options->TrackPopupMenu(TPM_RETURNCMD, 10, 10, user.Window()), 0);
    user.Escape();
  });
  dlg.DoModal();
  ASSERT_EQ(RecordedPopupMenus().size(), 2u);
  EXPECT_EQ(RecordedPopupMenus()[0], (std::vector<CString>{"&Large Toolbar", "&Archive Mode"}));
  std::vector<CString> problems = TakeHeadlessProblems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], CString("cannot choose command 7104 from the pop-up menu: it is disabled"));
}

}  // namespace
