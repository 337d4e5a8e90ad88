#include "tests/platform/qt/qt_test_support.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "platform/winsys.h"

void EndAllModalLoops() {
  for (HWND h : AllWindows())
    if (h->object && (h->object->m_nFlags & WF_CONTINUEMODAL)) h->object->EndModalLoop(IDABORT);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) box->done(0);
}

namespace {

void Poll(std::function<bool()> ready, std::function<void()> act, const char* what) {
  auto* timer = new QTimer;
  auto* clock = new QElapsedTimer;
  clock->start();
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, clock, ready, act, what] {
    if (ready()) {
      timer->stop();
      timer->deleteLater();
      delete clock;
      act();
      return;
    }
    if (clock->elapsed() > kPatience) {
      timer->stop();
      timer->deleteLater();
      delete clock;
      ADD_FAILURE() << "never showed: " << what;
      EndAllModalLoops();
    }
  });
  timer->start();
}

}  // namespace

void UseQtWindows() {
  static int argc = 1;
  static char name[] = "platform_qt_tests";
  static char* argv[] = {name, nullptr};
  if (QtWindowSystemInstalled()) return;
  ASSERT_TRUE(InstallQtWindowSystem(argc, argv));
  QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
  QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
  QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
}

xcb_connection_t* TestXServer() {
  UseQtWindows();
  return XServerConnection();
}

uint32_t TestXAtom(const char* name) {
  xcb_connection_t* connection = TestXServer();
  if (!connection) return XCB_ATOM_NONE;
  const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
  std::free(reply);
  return atom;
}

bool ClickCloseBox(HWND h) {
  xcb_connection_t* connection = TestXServer();
  QWidget* peer = PeerWidget(h);
  if (!connection || !peer) return false;
  xcb_client_message_event_t event = {};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = static_cast<xcb_window_t>(peer->window()->winId());
  event.type = TestXAtom("WM_PROTOCOLS");
  event.data.data32[0] = TestXAtom("WM_DELETE_WINDOW");
  event.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
  // A round trip: the message is back in the queue Qt reads before this returns.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  return true;
}

void WhenWindowShows(std::function<bool(HWND)> test, std::function<void(HWND)> script) {
  auto found = std::make_shared<HWND>(nullptr);
  Poll(
      [test, found] {
        FlushPeers();
        for (HWND h : AllWindows()) {
          if ((h->style & WS_CHILD) || !h->Visible() || !test(h)) continue;
          QWidget* w = PeerWidget(h);
          if (w && w->isVisible() && QTest::qWaitForWindowExposed(w, 10)) {
            *found = h;
            return true;
          }
        }
        return false;
      },
      [script, found] {
        if (IsWindow(*found)) script(*found);
      },
      "a window");
}

void WhenDialogShows(UINT templateId, std::function<void(HWND)> script) {
  WhenWindowShows([templateId](HWND h) { return h->templateId == templateId; }, std::move(script));
}

void WhenQtWindowShows(std::function<bool(QWidget*)> test, std::function<void(QWidget*)> script) {
  auto found = std::make_shared<QWidget*>(nullptr);
  Poll(
      [test, found] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w->isVisible() && test(w) && QTest::qWaitForWindowExposed(w, 10)) {
            *found = w;
            return true;
          }
        return false;
      },
      [script, found] { script(*found); }, "a window of Qt's");
}

void WhenMessageBoxShows(std::function<void(QMessageBox*)> script) {
  WhenQtWindowShows([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                    [script](QWidget* w) { script(static_cast<QMessageBox*>(w)); });
}

QWidget* Peer(HWND window, UINT id) {
  FlushPeers();
  HWND h = FindDescendant(window, id);
  // A sheet's pages: the one shown.
  for (HWND page : window->children)
    if (page->kind == WindowKind::Dialog && page->Visible())
      if (HWND c = GetDlgItem(page, static_cast<int>(id))) h = c;
  return PeerWidget(h);
}

QWidget* BarButton(HWND sheet, UINT id) {
  FlushPeers();
  for (HWND c : sheet->children)
    if (c->id == id && c->Visible()) return PeerWidget(c);
  return nullptr;
}

void ClickOn(QWidget* w, Qt::KeyboardModifiers modifiers) {
  EXPECT_NE(w, nullptr);
  if (!w) return;
  QTest::mouseClick(w, Qt::LeftButton, modifiers, w->rect().center());
  ProcessQtEvents();
}

void ClickOn(HWND window, UINT id) { ClickOn(Peer(window, id)); }

void PressKey(QWidget* w, int key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(w, static_cast<Qt::Key>(key), modifiers);
  ProcessQtEvents();
}

void TypeInto(HWND window, UINT id, const char* text) {
  QWidget* w = Peer(window, id);
  ASSERT_NE(w, nullptr);
  QWidget* target = w;
  if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) target = combo->lineEdit();
  ClickOn(target);
  PressKey(target, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(target, ToQt(text));
  ProcessQtEvents();
}

void WaitFor(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ProcessQtEvents();
  }
}

bool WaitUntil(const std::function<bool()>& condition, int patience) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > patience) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ProcessQtEvents();
  }
  return true;
}

QAction* ActionNamed(QWidget* widget, const QString& text) {
  for (QAction* a : widget->actions())
    if (a->text().startsWith(text)) return a;
  return nullptr;
}

QMenu* OpenMenu(QMainWindow* window, const QString& title) {
  QMenuBar* bar = window->menuBar();
  QAction* action = ActionNamed(bar, title);
  EXPECT_NE(action, nullptr) << title.toStdString();
  if (!action) return nullptr;
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
  EXPECT_TRUE(WaitUntil([action] { return action->menu()->isVisible(); }));
  return action->menu();
}

CString ScreenshotOf(QWidget* widget, const char* name) {
  QDir folder(QStringLiteral(QV_BINARY_DIR "/screenshots"));
  folder.mkpath(QStringLiteral("."));
  QString path = folder.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
  ProcessQtEvents();
  EXPECT_TRUE(widget && widget->grab().save(path, "PNG"));
  return FromQt(path);
}

CString Screenshot(HWND window, const char* name) { return ScreenshotOf(PeerWidget(window), name); }

// Opens the drop-down list with a click and picks the item with the keys
// (Qt ignores a click on the list too soon after it opened, and a loaded
// machine makes "too soon" long).
void ChooseInCombo(HWND dialog, UINT id, const QString& item) {
  auto* combo = qobject_cast<QComboBox*>(Peer(dialog, id));
  ASSERT_NE(combo, nullptr);
  // On a loaded machine the list has been seen to close again at once after
  // the click that opened it; a second click opens it.
  for (int tries = 0; tries < 3 && !combo->view()->isVisible(); ++tries) {
    ClickOn(combo);
    WaitUntil([combo] { return combo->view()->isVisible(); }, 2000);
  }
  ASSERT_TRUE(combo->view()->isVisible());
  int row = combo->findText(item);
  ASSERT_GE(row, 0);
  QTest::keyClick(combo->view(), Qt::Key_Home);
  for (int i = 0; i < row; ++i) QTest::keyClick(combo->view(), Qt::Key_Down);
  QTest::keyClick(combo->view(), Qt::Key_Return);
  ASSERT_TRUE(WaitUntil([combo] { return !combo->view()->isVisible(); }));
  ProcessQtEvents();
}

bool RunTool(const QString& program, const QStringList& args, QByteArray* output) {
  QProcess process;
  process.start(program, args);
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    return false;
  if (output) *output = process.readAllStandardOutput();
  return true;
}

QWidget* FocusIn(HWND h) {
  QWidget* peer = PeerWidget(h);
  return peer ? peer->window()->focusWidget() : nullptr;
}
