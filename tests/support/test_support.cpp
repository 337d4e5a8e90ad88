#include "tests/support/test_support.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/msgbox.h"

CString TestHome() { return ProgramFolder(); }

CString MakeTempFolder(const char* name) {
  CString folder = JoinPath(TestHome(), name);
  std::filesystem::remove_all(folder.GetString());
  CreateFolder(folder);
  return folder;
}

int RunAsOrdinaryUser(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(125);
    _exit(body());
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

std::string ReadBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool WriteBytes(const char* path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

bool MakeSparseFile(const char* path, int64_t bytes, const std::string& leading) {
  return WriteBytes(path, leading) && ::truncate(path, static_cast<off_t>(bytes)) == 0;
}

bool MakeNamedPipe(const char* path) { return ::mkfifo(path, 0600) == 0; }

std::string NotAFileText(const char* path, const char* kind, const char* what) {
  return std::string(path) + "\n\nis " + kind + ", not a file, so it cannot be read as " + what + ".";
}

std::vector<NOT_A_FILE> NotAFileKinds(const std::string& nowhere) {
  const auto named = [](const char* kind) {
    return [kind](const char* path, const char* what) { return NotAFileText(path, kind, what); };
  };
  return {
      {"a named pipe", [](const char* path) { return MakeNamedPipe(path); }, named("a named pipe")},
      {"a device", [](const char* path) { return ::symlink("/dev/zero", path) == 0; }, named("a device")},
      {"a folder", [](const char* path) { return ::mkdir(path, 0700) == 0; }, named("a folder")},
      {"a link to nothing", [nowhere](const char* path) { return ::symlink(nowhere.c_str(), path) == 0; },
       [nowhere](const char* path, const char* what) { return DanglingLinkText(path, nowhere.c_str(), what); }},
  };
}

std::string DanglingLinkText(const char* path, const char* target, const char* what) {
  return std::string(path) + "\n\nis a link to " + target + ", which is not there, so it cannot be read as " + what +
         ".";
}

std::vector<std::string> MessageBoxLines() {
  std::vector<std::string> out;
  for (const auto& b : RecordedMessageBoxes()) out.push_back(b.caption.str() + ": " + b.text.str());
  return out;
}

std::vector<std::pair<std::string, std::string>> MessageBoxPairs() {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& b : RecordedMessageBoxes()) out.emplace_back(b.text.str(), b.caption.str());
  return out;
}
