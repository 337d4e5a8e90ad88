// Pictures for display and for the picture files the program keeps: loading
// with or without a message, fitting into a box and resampling a file.
#pragma once
#include "platform/afxwin.h"
#include "platform/image.h"

// Loads a picture file (BMP, GIF, JPEG, PNG) into picture, which is emptied
// first. An empty path succeeds with no picture. With showErrors, a failure
// says "Unable to open '<path>'.".
bool LoadPictureFile(const char* path, CImage& picture, bool showErrors);
// The largest size of the picture's proportions that fits the box, in whole
// pixels (never below one).
CSize FitPictureInBox(CSize picture, CSize box);
// Writes source fitted into the box to target, in the format of the target's
// extension; tells the user why when it cannot.
bool ResampleImage(CString source, CString target, int boxWidth, int boxHeight);

// Draws the picture into the window's client area. With fit the proportions
// are kept (and with centre the picture sits in the middle); without it the
// picture fills the area. With resizeFrame the window shrinks round the
// picture, staying centred in the place it had when centre is set.
void DrawPicture(CWnd& window, const CImage& picture, bool fit, bool centre, bool resizeFrame);
// Draws the picture as large as fits the rectangle with its proportions
// kept, centred; the rectangle may run upward (y negative downward).
void DrawPicture(CDC* pDC, const CImage& picture, CRect rect);
// Stretches the whole picture into target.
void DrawImage(CDC* pDC, const CImage& picture, const CRect& target);
