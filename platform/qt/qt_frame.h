// The main frame's peer: a QMainWindow with the menu bar, toolbar, status
// bar and view of the model's frame (qt_frame.cpp).
#pragma once
#include "platform/window.h"

class QWidget;

class QByteArray;
class QImage;
class QMainWindow;
class QTextBrowser;
class QUrl;

// Gives a frame's window its menu bar.
void SetUpFramePeer(HWND frame, QMainWindow* window);
// The peer of a toolbar, status bar or HTML view (placed by the frame when
// its parent is one); nullptr for other windows.
QWidget* MakeFrameChild(HWND h, QWidget* parent);
// Whether the frame's layout places this window (the model's rectangle is not used).
bool FrameManaged(HWND h);
void SyncFrameChildText(HWND h, QWidget* w);
void SyncFrameItems(HWND h, QWidget* w);
// Brings menus and toolbar buttons up to date, as the idle time does on Windows.
void UpdateFrames();
// The HTML view's browser, laying pages out as web browsers do (qt_html_view.cpp).
QTextBrowser* NewHtmlBrowser(QWidget* parent);
// Shows the page at the address (none: an empty view) at once, so a window
// shown afterwards has it in its first drawing.
void OpenPage(QTextBrowser* view, const QUrl& address);
// As OpenPage, but a view not on the screen yet takes only the address and
// reads the page when it is first drawn or read again, whichever comes
// first: the main window's first page is written again with the unit's name
// before the window's first frame, and its first writing need not be read.
void OpenPageBeforeDrawing(QTextBrowser* view, const QUrl& address);
// The page shown, read afresh.
void ReopenPage(QTextBrowser* view);
// A GIF whose first image fills its screen in colours of its own table, not
// interlaced and without a transparent colour, read with its colour table, as
// the view holds its pictures; any other GIF, and bytes that are none, give a
// null picture.
QImage PlainGifWithColourTable(const QByteArray& gif);
