// Document surfaces: a printer job, a PDF file or page pictures, opened
// through the window system with any paper. The Qt window system makes real
// ones; the headless one records their pages like print jobs. Nothing here
// needs a toolkit, so library code writes PDF files through it.
//
//   DocumentRequest pdf;
//   pdf.kind = DocumentKind::Pdf;
//   pdf.path = "roster.pdf";
//   pdf.page = CSize(413, 950);   // an envelope, hundredths of an inch
//   CDC dc;
//   dc.AttachSurface(OpenDocument(pdf));
//   dc.StartDoc("Roster"); dc.StartPage(); ... dc.EndPage(); dc.EndDoc();
#pragma once
#include <memory>
#include <vector>

#include "platform/commdlg.h"
#include "platform/gdi.h"

class CImage;

// A paper the print dialogs offer by number, with its size standing upright.
struct PaperKind {
  short code;
  const char* name;
  double width, height;  // inches
};
const std::vector<PaperKind>& PaperKinds();

enum class DocumentKind { Printer, Pdf, Picture };

struct DocumentRequest {
  DocumentKind kind = DocumentKind::Printer;
  // The printer and its settings (printer jobs); paper and orientation for every kind.
  PrinterSettings printer;
  // Any page size in hundredths of an inch, standing upright; (0, 0) takes the settings' paper.
  CSize page;
  // What the device cannot print round the page's edge, hundredths of an
  // inch (PDF files and pictures; printers have their own).
  CRect margins;
  CString path;                          // the PDF file
  int dotsPerInch = 600;                 // PDF files and pictures
  std::vector<CImage>* pages = nullptr;  // pictures: each page as it ends
};

// The page's width and height in inches, turned for landscape.
void PageInches(const DocumentRequest& request, double& width, double& height);
// A surface for the document, nullptr when it cannot be opened.
std::unique_ptr<CDrawSurface> OpenDocument(const DocumentRequest& request);
