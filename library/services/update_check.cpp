/*
 * Fetches the server's update list, offers a newer version and keeps a downloaded installer only
 * if its checksum matches. The list arrives through FetchUpdateList in the background or
 * CheckForUpdate in a window; either way it lands in TempFolder, where OfferListedUpdate reads it
 * and leads on to OfferUpdate and VerifiedDownload. Both routes run the transfer in a child
 * through CUpdateFetch, which follows it over a pipe. Each DownloadFile overwrites m_end and
 * m_httpStatus, so a failure must be put into words before the next download. CheckProgramDate
 * stands apart and works from file dates alone.
 */
#include "library/services/update_check.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "library/foundation/builtin_settings.h"
#include "library/foundation/date8.h"
#include "library/foundation/formatters.h"
#include "library/foundation/globals.h"
#include "platform/lazy_library.h"
#include "library/foundation/messages.h"
#include "library/foundation/note_dialog.h"
#include "library/foundation/program_info.h"
#include "library/services/https_fetch/fetch_exit.h"
#include "library/services/sembrix.h"
#include "library/services/update_available_dlg.h"
#include "platform/afxwin.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/loop_watch.h"
#include "platform/process.h"

namespace {

constexpr int kReminderMonths = 3;
constexpr int kFieldCount = 6, kFieldSize = 99;
// The order is that of the comma-separated fields in a list line. SplitFields pads to kFieldCount
// entries, so each of these can index a line it returned.
enum Field { kName, kVersion, kInstaller, kSizeKb, kDetails, kAnnouncement };

// libcrypto's digest, loaded when a download is first checked.
#define QV_DIGEST_FUNCTIONS(X) \
  X(EVP_MD_CTX_new) X(EVP_MD_CTX_free) X(EVP_DigestInit_ex) X(EVP_DigestUpdate) X(EVP_DigestFinal_ex) X(EVP_sha256)

// This struct and Digest expand the same list, so a function added there gets its member and its
// lookup together.
struct DigestApi {
  QV_DIGEST_FUNCTIONS(QV_LAZY_MEMBER)
};

const DigestApi* Digest() {
  return LoadLazyApi<DigestApi>(QV_LIBCRYPTO, [](CLazyLibrary& library, DigestApi& api) {
    return true QV_DIGEST_FUNCTIONS(QV_LAZY_RESOLVE);
  });
}

// A SHA-256 digest is 32 bytes, written as two hex digits each.
constexpr int kSha256Hex = 64;

// The server of "/updates": https only, as the setting gives it.
CString UpdateFolderUrl() {
  CString server = BuiltinSetting("UpdateServer");
  server.TrimRight('/');
  return server + "/updates/";
}

// The download program beside ZEL (library/services/https_fetch/main.cpp),
// or beside the program when ZEL is part of it.
CString FetchProgram() {
  Dl_info info = {};
  // dladdr names the loaded module that holds UpdateListLine. A name that is not an absolute path
  // cannot be relied on to find the folder, so the executable's folder is taken then.
  const bool own = dladdr(reinterpret_cast<void*>(&UpdateListLine), &info) != 0 && info.dli_fname &&
                   info.dli_fname[0] == '/';
  return JoinPath(own ? PathFolder(info.dli_fname) : ExecutableFolder(), "qv_https_fetch");
}

constexpr const char* kUpdateList = "version.txt";
constexpr const char* kUpdateLocationNote = "UpdateLocation.txt";
constexpr const char* kAltLocationNote = "AltLocation.txt";

// The download folder's own files: an installer named like one would be
// written over after its check.
bool NamesOwnFile(const CString& name) {
  // Case is ignored, so "Version.TXT" counts as the program's own file too.
  for (const char* own : {kUpdateList, kUpdateLocationNote, kAltLocationNote})
    if (name.CompareNoCase(own) == 0) return true;
  return false;
}

// An installer is some tens of MB; a reply past this is no update but a
// server filling the leader's disk, so none of it is kept.
constexpr long long kDownloadLimitMb = 256;
// A download's end that the program chose: the user's Cancel.
constexpr int kFetchCancelled = -2;

// One HTTPS GET into path, with certificate and host checks, allowed the
// time. The transfer runs in a child, so that libcurl and the TLS libraries
// are never mapped into this program.
ProgramLaunch FetchLaunch(const CString& url, const CString& path, int seconds) {
  ProgramLaunch launch;
  launch.program = FetchProgram();
  // The order is fixed, as the child gets these as bare arguments. The size limit goes in bytes:
  // 256 << 20 is 268435456.
  launch.args = {url,
                 path,
                 SembrixCertificateFile(),
                 std::to_string(kDownloadLimitMb << 20).c_str(),
                 std::to_string(kDownloadStallSeconds).c_str(),
                 std::to_string(seconds).c_str()};
  return launch;
}

// Whether the fetch into path succeeded by the child's exit code; nothing is
// left at path when it failed, and a file past the limit is told.
bool FetchSucceeded(int code, const CString& path) {
  if (code == kFetchDone) return true;
  // A child killed half-way could not remove what it had written.
  if (code < 0) unlink(path);
  // Other failures are left for the caller to tell. This one is told here, which is why
  // DownloadFailure has no words for it.
  if (code != kFetchTooLarge) return false;
  const char* slash = std::strrchr(path, '/');
  FormatMessageA("The file %s on the update server is larger than %lld MB, more than any update, so it was not "
                 "downloaded.",
                 "Software Update", slash ? slash + 1 : path.GetString(), kDownloadLimitMb);
  return false;
}

}  // namespace

// A fetch running in its child, and what the child reported on its output,
// a pipe that reads as ended once the child has gone. The child still
// running when this goes is stopped.
class CUpdateFetch {
public:
  ~CUpdateFetch() {
    if (m_output >= 0) close(m_output);
  }
  bool Start(const CString& url, const CString& path, int seconds) {
    m_path = path;
    int ends[2];
    // Close-on-exec keeps the pipe out of other programs started meanwhile; one that inherited the
    // write end would hold the pipe open after the child had gone.
    if (pipe2(ends, O_CLOEXEC) != 0) return false;
    m_output = ends[0];
    // Ended is called from the user-interface thread, so a read with nothing waiting must return
    // at once.
    fcntl(m_output, F_SETFL, O_NONBLOCK);
    const bool started = m_child.Start(FetchLaunch(url, path, seconds), ends[1]);
    // The parent's copy of the write end has to go, or read would never return 0 and the child's
    // end would not show on the pipe.
    close(ends[1]);
    return started;
  }
  // Takes in what the child reported; true once it has ended, its exit code
  // (-1 when it was killed) then in code.
  bool Ended(int& code) {
    char data[512];
    ssize_t got = 0;
    while ((got = read(m_output, data, sizeof data)) > 0) TakeReports(data, static_cast<size_t>(got));
    // A read of 0 means that all write ends are closed, so the child's exit code can be collected.
    // A negative one means nothing is waiting, and the child is merely asked about.
    return got == 0 ? m_child.Wait(code) : m_child.Finished(code);
  }
  long long Received() const { return m_received; }
  int HttpStatus() const { return m_httpStatus; }
  const CString& Path() const { return m_path; }
  int Output() const { return m_output; }

private:
  // A read may stop in the middle of a line, so the unfinished part stays in m_line until a later
  // call brings its newline.
  void TakeReports(const char* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
      if (data[i] != '\n') {
        // Characters past the 64th are dropped, so output without newlines cannot make the buffer
        // grow.
        if (m_line.size() < 64) m_line += data[i];
        continue;
      }
      const size_t got = std::strlen(kFetchGotLine), http = std::strlen(kFetchHttpLine);
      // The number follows the prefix directly. A later report replaces the earlier value, and a
      // line with neither prefix is ignored.
      if (m_line.compare(0, got, kFetchGotLine) == 0) m_received = std::atoll(m_line.c_str() + got);
      else if (m_line.compare(0, http, kFetchHttpLine) == 0) m_httpStatus = std::atoi(m_line.c_str() + http);
      m_line.clear();
    }
  }

  ChildProcess m_child;
  int m_output = -1;
  CString m_path;
  std::string m_line;
  long long m_received = 0;
  int m_httpStatus = 0;
};

namespace {

// The fetch of the list in the background. Where the window system cannot
// watch the child's output, a timer looks for the end.
struct BackgroundFetch {
  CUpdateFetch fetch;
  std::function<void(bool)> done;

  // This body runs before the fetch member is destroyed, so the watch is gone before the
  // descriptor it refers to is closed.
  ~BackgroundFetch() {
    UnwatchDescriptor(fetch.Output());
    KillTimer(nullptr, kPollTimer);
  }
  static constexpr UINT_PTR kPollTimer = 0x5EC7;
  static constexpr UINT kPollMs = 100;
};

// The one slot for a background fetch. Its being filled is what "running" means to FetchUpdateList
// and FetchingUpdateList.
std::unique_ptr<BackgroundFetch>& RunningFetch() {
  static std::unique_ptr<BackgroundFetch> fetch;
  return fetch;
}

// Once the child has ended, hands its result on.
void LookForFetchEnd() {
  // Runs on each sign from the pipe or tick of the timer. While the child is still running it only
  // takes in the reports and returns.
  std::unique_ptr<BackgroundFetch>& fetch = RunningFetch();
  int code = -1;
  if (!fetch || !fetch->fetch.Ended(code)) return;
  // The watch goes first: what the user is asked or told runs loops of its own.
  const std::function<void(bool)> done = std::move(fetch->done);
  // The path is copied because the reset on the next line destroys the fetch that owns it. With
  // the slot empty, done may also start another fetch.
  const CString path = fetch->fetch.Path();
  fetch.reset();
  done(FetchSucceeded(code, path));
}

// A line of the list split at commas into its six fields, each cut to size.
std::vector<CString> SplitFields(const std::string& line) {
  std::vector<CString> fields;
  size_t start = 0;
  // A line "A,1.2,a.exe" gives three fields here and three empty ones from the resize below. Text
  // after a sixth comma is dropped.
  while (static_cast<int>(fields.size()) < kFieldCount) {
    const size_t comma = line.find(',', start);
    const std::string field = line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    fields.emplace_back(field.substr(0, kFieldSize).c_str());
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  fields.resize(kFieldCount);
  return fields;
}

}  // namespace

std::vector<CString> UpdateListLine(const CString& listPath, const CString& internalName) {
  const std::unique_ptr<FILE, decltype(&std::fclose)> list(OpenPlainFileStream(listPath), std::fclose);
  if (!list) return {};
  std::string line;
  // c outlives each pass, so a last line without a newline is still examined before its EOF ends
  // the loop.
  for (int c = 0; c != EOF;) {
    line.clear();
    while ((c = std::getc(list.get())) != EOF && c != '\n') line += static_cast<char>(c);
    // EOF with nothing read means that the file ended with a newline, not that it has one more,
    // empty line.
    if (c == EOF && line.empty()) break;
    // In a list with CRLF line ends the '\r' would otherwise stick to the last field, and
    // BareFileName would then turn the announcement down.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<CString> fields = SplitFields(line);
    if (fields[kName] == internalName) return fields;
  }
  return {};
}

namespace {

// Writes text, exactly, as a new file of the download folder.
bool WriteNote(const CString& name, const CString& text) {
  return WriteFileAtomically(JoinPath(CCheckUpdate::TempFolder(), name), text.GetString(),
                             static_cast<size_t>(text.GetLength()));
}

// strncpy writes no terminator when text fills the space, so the last byte is set by hand. A
// buffer of 10 thus keeps at most 9 characters; size must not be 0.
void CopyCut(char* buffer, size_t size, const CString& text) {
  std::strncpy(buffer, text, size - 1);
  buffer[size - 1] = '\0';
}

// The running program file's date, yyyymmdd in local time; empty when unknown.
CString ProgramFileDate() {
  struct stat status = {};
  if (stat(ExecutablePath(), &status) != 0) return CString();
  std::tm local = {};
  localtime_r(&status.st_mtime, &local);
  CString date;
  // tm_year counts from 1900 and tm_mon from 0, so 124, 0 and 5 become "20240105". Dates in this
  // form are what ComputeMonths is given.
  date.Format("%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return date;
}

}  // namespace

// Numbers compare by value, so "1.10" is newer than "1.9". A field that is missing reads as 0,
// which makes "1.2" and "1.2.0" equal.
int CompareVersions(const CString& a, const CString& b) {
  const char* p = a;
  const char* q = b;
  while (*p || *q) {
    char* pEnd = nullptr;
    char* qEnd = nullptr;
    const long x = std::strtol(p, &pEnd, 10);
    const long y = std::strtol(q, &qEnd, 10);
    if (x != y) return x < y ? -1 : 1;
    p = pEnd;
    q = qEnd;
    // Whatever follows the number up to the next dot compares as text.
    const char* pDot = std::strchr(p, '.');
    const char* qDot = std::strchr(q, '.');
    // Text after equal numbers decides next: "1.2" is older than "1.2b", as the empty rest sorts
    // before "b".
    const std::string pRest(p, pDot ? pDot : p + std::strlen(p));
    const std::string qRest(q, qDot ? qDot : q + std::strlen(q));
    if (pRest != qRest) return pRest < qRest ? -1 : 1;
    // Each side moves past its dot or to its end. A side already at its end stays there while the
    // other is used up, so the loop comes to an end.
    p = pDot ? pDot + 1 : p + pRest.size();
    q = qDot ? qDot + 1 : q + qRest.size();
  }
  return 0;
}

// These names come from the server and are joined to both the URL and the download folder. Without
// a slash or a leading dot they cannot point to another folder.
bool BareFileName(const CString& name) {
  if (name.IsEmpty() || name[0] == '.') return false;
  // The cast matters for bytes above 127: isalnum is undefined for a negative char.
  for (const char c : std::string(name))
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') return false;
  return true;
}

// A size the server gives below zero takes no time.
int DialUpMinutes(int sizeKb) { return static_cast<int>(std::max(0LL, static_cast<long long>(sizeKb)) * 1024 / 192000); }

// 18750 KB is 19200000 bytes, or 100 minutes at 192000 bytes a minute, so 120 + 120 * 100 = 12120
// seconds are allowed. A size of 0 leaves the two minutes. Sizes are capped at 262144 KB, the
// download limit, which also keeps the milliseconds that OnTimer computes within 32 bits.
int DownloadSecondsAllowed(int sizeKb) {
  const int bounded = static_cast<int>(std::min(static_cast<long long>(sizeKb), kDownloadLimitMb << 10));
  return 2 * 60 + 2 * 60 * DialUpMinutes(bounded);
}

// Hashes the file in blocks of 64 KB, so its size does not matter to memory. Each failure clears
// ok, and the remaining steps are then skipped.
CString FileSha256(const CString& path) {
  const DigestApi* api = Digest();
  const std::unique_ptr<FILE, decltype(&std::fclose)> file(OpenPlainFileStream(path), std::fclose);
  if (!api || !file) return CString();
  EVP_MD_CTX* context = api->EVP_MD_CTX_new();
  bool ok = context && api->EVP_DigestInit_ex(context, api->EVP_sha256(), nullptr) == 1;
  char buffer[65536];
  for (size_t got; ok && (got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;)
    ok = api->EVP_DigestUpdate(context, buffer, got) == 1;
  unsigned char digest[32];
  unsigned int length = 0;
  // fread returns 0 at the end of the file and on an error alike. Without ferror, the digest of a
  // file read only in part would pass for that of the whole.
  ok = ok && !std::ferror(file.get()) && api->EVP_DigestFinal_ex(context, digest, &length) == 1 && length == sizeof digest;
  if (context) api->EVP_MD_CTX_free(context);
  if (!ok) return CString();
  CString hex;
  for (unsigned char byte : digest) hex.AppendFormat("%02x", byte);
  return hex;
}

// checksum is written only on success; on false it keeps what it held.
bool ReadPublishedSha256(const CString& path, CString& checksum) {
  const std::unique_ptr<FILE, decltype(&std::fclose)> file(OpenPlainFileStream(path), std::fclose);
  if (!file) return false;
  // The first word, as the checksum tools write it before the file's name.
  std::string word;
  int c = std::getc(file.get());
  while (c != EOF && std::isspace(c)) c = std::getc(file.get());
  // One character more than 64 may be collected, so that a longer word fails the length test below
  // instead of being cut to a valid length.
  for (; c != EOF && !std::isspace(c) && word.size() <= kSha256Hex; c = std::getc(file.get()))
    word += static_cast<char>(c);
  if (word.size() != kSha256Hex) return false;
  // FileSha256 writes lower-case digits and VerifiedDownload compares the two as strings, so
  // upper-case digits have to be converted.
  for (char& c : word) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  checksum = word.c_str();
  return true;
}

namespace {

// For the window's own timer; BackgroundFetch has constants of the same names for the timer it
// uses without a window.
constexpr UINT_PTR kPollTimer = 1;
constexpr UINT kPollMs = 100;

}  // namespace

BEGIN_MESSAGE_MAP(CCheckUpdate, CDialog)
  ON_WM_TIMER()
END_MESSAGE_MAP()

CCheckUpdate::CCheckUpdate(CWnd* parent, char* version, char* lastAnnouncement, bool)
    : CDialog(IDD, parent), m_installerOut(version), m_lastAnnouncement(lastAnnouncement) {}

// Defined here because the header only declares CUpdateFetch, and m_fetch needs the complete type
// to delete it.
CCheckUpdate::~CCheckUpdate() = default;

// The text serves one download: DownloadFile clears it at the end, and the next one names its file
// unless this is called again.
void CCheckUpdate::SetStatus(CString first, CString second) { m_status = first + second; }

bool CCheckUpdate::DownloadFile(const CString& name, int sizeKb) {
  const CString path = JoinPath(TempFolder(), name);
  if (m_status.IsEmpty()) m_status = "Downloading " + name + ".";
  m_sizeKb = std::max(0, sizeKb);
  m_allowedSeconds = DownloadSecondsAllowed(m_sizeKb);
  // Stands until OnTimer or StopDownload records the real end. If the child cannot be started it
  // remains, and DownloadFailure then says that the download program could not be run.
  m_end = -1;
  m_httpStatus = 0;
  m_fetch = std::make_unique<CUpdateFetch>();
  // The window runs until the child ends or is stopped; a child still running
  // when it closes otherwise goes with the fetch.
  if (m_fetch->Start(UpdateFolderUrl() + name, path, m_allowedSeconds)) DoModal();
  m_fetch.reset();
  m_status.Empty();
  return FetchSucceeded(m_end, path);
}

BOOL CCheckUpdate::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_STATUS_LINE, m_status);
  // The stall clock starts with the window, so a server that never sends a byte is given up after
  // the same 30 seconds.
  m_started = m_lastArrival = GetTickCount();
  // No count of kilobytes equals -1, so the first ShowReceived writes its line even for 0 KB.
  m_shownKb = -1;
  ShowReceived();
  SetTimer(kPollTimer, kPollMs);
  return TRUE;
}

void CCheckUpdate::OnTimer(UINT_PTR id) {
  if (id != kPollTimer || !m_fetch) return;
  // Taken before Ended, which reads the pipe and may raise the count; the difference shows whether
  // anything arrived since the last tick.
  const long long before = m_fetch->Received();
  int code = -1;
  if (m_fetch->Ended(code)) {
    KillTimer(kPollTimer);
    // Code and HTTP status are copied now because DownloadFile destroys the fetch once the window
    // closes. IDOK only says that the child ended; whether it succeeded is judged from m_end.
    m_end = code;
    m_httpStatus = m_fetch->HttpStatus();
    EndDialog(IDOK);
    return;
  }
  // Unsigned subtraction stays right when the tick count wraps: from 4294962296 to 5000 gives
  // 10000 ms.
  const uint32_t now = GetTickCount();
  if (m_fetch->Received() != before) m_lastArrival = now;
  ShowReceived();
  // The child keeps the same bounds; the window holds them on its own clock
  // as well, so that nothing the child does can keep it waiting.
  if (now - m_lastArrival >= kDownloadStallSeconds * 1000u)
    StopDownload(kFetchStalled);
  else if (now - m_started >= static_cast<uint32_t>(m_allowedSeconds) * 1000u)
    StopDownload(kFetchOverran);
}

void CCheckUpdate::OnCancel() { StopDownload(kFetchCancelled); }

// Clearing m_fetch also makes OnTimer ignore a tick that was already queued, so the reason stored
// here is not overwritten by the child's exit code.
void CCheckUpdate::StopDownload(int reason) {
  KillTimer(kPollTimer);
  if (m_fetch) {
    const CString path = m_fetch->Path();
    // The child is ended and waited for; what it had written goes.
    m_fetch.reset();
    unlink(path);
  }
  m_end = reason;
  EndDialog(IDCANCEL);
}

// The line is set only when the whole kilobytes change, not on each of the ten ticks a second.
void CCheckUpdate::ShowReceived() {
  const long long kb = m_fetch ? m_fetch->Received() / 1024 : 0;
  if (kb == m_shownKb) return;
  m_shownKb = kb;
  CString text;
  if (m_sizeKb > 0)
    text.Format("%lld KB of %d KB received", kb, m_sizeKb);
  else
    text.Format("%lld KB received", kb);
  SetDlgItemText(IDC_PROGRESS_LINE, text);
}

// Describes the latest DownloadFile only, from m_end and m_httpStatus. An empty answer tells the
// caller to show no message.
CString CCheckUpdate::DownloadFailure() const {
  CString cause;
  switch (m_end) {
    case kFetchDone:
    case kFetchCancelled:
    case kFetchTooLarge:
      break;
    case kFetchStalled:
      cause.Format("nothing arrived from the update server for %d seconds", kDownloadStallSeconds);
      break;
    case kFetchOverran:
      cause.Format("it was not done within the %d minutes allowed for an update of %d KB", m_allowedSeconds / 60,
                   m_sizeKb);
      break;
    case kFetchHttpError:
      if (m_httpStatus == 404)
        cause = "the update server does not have it (HTTP error 404)";
      else if (m_httpStatus >= 400)
        cause.Format("the update server refused it (HTTP error %d)", m_httpStatus);
      else
        cause.Format("the update server answered with HTTP status %d instead of the file", m_httpStatus);
      break;
    case kFetchInTheWay:
      cause.Format("something other than a file (a link, a pipe or a folder) stands where it is saved in %s, so "
                   "nothing was written there",
                   TempFolder().GetString());
      break;
    case kFetchUnusable:
      cause.Format("it could not be saved in %s", TempFolder().GetString());
      break;
    case kFetchDiskFull:
      cause.Format("the disk that holds %s is full", TempFolder().GetString());
      break;
    case kFetchFailed:
      cause = "the update server could not be reached, or the connection to it broke off";
      break;
    // The -1 of a child that never started or was killed ends up here, as does an exit code
    // without a case of its own.
    default:
      cause.Format("the download program %s could not be run", FetchProgram().GetString());
      break;
  }
  return cause;
}

// Returns 0 when the download fails, so an announcement that was never shown is not recorded as
// one to hide.
int CCheckUpdate::DisplayFile(const CString& title, const CString& name, bool offerHide) {
  SetStatus("Downloading ", name + ".");
  if (!DownloadFile(name)) {
    if (m_end != kFetchCancelled) FormatMessageA("Unable to download file: %s", "Info", name.GetString());
    return 0;
  }
  CNote note(title, JoinPath(TempFolder(), name), offerHide, AfxGetMainWnd());
  note.DoModal();
  return note.m_DontDisplay;
}

bool CCheckUpdate::CheckForUpdate(CString altLocation) {
  // The order counts: the folder must exist before the list is saved there, and the list before it
  // is read.
  return MakeWorkFolder(TempFolder()) && DownloadFile(kUpdateList) && OfferListedUpdate(altLocation);
}

bool CCheckUpdate::OfferListedUpdate(CString altLocation) {
  const std::vector<CString> fields = UpdateListLine(JoinPath(TempFolder(), kUpdateList), GetInternalName());
  if (fields.empty()) return false;
  const CString& announcement = fields[kAnnouncement];
  // The name is checked and compared before the user is asked, and it is stored only when the last
  // condition, the "don't display again" box, holds. Declining to view it therefore brings the
  // question back at the next check.
  if (!announcement.IsEmpty() && BareFileName(announcement) &&
      announcement.CompareNoCase(CString(m_lastAnnouncement)) != 0 &&
      YesNo("There is an important announcement from Quorvane Software. Would you like to view this announcement "
            "at this time?",
            "Important Announcement", true) &&
      DisplayFile("Announcement", announcement, true))
    CopyCut(m_lastAnnouncement, kAnnouncementSize, announcement);
  // Comes after the announcement, so users whose program is up to date still get to see that. An
  // equal version is not offered.
  if (CompareVersions(GetProductVersion(), fields[kVersion]) >= 0) return false;
  return OfferUpdate(fields, altLocation);
}

bool CCheckUpdate::OfferUpdate(const std::vector<CString>& fields, const CString& altLocation) {
  // All names the download will use are checked before the user sees the offer, so a line with an
  // unusable one offers nothing.
  if (!BareFileName(fields[kInstaller]) || NamesOwnFile(fields[kInstaller]) || !BareFileName(fields[kDetails]))
    return false;
  CString text;
  text.Format("There is currently an update available for %s.\n\nEstimated Download Time:\n\n\tDial Up (56K):  %d "
              "minutes\n\tHigh Speed (Broadband):  Less than 1 minute\n\nIt is always recommended that you download "
              "and install the latest update to ensure that your program is fully up to date. You should also make "
              "sure that all of your leaders download this update to help eliminate any potential problems you may "
              "have using the software. Technical support for your program may be limited if you are not using the "
              "latest version.\n\nWould you like to download the update at this time?",
              GetProductName().GetString(), DialUpMinutes(std::atoi(fields[kSizeKb])));
  // Viewing the details leads back to the offer; only the download button or a refusal leaves the
  // loop.
  for (;;) {
    CUpdateAvailable offer(text, AfxGetMainWnd());
    const INT_PTR choice = offer.DoModal();
    if (choice == IDOK) break;
    if (choice != CUpdateAvailable::kViewDetails) return false;
    DisplayFile("Update Details", fields[kDetails], false);
  }
  SetStatus("Downloading software update: Version ", fields[kVersion]);
  // atoi gives 0 for a size that is not a number. The download then has the two-minute minimum,
  // and its window shows no total.
  if (!DownloadFile(fields[kInstaller], std::atoi(fields[kSizeKb]))) {
    const CString failure = DownloadFailure();
    if (!failure.IsEmpty())
      FormatMessageA("Unable to download the update %s: %s.\n\nNothing of it was kept. Please try again later.",
                     "Software Update", fields[kInstaller].GetString(), failure.GetString());
    return false;
  }
  // m_installer and the caller's version buffer are set only after this check, so a rejected
  // installer leaves both as they were.
  if (!VerifiedDownload(fields[kInstaller])) return false;
  m_installer = JoinPath(TempFolder(), fields[kInstaller]);
  CopyCut(m_installerOut, kVersionSize, fields[kVersion]);
  // True needs the notes written as well: always the one with the program folder, and the other
  // only when an alternative location was given.
  return WriteNote(kUpdateLocationNote, FileDir[0]) &&
         (altLocation.IsEmpty() || WriteNote(kAltLocationNote, altLocation));
}

bool CCheckUpdate::VerifiedDownload(const CString& name) {
  const CString installer = JoinPath(TempFolder(), name);
  const CString checksum = name + ".sha256";
  CString published, problem;
  const bool fetched = DownloadFile(checksum);
  // The user's own Cancel needs no message, but the installer goes all the same, since it was
  // never checked.
  if (!fetched && m_end == kFetchCancelled) {
    unlink(installer);
    return false;
  }
  // Only the server's "not found" says that none is published.
  const CString failure = fetched || (m_end == kFetchHttpError && m_httpStatus == 404) ? CString() : DownloadFailure();
  // The first cause that applies is told. The second test fills published, which the third
  // compares. An installer that cannot be read gives an empty hash, which never equals 64 digits,
  // so it counts as a mismatch.
  if (!failure.IsEmpty())
    problem.Format("its SHA-256 checksum (%s) could not be downloaded because %s, so it cannot be checked",
                   checksum.GetString(), failure.GetString());
  else if (!fetched || !ReadPublishedSha256(JoinPath(TempFolder(), checksum), published))
    problem.Format("no SHA-256 checksum (%s) is published for it, so it cannot be checked", checksum.GetString());
  else if (FileSha256(installer) != published)
    problem = "it does not match its published SHA-256 checksum: it was damaged or changed on its way";
  // The checksum file has served its purpose whatever the outcome; only a verified installer stays
  // in the folder.
  unlink(JoinPath(TempFolder(), checksum));
  if (problem.IsEmpty()) return true;
  unlink(installer);
  FormatMessageA("The update %s was downloaded, but %s.\n\nThe download has been deleted and nothing was installed. "
                 "Please try again later.",
                 "Software Update", name.GetString(), problem.GetString());
  return false;
}

// Call only after CheckForUpdate or OfferListedUpdate has returned true; until then m_installer is
// empty and the message would name no file.
void CCheckUpdate::InstallUpdate() {
  CString text;
  text.Format("%s will now shut down so that the update can be installed. Please start the update saved as %s "
              "(it was checked for damage in transit), then restart the program once the update has finished.",
              GetProductName().GetString(), m_installer.GetString());
  Message(text, "Info");
}

CString CCheckUpdate::TempFolder() { return JoinPath(FileDir[0], "updates"); }

bool FetchUpdateList(std::function<void(bool fetched)> done) {
  std::unique_ptr<BackgroundFetch>& running = RunningFetch();
  if (running || !MakeWorkFolder(CCheckUpdate::TempFolder())) return false;
  // Held locally until everything is set up. If the child does not start, the return destroys it
  // and the slot stays empty for another try.
  auto fetch = std::make_unique<BackgroundFetch>();
  fetch->done = std::move(done);
  if (!fetch->fetch.Start(UpdateFolderUrl() + kUpdateList, JoinPath(CCheckUpdate::TempFolder(), kUpdateList),
                          DownloadSecondsAllowed(0)))
    return false;
  if (!WatchDescriptor(fetch->fetch.Output(), LookForFetchEnd))
    SetTimer(nullptr, BackgroundFetch::kPollTimer, BackgroundFetch::kPollMs,
             [](HWND, UINT, UINT_PTR, DWORD) { LookForFetchEnd(); });
  // Until the slot is filled, LookForFetchEnd finds nothing and returns. The move leaves the
  // object where it is and only changes its owner.
  running = std::move(fetch);
  return true;
}

void StopUpdateListFetch() {
  // Emptying the slot first means that no later tick or watch can find the fetch and call its
  // done.
  std::unique_ptr<BackgroundFetch> stopped = std::move(RunningFetch());
  if (!stopped) return;
  const CString path = stopped->fetch.Path();
  // The child must be gone before the file is removed, or it could go on writing the list.
  stopped.reset();
  unlink(path);
}

bool FetchingUpdateList() { return RunningFetch() != nullptr; }

void CheckProgramDate(char* lastReminder, CString address) {
  const CString programDate = ProgramFileDate();
  if (programDate.IsEmpty()) return;
  // With no reminder on record the program's own date is used, so the first reminder depends on
  // the program's age alone.
  if (lastReminder[0] == '\0') std::strncpy(lastReminder, programDate, 8);
  const CString today = GetTodaysDate(false);
  // The copy above may leave the eight digits without a terminator, so the length is bounded
  // instead of searched for.
  const CString reminder(lastReminder, static_cast<int>(strnlen(lastReminder, 8)));
  // Both spans must reach three months: a program five months old whose last reminder was a month
  // ago says nothing.
  if (CDate.ComputeMonths(programDate, today) < kReminderMonths ||
      CDate.ComputeMonths(reminder, today) < kReminderMonths)
    return;
  CString text;
  text.Format("Your version of %s (V%s) is over three months old.\n\nPeriodically, Quorvane Software posts free "
              "program update patches on our web site (%s).\n\nWould you like to check our web site to see if a "
              "newer version is available at this time?",
              GetProductName().GetString(), GetProductVersion().GetString(), address.GetString());
  if (YesNo(text, "New Version", true)) {
    CWaitCursor wait;
    ShellOpen(address);
  }
  // The date is stored whatever the answer, so a No also keeps the reminder quiet for the next
  // three months.
  std::strncpy(lastReminder, today, 8);
  lastReminder[8] = '\0';
}
