/*
 * Moves files between a local work folder and a folder on an FTP site through libcurl, with the
 * dialog itself as the status window. Logon makes the handles, tries the log-in, enters the folder
 * and settles an interrupted replacement. Each later step builds a Request, which Perform sets up
 * and Run drives to an Outcome that callers turn into a retry, a question or a stored cause. An
 * upload is sent under a temporary name and renamed into place afterwards. A null m_Curl means not
 * logged on; since a failed reconnection also leaves it null, it has to be tested again after each
 * one.
 */
#include "library/services/sembrix.h"

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <utility>
#include <vector>

#include "library/foundation/builtin_settings.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "library/foundation/status_window.h"
#include "library/foundation/text_scrambling.h"
#include "library/services/curl_api.h"
#include "platform/files.h"
#include "platform/loop_watch.h"

namespace {

constexpr int kPollMilliseconds = 10;
// Limits how deep ChangeFolder creates; FolderUrl reads up to kAllParts, so a deeper folder that
// already exists can still be entered.
constexpr int kMaxFolderParts = 10;
constexpr int kPartSize = 100;
constexpr int kAllParts = 64;

const char kIntroduction[] = "If you continue to have this problem, here are the possible causes:\n\n";
const char kFirewall[] =
    "Something is interfering with the connection, probably a firewall or router. Most firewalls have a way for you "
    "to specify certain programs as 'exceptions' that should not be blocked, and you should add this program to the "
    "list. If this program is already on the list and you have recently installed an update patch, you may need to "
    "re-add it to the list.\n\n";
const char kUpdate[] =
    "You haven't installed a necessary update patch. Please compare the version on your Help>About dialog to the "
    "current one listed on the Quorvane Software website.\n\n";
const char kClosing[] =
    "If you continue to have difficulty, please click the 'Sembrix Troubleshooting Guide' link in the lower right of "
    "your Sembrix Settings dialog for more information.";
const char kPassiveAdvice[] =
    "Depending on your particular machine/firewall settings, you may need to adjust the Passive Mode setting on the "
    "Sembrix settings dialog.";

// One path for the whole program, constructed on first use and so independent of the order in
// which statics are set up. While it is empty, libcurl's default certificates apply.
CString& CertificateFile() {
  static CString path;
  return path;
}

// Host names go into a URL: letters, digits, dots and hyphens only.
bool PlainHost(const CString& host) {
  if (host.IsEmpty()) return false;
  for (const char c : std::string(host))
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
  return true;
}

// A name that is sent inside an FTP command or a URL: no line breaks, no
// folder separators.
bool PlainName(const CString& name) {
  if (name.IsEmpty()) return false;
  for (const char c : std::string(name))
    if (c == '\r' || c == '\n' || c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

// ParseString fills one flat table in which part i starts at byte i * kPartSize; a limit of 10
// takes 1000 bytes.
std::vector<std::string> FolderParts(const CString& folder, int limit) {
  std::vector<char> table(static_cast<size_t>(limit) * kPartSize);
  const int count = ParseString(limit, kPartSize, folder, table.data(), "/\\", false);
  std::vector<std::string> parts;
  for (int i = 0; i < count; ++i) parts.emplace_back(&table[static_cast<size_t>(i) * kPartSize]);
  return parts;
}

// Escapes "/" as well, so that the text stays a single part of the path: "a b" becomes "a%20b".
// The result is empty when libcurl cannot allocate; its buffer has to go back through curl_free.
std::string Escaped(CURL* curl, const std::string& text) {
  char* escaped = Curl()->curl_easy_escape(curl, text.c_str(), static_cast<int>(text.size()));
  std::string result = escaped ? escaped : "";
  Curl()->curl_free(escaped);
  return result;
}

// libcurl ends the transfer when the answer differs from the number of bytes it handed over, so a
// full disk stops a download here.
size_t WriteToFile(char* data, size_t size, size_t count, void* file) {
  return std::fwrite(data, size, count, static_cast<FILE*>(file));
}

// Claims every byte as taken. Without a callback libcurl would write the data to standard output.
size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

// explicit_bzero, because a compiler may drop a memset on memory that is not read again.
void Wipe(char* text, size_t length) { explicit_bzero(text, length); }

// Set for a scope, then as it was.
class Raised {
public:
  // The old value is saved first, so an inner scope does not lower a flag that an outer one still
  // needs.
  explicit Raised(bool& flag) : m_flag(flag), m_was(flag) { flag = true; }
  ~Raised() { m_flag = m_was; }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;

private:
  bool& m_flag;
  const bool m_was;
};

// A request that renames, removes or stores in the unit's folder.
bool ChangesFolder(const std::vector<std::string>& commands, bool upload) {
  // RNTO needs no test of its own, as Rename sends it in the same request as its RNFR. MKD does
  // not count.
  return upload || std::any_of(commands.begin(), commands.end(), [](const std::string& command) {
           return command.rfind("RNFR ", 0) == 0 || command.rfind("DELE ", 0) == 0;
         });
}

// Letter case is ignored. With no built-in host set, no host is the service's.
bool IsServiceHost(const CString& host) {
  const CString serviceHost = BuiltinSetting("SembrixServer");
  return !serviceHost.IsEmpty() && strcasecmp(host, serviceHost) == 0;
}

}  // namespace

// Takes effect when the next connection is opened; a handle already made keeps its setting.
void SetSembrixCertificateFile(const CString& path) { CertificateFile() = path; }

const CString& SembrixCertificateFile() { return CertificateFile(); }

// One libcurl transfer on the object's handle.
struct CSembrix::Request {
  std::string url;
  std::vector<std::string> commands;  // sent after entering the folder
  // Opened and closed by the caller. With neither upload nor download set, the request moves no
  // file data: it enters the folder and sends the commands.
  FILE* upload = nullptr;
  curl_off_t uploadSize = 0;
  FILE* download = nullptr;
};

CSembrix::CSembrix(CWnd* parent, CString caption) : CDialog(IDD, parent), m_pParent(parent), m_Caption(caption) {
  ResetStatus();
}

// Leaves the work folder alone, unlike Logoff.
CSembrix::~CSembrix() {
  CloseConnection();
  if (m_bShown) HideStatus();
}

void CSembrix::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_STATUS_LINE, m_StatusLine);
}

BOOL CSembrix::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_Caption.IsEmpty()) {
    CString title;
    title.Format("Sembrix Status   -   %s", m_Caption.GetString());
    SetWindowText(title);
  }
  return TRUE;
}

// Uploads are read from here and downloads land here. Logoff empties and removes the folder, so
// anything worth keeping must be taken out first.
CString CSembrix::TempFolder() { return JoinPath(FileDir[0], "Sembrix"); }

CString CSembrix::LogFile() { return JoinPath(FileDir[0], "Sembrix.log"); }

// Clears raw bytes, so m_Status has to stay a plain struct without members that need construction.
void CSembrix::ResetStatus() { std::memset(&m_Status, 0, sizeof m_Status); }

// Does not close the window. The click is only noted, and Run acts on it in its loop.
void CSembrix::OnCancel() {
  if (m_CancelOffered) m_Cancelled = true;
}

void CSembrix::OfferCancel(bool offered) {
  m_CancelOffered = offered;
  if (CWnd* cancel = m_bShown ? GetDlgItem(IDCANCEL) : nullptr) cancel->EnableWindow(offered);
}

void CSembrix::DisplayStatus() {
  if (m_pParent) m_pParent->EnableWindow(FALSE);
  if (!Create(IDD, m_pParent)) return;
  ShowWindow(SW_SHOW);
  m_bShown = true;
}

void CSembrix::HideStatus() { CloseStatusWindow(*this, m_pParent, m_bShown); }

void CSembrix::SetStatus(CString first, CString second) {
  if (!m_bShown) return;
  m_StatusLine.SetWindowText(first + second);
  // Shown before the call that blocks.
  UpdateWindow();
}

void CSembrix::ConnectToInternet() {
  if (!m_bShown) DisplayStatus();
  SetStatus("Connecting to Internet", "");
}

std::string CSembrix::FolderUrl(int parts) const {
  CString port;
  port.Format("%d", m_Port > 0 ? m_Port : 21);
  std::string url = "ftp://" + std::string(m_Host) + ":" + std::string(port) + "/";
  if (m_Folder.IsEmpty() || m_Folder == "/") return url;
  // A path in an FTP URL starts from the log-in folder; only an escaped slash at its head means
  // the server's root.
  if (m_Folder[0] == '/' || m_Folder[0] == '\\') url += "%2F";
  std::vector<std::string> all = FolderParts(m_Folder, kAllParts);
  if (parts >= 0 && static_cast<size_t>(parts) < all.size()) all.resize(static_cast<size_t>(parts));
  for (const std::string& part : all) url += Escaped(m_Curl, part) + "/";
  return url;
}

// Requests pass through here so that the guard check, the options and the reading of result codes
// are the same for all of them.
CSembrix::Outcome CSembrix::Perform(Request& request) {
  if (!m_Curl) return Outcome::Failed;
  // A holder whose guard was taken over changes nothing more, nor one whose
  // renewal the site does not answer.
  if (m_Guarded && ChangesFolder(request.commands, request.upload != nullptr) && !GuardStands())
    return m_GuardLost ? Outcome::Failed : Outcome::Unreachable;
  RenewGuard(false);
  curl_slist* commands = nullptr;
  for (const std::string& command : request.commands) commands = Curl()->curl_slist_append(commands, command.c_str());
  // The handle keeps its options from one request to the next, so each is set every time, even to
  // null; otherwise an upload flag or a closed file of the previous request would still be in
  // force.
  Curl()->curl_easy_setopt(m_Curl, CURLOPT_URL, request.url.c_str());
  // Sent after libcurl has entered the folder of the URL, which is why the commands can use bare
  // file names.
  Curl()->curl_easy_setopt(m_Curl, CURLOPT_POSTQUOTE, commands);
  Curl()->curl_easy_setopt(m_Curl, CURLOPT_UPLOAD, request.upload ? 1L : 0L);
  // On a folder this only enters it; on a file it makes libcurl ask for the size, which RemoteSize
  // relies on.
  Curl()->curl_easy_setopt(m_Curl, CURLOPT_NOBODY, request.upload || request.download ? 0L : 1L);
  Curl()->curl_easy_setopt(m_Curl, CURLOPT_READDATA, request.upload);
  Curl()->curl_easy_setopt(m_Curl, CURLOPT_INFILESIZE_LARGE, request.upload ? request.uploadSize : curl_off_t(-1));
  Curl()->curl_easy_setopt(m_Curl, CURLOPT_WRITEFUNCTION, request.download ? WriteToFile : Discard);
  Curl()->curl_easy_setopt(m_Curl, CURLOPT_WRITEDATA, request.download);
  const CURLcode code = static_cast<CURLcode>(Run());
  // The handle keeps only the pointer, so it has to be cleared before the list is freed.
  Curl()->curl_easy_setopt(m_Curl, CURLOPT_POSTQUOTE, nullptr);
  Curl()->curl_slist_free_all(commands);
  // After a failed upload or download the server may still report on the
  // data connection once it closes (a late "226"). libcurl 7.88 reads such a
  // reply at the start of the next request on that connection through the
  // previous request's freed buffer, and can spin there without returning;
  // so that connection is never used again.
  if (code != CURLE_OK && (request.upload || request.download)) DropConnection();
  switch (code) {
    case CURLE_OK:
      return Outcome::Done;
    case CURLE_LOGIN_DENIED:
      return Outcome::Refused;
    // A time-out during a transfer counts as a stall, and one during anything else as a site that
    // does not answer.
    case CURLE_OPERATION_TIMEDOUT:
      return request.upload || request.download ? Outcome::Stalled : Outcome::Unreachable;
    case CURLE_ABORTED_BY_CALLBACK:
      return Outcome::Cancelled;
    case CURLE_PEER_FAILED_VERIFICATION:
      return Outcome::Unconfirmed;
    // The server answered but refused one of the commands, so the connection itself still works.
    case CURLE_QUOTE_ERROR:
      return Outcome::Denied;
    case CURLE_USE_SSL_FAILED:
    // A handshake cut short after the server agreed to encrypt: nothing was
    // sent, and a retry would meet the same.
    case CURLE_SSL_CONNECT_ERROR:
      return Outcome::NoTls;
    // A download's end before the size the server gave for it.
    case CURLE_PARTIAL_FILE:
      return request.download ? Outcome::Short : Outcome::Failed;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_WEIRD_SERVER_REPLY:
      return Outcome::Unreachable;
    default:
      return Outcome::Failed;
  }
}

// Returns a CURLcode as int. Each way out after the handle was added takes it out again, because a
// handle that is still in a multi handle cannot be added for the next request.
int CSembrix::Run() {
  // Driven through a multi handle of our own, woken at least every few
  // milliseconds: libcurl 7.88's own loop can sleep a whole second before it
  // opens a data connection.
  if (Curl()->curl_multi_add_handle(m_Multi, m_Curl) != CURLM_OK) return CURLE_FAILED_INIT;
  // A server that stops answering can leave libcurl waiting on a dead
  // connection past its own time-outs: a request that moves no byte for
  // kTimeoutSeconds is given up here.
  int running = 1;
  // Differs from any real count, so the first turn starts the clock.
  int64_t moved = -1;
  auto lastMove = std::chrono::steady_clock::now();
  while (running && Curl()->curl_multi_perform(m_Multi, &running) == CURLM_OK) {
    if (!running) break;
    // Only file data counts. A request without any, such as a rename, therefore has
    // kTimeoutSeconds in all, while a slow transfer may go on as long as bytes keep moving.
    const int64_t now = BytesMoved();
    if (now != moved) {
      moved = now;
      lastMove = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - lastMove > std::chrono::seconds(kTimeoutSeconds)) {
      Curl()->curl_multi_remove_handle(m_Multi, m_Curl);
      // The code of libcurl's own time-outs, so that Perform treats both alike.
      return CURLE_OPERATION_TIMEDOUT;
    }
    Curl()->curl_multi_poll(m_Multi, nullptr, 0, kPollMilliseconds, nullptr);
    // Also while nothing arrives: a stalled download can be stopped at once.
    if (m_CancelOffered && m_bShown) TakeInputWhileBusy(*this);
    // Tested after the input was taken, so that a Cancel handled there stops the request in the
    // same turn.
    if (m_CancelOffered && m_Cancelled) {
      Curl()->curl_multi_remove_handle(m_Multi, m_Curl);
      return CURLE_ABORTED_BY_CALLBACK;
    }
  }
  // Stands when the loop broke off without a result, so that a failed drive is never read as
  // success.
  CURLcode code = CURLE_FAILED_INIT;
  int left = 0;
  while (const CURLMsg* message = Curl()->curl_multi_info_read(m_Multi, &left))
    if (message->msg == CURLMSG_DONE && message->easy_handle == m_Curl) code = message->data.result;
  Curl()->curl_multi_remove_handle(m_Multi, m_Curl);
  return code;
}

int64_t CSembrix::BytesMoved() const {
  curl_off_t sent = 0, received = 0;
  Curl()->curl_easy_getinfo(m_Curl, CURLINFO_SIZE_UPLOAD_T, &sent);
  Curl()->curl_easy_getinfo(m_Curl, CURLINFO_SIZE_DOWNLOAD_T, &received);
  return sent + received;
}

// Binary mode goes first because many servers refuse SIZE in text mode. The result is true only
// when no command was refused; the count of parts picks the folder in which the command runs.
bool CSembrix::Command(const std::string& command, int parts) {
  Request request{FolderUrl(parts), {"TYPE I", command}};
  return Perform(request) == Outcome::Done;
}

CSembrix::Outcome CSembrix::Commands(std::vector<std::string> commands) {
  commands.insert(commands.begin(), "TYPE I");
  Request request{FolderUrl(), std::move(commands)};
  return Perform(request);
}

// Tests that a folder exists: without commands or data, the request succeeds once libcurl has
// changed into it.
bool CSembrix::Enter(int parts) {
  Request request{FolderUrl(parts), {}};
  return Perform(request) == Outcome::Done;
}

// Only prepares the handles. Nothing reaches the network before the first Perform, so a wrong
// password shows up in Logon's first request and not here.
bool CSembrix::OpenConnection(const CString& user, const CString& password) {
  if (!PlainHost(m_Host) || !Curl()) return false;
  // One byte more than strncpy may copy, so the text always ends in a zero.
  char decoded[21] = {};
  std::strncpy(decoded, password, 20);
  DecodeName(decoded, EncodeString, 1, 0);
  // The service's own host takes a log-in and password derived from the user's.
  const bool service = IsServiceHost(m_Host);
  const CString login = service ? user + BuiltinSetting("SembrixLoginSuffix") : user;
  std::string secret = service ? std::string(BuiltinSetting("SembrixPasswordPrefix")) + decoded : decoded;
  Wipe(decoded, sizeof decoded);
  m_Curl = Curl()->curl_easy_init();
  m_Multi = Curl()->curl_multi_init();
  if (m_Curl) {
    // Keeps libcurl from using signals for its time-outs, which would disturb a program with
    // threads.
    Curl()->curl_easy_setopt(m_Curl, CURLOPT_NOSIGNAL, 1L);
    Curl()->curl_easy_setopt(m_Curl, CURLOPT_CONNECTTIMEOUT, kTimeoutSeconds);
    Curl()->curl_easy_setopt(m_Curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, kTimeoutSeconds);
    // A transfer below one byte a second for the limit ends.
    Curl()->curl_easy_setopt(m_Curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    Curl()->curl_easy_setopt(m_Curl, CURLOPT_LOW_SPEED_TIME, m_StallSeconds);
    // Encryption is switched on inside a plain FTP connection, so no other scheme is needed.
    Curl()->curl_easy_setopt(m_Curl, CURLOPT_PROTOCOLS_STR, "ftp");
    Curl()->curl_easy_setopt(m_Curl, CURLOPT_USERNAME, login.GetString());
    // libcurl keeps its own copy for the connection; ours is wiped.
    Curl()->curl_easy_setopt(m_Curl, CURLOPT_PASSWORD, secret.c_str());
    // ALL ends the connection when the server will not encrypt; TRY goes on in clear text.
    Curl()->curl_easy_setopt(m_Curl, CURLOPT_USE_SSL, m_TlsRequired ? CURLUSESSL_ALL : CURLUSESSL_TRY);
    Curl()->curl_easy_setopt(m_Curl, CURLOPT_FTPSSLAUTH, CURLFTPAUTH_TLS);
    if (!CertificateFile().IsEmpty()) Curl()->curl_easy_setopt(m_Curl, CURLOPT_CAINFO, CertificateFile().GetString());
    // Changes to the whole path with one command instead of one for each part.
    Curl()->curl_easy_setopt(m_Curl, CURLOPT_FTP_FILEMETHOD, CURLFTPMETHOD_SINGLECWD);
    Curl()->curl_easy_setopt(m_Curl, CURLOPT_TRANSFERTEXT, 0L);
    // Passive mode is libcurl's default; "-" asks for active mode with this computer's own
    // address.
    if (!m_Passive) Curl()->curl_easy_setopt(m_Curl, CURLOPT_FTPPORT, "-");
  }
  Wipe(secret.data(), secret.size());
  if (m_Curl && m_Multi) return true;
  // Frees whichever of the two handles was made.
  CloseConnection();
  return false;
}

void CSembrix::DropConnection() {
  // The cached connection goes with its multi handle; the easy handle keeps
  // the log-in for the next connection.
  if (m_Multi) Curl()->curl_multi_cleanup(m_Multi);
  // Should this give null, Run cannot add its handle and the next request ends as Failed.
  m_Multi = Curl()->curl_multi_init();
}

// May be called with one handle, with none, or twice. Run has already taken the easy handle out of
// the multi handle, so each can be freed on its own.
void CSembrix::CloseConnection() {
  if (m_Multi) Curl()->curl_multi_cleanup(m_Multi);
  if (m_Curl) Curl()->curl_easy_cleanup(m_Curl);
  m_Multi = nullptr;
  m_Curl = nullptr;
}

void CSembrix::AskForGuide() {
  if (YesNo("Would you like to view the Sembrix Troubleshooting Guide on our website at this time?",
            "Sembrix Troubleshooting", true))
    ShellExecute(nullptr, "open", BuiltinSetting("SembrixTroubleshootingPage"), nullptr, nullptr, SW_SHOWNORMAL);
}

// Each failure after the early return goes through Logoff, which also clears the work folder. If a
// handle is already open the answer is true at once and the arguments are not looked at, so a
// change of site needs CloseConnection first.
bool CSembrix::Logon(CString server, CString user, CString password, int port, int passive, CString folder,
                     bool createFolder) {
  m_SettlingLeft = m_FolderUnlisted = false;
  MakeWorkFolder(TempFolder());
  ConnectToInternet();
  if (m_Curl) return true;

  const bool service = IsServiceHost(server);
  m_Host = service ? BuiltinSetting("SembrixServer") : server;
  m_Folder = service ? CString("/") : folder;
  m_Port = port;
  m_Passive = passive;
  // The service's own host is held to encryption even when clear text is allowed for other sites.
  m_TlsRequired = service || !m_ClearAllowed;

  SetStatus("Initializing FTP Engine", "");
  if (!OpenConnection(user, password)) {
    Message("Unable to initialize FTP.", "Info");
    Logoff(true);
    return false;
  }
  SetStatus("Establishing FTP Connection", "");
  // Goes to the log-in folder only, so that a missing data folder is not mistaken for a failed
  // log-in; ChangeFolder tests that afterwards.
  Request hello{FolderUrl(0), {}};
  // Goes on until the site answers or the user declines another try.
  for (Outcome outcome = Perform(hello); outcome != Outcome::Done; outcome = Perform(hello)) {
    // No retry helps against a server that cannot prove who it is.
    if (outcome == Outcome::Unconfirmed || outcome == Outcome::NoTls) {
      TellRefusal(outcome);
      Logoff(true);
      return false;
    }
    CString question;
    if (outcome == Outcome::Refused) {
      question = CString("Unable to login to FTP site. ") + kIntroduction + "1) " +
                 "Either your user ID or your FTP password are mistyped (they are case-sensitive.)\n\n" + "2) " +
                 "You were given the wrong FTP password or the password has been changed.\n\n" + "3) " + kFirewall +
                 "4) " + kUpdate +
                 "Problem #3 is the most common but if you cannot determine the cause, please click the 'Sembrix "
                 "Troubleshooting Guide' link in the lower right of your Sembrix Settings dialog for more "
                 "information." +
                 "\n\n\nWould you like to try again?";
    } else {
      question.Format(
          "Unable to locate FTP site.\n\nYour site could be down, Internet traffic could be heavy, or your Internet "
          "connection may not be available.\n\n%s1) %s2) %s%s\n\n\nWould you like to try again?",
          kIntroduction, kFirewall, kUpdate, kClosing);
      // A site lost in the middle of work says so first.
      if (!m_BrokenOff.IsEmpty())
        question = "The FTP site stopped answering while " + m_BrokenOff + ".\n\n" + question;
    }
    const bool refused = outcome == Outcome::Refused;
    if (!YesNo(question, refused ? "FTP Login" : "Internet Connection", true)) {
      AskForGuide();
      Logoff(!refused);
      return false;
    }
  }
  if (!ChangeFolder(createFolder)) {
    Logoff(false);
    return false;
  }
  // Remembered once the folder has been entered, for Reconnect. The password is kept as it was
  // passed in, because OpenConnection decodes it each time.
  m_Server = server;
  m_User = user;
  m_Password = password;
  // Whoever comes next finishes or undoes what a cut connection left, before
  // anything is read or locked; a replacement's or a lock take's own
  // reconnection goes on with its own work. A copy whose list cannot be read
  // is not read either, nor one a step of the settling failed in: it may be
  // new data beside earlier pictures.
  if (!m_Replacing && !m_Guarded && !SettleReplacement()) {
    // Lets Download tell this end from a site that stopped answering.
    m_SettlingLeft = true;
    Logoff(false);
    return false;
  }
  return true;
}

// Meant for Unconfirmed and NoTls alone; whatever is not the first gets the text of the second.
void CSembrix::TellRefusal(Outcome outcome) const {
  CString text;
  if (outcome == Outcome::Unconfirmed)
    text.Format("The identity of the FTP site %s could not be confirmed, so nothing was sent to it.\n\nIts "
                "certificate is not valid for that name or was not issued by an authority this computer trusts; "
                "another computer may be answering in its place.",
                m_Host.GetString());
  else
    text.Format("The FTP site %s refused an encrypted connection, so nothing was sent to it.", m_Host.GetString());
  Message(text, "Secure FTP Connection");
}

// False means that the user has been told or has declined, so Logon adds no message of its own.
bool CSembrix::ChangeFolder(bool createFolder) {
  if (m_Folder.IsEmpty() || m_Folder == "/") return true;
  if (Enter(-1)) return true;
  if (!createFolder) {
    Message("Unable to change Sembrix folder.", "Info");
    return false;
  }
  if (!YesNo("Folder does not exist on FTP site. Would you like to create it?", "Create Sembrix Folder", true))
    return false;
  SetStatus("Creating Sembrix Folder", "");
  const std::vector<std::string> parts = FolderParts(m_Folder, kMaxFolderParts);
  // The walk creates no more than the first parts; the folder kept is those.
  CString kept = m_Folder[0] == '/' || m_Folder[0] == '\\' ? "/" : "";
  for (size_t i = 0; i < parts.size(); ++i) kept += CString(parts[i].c_str()) + (i + 1 < parts.size() ? "/" : "");
  // Set before the walk, because Enter and Command build their URLs from m_Folder.
  m_Folder = kept;
  for (size_t i = 0; i < parts.size(); ++i) {
    // Each part is created from within its parent. For "data/web" the second turn tries to enter
    // both parts, sends "MKD web" in "data", and enters both again to confirm it. Parts that exist
    // are passed over.
    const int depth = static_cast<int>(i) + 1;
    if (Enter(depth)) continue;
    if (!PlainName(parts[i].c_str()) || !Command("MKD " + parts[i], depth - 1) || !Enter(depth)) {
      Message("Unable to create Sembrix folder", "Info");
      return false;
    }
  }
  return true;
}

// The handles have to go first, or Logon would see an open one and return at once. When the log-on
// fails, m_Curl is null and the work folder has been emptied, so files waiting for upload are
// gone. A missing folder is not created here.
bool CSembrix::Reconnect() {
  CloseConnection();
  return Logon(m_Server, m_User, m_Password, m_Port, m_Passive, m_Folder, false);
}

// The flag only decides whether the closing text shows when no connection is open; the clean-up is
// the same either way.
void CSembrix::Logoff(bool force) {
  if (m_Curl || force) SetStatus("Closing FTP Connection", "");
  CloseConnection();
  const CString folder = TempFolder();
  if (FolderExists(folder)) {
    // rmdir removes only an empty folder, so the files have to go first.
    EraseFiles(folder, "*.*", nullptr, false);
    rmdir(folder);
  }
  if (m_bShown) HideStatus();
}

// A single failed SIZE does not tell a missing file from a broken connection, so the question is
// put again after a new log-on. A file that is not there therefore costs a reconnection; Exists
// asks just once. After false, m_SizeUnanswered says whether the server lacks the command.
bool CSembrix::FindFile(CString name, CString status) {
  if (!m_Curl) return false;
  SetStatus(status.IsEmpty() ? "Searching for file: " : status, status.IsEmpty() ? name : "");
  if (!PlainName(name)) return false;
  const std::string size = "SIZE " + std::string(name);
  m_SizeUnanswered = false;
  if (Command(size)) return true;
  Reconnect();
  if (m_Curl && Command(size)) return true;
  // Not implemented, as against a file that is not there (550).
  long reply = 0;
  if (m_Curl) Curl()->curl_easy_getinfo(m_Curl, CURLINFO_RESPONSE_CODE, &reply);
  m_SizeUnanswered = reply == 500 || reply == 502 || reply == 504;
  return false;
}

// The two commands belong together and must reach the server one after the other, hence a single
// request.
bool CSembrix::Rename(CString from, CString to) {
  if (!m_Curl || !PlainName(from) || !PlainName(to)) return false;
  Request request{FolderUrl(), {"RNFR " + std::string(from), "RNTO " + std::string(to)}};
  const Outcome renamed = Perform(request);
  NoteStepFailure(renamed, "rename " + from + " to " + to);
  return renamed == Outcome::Done;
}

// The cause is noted in m_StepCause in any case; the last argument only adds a message on screen.
bool CSembrix::Delete(CString name, CString status, bool report) {
  if (!m_Curl) return false;
  SetStatus(status, "");
  Request request{FolderUrl(), {"DELE " + std::string(name)}};
  const Outcome removed = PlainName(name) ? Perform(request) : Outcome::Failed;
  NoteStepFailure(removed, "delete " + name);
  if (removed != Outcome::Done && report) {
    CString text;
    text.Format("Unable to remove file: %s", name.GetString());
    Message(text, "Info");
  }
  return removed == Outcome::Done;
}

// Leaves m_StepCause as it was after a success, so it is worth reading only when a step has
// failed.
void CSembrix::NoteStepFailure(Outcome outcome, const CString& step) {
  if (outcome == Outcome::Done) return;
  // A refusal of the request itself, as against a connection that broke.
  long reply = 0;
  // After a plain failure the last FTP reply decides: 400 or more, such as 550, means that the
  // site answered and said no; anything lower is told as silence.
  if (outcome == Outcome::Failed && m_Curl) Curl()->curl_easy_getinfo(m_Curl, CURLINFO_RESPONSE_CODE, &reply);
  if (m_GuardLost)
    m_StepCause = "Another leader's Quorvane took the work over while this computer did not answer.";
  else if (outcome == Outcome::Denied || reply >= 400)
    m_StepCause.Format("The FTP site refused to %s.", step.GetString());
  else
    m_StepCause.Format("The FTP site stopped answering when asked to %s.", step.GetString());
}

CSembrix::Outcome CSembrix::Store(const CString& local, const CString& remote) {
  FILE* file = OpenPlainFileStream(local);
  if (!file) return Outcome::Failed;
  Request request{FolderUrl() + Escaped(m_Curl, std::string(remote)), {}};
  request.upload = file;
  request.uploadSize = GetFileSize(local, "");
  const Outcome stored = Perform(request);
  std::fclose(file);
  // A server can answer a store as done and keep only part of it.
  if (stored != Outcome::Done) return stored;
  // Asks for the size of what arrived. If 5000 bytes were sent and the site holds 4096, the result
  // is Short; if it gives no size, Unsized. Only an equal size is Done.
  const int64_t kept = RemoteSize(remote);
  return kept < 0 ? Outcome::Unsized : kept != request.uploadSize ? Outcome::Short : stored;
}

// Gives -1 when the request fails or the site names no size, with the cause in m_StepCause. Zero
// is a real answer: an empty file.
int64_t CSembrix::RemoteSize(const CString& name) {
  Request request{FolderUrl() + Escaped(m_Curl, std::string(name)), {}};
  const Outcome asked = Perform(request);
  NoteStepFailure(asked, "tell the size of " + name);
  if (asked != Outcome::Done) return -1;
  curl_off_t size = -1;
  Curl()->curl_easy_getinfo(m_Curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
  if (size < 0) m_StepCause.Format("The FTP site did not tell the size of %s.", name.GetString());
  return size;
}

CSembrix::Outcome CSembrix::Fetch(const CString& remote, const CString& local) {
  // Into a file of our own beside the target, put in place only when whole.
  const CString part = local + ".part";
  unlink(part);
  const int fd = open(part, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return Outcome::Failed;
  FILE* file = fdopen(fd, "wb");
  if (!file) {
    close(fd);
    unlink(part);
    return Outcome::Failed;
  }
  Request request{FolderUrl() + Escaped(m_Curl, std::string(remote)), {}};
  request.download = file;
  // Offered around the transfer alone, so that the button is dead again before the file is put in
  // place.
  OfferCancel(true);
  Outcome fetched = Perform(request);
  OfferCancel(false);
  if (fetched == Outcome::Short) {
    // Read at once, because the next request on the handle overwrites these figures.
    curl_off_t announced = 0, received = 0;
    Curl()->curl_easy_getinfo(m_Curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    Curl()->curl_easy_getinfo(m_Curl, CURLINFO_SIZE_DOWNLOAD_T, &received);
    m_Announced = announced;
    m_Received = received;
  }
  // Buffered bytes may fail to reach the disk only at the flush or the close, so both count before
  // the rename. The rename within one folder replaces an older download in a single step.
  const bool written = std::fflush(file) == 0;
  if (std::fclose(file) != 0 || !written || (fetched == Outcome::Done && rename(part, local) != 0))
    fetched = Outcome::Failed;
  if (fetched != Outcome::Done) unlink(part);
  return fetched;
}

// Empty for outcomes other than Stalled and Short; callers test for that and put in their own
// words.
CString CSembrix::TransferCause(Outcome outcome, const CString& name, const char* activity) const {
  CString text;
  if (outcome == Outcome::Stalled)
    text.Format("Nothing moved for %ld seconds while %s %s, so the transfer was stopped.", m_StallSeconds, activity,
                name.GetString());
  else if (outcome == Outcome::Short)
    text.Format("The FTP site gave the size of %s as %lld bytes but sent %lld.", name.GetString(),
                static_cast<long long>(m_Announced), static_cast<long long>(m_Received));
  return text;
}

// The format must hold exactly one %s, for the name. The cause is put in front as finished text
// and never serves as a format.
CString CSembrix::TransferFailure(Outcome outcome, const char* format, const CString& name,
                                  const char* activity) const {
  CString text = TransferCause(outcome, name, activity);
  if (!text.IsEmpty()) text += "\n\n";
  text.AppendFormat(format, name.GetString());
  return text;
}

// The flag flips with each round: the first failure is retried without a word, the second asks,
// and after a yes the next one is silent again. True means only that another try is wanted. The
// reconnection may have failed, so the caller must test m_Curl.
bool CSembrix::AskOrGiveUp(bool& silent, const CString& question, const char* caption, const CString& activity) {
  if (!silent && !YesNo(question, caption, true)) return false;
  // Set just for the reconnection, where Logon puts it at the head of its question.
  m_BrokenOff = activity;
  Reconnect();
  m_BrokenOff.Empty();
  silent = !silent;
  return true;
}

// Always false, so that Download can return it directly. The cause is stored for the caller, as
// the connection is gone afterwards.
bool CSembrix::GiveUp(Outcome outcome, const CString& name) {
  m_DownloadCause = TransferCause(outcome, name, "downloading");
  if (outcome == Outcome::Cancelled)
    m_DownloadCause.Format("The download of %s was cancelled.", name.GetString());
  else if (m_DownloadCause.IsEmpty())
    m_DownloadCause.Format("The FTP site broke off the transfer of %s or refused to send it.", name.GetString());
  // A server that sends less than it announced, or the leader's Cancel, is
  // no matter of the connection.
  if (outcome != Outcome::Short && outcome != Outcome::Cancelled) AdvisePassive();
  Logoff(false);
  return false;
}

CString CSembrix::StoreDoubtText(Outcome outcome, const CString& name) {
  const CString sent = name + ".new";
  CString text;
  if (outcome == Outcome::Short)
    text.Format("The FTP site answered that it had received %s but kept only part of it. The copy of %s on the site "
                "is unchanged.",
                sent.GetString(), name.GetString());
  else if (outcome == Outcome::Unsized)
    text.Format("The FTP site received %s but does not answer the SIZE command, so Quorvane cannot tell whether it "
                "kept the whole file. The copy of %s on the site is unchanged.",
                sent.GetString(), name.GetString());
  // Empty for any other outcome, which is how Send tells a doubtful copy from a failed transfer.
  return text;
}

bool CSembrix::List(std::set<std::string>& names, const char* under) {
  names.clear();
  if (!m_Curl) return false;
  char* text = nullptr;
  size_t length = 0;
  // Perform writes a download to a FILE, so the listing goes to one in memory.
  FILE* memory = open_memstream(&text, &length);
  if (!memory) return false;
  Request request{FolderUrl() + (under ? Escaped(m_Curl, under) + "/" : std::string()), {}};
  request.download = memory;
  // Asks for bare names. Perform does not set this option, so it has to be put back below or a
  // later listing would inherit it.
  Curl()->curl_easy_setopt(m_Curl, CURLOPT_DIRLISTONLY, 1L);
  const Outcome outcome = Perform(request);
  const bool listed = outcome == Outcome::Done;
  // A failure in a subfolder does not touch the cause noted for the main one.
  if (!under) NoteStepFailure(outcome, "list the files in the web data folder");
  if (m_Curl) Curl()->curl_easy_setopt(m_Curl, CURLOPT_DIRLISTONLY, 0L);
  // Only after the close are the buffer and its length final; the buffer is freed once its text
  // has been copied.
  std::fclose(memory);
  // A failed listing may have brought some lines; they are dropped, so false always comes with an
  // empty set.
  std::istringstream lines(listed ? std::string(text, length) : std::string());
  std::free(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Some servers name the files with their folder.
    const size_t slash = line.find_last_of('/');
    // "web/a.dat" becomes "a.dat".
    if (slash != std::string::npos) line.erase(0, slash + 1);
    if (!line.empty()) names.insert(line);
  }
  return listed;
}

void CSembrix::AdvisePassive() { Message(kPassiveAdvice, "Info"); }

// False also when the connection fails, so it is no proof that the file is missing.
bool CSembrix::Exists(const CString& name) { return PlainName(name) && Command("SIZE " + std::string(name)); }

// A file that is not in the work folder counts as done. Any failure with a connection open takes
// the sent copy off the site and logs off.
bool CSembrix::Upload(CString name, CString status) {
  if (!m_Curl) return false;
  if (!FileExists(TempFolder(), name, false)) return true;
  if (Send(name, status) && PutInPlace({name})) return true;
  DiscardSent({name});
  Logoff(false);
  return false;
}

// Leaves the file on the site under its name with the suffix, where it replaces nothing until
// PutInPlace. It does not log off by itself after giving up; that is left to the caller.
bool CSembrix::Send(CString name, CString status, const CString& suffix) {
  if (!m_Curl) return false;
  if (!FileExists(TempFolder(), name, false)) return true;
  if (!PlainName(name + suffix)) return false;
  const CString local = JoinPath(TempFolder(), name), fresh = name + suffix;
  bool silent = true;
  for (;;) {
    SetStatus(status.IsEmpty() ? "Uploading File: " : status, status.IsEmpty() ? name : "");
    const Outcome stored = Store(local, fresh);
    m_StoreDoubt = StoreDoubtText(stored, name);
    if (stored == Outcome::Done) return true;
    // Nothing to ask: the work is another holder's now.
    if (m_GuardLost) return false;
    // The connection worked: its advice would send the leader the wrong way.
    const CString failure = m_StoreDoubt.IsEmpty()
                                ? TransferFailure(stored, "Unable to upload: %s\n\nTry again?", fresh, "uploading")
                                : m_StoreDoubt + "\n\nTry again?";
    if (!AskOrGiveUp(silent, failure, "Sembrix File Upload", "uploading " + name)) {
      if (m_StoreDoubt.IsEmpty()) AdvisePassive();
      return false;
    }
    // The failed log-on has emptied the work folder too, so another round would have nothing to
    // send.
    if (!m_Curl) return false;
  }
}

// Each copy in place is renamed to ".old" and the new file takes its name; the ".old" copies go
// only when the whole set is placed. If the second of two files fails for good, the first new one
// is deleted and both old copies get their names back.
bool CSembrix::PutInPlace(const std::vector<CString>& names, const CString& suffix) {
  if (!m_Curl) return false;
  // Its reconnections go on with its own renames.
  const Raised replacing(m_Replacing);
  // All names are checked before the first rename, so a bad one stops the work with the site
  // untouched.
  for (const CString& name : names)
    if (!PlainName(name + suffix)) return false;
  // Kept across the retries, so that a new round goes on at the step that failed and does not move
  // a copy aside twice.
  std::vector<bool> aside(names.size()), placed(names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    const CString& name = names[i];
    const CString fresh = name + suffix, old = name + ".old";
    bool silent = true;
    while (!placed[i]) {
      SetStatus("Replacing File: ", name);
      // The second rename is tried only when no copy stands in the way or it has been moved aside.
      CString failure;
      // The copy in place is kept aside until the whole set has its names.
      if (!aside[i] && Exists(name) && !(aside[i] = Rename(name, old)))
        failure.Format("Unable to rename: %s\n\nTry again?", name.GetString());
      else if (!(placed[i] = Rename(fresh, name)))
        failure.Format("Unable to rename: %s\n\nTry again?", fresh.GetString());
      if (placed[i]) break;
      // Nothing to ask or undo: the work is another holder's now.
      if (m_GuardLost) return false;
      if (!AskOrGiveUp(silent, failure, "Sembrix File Upload", "replacing " + name)) {
        // Every earlier copy back under its name: the set stays as it was.
        for (size_t j = 0; j <= i; ++j) {
          // The new file goes first, so that the name is free when the old copy returns to it.
          if (placed[j]) Command("DELE " + std::string(names[j]));
          if (aside[j]) Rename(names[j] + ".old", names[j]);
        }
        DiscardSent(names, suffix);
        AdvisePassive();
        return false;
      }
      // Without a connection nothing can be undone here; the next log-on settles what is left.
      if (!m_Curl) return false;
    }
  }
  // The results are not looked at: the set is in place by now, and a leftover ".old" does not
  // change that.
  for (size_t i = 0; i < names.size(); ++i)
    if (aside[i]) Command("DELE " + std::string(names[i] + ".old"));
  return true;
}

// Does what it can: a file that was never sent only earns a refusal, which is ignored.
void CSembrix::DiscardSent(const std::vector<CString>& names, const CString& suffix) {
  if (!m_Curl) return;
  for (const CString& name : names)
    if (PlainName(name + suffix)) Command("DELE " + std::string(name + suffix));
}

bool CSembrix::Download(CString name, CString status) {
  m_DownloadCause.Empty();
  // A Cancel from an earlier download must not stop this one.
  m_Cancelled = false;
  if (!m_Curl) return false;
  if (!PlainName(name)) return false;
  const CString local = JoinPath(TempFolder(), name);
  // The first failure is retried without a question.
  bool silent = true;
  for (;;) {
    SetStatus(status.IsEmpty() ? "Downloading File: " : status, status.IsEmpty() ? name : "");
    const Outcome fetched = Fetch(name, local);
    if (fetched == Outcome::Done) return true;
    // Nothing to ask: the leader chose to stop.
    if (fetched == Outcome::Cancelled) return GiveUp(fetched, name);
    const CString failure = TransferFailure(fetched, "Unable to download: %s\n\nTry again?", name, "downloading");
    if (!AskOrGiveUp(silent, failure, "Sembrix File Download", "downloading " + name)) return GiveUp(fetched, name);
    if (!m_Curl) {
      // The log-on again found an upload cut short that it could not settle,
      // or could not look for one (told): nothing more of the copy is read.
      m_DownloadCause.Format(m_FolderUnlisted ? "The FTP site did not list its files when Quorvane logged on to it "
                                                "again, so %s was not downloaded."
                             : m_SettlingLeft ? "An upload to the FTP site that was cut short meanwhile could not be "
                                                "completed or undone, so %s was not downloaded."
                                              : "The FTP site stopped answering while sending %s.",
                             name.GetString());
      return false;
    }
  }
}
