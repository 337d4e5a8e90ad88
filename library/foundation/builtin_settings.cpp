#include "library/foundation/builtin_settings.h"

#include <cstring>
#include <string_view>

#include "library/foundation/globals.h"
#include "platform/files.h"
#include "platform/whole_file.h"

namespace {

const char kOverrideFile[] = "builtin_settings.txt";
constexpr int kRecordKeyLength = 67;

// Finds "name=value" in text; comment lines start with '#'.
bool FindSetting(std::string_view text, std::string_view name, CString& value) {
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    if (line.empty() || line.front() == '#')
      continue;
    size_t eq = line.find('=');
    if (eq != std::string_view::npos && line.substr(0, eq) == name) {
      value = CString(line.substr(eq + 1));
      return true;
    }
  }
  return false;
}

std::string ReadOverrideFile() {
  // A few dozen lines of names and values: a file of more is no override.
  constexpr size_t kLargestOverrideFile = 1 << 20;
  std::string text;
  if (!ReadWholeFile(JoinPath(ProgramFolder(), kOverrideFile), text, kLargestOverrideFile)) text.clear();
  return text;
}

}  // namespace

CString BuiltinSetting(const char* name) {
  CString value;
  if (FindSetting(ReadOverrideFile(), name, value))
    return value;
  if (const EmbeddedResource* builtin = FindResource("settings/builtin.txt"))
    FindSetting(builtin->data, name, value);
  return value;
}

bool LoadRecordKey() {
  CString key = BuiltinSetting("RecordKey");
  // A zero byte inside would end the key early and scramble with a shorter one.
  if (key.GetLength() != kRecordKeyLength || std::strlen(key.GetString()) != kRecordKeyLength)
    return false;
  std::memcpy(EncodeString, key.GetString(), static_cast<size_t>(kRecordKeyLength) + 1);
  return true;
}
