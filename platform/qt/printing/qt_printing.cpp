/*
 * Puts QPrinter and QPrinterInfo behind a table of plain functions, which the exported entry hands
 * to the window system. OpenPrinter creates the devices that the resolution, document name and
 * abort functions later take, and that is what makes their casts back to QPrinter valid. A job
 * looks up the printer's name, opens it, and sets the document name before painting begins.
 */
#include "platform/qt/printing/qt_printing.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The cast is unchecked: the device must come from OpenPrinter. Any other QPagedPaintDevice, such
// as a QPdfWriter, would be undefined behaviour here.
QPrinter* Printer(QPagedPaintDevice* device) { return static_cast<QPrinter*>(device); }

QString FindPrinter(const QString& requested) {
  const QPrinterInfo info = requested.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(requested);
  return info.isNull() ? QString() : info.printerName();
}

QPagedPaintDevice* OpenPrinter(const QString& name, const QPageLayout& page, int copies, bool collate, bool duplex,
                               bool color) {
  auto* printer = new QPrinter(QPrinter::HighResolution);
  // With an empty name the printer stays the one QPrinter chose when constructed.
  if (!name.isEmpty()) printer->setPrinterName(name);
  // Size and orientation go in before the margins, because the minimum margins are read back from
  // the layout that results.
  printer->setPageSize(page.pageSize());
  printer->setPageOrientation(page.orientation());
  // The printer's own unprintable edge, which GetDeviceCaps reports.
  printer->setPageMargins(printer->pageLayout().minimumMargins(), printer->pageLayout().units());
  printer->setCopyCount(copies);
  printer->setCollateCopies(collate);
  printer->setDuplex(duplex ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
  printer->setColorMode(color ? QPrinter::Color : QPrinter::GrayScale);
  return printer;
}

int Resolution(const QPagedPaintDevice* printer) { return static_cast<const QPrinter*>(printer)->resolution(); }

void SetDocumentName(QPagedPaintDevice* printer, const QString& name) { Printer(printer)->setDocName(name); }

void Abort(QPagedPaintDevice* printer) { Printer(printer)->abort(); }

QStringList PrinterNames() {
  QStringList names;
  // Empty when the system has no default printer; the list then holds just the available ones.
  const QString standard = QPrinterInfo::defaultPrinterName();
  if (!standard.isEmpty()) names.push_back(standard);
  for (const QString& name : QPrinterInfo::availablePrinterNames())
    if (name != standard) names.push_back(name);
  return names;
}

int PrinterState(const QString& name) {
  const QPrinterInfo info = QPrinterInfo::printerInfo(name);
  if (info.isNull()) return -1;
  switch (info.state()) {
    case QPrinter::Idle: return 0;
    case QPrinter::Active: return 1;
    case QPrinter::Aborted: return 2;
    default: return 3;
  }
}

const QtPrinting kPrinting = {FindPrinter, OpenPrinter, Resolution, SetDocumentName, Abort, PrinterNames, PrinterState};

}  // namespace

extern "C" const QtPrinting* QvQtPrinting() { return &kPrinting; }
