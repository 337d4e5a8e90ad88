// What a folder holds, for tests of the commands that read it: every entry
// below it, and the things other than a file that may stand by a file's name.
#pragma once
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "platform/afx.h"
#include "tests/support/test_support.h"

// Every entry below the folder by relative path (work folders included),
// a folder as "<folder>".
inline std::map<std::string, std::string> EveryEntryBelow(const CString& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder.GetString()))
    entries[e.path().lexically_relative(folder.GetString()).string()] =
        e.is_directory() ? "<folder>" : ReadBytes(e.path().c_str());
  return entries;
}

// Something other than a file, made at a path: its kind as the refusal
// names it (NotAFileText) and how it is made.
struct NOT_A_FILE {
  const char* kind;
  bool (*make)(const char* path);
};

inline bool MakeSocket(const char* path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  if (fd >= 0) ::close(fd);
  return bound;
}

// A pipe nobody writes to, a device (a link to /dev/zero), a folder and a socket.
inline const NOT_A_FILE kNotAFiles[] = {
    {"a named pipe", [](const char* path) { return MakeNamedPipe(path); }},
    {"a device", [](const char* path) { return ::symlink("/dev/zero", path) == 0; }},
    {"a folder", [](const char* path) { return ::mkdir(path, 0700) == 0; }},
    {"a socket", MakeSocket},
};
