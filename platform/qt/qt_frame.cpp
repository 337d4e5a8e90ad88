// The frame's peer: menu bar from the model's menu (brought up to date by
// the update handlers each time a menu opens), toolbar buttons from the
// toolbar's bitmap strip with their tips, the status bar's prompts, and the
// HTML view as a text browser. Commands reach the frame as posted
// WM_COMMAND messages, as when the user chooses them on Windows.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QIconEngine>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

#include <algorithm>
#include <vector>

#include "platform/app.h"
#include "platform/gdiobj.h"
#include "platform/process.h"
#include "platform/qt/qt_frame.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_peers.h"
#include "platform/window_state.h"
#include "platform/winres.h"

namespace {

const char* const kMenuSignature = "qvMenuSignature";
const char* const kSource = "qvSource";

CFrameWnd* FrameObject(HWND frame) { return dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(frame)); }

// The command's prompt in the status bar, the idle message otherwise.
void Prompt(HWND frame, UINT id) {
  CFrameWnd* object = FrameObject(frame);
  if (!object) return;
  CString text = LoadResourceString(id);
  int nl = text.Find('\n');
  if (nl >= 0) text = text.Left(nl);
  object->SetMessageText(text);
  FlushPeers();
}

void Command(HWND frame, UINT id) {
  if (!IsWindow(frame)) return;
  PostMessage(frame, WM_COMMAND, id, 0);
  AfterInput();
}

void DropSubmenus(QWidget* menu) {
  for (QMenu* sub : menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) sub->deleteLater();
}

void Fill(QMenu* menu, HMENU source, HWND frame);

// Before a menu opens, its update handlers run; then it shows the items as they are.
void Prepare(QMenu* menu, HMENU popup, HWND frame, UINT index) {
  QObject::connect(menu, &QMenu::aboutToShow, [menu, popup, frame, index] {
    if (!IsWindow(frame) || !IsMenu(popup)) return;
    SendMessage(frame, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), index);
    if (IsWindow(frame) && IsMenu(popup)) Fill(menu, popup, frame);
  });
  QObject::connect(menu, &QMenu::aboutToHide, [frame] { Prompt(frame, AFX_IDS_IDLEMESSAGE); });
}

void AddItem(QWidget* menu, const MenuItem& item, UINT index, HWND frame) {
  bool disabled = (item.flags & (MF_GRAYED | MF_DISABLED)) != 0;
  if (item.popup) {
    auto* sub = new QMenu(ToQt(item.text), menu);
    sub->setEnabled(!disabled);
    Prepare(sub, item.popup, frame, index);
    if (auto* bar = qobject_cast<QMenuBar*>(menu)) bar->addMenu(sub);
    else static_cast<QMenu*>(menu)->addMenu(sub);
    return;
  }
  auto* action = new QAction(ToQt(item.text), menu);
  action->setEnabled(!disabled);
  if (item.flags & MF_CHECKED) {
    action->setCheckable(true);
    action->setChecked(true);
  }
  UINT id = item.id;
  QObject::connect(action, &QAction::triggered, [frame, id] { Command(frame, id); });
  QObject::connect(action, &QAction::hovered, [frame, id] { Prompt(frame, id); });
  menu->addAction(action);
}

void Fill(QMenu* menu, HMENU source, HWND frame) {
  menu->clear();
  DropSubmenus(menu);
  for (size_t i = 0; i < source->items.size(); ++i) {
    if (source->items[i].flags & MF_SEPARATOR) menu->addSeparator();
    else AddItem(menu, source->items[i], static_cast<UINT>(i), frame);
  }
}

// The menu bar's own items: rebuilt when a menu is added, removed or renamed.
QString MenuSignature(HMENU menu) {
  QString signature;
  if (!IsMenu(menu)) return signature;
  for (const MenuItem& item : menu->items)
    signature += ToQt(item.text) + QString::number(item.flags) + QString::number(reinterpret_cast<quintptr>(item.popup)) + u'\n';
  return signature;
}

void BuildMenuBar(HWND frame, QMainWindow* window) {
  QMenuBar* bar = window->menuBar();
  QString signature = MenuSignature(frame->menu);
  if (bar->property(kMenuSignature).toString() == signature && !signature.isEmpty()) return;
  bar->setProperty(kMenuSignature, signature);
  bar->clear();
  DropSubmenus(bar);
  bar->setVisible(IsMenu(frame->menu));
  if (!IsMenu(frame->menu)) return;
  for (size_t i = 0; i < frame->menu->items.size(); ++i)
    if (!(frame->menu->items[i].flags & MF_SEPARATOR)) AddItem(bar, frame->menu->items[i], static_cast<UINT>(i), frame);
}

// Grey is the toolbar pictures' background, as the toolbar bitmap has it.
constexpr uint32_t kToolbarGrey = 0xC0C0C0;

// One picture of a strip, its grey made transparent.
QPixmap StripPicture(const GdiObject& strip, const QRect& at) {
  QImage image(at.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  // The part of the picture inside the strip; the rest stays clear, as grey does.
  const int width = std::clamp(strip.width - at.x(), 0, at.width());
  const int height = std::clamp(strip.height - at.y(), 0, at.height());
  for (int y = 0; y < height; ++y) {
    const uint32_t* from = strip.pixels.data() + static_cast<size_t>(at.y() + y) * static_cast<size_t>(strip.width) + at.x();
    auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const uint32_t p = from[x] & 0xFFFFFFu;
      line[x] = p == kToolbarGrey ? 0u : 0xFF000000u | p;
    }
  }
  return QPixmap::fromImage(std::move(image));
}

// A toolbar button's picture drawn from the image list the toolbar was given,
// as the toolbar draws from it on Windows: the pictures are held once, by the
// list. A list deleted meanwhile draws nothing until the buttons are built
// again from the next.
class CImageListIcon : public QIconEngine {
public:
  CImageListIcon(HGDIOBJ list, const QRect& at) : list_(list), at_(at) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    if (!HoldsPixels(list_)) return QPixmap();
    QPixmap picture = StripPicture(*list_, at_);
    if (picture.width() > size.width() || picture.height() > size.height())
      picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (mode == QIcon::Normal || mode == QIcon::Active) return picture;
    QStyleOption option;
    option.palette = QApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, picture, &option);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPixmap picture = pixmap(rect.size(), mode, state);
    painter->drawPixmap(rect.topLeft() + QPoint((rect.width() - picture.width()) / 2, (rect.height() - picture.height()) / 2),
                        picture);
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    return at_.size().scaled(at_.size().boundedTo(size), Qt::KeepAspectRatio);
  }
  QIconEngine* clone() const override { return new CImageListIcon(list_, at_); }
  QString key() const override { return QStringLiteral("qvImageList"); }

private:
  HGDIOBJ list_;
  QRect at_;
};

// The toolbar's pictures: the image list it was given (one picture per
// button, side by side, not necessarily square), else the bitmap of the
// frame's toolbar resource with the same buttons, copied into each button.
// Returns one icon per button that has a picture; none without pictures.
std::vector<QIcon> ToolbarIcons(CToolBar* toolbar, CSize& imageSize) {
  std::vector<QIcon> icons;
  int pictures = 0;
  for (int i = 0; i < toolbar->GetCount(); ++i)
    if (toolbar->GetItemID(i) != ID_SEPARATOR) ++pictures;
  if (IsGdiObject(toolbar->m_hImageList)) {
    HGDIOBJ list = toolbar->m_hImageList;
    if (!HoldsPixels(list)) return icons;
    imageSize = CSize(pictures ? list->width / pictures : list->height, list->height);
    for (int i = 0; i < pictures; ++i)
      icons.emplace_back(new CImageListIcon(list, QRect(i * imageSize.cx, 0, imageSize.cx, imageSize.cy)));
    return icons;
  }
  CFrameWnd* frame = dynamic_cast<CFrameWnd*>(toolbar->GetParent());
  const ToolbarResource* r = frame ? FindToolbarResource(frame->m_nIDHelp) : nullptr;
  if (!r || static_cast<int>(r->buttons.size()) != toolbar->GetCount()) return icons;
  imageSize = r->imageSize;
  HBITMAP bitmap = LoadBitmapResource(r->id);
  if (HoldsPixels(bitmap))
    for (int i = 0; i < pictures; ++i)
      icons.emplace_back(StripPicture(*bitmap, QRect(i * imageSize.cx, 0, imageSize.cx, imageSize.cy)));
  DeleteObject(bitmap);
  return icons;
}

void BuildToolBar(HWND h, QToolBar* bar) {
  auto* toolbar = dynamic_cast<CToolBar*>(CWnd::FromHandlePermanent(h));
  if (!toolbar) return;
  bar->clear();
  CSize imageSize(16, 15);
  const std::vector<QIcon> icons = ToolbarIcons(toolbar, imageSize);
  bar->setIconSize(QSize(imageSize.cx, imageSize.cy));
  bar->setToolButtonStyle(icons.empty() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
  HWND frame = GetParent(h);
  size_t image = 0;
  for (int i = 0; i < toolbar->GetCount(); ++i) {
    UINT id = toolbar->GetItemID(i);
    if (id == ID_SEPARATOR) {
      bar->addSeparator();
      continue;
    }
    // Without pictures the buttons show their short names.
    QAction* action = bar->addAction(icons.empty() ? ToQt(toolbar->GetButtonTip(id)) : QString());
    if (image < icons.size()) action->setIcon(icons[image]);
    ++image;
    action->setToolTip(ToQt(toolbar->GetButtonTip(id)));
    action->setData(id);
    QObject::connect(action, &QAction::triggered, [frame, id] { Command(frame, id); });
    QObject::connect(action, &QAction::hovered, [frame, id] { Prompt(frame, id); });
  }
}

// A toolbar button's state as its update handler leaves it.
class CToolButtonUI : public CCmdUI {
public:
  explicit CToolButtonUI(QAction* action) : action_(action) {}
  void Enable(BOOL bOn) override {
    m_bEnableChanged = TRUE;
    action_->setEnabled(bOn);
  }
  void SetCheck(int nCheck) override {
    action_->setCheckable(true);
    action_->setChecked(nCheck != 0);
  }
  void SetText(const char*) override {}

private:
  QAction* action_;
};

void UpdateToolBar(CFrameWnd* frame, QToolBar* bar) {
  for (QAction* action : bar->actions()) {
    if (action->isSeparator()) continue;
    CToolButtonUI ui(action);
    ui.m_nID = action->data().toUInt();
    ui.DoUpdate(frame, frame->m_bAutoMenuEnable);
  }
}

QUrl Address(const CString& text) {
  QString address = ToQt(text);
  if (address.contains(QLatin1String("://")) || address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
    return QUrl(address);
  return QUrl::fromLocalFile(address);
}

QWidget* MakeHtmlView(QWidget* parent) {
  QTextBrowser* view = NewHtmlBrowser(parent);
  view->setOpenLinks(false);
  QObject::connect(view, &QTextBrowser::anchorClicked, [view](const QUrl& url) {
    HWND h = PeerWindow(view);
    auto* html = h ? dynamic_cast<CHtmlView*>(CWnd::FromHandlePermanent(h)) : nullptr;
    QString suffix = QFileInfo(url.path()).suffix().toLower();
    if (html && url.isLocalFile() && (suffix == QLatin1String("htm") || suffix == QLatin1String("html")))
      html->Navigate2(FromQt(url.toLocalFile()));
    else ShellOpen(FromQt(url.isLocalFile() ? url.toLocalFile() : url.toString()));
    AfterInput();
  });
  return view;
}

}  // namespace

void SetUpFramePeer(HWND frame, QMainWindow* window) {
  window->setDockOptions(QMainWindow::AnimatedDocks);
  window->setCentralWidget(new QWidget(window));
  BuildMenuBar(frame, window);
}

bool FrameManaged(HWND h) {
  if (!h->parent || h->parent->kind != WindowKind::Frame) return false;
  return h->kind == WindowKind::ToolBar || h->kind == WindowKind::StatusBar || h->kind == WindowKind::View;
}

QWidget* MakeFrameChild(HWND h, QWidget* parent) {
  auto* window = qobject_cast<QMainWindow*>(parent);
  QWidget* made = nullptr;
  switch (h->kind) {
    case WindowKind::ToolBar: {
      auto* bar = new QToolBar(parent);
      bar->setMovable(false);
      bar->setFloatable(false);
      if (window) window->addToolBar(Qt::TopToolBarArea, bar);
      return bar;
    }
    case WindowKind::StatusBar: {
      auto* bar = new QStatusBar(parent);
      if (window) window->setStatusBar(bar);
      return bar;
    }
    case WindowKind::View:
      if (h->className.CompareNoCase("AfxHtmlView") != 0) return nullptr;
      made = MakeHtmlView(parent);
      break;
    default: return nullptr;
  }
  if (window && FrameManaged(h)) {
    delete window->takeCentralWidget();
    window->setCentralWidget(made);
  }
  return made;
}

void SyncFrameChildText(HWND h, QWidget* w) {
  if (auto* bar = qobject_cast<QStatusBar*>(w)) {
    bar->showMessage(ToQt(h->text));
  } else if (auto* view = qobject_cast<QTextBrowser*>(w)) {
    QString source = ToQt(h->text);
    // The same page again is read afresh, as navigating to it does.
    if (view->property(kSource).toString() == source) {
      ReopenPage(view);
      return;
    }
    view->setProperty(kSource, source);
    OpenPageBeforeDrawing(view, h->text.IsEmpty() ? QUrl() : Address(h->text));
  }
}

void SyncFrameItems(HWND h, QWidget* w) {
  if (auto* window = qobject_cast<QMainWindow*>(w)) BuildMenuBar(h, window);
  else if (auto* bar = qobject_cast<QToolBar*>(w)) BuildToolBar(h, bar);
}

void UpdateFrames() {
  for (HWND h : AllWindows()) {
    if (h->kind != WindowKind::Frame || !IsWindowVisible(h)) continue;
    auto* window = qobject_cast<QMainWindow*>(PeerWidget(h));
    CFrameWnd* frame = FrameObject(h);
    if (!window || !frame) continue;
    BuildMenuBar(h, window);
    for (HWND child : h->children)
      if (child->kind == WindowKind::ToolBar)
        if (auto* bar = qobject_cast<QToolBar*>(PeerWidget(child))) UpdateToolBar(frame, bar);
  }
}
