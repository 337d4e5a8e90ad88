#include "library/foundation/builtin_settings.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "library/foundation/data_file.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "platform/files.h"
#include "platform/whole_file.h"

namespace {

const char kOverrideFile[] = "builtin_settings.txt";
constexpr int kRecordKeyLength = 67;

// Finds "name=value" in text; comment lines start with '#'. A byte-order
// mark that an editor wrote first is no part of the first name.
bool FindSetting(std::string_view text, std::string_view name, CString& value) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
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

// The file's overrides; refusal, when given, receives why it could not be
// read, naming it (empty when it was read or is not there).
std::string ReadOverrideFile(CString* refusal = nullptr) {
  // A few dozen lines of names and values: a file of more is no override.
  constexpr size_t kLargestOverrideFile = 1 << 20;
  const CString path = JoinPath(ProgramFolder(), kOverrideFile);
  std::string text;
  // Read at once, never waiting on a pipe.
  if (!ReadWholeFile(path, text, kLargestOverrideFile)) {
    const int error = errno;
    text.clear();
    if (refusal && error != ENOENT) {
      *refusal = OutsideFileRefusal(path, kLargestOverrideFile, "the built-in settings");
      if (refusal->IsEmpty()) {
        refusal->Format("The file\n\n%s\n\ncannot be read as the built-in settings.\n\n", path.GetString());
        *refusal += FileFailureWords(error);
      }
    }
  }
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

void TellUnreadBuiltinSettings() {
  // Settings are asked for before any window can tell the user: the start
  // tells it once a window can.
  static CString told;
  CString refusal;
  ReadOverrideFile(&refusal);
  if (refusal.IsEmpty() || refusal == told) return;
  told = refusal;
  Error(refusal + "\n\nIt was not read: the settings built into the program are used.", "Error");
}

bool LoadRecordKey() {
  CString key = BuiltinSetting("RecordKey");
  // A zero byte inside would end the key early and scramble with a shorter one.
  if (key.GetLength() != kRecordKeyLength || std::strlen(key.GetString()) != kRecordKeyLength)
    return false;
  std::memcpy(EncodeString, key.GetString(), static_cast<size_t>(kRecordKeyLength) + 1);
  return true;
}
