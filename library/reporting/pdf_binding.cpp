/*
 * Fills the global table of PDF calls from a name lookup; one module pointer serves both as the
 * lookup source and as the mark that loading succeeded.
 */
#include "library/reporting/pdf_binding.h"

#include <cstring>

#include "platform/afxwin.h"

PDF_LIBRARY PdfLibrary = {};

namespace {

const PdfModule* loadedModule = nullptr;

template <class F>
bool Bind(F& entry, const char* name) {
  // The cast checks no signature, so F must match the function listed under that name.
  entry = reinterpret_cast<F>(BindPdfFunction(loadedModule, name));
  return entry != nullptr;
}

}  // namespace

bool LoadPdfLibrary() {
  if (loadedModule) return true;
  loadedModule = PdfWriterModule();
  PDF_LIBRARY& l = PdfLibrary;
  // The first missing call ends the binding; the next load starts again.
  if (Bind(l.CreatePdf, "CreatePdf") && Bind(l.FreePdf, "FreePdf") && Bind(l.BeginDoc, "BeginDoc") &&
      Bind(l.EndDoc, "EndDoc") && Bind(l.NewPage, "NewPage") && Bind(l.SetStrProp, "SetStrProp") &&
      Bind(l.SetNumProp, "SetNumProp") && Bind(l.TextOut, "TextOut") && Bind(l.MoveTo, "MoveTo") &&
      Bind(l.LineTo, "LineTo"))
    return true;
  // The module pointer was set before binding; left set, the next load would return true with null
  // entries.
  ReleasePdfLibrary();
  return false;
}

void ReleasePdfLibrary() {
  if (!loadedModule) return;
  loadedModule = nullptr;
  PdfLibrary = {};
}

bool PdfLibraryLoaded() { return loadedModule != nullptr; }
