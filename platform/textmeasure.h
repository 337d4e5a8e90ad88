// One text measurer for every device: widths and metrics come from the font
// files themselves (the Liberation faces stand in for Arial, Times New Roman
// and Courier New), unhinted and in device units, so a layout measured in a
// test, on the screen, on a printer or in a PDF breaks at the same words.
// Needs no display and no toolkit.
#pragma once
#include "platform/cstring.h"
#include "platform/gdi.h"

// The installed face a LOGFONT comes to, and the size it is drawn at. Drawing
// code builds its own font from this, so it draws what was measured.
struct FontChoice {
  CString family;     // "Liberation Sans"
  bool bold = false, italic = false;
  int pixelSize = 1;  // em height in device units
  int stretch = 100;  // percent of the face's own width (LOGFONT lfWidth)
};

// Heights and widths of the LOGFONT are in device units, as CDC hands them on.
FontChoice ResolveFont(const LOGFONT& font);
// Width along the baseline and cell height of Windows-1252 text.
CSize MeasureString(const LOGFONT& font, const char* text, int length);
// tmDigitizedAspect is the device's resolution.
TEXTMETRIC MeasureFont(const LOGFONT& font, CSize dotsPerInch);
// Whole points and a screen font's lfHeight at 96 pixels per inch, as the
// font dialog offers and records them; either way round gives back what it
// was given for every size a dialog offers.
LONG FontHeightForPoints(int points);
int PointsForFontHeight(LONG height);
// The family that stands in for a face name ("Arial Bold" → "Liberation Sans").
CString StandInFamily(const char* face);
// The installed family that draws a face name: its pinned stand-in
// ("Arial" → "Liberation Sans") or the family itself; empty when the system
// has neither.
CString InstalledFamily(const char* face);
