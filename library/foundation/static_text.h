// What the coloured and the link statics share: drawing their own text in
// a colour, on a transparent background.
#pragma once
#include "platform/afxwin.h"

// Whether the static shows text (left, centred or right), not a picture or frame.
bool IsTextStatic(const CWnd& control);
// Draws the static's text in colour with font (its own font when none),
// aligned as its style says.
void DrawStaticText(CWnd& control, CDC& dc, COLORREF colour, CFont* font);
