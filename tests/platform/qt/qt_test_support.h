// Driving real windows in tests: the Qt window system is installed once per
// process, and scripts run when a window shows, acting through Qt's events
// (QTest's mouse and keys) rather than through the model.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

#include "platform/cstring.h"
#include "platform/window.h"

class QAction;
class QMainWindow;
class QMenu;
class QWidget;
class QMessageBox;
struct xcb_connection_t;

// How long a script waits for a window or a state before it gives up (ms).
inline constexpr int kPatience = 15000;

// Installs the Qt window system (once) and turns off Qt's animations.
void UseQtWindows();
// The X server that the windows of the test, and the programs it starts, are
// on (the Qt window system installed first); null where none answers, as
// under Qt's offscreen platform, which answers as X11 without a connection.
// A test that speaks to the X server, or needs what only it carries, skips
// then and says why.
xcb_connection_t* TestXServer();
// The X server's atom of the name (an xcb_atom_t), 0 without one.
uint32_t TestXAtom(const char* name);
// The window manager's close of a top-level window, as a click on its close
// box sends it (WM_DELETE_WINDOW): Qt takes it in with the user's input and
// refuses it while a modal window is in front. False without an X server.
bool ClickCloseBox(HWND h);

// Runs the script when a visible top-level model window passes the test
// (polled as the loop turns); a window that never comes fails the test
// after a while and ends every modal loop so the test returns.
void WhenWindowShows(std::function<bool(HWND)> test, std::function<void(HWND)> script);
void WhenDialogShows(UINT templateId, std::function<void(HWND)> script);
void WhenMessageBoxShows(std::function<void(QMessageBox*)> script);
// The same for Qt's own windows (the system's dialogs).
void WhenQtWindowShows(std::function<bool(QWidget*)> test, std::function<void(QWidget*)> script);
// Every modal loop ends, so that a test whose window never came returns.
void EndAllModalLoops();

// The peer of a control of a window (pages of a sheet included).
QWidget* Peer(HWND window, UINT id);
// A record sheet's bar button, not the sheet's hidden one with the same id.
QWidget* BarButton(HWND sheet, UINT id);

// The user's part, through Qt's events.
void ClickOn(QWidget* w, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void ClickOn(HWND window, UINT id);
void TypeInto(HWND window, UINT id, const char* text);  // clicks, selects all, types
// Opens a combo box's list with a click and picks the item with the keys.
void ChooseInCombo(HWND dialog, UINT id, const QString& item);
void PressKey(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The widget with the keyboard focus inside the window of h: unlike the
// application's focus widget it stays right when the window is not the active
// one, as when other tests share the display.
QWidget* FocusIn(HWND h);
// Lets the loop turn for a while (timers, animations, posted messages).
void WaitFor(int milliseconds);
// Waits until the condition holds, up to patience ms; false when it never did.
bool WaitUntil(const std::function<bool()>& condition, int patience = kPatience);

// The first action of a widget (menu bar, menu, toolbar) whose text starts so.
QAction* ActionNamed(QWidget* widget, const QString& text);
// Opens a menu of the window's bar with the mouse and waits for it.
QMenu* OpenMenu(QMainWindow* window, const QString& title);

// Saves the window's picture under the build's screenshot folder and returns the path.
CString Screenshot(HWND window, const char* name);
CString ScreenshotOf(QWidget* widget, const char* name);

// Runs an outside program (pdftotext, pdfinfo, ...) and keeps what it wrote;
// false when it is missing or fails.
bool RunTool(const QString& program, const QStringList& args, QByteArray* output = nullptr);
