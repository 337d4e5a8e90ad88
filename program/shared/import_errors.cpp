/*
 * Turns the parts into tab-indented text, one block for each part that has entries, and opens the
 * file for the user only once it has been closed without error.
 */
#include "program/shared/import_errors.h"

#include <algorithm>
#include <cstdio>

#include "library/foundation/messages.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "program/advancement/rules/import_check.h"

void ListImportErrors(const std::vector<IMPORT_ERROR_PART>& parts, bool append, const CString& told,
                      const CString& unwritten, const char* caption) {
  if (std::all_of(parts.begin(), parts.end(), [](const IMPORT_ERROR_PART& part) { return part.entries.empty(); }))
    return;
  const CString path = ImportErrorsPath();
  std::FILE* file = OpenPrivateFile(path, append ? "a" : "w");
  bool written = file != nullptr;
  if (file) {
    bool first = !append;
    for (const IMPORT_ERROR_PART& part : parts) {
      if (part.entries.empty()) continue;
      // When appending, even the first block gets the line breaks, to part it from what the file
      // already holds.
      std::fputs(first ? "" : "\n\n", file);
      first = false;
      std::fprintf(file, "%s\n\n", part.introduction.GetString());
      for (const CString& entry : part.entries) std::fprintf(file, "\t%s\n", entry.GetString());
    }
    // Closing flushes buffered text, so a full disk may show only here.
    written = std::fclose(file) == 0 && written;
  }
  if (!written) {
    Message(unwritten + "\"" + path + "\".", caption);
    return;
  }
  Message(told, caption);
  ShellOpen(path);
}
