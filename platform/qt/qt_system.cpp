// The Qt window system: Qt's event loop runs the model's modal loops, posted
// messages and timers in the order the headless system keeps (posted
// messages first, then timers that are due, then the peers catch up).
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>

#include <sys/socket.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "platform/app.h"
#include "platform/document.h"
#include "platform/loop_watch.h"
#include "platform/qt/qt_draw.h"
#include "platform/qt/qt_frame.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_peer_kind.h"
#include "platform/textmeasure.h"
#include "platform/qt/qt_peers.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_window_system.h"
#include "platform/winres.h"
#include "platform/winsys.h"

xcb_connection_t* XServerConnection() {
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

namespace {

QTimer* pump = nullptr;

// Wakes the loop when the next posted message or timer is due; with neither,
// the loop sleeps until an event. A post or a timer set later, also from
// code run in Qt's own nested loops (menus, common dialogs), arms it again.
void ArmPump() {
  if (!pump) return;
  const int64_t due = HasPostedMessages() ? 0 : NextTimerDue();
  if (due < 0) return pump->stop();
  const int wait = static_cast<int>(std::min<int64_t>(due, std::numeric_limits<int>::max()));
  if (!pump->isActive() || pump->remainingTime() > wait) pump->start(wait);
}

// A window placed off every screen (the loading window) is never seen.
bool OnAScreen(const QWidget* window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen && screen->virtualGeometry().intersects(window->frameGeometry());
}

// Work waiting for the windows to paint what has changed: it runs once the
// next paint is over (the rest of that window's paint is done in the same
// turn), or after kPaintWait when nothing paints (a hidden window).
class DrawnRunner : public QObject {
public:
  DrawnRunner() {
    fallback_.setSingleShot(true);
    fallback_.callOnTimeout([this] { RunWaiting(); });
  }
  void Add(std::function<void()> run) {
    waiting_.push_back(std::move(run));
    if (waiting_.size() > 1) return;
    qApp->installEventFilter(this);
    fallback_.start(kPaintWait);
  }
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint && object->isWidgetType() && OnAScreen(static_cast<QWidget*>(object)->window())) {
      qApp->removeEventFilter(this);
      fallback_.stop();
      QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
    }
    return false;
  }
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    RunWaiting();
    return true;
  }

private:
  static constexpr int kPaintWait = 1000;
  void RunWaiting() {
    qApp->removeEventFilter(this);
    fallback_.stop();
    std::vector<std::function<void()>> runs;
    runs.swap(waiting_);
    for (const auto& run : runs) run();
  }
  std::vector<std::function<void()>> waiting_;
  QTimer fallback_;
};

// The display server takes in a maximised window's first frame for tens of
// milliseconds, while the start's loading passes already run and send it the
// wait cursor's sixty pictures (some 130 KB). With the socket's default
// room the passes would wait for the server. The system may grant less
// than asked (net.core.wmem_max), and then the passes may still wait.
void MakeRoomForRequestsAhead() {
  xcb_connection_t* connection = XServerConnection();
  if (!connection) return;
  const int room = 1 << 20;
  setsockopt(xcb_get_file_descriptor(connection), SOL_SOCKET, SO_SNDBUF, &room, sizeof room);
}

void Turn() {
  PumpPostedMessages();
  FireDueTimers();
  UpdateFrames();
  FlushPeers();
  ArmPump();
}

// On X11 Qt keeps the user's input that a loop left waiting
// (ExcludeUserInputEvents) aside, and hands it over only once the X server
// sends something new: a property of one of our windows changed is that.
// Qt reads the connection on a thread of its own, so what the server sent
// before (a close) may still be on its way into Qt's queue when a round trip
// is back. The change's notify comes after all of it: once Qt has delivered
// the notify, it has delivered what came before.
class CWakeNotify : public QAbstractNativeEventFilter {
public:
  CWakeNotify(xcb_window_t window, xcb_atom_t atom) : window_(window), atom_(atom) {
    qApp->installNativeEventFilter(this);
  }
  ~CWakeNotify() override { qApp->removeNativeEventFilter(this); }
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (notify->window == window_ && notify->atom == atom_) delivered = true;
    return false;
  }
  bool delivered = false;

private:
  const xcb_window_t window_;
  const xcb_atom_t atom_;
};

// Turns the loop until Qt has delivered the wake, for up to two seconds (the
// window may go meanwhile); where none would come (no X server, no window of
// ours shown) it returns at once.
void AwaitWake() {
  xcb_connection_t* connection = XServerConnection();
  if (!connection) return;
  xcb_window_t window = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->internalWinId()) {
      window = static_cast<xcb_window_t>(w->internalWinId());
      break;
    }
  if (!window) return;
  static const xcb_atom_t wake = [connection] {
    static const char kName[] = "_QUORVANE_WAKE";
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return atom;
  }();
  if (wake == XCB_ATOM_NONE) return;
  CWakeNotify notify(window, wake);
  const uint32_t value = 1;
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, wake, XCB_ATOM_CARDINAL, 32, 1, &value);
  xcb_flush(connection);
  QTimer bound;
  bound.setSingleShot(true);
  bound.start(2000);
  while (!notify.delivered && bound.isActive()) {
    Turn();
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
}

void AppendMenu(QMenu* menu, HMENU source) {
  for (const MenuItem& item : source->items) {
    if (item.flags & MF_SEPARATOR) {
      menu->addSeparator();
      continue;
    }
    bool disabled = (item.flags & (MF_GRAYED | MF_DISABLED)) != 0;
    if (item.popup && IsMenu(item.popup)) {
      QMenu* sub = menu->addMenu(ToQt(item.text));
      sub->setEnabled(!disabled);
      AppendMenu(sub, item.popup);
      continue;
    }
    QAction* action = menu->addAction(ToQt(item.text));
    action->setEnabled(!disabled);
    action->setData(item.id);
    if (item.flags & MF_CHECKED) {
      action->setCheckable(true);
      action->setChecked(true);
    }
  }
}

// Before the message loop's first turn. The start-up posted by the main
// window's creation runs at that turn, before the window system has put the
// window on the screen: what it shows first (the unit's home page) is then in
// the window's first frame, as it is in a plain Qt window's, instead of in a
// second one drawn over the first.
void PrepareFirstTurn() {
  FlushPeers();
  // The keys held as the program starts (the start-up asks for Shift and
  // Ctrl): asked once the window is being drawn, the question would wait for
  // the display to draw it.
  HoldModifiers(QGuiApplication::queryKeyboardModifiers());
}

class CQtWindowSystem : public CWindowSystem, public CLoopWatcher {
public:
  void WindowCreated(HWND h) override { PeerCreated(h); }
  void WindowChanged(HWND h, UINT changes) override { PeerChanged(h, changes); }
  void WindowDestroyed(HWND h) override { PeerDestroyed(h); }
  void UpdateNow(HWND h) override { PeerUpdateNow(h); }
  void InvalidateArea(HWND h, const CRect& area) override { PeerInvalidate(h, area); }
  std::optional<bool> KeyHeldNow(int vk) override {
    Qt::KeyboardModifier modifier = vk == VK_SHIFT ? Qt::ShiftModifier : vk == VK_CONTROL ? Qt::ControlModifier
                                    : vk == VK_MENU ? Qt::AltModifier : Qt::NoModifier;
    if (modifier == Qt::NoModifier) return std::nullopt;
    return (QGuiApplication::queryKeyboardModifiers() & modifier) != 0;
  }

  void RunModalLoop(CWnd* wnd) override {
    // A window that is never seen (the loading window) takes no input: what
    // the user does meanwhile waits for a window that shows, which a window
    // in front would refuse (TakeWaitingInput hands it over).
    while (wnd->ContinueModal()) {
      Turn();
      if (!wnd->ContinueModal()) break;
      const QWidget* peer = PeerWidget(wnd->m_hWnd);
      const bool unseen = peer && peer->testAttribute(Qt::WA_DontShowOnScreen);
      QCoreApplication::processEvents(unseen ? QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents
                                             : QEventLoop::WaitForMoreEvents);
    }
    Turn();
  }

  void TakeInputWhileBusy(CWnd&) override {
    Turn();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    Turn();
  }

  // The loop that ran the window has returned, so nothing of its peer is on
  // the stack: the peer goes now, not when the outermost loop turns.
  void DestroyEndedModal(CWnd& wnd) override {
    QPointer<QWidget> peer = PeerWidget(wnd.m_hWnd);
    wnd.DestroyWindow();
    delete peer.data();
  }

  int RunMessageLoop() override {
    PrepareFirstTurn();
    for (;;) {
      Turn();
      int code = TakeQuitCode();
      if (code >= 0) return code;
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      // Nothing of a peer is on the stack here: windows gone may go now.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  void QueueChanged() override { ArmPump(); }

  bool WatchDescriptor(int fd, std::function<void()> ready) override {
    auto notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [ready = std::move(ready)] { ready(); });
    watches_[fd] = std::move(notifier);
    return true;
  }
  // Called from the ready handler too: the notifier goes once Qt is done with it.
  void UnwatchDescriptor(int fd) override {
    const auto watch = watches_.find(fd);
    if (watch == watches_.end()) return;
    watch->second->setEnabled(false);
    watch->second.release()->deleteLater();
    watches_.erase(watch);
  }

  void RunWhenDrawn(std::function<void()> run) override {
    // The peers take the model's changes now, so the next paint shows them.
    FlushPeers();
    drawnRunner_.Add(std::move(run));
  }
  void WaitUntilDrawn() override {
    bool drawn = false;
    RunWhenDrawn([&drawn] { drawn = true; });
    // The user's input waits: no window takes it in the middle of the work
    // that waits here.
    while (!drawn) {
      Turn();
      if (!drawn) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    }
  }
  void TakeWaitingInput() override {
    AwaitWake();
    // Twice: what the window system read in the first round (a close) is
    // handed to the windows in the second.
    for (int round = 0; round < 2; ++round) {
      Turn();
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    Turn();
  }
  void TurnLoop(int milliseconds) override {
    Turn();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Turn();
    if (milliseconds <= 0) return;
    bool over = false;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, [&over] { over = true; });
    while (!over) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
      Turn();
    }
  }

  int ShowMessageBox(const char* text, const char* caption, UINT type) override {
    return ShowQtMessageBox(text, caption, type);
  }
  void Beep(UINT) override { QApplication::beep(); }
  void ShowWaitCursor(bool shown) override {
    if (shown) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
  }

  bool ChooseFile(FileDialogRequest& request) override { return QtChooseFile(request); }
  bool ChooseFolder(FolderDialogRequest& request) override { return QtChooseFolder(request); }
  bool ChooseColor(ColorDialogRequest& request) override { return QtChooseColor(request); }
  bool ChooseFont(FontDialogRequest& request) override { return QtChooseFont(request); }
  bool SendMail(const MailRequest& mail) override { return QtSendMail(mail); }

  std::unique_ptr<CDrawSurface> CreateWindowSurface(HWND h) override { return QtWindowSurface(h); }
  std::unique_ptr<CDrawSurface> CreateMemorySurface() override { return QtMemorySurface(); }
  std::unique_ptr<CDrawSurface> CreateDocumentSurface(const DocumentRequest& request) override {
    return QtDocumentSurface(request);
  }
  std::vector<CString> PrinterNames() override { return QtPrinterNames(); }
  CString PrinterStatus(const CString& name) override { return QtPrinterStatus(name); }

  UINT TrackPopupMenu(CMenu& menu, UINT, CPoint point, CWnd*) override {
    if (!IsMenu(menu.m_hMenu)) return 0;
    FlushPeers();
    QMenu popup;
    AppendMenu(&popup, menu.m_hMenu);
    QAction* chosen = popup.exec(QPoint(point.x, point.y));
    return chosen ? chosen->data().toUInt() : 0;
  }

  CSize DialogBaseUnits(int pointSize, const char* face) override {
    static QHash<QString, CSize> known;
    QString key = QString::number(pointSize) + u' ' + ToQt(face ? face : "");
    if (auto it = known.find(key); it != known.end()) return *it;
    // The dialog font as CreatePointFont makes it, measured as Windows does.
    LOGFONT lf = {};
    lf.lfHeight = FontHeightForPoints(pointSize);
    lf.lfWeight = FW_NORMAL;
    std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", face ? face : "");
    QFontMetrics metrics(QtFont(lf));
    int alphabet = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    CSize units((alphabet / 26 + 1) / 2, metrics.height());
    known.insert(key, units);
    return units;
  }

  CRect WorkArea() override {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return CRect(0, 0, 1280, 984);
    QRect r = screen->availableGeometry();
    return CRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
  }

private:
  std::map<int, std::unique_ptr<QSocketNotifier>> watches_;
  DrawnRunner drawnRunner_;
};

CQtWindowSystem* installed = nullptr;

}  // namespace

void AfterInput() {
  PumpPostedMessages();
  FlushPeers();
  ArmPump();
}

namespace {

bool StartApplication(int& argc, char** argv) {
  if (QCoreApplication::instance()) return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The frame's menu bar stays in its window, as on Windows; a desktop's
  // global menu would also be looked for over D-Bus at every start.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  new QApplication(argc, argv);
  return true;
}

}  // namespace

bool InstallQtWindowSystem(int& argc, char** argv) {
  if (installed) return true;
  const bool started = StartApplication(argc, argv);
  if (!started) return false;
  MakeRoomForRequestsAhead();
  QApplication::setStyle(MakeProgramStyle());
  // Qt's own windows (message boxes, file dialogs) in the dialogs' font.
  QApplication::setFont(WindowFont(nullptr));
  QApplication::setQuitOnLastWindowClosed(false);
  // A window without a caption of its own (the About box) is titled with the
  // program's name rather than its file's.
  QCoreApplication::setApplicationName(ToQt(AfxGetAppName()));
  installed = new CQtWindowSystem;
  SetWindowSystem(installed);
  SetLoopWatcher(installed);
  pump = new QTimer;
  pump->setSingleShot(true);
  pump->setTimerType(Qt::PreciseTimer);
  QObject::connect(pump, &QTimer::timeout, Turn);
  StartPeerInput();
  InstallQtServices();
  ArmPump();
  return true;
}

void RemoveQtWindowSystem() {
  if (!installed) return;
  RemoveQtServices();
  StopPeerInput();
  delete pump;
  pump = nullptr;
  SetWindowSystem(nullptr);
  SetLoopWatcher(nullptr);
  delete installed;
  installed = nullptr;
}

bool QtWindowSystemInstalled() { return installed != nullptr; }

void ProcessQtEvents() {
  if (!qApp) return;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (installed) Turn();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool SaveWindowPicture(HWND h, const char* path) {
  FlushPeers();
  QWidget* w = PeerWidget(h);
  if (!w) return false;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return w->grab().save(ToQt(path), "PNG");
}
