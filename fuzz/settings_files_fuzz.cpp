// The settings files of the program folder as the program reads them: the
// first byte picks the file, the rest is its text or record. "Preferences.zel"
// (a damaged one is replaced by a new one), "config.zel" (the data folders),
// "QV4.ini" (the window placement) and the built-in settings override.
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "library/foundation/builtin_settings.h"
#include "library/foundation/data_location.h"
#include "library/foundation/globals.h"
#include "library/foundation/persistent_frame.h"
#include "platform/app.h"
#include "program/frame/program_parts.h"
#include "program/records/preferences.h"

namespace {

void ReadPreferences(const uint8_t* data, size_t size) {
  WriteInput(JoinPath(FileDir[0], "Preferences.zel"), data, size);
  // A file that cannot be read whole is made anew, so the record is always usable.
  if (!Preferences.Read(FileDir[0])) std::abort();
}

// The folders it names become the open set's; the fuzzer's are put back.
void ReadConfig(const uint8_t* data, size_t size) {
  char folders[3][sizeof FileDir[0]];
  std::memcpy(folders, FileDir, sizeof folders);
  ConfigFileName = "config.zel";
  WriteInput(JoinPath(FileDir[0], ConfigFileName), data, size);
  ConfigFile(0);
  if (!std::memchr(FileDir[1], '\0', sizeof FileDir[1]) || !std::memchr(FileDir[2], '\0', sizeof FileDir[2]))
    std::abort();
  std::memcpy(FileDir, folders, sizeof folders);
}

void ReadWindowPlacement(const uint8_t* data, size_t size) {
  static CWinApp app("QV4");
  WriteInput(app.ProfilePath(), data, size);
  CRect rect;
  ParsePlacementRect(app.GetProfileString(CPersistentFrame::s_profileHeading, CPersistentFrame::s_profileRect), rect);
  app.GetProfileInt(CPersistentFrame::s_profileHeading, CPersistentFrame::s_profileIcon, 0);
  app.GetProfileInt(CPersistentFrame::s_profileHeading, CPersistentFrame::s_profileMax, 1);
}

// The record key read from an override must have its length; the built-in
// key is put back for the next input.
void ReadOverride(const uint8_t* data, size_t size) {
  const CString path = JoinPath(ProgramFolder(), "builtin_settings.txt");
  WriteInput(path, data, size);
  for (const char* name : {"RecordKey", "EncryptionPassphrase", "EscrowPublicKey", "UpdatePage"}) BuiltinSetting(name);
  if (LoadRecordKey() && std::strlen(EncodeString) != 67) std::abort();
  CFile::Remove(path);
  if (!LoadRecordKey()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  FuzzSetUp(ConnectProgramParts);
  switch (data[0] % 4) {
    case 0: ReadPreferences(data + 1, size - 1); break;
    case 1: ReadConfig(data + 1, size - 1); break;
    case 2: ReadWindowPlacement(data + 1, size - 1); break;
    case 3: ReadOverride(data + 1, size - 1); break;
  }
  FuzzCleanUp();
  return 0;
}
