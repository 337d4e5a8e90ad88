#include "converter/app/conversion_report.h"

#include <cstdio>

#include "library/zel.h"

namespace {

CString ReportPath() { return JoinPath(FileDir[0], "ConversionReport.txt"); }

}  // namespace

void StartConversionReport() { std::remove(ReportPath().GetString()); }

void AddToConversionReport(const CString& line) {
  const CString path = ReportPath();
  const bool first = !FileExists(path);
  FILE* file = std::fopen(path.GetString(), "a");
  if (!file) return;
  if (first)
    std::fputs("Some of your old data could not be carried over as they were:\r\n", file);
  std::fprintf(file, "\r\n%s", line.GetString());
  std::fclose(file);
}

CString ConversionReportFile() {
  const CString path = ReportPath();
  return FileExists(path) ? path : CString();
}
