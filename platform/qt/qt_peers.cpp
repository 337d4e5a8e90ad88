// Peers: one Qt widget for each model window. The model holds the state;
// a peer shows it (lazily, when the event loop turns) and hands the user's
// keys, clicks and choices back to the model as the messages a person's
// mouse and keyboard cause, so that handlers run as they do headless.
// This is the hub: windows, dialogs and frames, the routing of changes and
// input, and the dispatch to the peer of each control kind (qt_peer_*.cpp).
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollBar>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QScreen>
#include <QWheelEvent>

#include <algorithm>

#include "platform/cursor.h"
#include "platform/codepage.h"
#include "platform/commctl.h"
#include "platform/gdiobj.h"
#include "platform/qt/qt_draw.h"
#include "platform/qt/qt_frame.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_peer_kind.h"
#include "platform/qt/qt_peers.h"
#include "platform/useraction.h"
#include "platform/window_state.h"
#include "platform/winres.h"

namespace {

constexpr UINT kAllChanges = 0xFFFF;
// How long the focus keeps asking for its window to become active.
constexpr int kActivatePatience = 1000;

struct Peer {
  QPointer<QWidget> widget;
  UINT dirty = 0;
};

struct Hub {
  QHash<const QWidget*, HWND> windows;
  std::vector<HWND> dirty;  // windows whose peers have not yet caught up
  bool flushQueued = false;
  bool focusMoved = false;  // the model moved the focus since the last flush
  QPointer<QWidget> activate;  // the window the focus wants active
  QElapsedTimer activateUntil;
  int syncing = 0;  // the model is being copied to peers: their signals are not the user's
};

Hub& TheHub() {
  static Hub hub;
  return hub;
}

Peer* PeerOf(HWND h) { return IsWindow(h) ? static_cast<Peer*>(h->peer) : nullptr; }

bool TopLevel(HWND h) { return !(h->style & WS_CHILD); }

LPARAM PointParam(QPoint p) { return MAKELONG(static_cast<WORD>(p.x()), static_cast<WORD>(p.y())); }

}  // namespace

bool PeersSyncing() { return TheHub().syncing > 0; }

// Where the event happened, in the coordinates of a widget it happened in or over.
QPoint Within(const QWidget* target, const QWidget* receiver, const QMouseEvent* e) {
  return target->mapFromGlobal(receiver->mapToGlobal(e->position().toPoint()));
}

void Deliver(HWND h, UINT message, WPARAM w, LPARAM l) {
  MSG m;
  m.hwnd = h;
  m.message = message;
  m.wParam = w;
  m.lParam = l;
  DeliverInput(m);
}

namespace {

// ---------------------------------------------------------------------------
// Widgets that need more than Qt's own.

// Top-level windows: closing asks the model, and where the user puts the
// window becomes the model's rectangle.
void UserPlaced(QWidget* w);
void UserClosing(QWidget* w);
void UserChangedState(QWidget* w);

template <class Base>
class CTopLevel : public Base {
public:
  using Base::Base;

protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    UserClosing(this);
  }
  void moveEvent(QMoveEvent* e) override {
    Base::moveEvent(e);
    UserPlaced(this);
  }
  void resizeEvent(QResizeEvent* e) override {
    Base::resizeEvent(e);
    UserPlaced(this);
  }
  void changeEvent(QEvent* e) override {
    Base::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) UserChangedState(this);
  }
};

// A dialog ends only through the model (EndDialog), never by Qt's own keys.
class CDialogPeer : public CTopLevel<QDialog> {
public:
  using CTopLevel::CTopLevel;
  void accept() override {}
  void reject() override {}

protected:
  void paintEvent(QPaintEvent* e) override {
    QDialog::paintEvent(e);
    if (HWND h = PeerWindow(this); h && PaintsItself(h)) PaintPeer(h, this);
  }
};

// A dialog inside another (a page): paints on its background when it draws itself.
class CPagePeer : public QWidget {
public:
  using QWidget::QWidget;

protected:
  void paintEvent(QPaintEvent*) override {
    if (HWND h = PeerWindow(this); h && PaintsItself(h)) PaintPeer(h, this);
  }
};

class CTopPaintPeer : public CTopLevel<CPaintPeer> {
public:
  using CTopLevel::CTopLevel;
};

// ---------------------------------------------------------------------------
// Creating peers.

QWidget* OwnerWidget(HWND h) {
  HWND owner = TopLevelOf(h->owner);
  return owner ? PeerWidget(owner) : nullptr;
}

QWidget* MakeWidget(HWND h) {
  QWidget* parent = h->parent ? PeerWidget(h->parent) : nullptr;
  if (h->parent && !parent) return nullptr;
  if (TopLevel(h)) {
    switch (h->kind) {
      case WindowKind::Dialog: {
        auto* dialog = new CDialogPeer(OwnerWidget(h));
        dialog->setSizeGripEnabled(false);
        return dialog;
      }
      case WindowKind::Frame: {
        auto* frame = new CTopLevel<QMainWindow>(OwnerWidget(h));
        SetUpFramePeer(h, frame);
        return frame;
      }
      case WindowKind::ToolTip: return nullptr;
      default: {
        auto* window = new CTopPaintPeer(OwnerWidget(h), Qt::Tool | Qt::FramelessWindowHint);
        return window;
      }
    }
  }
  if (QWidget* bar = MakeFrameChild(h, parent)) return bar;
  switch (h->kind) {
    case WindowKind::Dialog: return new CPagePeer(parent);
    case WindowKind::ToolTip: return nullptr;
    default: break;
  }
  const PeerKind* kind = PeerKindOf(h->kind);
  return kind ? kind->make(h, parent) : new CPaintPeer(parent);
}

// ---------------------------------------------------------------------------
// Copying the model to a peer.

// The sizes a window lets the user give it (WM_GETMINMAXINFO), as client sizes.
void HonourMinMax(HWND h, QWidget* w, const CRect& nc) {
  MINMAXINFO info = {};
  info.ptMinTrackSize = {nc.left + nc.right + 1, nc.top + nc.bottom + 1};
  info.ptMaxTrackSize = {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
  SendMessage(h, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  if (!IsWindow(h)) return;
  auto client = [&](POINT p, int fallback) {
    return QSize(p.x >= QWIDGETSIZE_MAX ? fallback : std::max<int>(1, p.x - nc.left - nc.right),
                 p.y >= QWIDGETSIZE_MAX ? fallback : std::max<int>(1, p.y - nc.top - nc.bottom));
  };
  w->setMinimumSize(client(info.ptMinTrackSize, 1));
  w->setMaximumSize(client(info.ptMaxTrackSize, QWIDGETSIZE_MAX));
}

// The edges around a top-level peer: its own scroll bars lie inside it.
CRect FrameEdges(HWND h) {
  CRect nc = NonClientEdges(h);
  const CRect bars = ScrollBarEdges(h);
  nc.right -= bars.right;
  nc.bottom -= bars.bottom;
  return nc;
}

// A window's own scroll bars lie inside its peer, along the right and the bottom.
void SyncOwnScrollBars(HWND h, QWidget* w) {
  const CRect room = ScrollBarEdges(h);
  for (int which : {SB_VERT, SB_HORZ}) {
    const bool vertical = which == SB_VERT;
    const QString name = vertical ? QStringLiteral("qv_own_vbar") : QStringLiteral("qv_own_hbar");
    auto* bar = w->findChild<QScrollBar*>(name, Qt::FindDirectChildrenOnly);
    const bool shown = vertical ? room.right > 0 : room.bottom > 0;
    if (!bar) {
      if (!shown) continue;
      bar = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, w);
      bar->setObjectName(name);
      ReportScrolling(bar, w, which);
    }
    if (vertical)
      bar->setGeometry(w->width() - room.right, 0, room.right, w->height() - room.bottom);
    else
      bar->setGeometry(0, w->height() - room.bottom, w->width() - room.right, room.bottom);
    ShowScrollInfo(bar, h->scroll[vertical ? 1 : 0]);
    bar->setVisible(shown);
    bar->raise();
  }
}

void SyncGeometry(HWND h, QWidget* w) {
  if (TopLevel(h)) {
    // The peer holds the client area and the window's own scroll bars.
    CRect nc = FrameEdges(h);
    CRect r = h->rect;
    QRect client(r.left + nc.left, r.top + nc.top, std::max<int>(1, r.Width() - nc.left - nc.right),
                 std::max<int>(1, r.Height() - nc.top - nc.bottom));
    if (!(h->style & WS_THICKFRAME)) w->setFixedSize(client.size());
    else HonourMinMax(h, w, nc);
    w->setGeometry(client);
    return;
  }
  if (FrameManaged(h)) return;
  w->setGeometry(h->rect.left, h->rect.top, std::max<int>(0, h->rect.Width()), std::max<int>(0, h->rect.Height()));
}

// Windows without a control kind: a top-level window's caption, a frame's parts.
void SyncText(HWND h, QWidget* w) {
  if (TopLevel(h)) w->setWindowTitle(ToQt(h->text));
  else SyncFrameChildText(h, w);
}

void ShowTopLevel(HWND h, QWidget* w, bool activate) {
  if (!h->Visible()) {
    w->hide();
    return;
  }
  CWnd* object = h->object;
  bool modal = object && (object->m_nFlags & (WF_CONTINUEMODAL | WF_MODALLOOP));
  if (!w->isVisible() && w->windowModality() != (modal ? Qt::ApplicationModal : Qt::NonModal))
    w->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
  bool shown = true;
  // A change of style alone (enabled, disabled) leaves a window as it shows.
  if (w->isVisible() && (h->style & WS_MINIMIZE) == (w->isMinimized() ? WS_MINIMIZE : 0u) &&
      (h->style & WS_MAXIMIZE) == (w->isMaximized() ? WS_MAXIMIZE : 0u))
    shown = false;
  else if (h->style & WS_MINIMIZE) w->showMinimized();
  else if (h->style & WS_MAXIMIZE) {
    // Without a window manager nobody else gives the window the screen.
    if (!w->isMaximized()) w->setGeometry(w->screen()->availableGeometry());
    w->showMaximized();
  }
  else if (w->isMinimized() || w->isMaximized()) w->showNormal();
  else if (!w->isVisible()) {
    // A window placed wholly off the screens is meant not to be seen (the
    // loading window); Qt would move it onto a screen, so it runs unshown,
    // and without a window of the display's own: making one waits for the
    // display server, which at the start is still taking in the main
    // window's first frame, while the loading passes could run beside it.
    const CRect& r = h->rect;
    const QRect placed(r.left, r.top, r.Width(), r.Height());
    const bool unseen = !w->screen()->virtualGeometry().intersects(placed);
    w->setAttribute(Qt::WA_DontShowOnScreen, unseen);
    if (unseen) return;
    w->show();
  } else {
    shown = false;
  }
  if (!shown && !activate) return;
  w->raise();
  w->activateWindow();
}

void SyncWindowIcon(HWND h, QWidget* w) {
  QIcon icon;
  for (HICON picture : h->icons)
    if (picture) icon.addPixmap(BitmapPixmap(picture));
  w->setWindowIcon(icon);
}

void Sync(HWND h, QWidget* w, UINT bits, std::vector<std::pair<HWND, UINT>>& topLevels) {
  if (bits & WCH_FONT) w->setFont(WindowFont(h));
  if (bits & WCH_RECT) SyncGeometry(h, w);
  if (const PeerKind* kind = TopLevel(h) ? nullptr : PeerKindOf(h->kind)) {
    if (kind->sync) kind->sync(h, w, bits);
  } else {
    if (bits & WCH_TEXT) SyncText(h, w);
    // A toolbar's new pictures (another size) build its buttons again.
    if ((bits & WCH_ITEMS) || ((bits & WCH_IMAGE) && h->kind == WindowKind::ToolBar)) SyncFrameItems(h, w);
    if ((bits & WCH_IMAGE) && TopLevel(h)) SyncWindowIcon(h, w);
  }
  if ((bits & WCH_STYLE) && !TopLevel(h)) {
    w->setEnabled(h->Enabled());
    w->setVisible(h->Visible());
  }
  if (HasOwnScrollBars(h) && (bits & (WCH_STYLE | WCH_RECT | WCH_RANGE))) SyncOwnScrollBars(h, w);
  if (bits & WCH_PAINT) w->update();
  if (TopLevel(h) && (bits & (WCH_STYLE | WCH_ACTIVE))) topLevels.emplace_back(h, bits);
}

// Takes the click focus from Qt: the model moves the focus on a click, after
// the kill-focus handlers have had their say.
void NoClickFocus(QWidget* w) {
  w->setFocusPolicy(static_cast<Qt::FocusPolicy>(w->focusPolicy() & ~Qt::ClickFocus));
  for (QWidget* child : w->findChildren<QWidget*>())
    if (child->window() == w->window())
      child->setFocusPolicy(static_cast<Qt::FocusPolicy>(child->focusPolicy() & ~Qt::ClickFocus));
}

}  // namespace

// ---------------------------------------------------------------------------

QWidget* PeerWidget(HWND h) {
  Peer* p = PeerOf(h);
  return p ? p->widget.data() : nullptr;
}

HWND PeerWindow(const QObject* object) {
  const auto& windows = TheHub().windows;
  for (const QWidget* w = qobject_cast<const QWidget*>(object); w; w = w->parentWidget()) {
    auto it = windows.find(w);
    if (it != windows.end()) return IsWindow(*it) ? *it : nullptr;
    if (w->isWindow()) break;
  }
  return nullptr;
}

void PeerCreated(HWND h) {
  QWidget* w = MakeWidget(h);
  auto* peer = new Peer;
  peer->widget = w;
  h->peer = peer;
  if (!w) return;
  NoClickFocus(w);
  w->setAttribute(Qt::WA_DeleteOnClose, false);
  // Windows that may set their own pointer or follow the mouse hear every move.
  if (h->kind == WindowKind::Window || h->kind == WindowKind::Static || h->kind == WindowKind::Dialog)
    w->setMouseTracking(true);
  TheHub().windows.insert(w, h);
  PeerChanged(h, kAllChanges);
}

void PeerChanged(HWND h, UINT changes) {
  Peer* p = PeerOf(h);
  if (!p || !p->widget) return;
  // A label taken over by a class that draws its own face gets a peer that
  // shows that drawing.
  if ((changes & WCH_STYLE) && h->kind == WindowKind::Static && qobject_cast<QLabel*>(p->widget) && PaintsItself(h)) {
    PeerDestroyed(h);
    PeerCreated(h);
    return;
  }
  Hub& hub = TheHub();
  if (!p->dirty) hub.dirty.push_back(h);
  p->dirty |= changes;
  if (changes & WCH_FOCUS) hub.focusMoved = true;
  if (!hub.flushQueued) {
    hub.flushQueued = true;
    QTimer::singleShot(0, [] { FlushPeers(); });
  }
}

void PeerDestroyed(HWND h) {
  Peer* p = PeerOf(h);
  if (!p) return;
  h->peer = nullptr;
  ForgetCanvas(h);
  Hub& hub = TheHub();
  hub.dirty.erase(std::remove(hub.dirty.begin(), hub.dirty.end(), h), hub.dirty.end());
  if (QWidget* w = p->widget) {
    hub.windows.remove(w);
    // Later: the widget may be inside one of its own signals now.
    w->hide();
    w->deleteLater();
  }
  delete p;
}

void FlushPeers() {
  Hub& hub = TheHub();
  hub.flushQueued = false;
  if (hub.dirty.empty() && !hub.activate) return;
  ++hub.syncing;
  std::vector<std::pair<HWND, UINT>> topLevels;
  while (!hub.dirty.empty()) {
    std::vector<HWND> batch;
    batch.swap(hub.dirty);
    for (HWND h : batch) {
      Peer* p = PeerOf(h);
      if (!p || !p->widget || !p->dirty) continue;
      UINT bits = p->dirty;
      p->dirty = 0;
      Sync(h, p->widget, bits, topLevels);
    }
  }
  // Windows appear once their controls are in place; the focus follows the model's.
  for (auto [h, bits] : topLevels)
    if (QWidget* w = PeerWidget(h)) ShowTopLevel(h, w, (bits & WCH_ACTIVE) != 0);
  QWidget* focus = PeerWidget(GetFocusWindow());
  // Setting the focus activates its window, as SetFocus does on Windows. The
  // display may refuse while a window of Qt's own (a message box) goes away,
  // so the wish stands for a moment and is tried again as the loop turns.
  if (focus && hub.focusMoved) {
    hub.activate = focus->window();
    hub.activateUntil.start();
  }
  hub.focusMoved = false;
  if (QWidget* window = hub.activate) {
    bool blocked = QApplication::activePopupWidget() ||
                   (QApplication::activeModalWidget() && QApplication::activeModalWidget() != window);
    if (window->isActiveWindow() || !window->isVisible() || hub.activateUntil.elapsed() > kActivatePatience)
      hub.activate = nullptr;
    else if (!blocked)
      window->activateWindow();
  }
  if (focus && !focus->hasFocus()) {
    if (auto* combo = qobject_cast<QComboBox*>(focus); combo && combo->lineEdit()) combo->lineEdit()->setFocus();
    else focus->setFocus(Qt::OtherFocusReason);
  }
  --hub.syncing;
}

void PeerInvalidate(HWND h, const CRect& area) {
  if (QWidget* w = PeerWidget(h)) w->update(area.left, area.top, area.Width(), area.Height());
}

void PeerUpdateNow(HWND h) {
  FlushPeers();
  QWidget* w = PeerWidget(h);
  if (!w || !w->isVisible()) return;
  // Layouts settle first; nothing else of the loop runs meanwhile.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  w->repaint();
}

// ---------------------------------------------------------------------------
// The user's input.

namespace {

UINT VirtualKey(const QKeyEvent* k) {
  int key = k->key();
  bool keypad = (k->modifiers() & Qt::KeypadModifier) != 0;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + static_cast<UINT>(key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return (keypad ? 0x60 : '0') + static_cast<UINT>(key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Plus: return keypad ? VK_ADD : VK_OEM_PLUS;
    case Qt::Key_Minus: return keypad ? VK_SUBTRACT : VK_OEM_MINUS;
    case Qt::Key_Asterisk: return keypad ? VK_MULTIPLY : '8';  // Shift+8 on the main keyboard
    case Qt::Key_Slash: return keypad ? VK_DIVIDE : VK_OEM_2;
    case Qt::Key_Period: return keypad ? VK_DECIMAL : VK_OEM_PERIOD;
    case Qt::Key_Comma: return VK_OEM_COMMA;
    case Qt::Key_Equal: return VK_OEM_PLUS;
    case Qt::Key_Semicolon: return VK_OEM_1;
  }
  return 0;
}

// Keys the model's control leaves alone and Qt's widget does well.
bool NativeKey(HWND h, UINT vk) {
  if (const PeerKind* kind = PeerKindOf(h->kind); kind && kind->nativeKey) return kind->nativeKey(h, vk);
  return h->kind == WindowKind::View && NavigationKey(h, vk);
}

// A combining mark typed as a key of its own joins the letter before the
// caret, as it does in pasted or committed text: the letter is taken back
// and the one letter of both comes in its place.
CString TypedCharacters(HWND h, const QString& text) {
  const bool caret = h->kind == WindowKind::Edit && h->selStart == h->selEnd && h->selStart > 0 &&
                     h->selStart <= h->text.GetLength();
  const char composed = caret && text.size() == 1 ? Composed1252(h->text[h->selStart - 1], text[0].unicode()) : 0;
  return composed ? CString("\b") + composed : FromQt(text);
}

// What TranslateMessage makes of a key: its characters.
void DeliverCharacters(HWND h, const QKeyEvent* k, UINT vk) {
  CString bytes;
  switch (vk) {
    case VK_RETURN: bytes = "\r"; break;
    case VK_BACK: bytes = "\b"; break;
    case VK_ESCAPE: bytes = "\x1b"; break;
    case VK_TAB: bytes = "\t"; break;
    case VK_DELETE: break;
    default: bytes = TypedCharacters(h, k->text());
  }
  for (int i = 0; i < bytes.GetLength() && IsWindow(h); ++i) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == 0x7F) continue;
    Deliver(h, WM_CHAR, c, 1);
  }
}

// The letter or digit of Alt+key, 0 for other keys.
char MnemonicLetter(UINT vk) {
  bool letter = (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9');
  return letter ? static_cast<char>(vk) : 0;
}

// Qt would fire a button's or label's own shortcut before the key arrives:
// where the model's dialog has the mnemonic, the key is claimed for it.
bool ClaimMnemonic(QWidget* receiver, QKeyEvent* k) {
  if ((k->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) != Qt::AltModifier) return false;
  HWND h = PeerWindow(receiver);
  char letter = MnemonicLetter(VirtualKey(k));
  if (!h || !letter) return false;
  HWND from = GetFocusWindow() ? GetFocusWindow() : h;
  if (!FindMnemonic(TopLevelOf(from), from, letter)) return false;
  k->accept();
  return true;
}

bool RouteKey(QWidget* receiver, QKeyEvent* k, bool press) {
  HWND h = PeerWindow(receiver);
  if (!h || !h->Enabled()) return false;
  FlushPeers();
  HoldModifiers(k->modifiers());
  UINT vk = VirtualKey(k);
  if (vk && vk != VK_SHIFT && vk != VK_CONTROL && vk != VK_MENU) SetKeyHeld(static_cast<int>(vk), press);
  bool alt = (k->modifiers() & Qt::AltModifier) != 0;
  if (!press) {
    if (vk) Deliver(h, alt ? WM_SYSKEYUP : WM_KEYUP, vk, 1);
    return !NativeKey(h, vk) && !alt;
  }
  if (k->key() == Qt::Key_Backtab) SetKeyHeld(VK_SHIFT, true);
  // Once the keyboard moves through a window, its focus shows, as on Windows.
  if (vk == VK_TAB || (vk >= VK_LEFT && vk <= VK_DOWN) || alt) receiver->window()->setAttribute(Qt::WA_KeyboardFocusChange);
  if (vk) {
    MSG m;
    m.hwnd = h;
    m.message = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
    m.wParam = vk;
    m.lParam = 1;
    if (CWnd::WalkPreTranslateTree(TopLevelOf(h), &m)) {
      AfterInput();
      return true;
    }
    if (!IsWindow(h)) return true;
    if (alt) {
      // A dialog's mnemonic is the model's; a window's menu bar is Qt's. An
      // Alt+letter nobody takes types nothing.
      char letter = MnemonicLetter(vk);
      if (!letter) return false;
      bool taken = UserMnemonic(letter, h);
      if (!taken && IsWindow(h) && TopLevelOf(h)->menu) return false;
      AfterInput();
      return true;
    }
    if (const PeerKind* kind = PeerKindOf(h->kind); kind && kind->key && kind->key(h, k)) {
      AfterInput();
      return true;
    }
    DispatchMessage(&m);
    if (NativeKey(h, vk)) {
      AfterInput();
      return false;
    }
  }
  DeliverCharacters(h, k, vk);
  AfterInput();
  return true;
}

bool RouteMouse(QWidget* receiver, QMouseEvent* e) {
  HWND h = PeerWindow(receiver);
  if (!h || receiver->window() != PeerWidget(h)->window()) return false;
  QWidget* peer = PeerWidget(h);
  if (!h->Enabled() || (TopLevel(h) ? false : !IsWindowEnabled(TopLevelOf(h)))) return false;
  FlushPeers();
  HoldModifiers(e->modifiers());
  bool left = e->button() == Qt::LeftButton;
  QEvent::Type type = e->type();
  UINT message = type == QEvent::MouseButtonPress ? (left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN)
                 : type == QEvent::MouseButtonRelease ? (left ? WM_LBUTTONUP : WM_RBUTTONUP)
                                                      : (left ? WM_LBUTTONDBLCLK : WM_RBUTTONDBLCLK);
  if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton) return false;
  LPARAM at = PointParam(Within(peer, receiver, e));
  WPARAM keys = (left ? MK_LBUTTON : MK_RBUTTON) | ((e->modifiers() & Qt::ShiftModifier) ? MK_SHIFT : 0) |
                ((e->modifiers() & Qt::ControlModifier) ? MK_CONTROL : 0);
  if (message == WM_LBUTTONUP) keys &= ~static_cast<WPARAM>(MK_LBUTTON);
  bool consumed = false;
  if (const PeerKind* kind = PeerKindOf(h->kind); kind && kind->click) {
    consumed = kind->click({h, peer, receiver, e, message, keys, at, left});
  } else if (h->kind == WindowKind::Window || h->kind == WindowKind::Dialog) {
    Deliver(h, message, keys, at);
    consumed = h->kind == WindowKind::Window;
  }
  AfterInput();
  return consumed;
}

// The wheel over a list box or a window of the model's (drawn by itself)
// turns into WM_MOUSEWHEEL; Qt's own widgets keep theirs.
bool RouteWheel(QWidget* receiver, QWheelEvent* e) {
  HWND h = PeerWindow(receiver);
  if (!h) return false;
  // Dialogs and labels hand the wheel on to their parents in the model, as
  // Windows does, so that a dialog can scroll what it draws.
  bool model = h->kind == WindowKind::ListBox || h->kind == WindowKind::Window || h->kind == WindowKind::View ||
               h->kind == WindowKind::Dialog || h->kind == WindowKind::Static ||
               dynamic_cast<CPaintPeer*>(PeerWidget(h)) != nullptr;
  if (!model) return false;
  FlushPeers();
  HoldModifiers(e->modifiers());
  WPARAM keys = ((e->modifiers() & Qt::ShiftModifier) ? MK_SHIFT : 0) |
                ((e->modifiers() & Qt::ControlModifier) ? MK_CONTROL : 0) |
                ((e->buttons() & Qt::LeftButton) ? MK_LBUTTON : 0) | ((e->buttons() & Qt::RightButton) ? MK_RBUTTON : 0);
  QPoint at = e->globalPosition().toPoint();
  const QPoint delta = e->angleDelta();
  if (delta.y() != 0) UserWheel(h, delta.y(), keys, CPoint(at.x(), at.y()));
  // Qt's sideways delta is positive to the left; Windows' to the right.
  if (delta.x() != 0 && IsWindow(h)) UserWheel(h, -delta.x(), keys, CPoint(at.x(), at.y()), true);
  AfterInput();
  return true;
}

// The standard cursors by their resource numbers, and cursor files as pictures.
QCursor QtCursor(HCURSOR cursor) {
  if (!IsGdiObject(cursor)) return QCursor(Qt::ArrowCursor);
  if (cursor->width > 0 && cursor->pixels.size() >= static_cast<size_t>(cursor->width) * static_cast<size_t>(cursor->height)) {
    QImage image(cursor->width, cursor->height, QImage::Format_ARGB32);
    for (int y = 0; y < cursor->height; ++y)
      std::copy_n(cursor->pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(cursor->width), cursor->width,
                  reinterpret_cast<uint32_t*>(image.scanLine(y)));
    CPoint hot = CursorHotSpot(cursor);
    return QCursor(QPixmap::fromImage(image), hot.x, hot.y);
  }
  switch (cursor->resourceId) {
    case 32513: return QCursor(Qt::IBeamCursor);
    case 32514: return QCursor(Qt::WaitCursor);
    case 32515: return QCursor(Qt::CrossCursor);
    case 32516: return QCursor(Qt::UpArrowCursor);
    case 32642: return QCursor(Qt::SizeFDiagCursor);
    case 32643: return QCursor(Qt::SizeBDiagCursor);
    case 32644: return QCursor(Qt::SizeHorCursor);
    case 32645: return QCursor(Qt::SizeVerCursor);
    case 32646: return QCursor(Qt::SizeAllCursor);
    case 32648: return QCursor(Qt::ForbiddenCursor);
    case 32649: return QCursor(Qt::PointingHandCursor);
    case 32650: return QCursor(Qt::BusyCursor);
    case 32651: return QCursor(Qt::WhatsThisCursor);
    default: return QCursor(Qt::ArrowCursor);
  }
}

const char* const kModelCursor = "qvModelCursor";

// Moves over windows that draw themselves or notify reach the model, and
// WM_SETCURSOR (the window first, then its parents) picks the pointer.
bool RouteMove(QWidget* receiver, QMouseEvent* e) {
  HWND h = PeerWindow(receiver);
  QWidget* peer = PeerWidget(h);
  if (!h || receiver != peer) return false;
  LPARAM at = PointParam(Within(peer, receiver, e));
  WPARAM keys = ((e->buttons() & Qt::LeftButton) ? MK_LBUTTON : 0) | ((e->buttons() & Qt::RightButton) ? MK_RBUTTON : 0);
  Deliver(h, WM_MOUSEMOVE, keys, at);
  bool chosen = false;
  for (HWND w = h; IsWindow(w) && !chosen; w = w->parent)
    chosen = SendMessage(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(h), MAKELONG(HTCLIENT, WM_MOUSEMOVE)) != 0;
  if (chosen) {
    peer->setCursor(QtCursor(GetCursor()));
    peer->setProperty(kModelCursor, true);
  } else if (peer->property(kModelCursor).toBool()) {
    peer->unsetCursor();
    peer->setProperty(kModelCursor, false);
  }
  AfterInput();
  return false;
}

// Tool tips come from the model's tool-tip windows of the control's window.
bool ShowToolTip(QWidget* receiver, QHelpEvent* e) {
  HWND h = PeerWindow(receiver);
  if (!h) return false;
  for (HWND tip : OwnedWindows(TopLevelOf(h))) {
    if (tip->kind != WindowKind::ToolTip || !tip->active) continue;
    for (const ToolTipEntry& t : tip->tools)
      if (t.tool == h && !t.text.IsEmpty()) {
        QToolTip::showText(e->globalPos(), ToQt(t.text), receiver);
        return true;
      }
  }
  // Toolbar buttons show their own tips.
  return false;
}

// Whether the window or one of its parents handles WM_CONTEXTMENU itself.
bool HandlesContextMenu(HWND h) {
  for (HWND w = h; w; w = w->parent)
    if (HandlesMessage(w, WM_CONTEXTMENU)) return true;
  return false;
}

bool RouteContextMenu(QWidget* receiver, QContextMenuEvent* e) {
  HWND h = PeerWindow(receiver);
  if (!h) return false;
  // A control that answers the right button itself has shown its own menu already.
  if (e->reason() == QContextMenuEvent::Mouse && (HandlesMessage(h, WM_RBUTTONDOWN) || HandlesMessage(h, WM_RBUTTONUP)))
    return true;
  if (!HandlesContextMenu(h)) return false;
  FlushPeers();
  QPoint global = e->globalPos();
  SendMessage(h, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h), PointParam(global));
  AfterInput();
  return true;
}

class CInputFilter : public QObject {
public:
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* receiver = qobject_cast<QWidget*>(o);
    if (!receiver || TheHub().windows.isEmpty()) return false;
    switch (e->type()) {
      case QEvent::KeyPress: case QEvent::KeyRelease:
        return RouteKey(receiver, static_cast<QKeyEvent*>(e), e->type() == QEvent::KeyPress);
      case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
        return RouteMouse(receiver, static_cast<QMouseEvent*>(e));
      case QEvent::MouseMove: return RouteMove(receiver, static_cast<QMouseEvent*>(e));
      case QEvent::Wheel: return RouteWheel(receiver, static_cast<QWheelEvent*>(e));
      case QEvent::ShortcutOverride: return ClaimMnemonic(receiver, static_cast<QKeyEvent*>(e));
      // The status bar shows the model's prompts, not Qt's status tips.
      case QEvent::StatusTip: return true;
      case QEvent::ToolTip: return ShowToolTip(receiver, static_cast<QHelpEvent*>(e));
      case QEvent::ContextMenu: return RouteContextMenu(receiver, static_cast<QContextMenuEvent*>(e));
      default: return false;
    }
  }
};

CInputFilter* inputFilter = nullptr;
QMetaObject::Connection focusWatch;

// Focus moved by Qt's own means (a mnemonic, a window coming back): the model follows.
void FocusChanged(QWidget*, QWidget* now) {
  if (TheHub().syncing || !now) return;
  HWND h = PeerWindow(now);
  if (!h || GetFocusWindow() == h || TopLevel(h)) return;
  SetFocusWindow(h);
  AfterInput();
}

void UserPlaced(QWidget* w) {
  HWND h = PeerWindow(w);
  if (!h || TheHub().syncing || !w->isVisible() || w->isMinimized()) return;
  // Maximised first, so that the screen's rectangle is not taken for the window's own.
  if (w->isMaximized() && !(h->style & WS_MAXIMIZE)) UserChangedState(w);
  QRect g = w->geometry();
  CRect nc = FrameEdges(h);
  CRect r(g.x() - nc.left, g.y() - nc.top, g.x() + g.width() + nc.right, g.y() + g.height() + nc.bottom);
  if (r == h->rect) return;
  CWnd::FromHandle(h)->SetWindowPos(nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  AfterInput();
}

void UserClosing(QWidget* w) {
  HWND h = PeerWindow(w);
  if (!h) return;
  if (CanCloseFromSystemMenu(h)) SendMessage(h, WM_SYSCOMMAND, SC_CLOSE, 0);
  AfterInput();
}

void UserChangedState(QWidget* w) {
  HWND h = PeerWindow(w);
  if (!h || TheHub().syncing || !w->isVisible()) return;
  int shown = w->isMinimized() ? SW_SHOWMINIMIZED : w->isMaximized() ? SW_SHOWMAXIMIZED : SW_RESTORE;
  int model = (h->style & WS_MINIMIZE) ? SW_SHOWMINIMIZED : (h->style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_RESTORE;
  if (shown == model) return;
  ShowWindow(h, shown);
  AfterInput();
}

}  // namespace

void HoldModifiers(Qt::KeyboardModifiers held) {
  SetKeyHeld(VK_SHIFT, held & Qt::ShiftModifier);
  SetKeyHeld(VK_CONTROL, held & Qt::ControlModifier);
  SetKeyHeld(VK_MENU, held & Qt::AltModifier);
}

void StartPeerInput() {
  if (inputFilter) return;
  inputFilter = new CInputFilter;
  qApp->installEventFilter(inputFilter);
  focusWatch = QObject::connect(qApp, &QApplication::focusChanged, FocusChanged);
}

void StopPeerInput() {
  if (!inputFilter) return;
  qApp->removeEventFilter(inputFilter);
  QObject::disconnect(focusWatch);
  delete inputFilter;
  inputFilter = nullptr;
}
