// Helpers shared by every test runner.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/afx.h"

// The temporary program folder of this test process (QUORVANE_HOME).
CString TestHome();
// A fresh empty folder below the test home.
CString MakeTempFolder(const char* name);
// Whether this run takes the step: a test that kills at every step may be
// split into several runs (tests/CMakeLists.txt), each taking every nth step
// from the kth, as QV_STEP_SHARE="k/n" says; without it every step.
bool InStepShare(int step);
// Runs body in a child process as an ordinary user (nobody, 65534, when the
// tests run as root, where permissions would not count) and returns its exit
// code; -1 when the child did not end normally. The folders body uses must
// be open to that user.
int RunAsOrdinaryUser(const std::function<int()>& body);
// Starts body in a child process as the account uid whose only group is gid
// (when the tests run as root; else as the user running them), with a
// runtime folder of that account's own in the program folder; its process
// id, -1 when it could not start. WaitForAccount gives its exit code, -1
// when it did not end normally.
pid_t StartAsAccount(uid_t uid, gid_t gid, const std::function<int()>& body);
int WaitForAccount(pid_t pid);
// The same for an account of its own primary group (the uid's number) that
// is also a member of group, as a leader's account usually is.
pid_t StartAsMember(uid_t uid, gid_t group, const std::function<int()>& body);
// The accounts of a unit's leaders, as tests run them: two of the leaders'
// group, and one outside it.
constexpr gid_t kLeaders = 1500;
constexpr uid_t kLeader = 1001, kOtherLeader = 1002, kOutsider = 1003;
// A fresh folder below the test home (opened to every account) that the
// first leader owns with the leaders' group, with the rights given.
CString MakeLeadersFolder(const char* name, mode_t rights);
// Gives path and everything below it (links left alone) to the owner
// (-1: kept) and group, with the rights given for folders and for files.
void GiveTree(const char* path, uid_t owner, gid_t group, mode_t folders, mode_t files);
// A folder a group shares, as two leaders of one unit keep it on one
// computer: it and everything below it belong to the group, folders 2775
// (new entries take the group), files 0660.
void ShareWithGroup(const char* path, gid_t group);
// Runs body in a child process that keeps its user but loses the rights to
// read and write past files' permissions (root's CAP_DAC_OVERRIDE and
// CAP_DAC_READ_SEARCH): files of another account are out of its reach,
// its own as they were. Its exit code; -1 when it did not end normally.
int RunWithoutFileRights(const std::function<int()>& body);
// Whole file contents as bytes; empty when missing.
std::string ReadBytes(const char* path);
bool WriteBytes(const char* path, const std::string& bytes);
// A file far larger than memory that takes no room on the disk: bytes of
// zeros after the leading bytes given (truncate -s).
constexpr int64_t kTebibyte = int64_t{1} << 40;
bool MakeSparseFile(const char* path, int64_t bytes, const std::string& leading = std::string());
// A named pipe nobody writes to (mkfifo): a read of it waits for good, so a
// command that opened it for reading would hang the test.
bool MakeNamedPipe(const char* path);
// The forms a text file from outside comes in, and their names for traces.
// Utf8With1252Line is UTF-8 without a mark but for its last line holding
// characters beyond ASCII, in Windows-1252: files joined, or a name typed in
// another program.
enum class TEXT_FORM { Windows1252, Utf8Marked, Utf8, Utf16LEMarked, Utf16BEMarked, Utf8With1252Line };
constexpr TEXT_FORM kTextForms[] = {TEXT_FORM::Windows1252,   TEXT_FORM::Utf8Marked,    TEXT_FORM::Utf8,
                                    TEXT_FORM::Utf16LEMarked, TEXT_FORM::Utf16BEMarked, TEXT_FORM::Utf8With1252Line};
const char* TextFormName(TEXT_FORM form);
// The line ends such a file comes with: as the text has them, or each of
// them (CR LF, LF) written as a carriage return and a line feed, a line feed,
// or a carriage return alone (a spreadsheet's "CSV (Macintosh)").
enum class LINE_END { AsWritten, CrLf, Lf, Cr };
constexpr LINE_END kLineEnds[] = {LINE_END::CrLf, LINE_END::Lf, LINE_END::Cr};
const char* LineEndName(LINE_END end);
// Every form of text with every line end (kTextForms by kLineEnds), and
// its name for traces.
struct TEXT_FILE_FORM {
  TEXT_FORM form;
  LINE_END end;
};
std::vector<TEXT_FILE_FORM> TextFileForms();
std::string TextFileFormName(const TEXT_FILE_FORM& form);
// The text written in the form, byte by byte, with its byte-order mark when
// the form has one, and its line ends as end. Windows-1252 takes Latin-1
// characters only (each the byte of its number), not those of 0x80-0x9F.
std::string TextInForm(std::u32string_view text, TEXT_FORM form, LINE_END end = LINE_END::AsWritten);
// The same for a text of Latin-1 bytes.
std::string Latin1InForm(std::string_view latin1, TEXT_FORM form, LINE_END end = LINE_END::AsWritten);
// The refusal of such a thing by name: "<path>\n\nis <kind>, not a file,
// so it cannot be read as <what>." (kind "a named pipe", "a device", ...).
std::string NotAFileText(const char* path, const char* kind, const char* what);
// The refusal of a link whose file is not there: "<path>\n\nis a link to
// <target>, which is not there, so it cannot be read as <what>."
std::string DanglingLinkText(const char* path, const char* target, const char* what);
// A socket bound at the path and closed (the path at most 107 characters).
bool MakeSocket(const char* path);
// What a test puts where a command expects a file to read: a named pipe, a
// device (a link to /dev/zero), a folder, a socket and a link to nowhere (a
// path that must not exist), each with the refusal that names it.
struct NOT_A_FILE {
  const char* kind;  // "a named pipe", "a device", "a folder", "a socket", "a link to nothing"
  std::function<bool(const char* path)> make;
  std::function<std::string(const char* path, const char* what)> refusal;
};
std::vector<NOT_A_FILE> NotAFileKinds(const std::string& nowhere);
// The message boxes recorded so far, each as "caption: text".
std::vector<std::string> MessageBoxLines();
// The same as (text, caption) pairs.
std::vector<std::pair<std::string, std::string>> MessageBoxPairs();
// Another program as a process of its own, holding nothing of this one's
// (its claims and markers given up first), that takes what claim takes, then
// goes on as then says (by default it holds on until it is killed). Its id;
// -1, with nothing left running, when claim failed.
pid_t StartClaimHolder(const std::function<bool()>& claim, const std::function<void()>& then = nullptr);
// Kills it: the kernel releases what it held, its lock files stay.
void EndClaimHolder(pid_t pid);
