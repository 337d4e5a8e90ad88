/*
 * Keeps one text file per run in the FileDir[0] folder. StartConversionReport deletes the last
 * run's file, the first line added creates a new one under a heading, and the file's existence
 * alone tells ConversionReportFile that something was reported.
 */
#include "converter/app/conversion_report.h"

#include <cerrno>
#include <cstdio>

#include "library/zel.h"

namespace {

CString ReportPath() { return JoinPath(FileDir[0], "ConversionReport.txt"); }

// A report that cannot be written is told once a run.
bool& RefusalTold() {
  static bool told = false;
  return told;
}

}  // namespace

void StartConversionReport() {
  std::remove(ReportPath().GetString());
  RefusalTold() = false;
}

void AddToConversionReport(const CString& line) {
  const CString path = ReportPath();
  // Asked before the open, because mode "a" creates a missing file.
  const bool first = !FileExists(path);
  FILE* file = OpenPrivateFile(path, "a");
  if (!file) {
    if (!RefusalTold()) Error(WriteRefusal(path, errno, "the conversion report"), "Error");
    RefusalTold() = true;
    return;
  }
  if (first)
    std::fputs("Some of your old data could not be carried over as they were:\r\n", file);
  std::fprintf(file, "\r\n%s", line.GetString());
  std::fclose(file);
}

CString ConversionReportFile() {
  const CString path = ReportPath();
  return FileExists(path) ? path : CString();
}
