// Shared inside the Qt window system (and its tests): text and fonts across
// the boundary, and the peers of model windows.
#pragma once
#include <QTextLayout>
#include <QFont>
#include <QPixmap>
#include <QString>

#include "platform/cstring.h"
#include "platform/window_state.h"

class QWidget;
class QObject;
struct xcb_connection_t;

// Windows-1252 bytes to Unicode and back (characters 1252 lacks become '?').
QString ToQt(const char* text, int length = -1);
inline QString ToQt(const CString& text) { return ToQt(text.GetString(), text.GetLength()); }
CString FromQt(const QString& text);

// A font as LOGFONT describes it, heights in device pixels.
QFont QtFont(const LOGFONT& lf);
// A bitmap object whose pixels are all there.
bool HoldsPixels(HGDIOBJ bitmap);
// A bitmap object's pixels as a pixmap (null for no bitmap).
QPixmap BitmapPixmap(HGDIOBJ bitmap);
// The dialog font: what a window without a font of its own shows (MS Sans Serif, 8 points).
LOGFONT DefaultWindowLogFont();
// The font of a model window (its WM_SETFONT font, else the dialog font).
QFont WindowFont(HWND h);
// Lays text out as a wrapping static shows it, words broken to the width and
// lines one cell apart (ascent and descent, as Windows steps them, without the
// face's extra line gap); returns the height the lines take.
int LayOutWrapped(QTextLayout& layout, int width, Qt::Alignment alignment);

// The peer of a model window, and the model window a widget (or a widget
// inside it, in the same top-level window) stands for.
QWidget* PeerWidget(HWND h);
HWND PeerWindow(const QObject* object);

// The connection to the X server the windows are on; null where Qt draws
// without one (Wayland, or offscreen, where Qt may still answer as X11).
xcb_connection_t* XServerConnection();

// Peers follow the model lazily; this brings every one up to date now.
void FlushPeers();
