// While the session ends, every turn of a short timer takes one step toward
// the normal close of the main window: a question of Qt's own gets its
// Cancel (or default) answer, a modal window of the model is cancelled as
// its user would cancel it, and then the main window is asked to close,
// once. The close itself saves; SessionEnding() keeps its questions away.
// The steps go on until the main window is gone: a close that comes while
// the program's start runs waits for the start's end (the frame carries it
// out then), and windows that open meanwhile are cancelled the same way. An
// end that comes before the main window exists waits for it. Only a close
// the program refuses (RefuseSessionEnd) stops them.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>

#include "platform/app.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "platform/session_end.h"

namespace {

constexpr int kStepMs = 100;

QTimer* stepper = nullptr;
bool closeAsked = false;
bool mainWindowSeen = false;

// A window of Qt's own in front: answered, so the loop under it returns.
bool AnswerQtModal() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || PeerWindow(modal)) return false;
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    QAbstractButton* answer = box->escapeButton();
    if (!answer) answer = box->defaultButton();
    if (answer) answer->click();
    else box->reject();
  } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->reject();
  } else {
    modal->close();
  }
  return true;
}

bool InModalLoop(HWND h) {
  CWnd* w = CWnd::FromHandlePermanent(h);
  return w && (w->m_nFlags & WF_MODALLOOP);
}

// The model's innermost modal window, cancelled through its own handler: the
// active one, else one that no modal window of its own has disabled.
bool CancelModelModal() {
  HWND innermost = GetActiveWindowHandle();
  if (!InModalLoop(innermost)) {
    innermost = nullptr;
    for (HWND h : TopLevelWindows())
      if (InModalLoop(h) && ::IsWindowEnabled(h)) innermost = h;
  }
  if (!innermost) return false;
  ::PostMessage(innermost, WM_COMMAND, IDCANCEL, 0);
  return true;
}

// Now: the close runs before the step returns, where nothing is in front.
void Step(bool now) {
  CWnd* main = AfxGetMainWnd();
  if (!main || !IsWindow(main->m_hWnd)) {
    // Not made yet: the end waits for it. Gone: the program ends.
    if (mainWindowSeen) stepper->stop();
    return;
  }
  mainWindowSeen = true;
  // An answer the user must give later: the program stays.
  if (SessionEndRefused()) {
    stepper->stop();
    return;
  }
  if (AnswerQtModal() || CancelModelModal() || closeAsked) return;
  closeAsked = true;
  if (now) main->SendMessage(WM_CLOSE);
  else main->PostMessage(WM_CLOSE);
}

void EndSession(bool now) {
  BeginSessionEnd();
  if (!stepper) {
    stepper = new QTimer(qApp);
    stepper->setInterval(kStepMs);
    QObject::connect(stepper, &QTimer::timeout, [] { Step(false); });
  }
  closeAsked = false;
  if (!stepper->isActive()) stepper->start();
  if (now) Step(true);
}

// The session manager's last word (Die) reaches the application as Qt's
// Quit event; the program never quits Qt itself. After a save that asked
// only for the session's state, nothing has ended the program before it, so
// the end starts here. Qt's own handling would close the windows behind the
// model's back.
class CQuitFilter : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Quit || object != qApp) return false;
    EndSession(false);
    return true;
  }
};

}  // namespace

void WatchForSessionEnd() {
  const int fd = WatchTerminationSignals();
  if (fd >= 0) {
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
      DrainTerminationSignals();
      EndSession(false);
    });
  }
  // The desktop ends the session and waits for this answer: with nothing in
  // front, the data are saved before it returns.
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, [](QSessionManager&) { EndSession(true); });
  qApp->installEventFilter(new CQuitFilter(qApp));
}
