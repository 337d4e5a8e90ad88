// The PDF writer that saved and mailed reports go through. Its ten calls are
// bound by name when a report is first written as PDF and released after a
// save; callers use the bound entries of PdfLibrary only after
// LoadPdfLibrary has returned true.
//
//   PdfDocument doc = PdfLibrary.CreatePdf(0, 0);
//   PdfLibrary.SetStrProp(doc, PDF_PATH, path);       // then 14, 23, 36, 34
//   PdfLibrary.BeginDoc(doc);
//   PdfLibrary.SetStrProp(doc, PDF_FONT_FACE, "Arial");  ... TextOut(doc, x, y, text)
//   PdfLibrary.EndDoc(doc);
//   PdfLibrary.FreePdf(doc);
//
// Lengths are tenths of a millimetre from the page's left and top edges; a
// text's position is the top left corner of its cell, and turned text turns
// counter-clockwise about it.
#pragma once
#include <cstdint>

using PdfDocument = int32_t;

// Properties, set with SetStrProp (texts) and SetNumProp (numbers).
constexpr int32_t PDF_PATH = 10, PDF_FONT_FACE = 11, PDF_TITLE = 14, PDF_CREATED = 23, PDF_BOLD = 24,
                  PDF_TEXT_COLOR = 25, PDF_TEXT_ANGLE = 26, PDF_ITALIC = 27, PDF_FONT_SIZE = 28, PDF_UNDERLINE = 30,
                  PDF_PAGE_HEIGHT = 34, PDF_PAGE_WIDTH = 36, PDF_LINE_STYLE = 37, PDF_LINE_WIDTH = 39;

struct PDF_LIBRARY {
  PdfDocument (*CreatePdf)(int32_t, int32_t);
  void (*FreePdf)(PdfDocument);
  void (*BeginDoc)(PdfDocument);
  void (*EndDoc)(PdfDocument);
  void (*NewPage)(PdfDocument);
  void (*SetStrProp)(PdfDocument, int32_t property, const char* text);
  void (*SetNumProp)(PdfDocument, int32_t property, int32_t value);
  void (*TextOut)(PdfDocument, int32_t x, int32_t y, const char* text);
  void (*MoveTo)(PdfDocument, int32_t x, int32_t y);
  void (*LineTo)(PdfDocument, int32_t x, int32_t y);
};
extern PDF_LIBRARY PdfLibrary;

// The writer's named entries, ended by an entry without a name.
struct PdfModule;
const PdfModule* PdfWriterModule();

// Binds the ten calls; a load while loaded costs nothing. False (told) when
// one is missing, after which nothing stays bound.
bool LoadPdfLibrary();
// One call of the module by name; a missing one is told and gives nullptr.
void* BindPdfFunction(const PdfModule* module, const char* name);
// Empties the module and all ten entries.
void ReleasePdfLibrary();
// Whether the calls are bound.
bool PdfLibraryLoaded();
