#include "tests/support/test_support.h"

#include <grp.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/msgbox.h"
#include "platform/single_instance.h"

CString TestHome() { return ProgramFolder(); }

bool InStepShare(int step) {
  static const std::pair<int, int> share = [] {
    int first = 0, every = 1;
    const char* said = std::getenv("QV_STEP_SHARE");
    if (said && (std::sscanf(said, "%d/%d", &first, &every) != 2 || every < 1 || first < 0 || first >= every)) {
      std::fprintf(stderr, "QV_STEP_SHARE=%s is not k/n with 0 <= k < n: every step is taken\n", said);
      first = 0;
      every = 1;
    }
    return std::make_pair(first, every);
  }();
  return step % share.second == share.first;
}

CString MakeTempFolder(const char* name) {
  CString folder = JoinPath(TestHome(), name);
  std::filesystem::remove_all(folder.GetString());
  CreateFolder(folder);
  return folder;
}

namespace {

pid_t StartWithGroups(uid_t uid, gid_t primary, gid_t member, const std::function<int()>& body) {
  const bool root = geteuid() == 0;
  // Its markers and sockets stay with the run, apart from this user's.
  const std::string runtime = JoinPath(TestHome(), ("runtime-" + std::to_string(uid)).c_str()).str();
  if (root) {
    mkdir(runtime.c_str(), 0700);
    if (chown(runtime.c_str(), uid, primary) != 0) return -1;
  }
  const pid_t child = fork();
  if (child == 0) {
    if (root && (setgroups(1, &member) != 0 || setgid(primary) != 0 || setuid(uid) != 0)) _exit(125);
    if (root) setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    _exit(body());
  }
  return child;
}

}  // namespace

pid_t StartAsAccount(uid_t uid, gid_t gid, const std::function<int()>& body) {
  return StartWithGroups(uid, gid, gid, body);
}

pid_t StartAsMember(uid_t uid, gid_t group, const std::function<int()>& body) {
  return StartWithGroups(uid, static_cast<gid_t>(uid), group, body);
}

CString MakeLeadersFolder(const char* name, mode_t rights) {
  chmod(TestHome(), 0755);
  const CString folder = MakeTempFolder(name);
  (void)!chown(folder, kLeader, kLeaders);
  chmod(folder, rights);
  return folder;
}

int WaitForAccount(pid_t pid) {
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

int RunAsOrdinaryUser(const std::function<int()>& body) { return WaitForAccount(StartAsAccount(65534, 65534, body)); }

void GiveTree(const char* path, uid_t owner, gid_t group, mode_t folders, mode_t files) {
  namespace fs = std::filesystem;
  const auto give = [&](const fs::path& entry) {
    struct stat st {};
    if (lstat(entry.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return;
    (void)!lchown(entry.c_str(), owner, group);
    chmod(entry.c_str(), S_ISDIR(st.st_mode) ? folders : files);
  };
  give(path);
  std::error_code ec;
  if (fs::is_directory(fs::symlink_status(path, ec)))
    for (const auto& entry : fs::recursive_directory_iterator(path, ec)) give(entry.path());
}

void ShareWithGroup(const char* path, gid_t group) { GiveTree(path, static_cast<uid_t>(-1), group, 02775, 0660); }

int RunWithoutFileRights(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[2] = {};
    if (syscall(SYS_capget, &header, rights) != 0) _exit(125);
    for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
      rights[right / 32].effective &= ~(1u << (right % 32));
    if (syscall(SYS_capset, &header, rights) != 0) _exit(125);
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

const char* TextFormName(TEXT_FORM form) {
  switch (form) {
    case TEXT_FORM::Windows1252: return "Windows-1252";
    case TEXT_FORM::Utf8Marked: return "UTF-8 with its mark";
    case TEXT_FORM::Utf8: return "UTF-8 without a mark";
    case TEXT_FORM::Utf16LEMarked: return "UTF-16LE with its mark";
    case TEXT_FORM::Utf16BEMarked: return "UTF-16BE with its mark";
    case TEXT_FORM::Utf8With1252Line: return "UTF-8 without a mark, a line in Windows-1252";
  }
  return "";
}

const char* LineEndName(LINE_END end) {
  switch (end) {
    case LINE_END::AsWritten: return "line ends as written";
    case LINE_END::CrLf: return "CR LF";
    case LINE_END::Lf: return "LF";
    case LINE_END::Cr: return "CR alone";
  }
  return "";
}

std::vector<TEXT_FILE_FORM> TextFileForms() {
  std::vector<TEXT_FILE_FORM> forms;
  for (const TEXT_FORM form : kTextForms)
    for (const LINE_END end : kLineEnds) forms.push_back({form, end});
  return forms;
}

std::string TextFileFormName(const TEXT_FILE_FORM& form) {
  return std::string(TextFormName(form.form)) + ", " + LineEndName(form.end);
}

std::string TextInForm(std::u32string_view text, TEXT_FORM form, LINE_END end) {
  std::string out;
  const auto byte = [&out](char32_t b) { out += static_cast<char>(b); };
  const auto unit = [&](char32_t u) {
    if (form == TEXT_FORM::Utf16LEMarked) {
      byte(u & 0xFF);
      byte(u >> 8);
    } else {
      byte(u >> 8);
      byte(u & 0xFF);
    }
  };
  // One character in the form (in Windows-1252 inside the line of
  // Utf8With1252Line).
  const auto put = [&](char32_t c, bool in1252) {
    switch (form) {
      case TEXT_FORM::Windows1252: byte(c); break;
      case TEXT_FORM::Utf8With1252Line:
        if (in1252) {
          byte(c);
          break;
        }
        [[fallthrough]];
      case TEXT_FORM::Utf8Marked:
      case TEXT_FORM::Utf8:
        if (c < 0x80) {
          byte(c);
        } else if (c < 0x800) {
          byte(0xC0 | c >> 6);
          byte(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
          byte(0xE0 | c >> 12);
          byte(0x80 | (c >> 6 & 0x3F));
          byte(0x80 | (c & 0x3F));
        } else {
          byte(0xF0 | c >> 18);
          byte(0x80 | (c >> 12 & 0x3F));
          byte(0x80 | (c >> 6 & 0x3F));
          byte(0x80 | (c & 0x3F));
        }
        break;
      case TEXT_FORM::Utf16LEMarked:
      case TEXT_FORM::Utf16BEMarked:
        if (c < 0x10000) {
          unit(c);
        } else {
          unit(0xD800 + ((c - 0x10000) >> 10));
          unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
        break;
    }
  };
  if (form == TEXT_FORM::Utf8Marked) out = "\xEF\xBB\xBF";
  if (form == TEXT_FORM::Utf16LEMarked || form == TEXT_FORM::Utf16BEMarked) unit(0xFEFF);
  // The line in Windows-1252 of Utf8With1252Line: from after the line feed
  // before the last character beyond ASCII to the line feed after it.
  const auto last = std::find_if(text.rbegin(), text.rend(), [](char32_t c) { return c >= 0x80; });
  const size_t from = last == text.rend() ? text.size() : text.rfind(U'\n', text.rend() - last - 1) + 1;
  const size_t to = from == text.size() ? from : std::min(text.find(U'\n', from), text.size());
  const std::u32string_view ends[] = {U"", U"\r\n", U"\n", U"\r"};
  for (size_t i = 0; i < text.size(); ++i) {
    const bool crLf = text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n';
    if (end == LINE_END::AsWritten || (text[i] != U'\n' && !crLf)) {
      put(text[i], i >= from && i < to);
      continue;
    }
    for (const char32_t c : ends[static_cast<int>(end)]) put(c, false);
    if (crLf) ++i;
  }
  return out;
}

std::string Latin1InForm(std::string_view latin1, TEXT_FORM form, LINE_END end) {
  std::u32string text;
  for (const char c : latin1) text += static_cast<unsigned char>(c);
  return TextInForm(text, form, end);
}

std::string NotAFileText(const char* path, const char* kind, const char* what) {
  return std::string(path) + "\n\nis " + kind + ", not a file, so it cannot be read as " + what + ".";
}

bool MakeSocket(const char* path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  if (fd >= 0) ::close(fd);
  return bound;
}

std::vector<NOT_A_FILE> NotAFileKinds(const std::string& nowhere) {
  const auto named = [](const char* kind) {
    return [kind](const char* path, const char* what) { return NotAFileText(path, kind, what); };
  };
  return {
      {"a named pipe", [](const char* path) { return MakeNamedPipe(path); }, named("a named pipe")},
      {"a device", [](const char* path) { return ::symlink("/dev/zero", path) == 0; }, named("a device")},
      {"a folder", [](const char* path) { return ::mkdir(path, 0700) == 0; }, named("a folder")},
      {"a socket", MakeSocket, named("a socket")},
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

pid_t StartClaimHolder(const std::function<bool()>& claim, const std::function<void()>& then) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    CloseInstanceMarkers();
    const bool claimed = claim();
    const char told = claimed ? '1' : '0';
    (void)!write(ready[1], &told, 1);
    if (!claimed) _exit(1);
    if (then) then();
    for (;;) pause();
  }
  char claimed = 0;
  const bool told = read(ready[0], &claimed, 1) == 1;
  close(ready[0]);
  close(ready[1]);
  if (told && claimed == '1') return pid;
  EndClaimHolder(pid);
  return -1;
}

void EndClaimHolder(pid_t pid) {
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}
