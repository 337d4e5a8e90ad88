// A saved export format (".xpt" in the custom folder) as the Export Data
// dialog reads it: its choices and field names, the names matched against
// the layout of its record type, and the format saved again from them.
#include <cstdlib>
#include <memory>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "library/foundation/data_file.h"
#include "platform/files.h"
#include "program/exchange/export_formats.h"
#include "program/frame/program_parts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUp(ConnectProgramParts);
  const CString path = JoinPath(CustomFolder(), "Fuzzed.xpt");
  WriteInput(path, data, size);
  auto format = std::make_unique<EXPORT_FORMAT>();
  if (ReadExportFormat("Fuzzed", *format)) {
    EXPORT_CHOICES choices;
    std::vector<CString> names;
    UnpackExportFormat(*format, choices, names);
    if (names.size() > static_cast<size_t>(EXPORT_FORMAT_NAMES)) std::abort();
    for (const CString& name : names)
      if (name.IsEmpty() || name.Find('\n') >= 0) std::abort();
    if (choices.recordType < 0 || choices.recordType >= EXPORT_RECORD_TYPES) std::abort();
    for (int flag : {choices.includeNames, choices.delimiter, choices.option, choices.emptyBadgeSlots,
                     choices.dateFormat})
      if (flag != 0 && flag != 1) std::abort();
    std::vector<EXPORT_FIELD> available = ExportLayoutFields(choices.recordType, choices.option);
    const size_t offered = available.size();
    choices.fields = TakeFormatFields(names, available);
    if (choices.fields.size() > names.size() || available.size() > offered) std::abort();
    // What was read always fits when saved again.
    if (!PackExportFormat(choices, *format)) std::abort();
  }
  CFile::Remove(path);
  FuzzCleanUp();
  return 0;
}
