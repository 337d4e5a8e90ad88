// Moving, resizing, placing and re-fonting windows and dialog controls.
#pragma once
#include "platform/window.h"

// Fonts made by SetNewFont, newest first; the main program frees them at
// shut-down.
struct FONT_HANDLE_LIST {
  HFONT font;
  FONT_HANDLE_LIST* next;
};
extern FONT_HANDLE_LIST* pFontList;

// n plus the distances from the window's outer left and top edges to its
// client area (border, caption).
CSize GetBorderSize(CWnd* window, int n);
// Moves the window's normal placement by dx, dy.
void MoveControl(CWnd* window, int dx, int dy);
// Widens and heightens the normal placement; a centred direction grows about
// the middle (dx/2 to the left or top, the rest to the other side).
void ResizeControl(CWnd* window, int dx, int dy, bool centreX, bool centreY);
// Gives the window and all its children a copy of its font with the weight,
// face (when not empty), growth and italic given.
void SetNewFont(CWnd* window, long weight, const char* faceName, int growth, bool italic);
// A warning in bold that blinks every 700 ms while its dialog waits: start it
// in OnInitDialog, then call BlinkNote from OnTimer for that timer.
void StartBlinkingNote(CWnd* dialog, UINT noteId, UINT_PTR timer);
void BlinkNote(CWnd* dialog, UINT noteId);
// Sets font on a child without redrawing it; always 1.
int SetWindowFont(HWND child, LPARAM font);
// Places the window in the screen's work area, keeping its size: vertical 3
// top, 4 bottom, else centred; horizontal 1 left, 2 right, else centred.
void SetWindowLocation(CWnd* window, int vertical, int horizontal);
