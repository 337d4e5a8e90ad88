/*
 * Gives a fuzzing process its own program folder and puts it back in order between inputs. The
 * setup does its work on the first call only, so the folders, handlers and record key it leaves
 * are shared by all later inputs. Each input then writes its files below that folder, and the
 * cleanup clears the global state it left, but not the files.
 */
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "library/foundation/builtin_settings.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "platform/headless.h"
#include "platform/msgbox.h"

void FuzzSetUp(void (*connect)()) {
  static bool done = false;
  if (done) return;
  done = true;
  connect();
  // The process id keeps fuzzers running side by side out of each other's files.
  const std::string home =
      (std::filesystem::temp_directory_path() / ("quorvane-fuzz-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(home);
  setenv("QUORVANE_HOME", home.c_str(), 1);
  setenv("TZ", "America/Chicago", 1);
  // The folder goes when the process ends, however the run ends.
  static const std::string removeAtExit = home;
  // Registered after the string is built, so it runs before the string is destroyed.
  std::atexit([] { std::filesystem::remove_all(removeAtExit); });
  LoadRecordKey();
  const char* extensions[4] = {".exe", ".qv4", ".qv4a", ".qv4t"};
  for (int i = 0; i < 4; ++i) std::strcpy(FileExt[i], extensions[i]);
  std::strcpy(FileDir[0], home.c_str());
  const CString active = FuzzFolder("active");
  std::strcpy(FileDir[1], active);
  FileSet = 1;
  // Yes/No and Yes/No/Cancel boxes get IDYES; any other type gets IDOK, whatever buttons it has.
  SetMessageBoxHandler([](const char*, const char*, UINT type) {
    return (type & MB_TYPEMASK) == MB_YESNO || (type & MB_TYPEMASK) == MB_YESNOCANCEL ? IDYES : IDOK;
  });
  SetExitProgramHandler([] {});
}

CString FuzzFolder(const char* name) {
  const CString folder = JoinPath(ProgramFolder(), name);
  std::error_code ec;
  std::filesystem::remove_all(folder.GetString(), ec);
  CreateFolder(folder);
  return folder;
}

bool WriteInput(const CString& path, const uint8_t* data, size_t size) {
  CFile file;
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) return false;
  // Opening with modeCreate has already emptied the file, so zero bytes need no write and count as
  // success.
  return size == 0 || file.Write(data, static_cast<UINT>(size));
}

std::string ReadWhole(const CString& path) {
  std::ifstream in(path.GetString(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void FuzzCleanUp() {
  ClearMessageBoxes();
  TakeHeadlessProblems();
  DataFilesDamaged = RepairDataFiles = false;
}
