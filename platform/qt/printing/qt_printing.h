// The printers' side of the Qt window system, built as a library of its own
// (libzel_printing.so, beside ZEL) that the window system opens the first
// time a printer is asked for: Qt's print support stays out of every run
// that never prints. Only Qt's types cross between the two.
#pragma once
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>
#include <QStringList>

struct QtPrinting {
  // The printer of that name (empty: the default one), or an empty name
  // when there is none.
  QString (*findPrinter)(const QString& requested);
  // A printer set up for one job on the page given, its own unprintable
  // edge as the margins; the caller deletes it.
  QPagedPaintDevice* (*openPrinter)(const QString& name, const QPageLayout& page, int copies, bool collate,
                                    bool duplex, bool color);
  int (*resolution)(const QPagedPaintDevice* printer);
  void (*setDocumentName)(QPagedPaintDevice* printer, const QString& name);
  void (*abort)(QPagedPaintDevice* printer);
  // The default printer first.
  QStringList (*printerNames)();
  // -1 when no such printer is there, else the printer's state: 0 idle,
  // 1 printing, 2 paused, 3 an error.
  int (*printerState)(const QString& name);
};

// The library's one entry.
extern "C" const QtPrinting* QvQtPrinting();
#define QV_QT_PRINTING_ENTRY "QvQtPrinting"
#define QV_QT_PRINTING_LIBRARY "libzel_printing.so"
