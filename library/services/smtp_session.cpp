/*
 * Speaks the client side of SMTP over a blocking socket, in clear or through a libssl loaded at
 * run time. The calls follow the protocol: Connect, Hello, Authenticate if wanted, then
 * BeginMessage, AddRecipient, Write or AppendFile and EndMessage for each message, and Disconnect
 * at the end. Commands and message text gather in m_out and leave through Flush and SendRaw;
 * answers gather in m_in, where ReadReply cuts them into lines. m_inData marks the stretch between
 * DATA and the final dot, in which no command may be sent.
 */
#include "library/services/smtp_session.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/lazy_library.h"
#include "library/services/mime_message.h"
#include "platform/codepage.h"
#include "platform/files.h"

namespace {

// libssl (with libcrypto under it), loaded at the first STARTTLS.
#define QV_SSL_FUNCTIONS(X)                                                                                      \
  X(SSL_read) X(SSL_write_ex) X(SSL_CTX_new) X(TLS_client_method) X(SSL_CTX_ctrl) X(SSL_CTX_set_default_verify_paths) \
  X(SSL_CTX_load_verify_locations) X(SSL_CTX_set_verify) X(SSL_new) X(SSL_set_fd) X(X509_VERIFY_PARAM_set1_ip_asc)  \
  X(SSL_get0_param) X(SSL_set_hostflags) X(SSL_set1_host) X(SSL_ctrl) X(SSL_connect) X(SSL_get_verify_result)       \
  X(SSL_shutdown) X(SSL_free) X(SSL_CTX_free)

// The function list is expanded here for the members and again in Ssl() for the look-ups, so a new
// function needs to be added to the list only.
struct SslApi {
  QV_SSL_FUNCTIONS(QV_LAZY_MEMBER)
};

// StartTls tests the result for null before its first use. The other methods call through it
// without a test because m_ssl is set only after that one passed.
const SslApi* Ssl() {
  return LoadLazyApi<SslApi>(QV_LIBSSL, [](CLazyLibrary& library, SslApi& api) {
    return true QV_SSL_FUNCTIONS(QV_LAZY_RESOLVE);
  });
}

constexpr size_t kSendChunk = 64 * 1024;
// Far beyond any real reply; a server sending more is not an SMTP server.
constexpr size_t kReplyLimit = 64 * 1024;
constexpr int kImplicitTlsPort = 465;

// Read at each handshake, so a path set later takes effect with the next one.
CString& CertificateFile() {
  static CString file;
  return file;
}

// Blocks SIGPIPE for one write on a closed link and swallows the signal it
// leaves pending, so a dropped server ends the call and not the program.
class CNoBrokenPipe {
public:
  CNoBrokenPipe() {
    sigemptyset(&m_pipe);
    sigaddset(&m_pipe, SIGPIPE);
    sigpending(&m_pending);
    // A SIGPIPE already pending belongs to someone else and must be left for them by the
    // destructor.
    m_wasPending = sigismember(&m_pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &m_pipe, &m_old);
  }
  ~CNoBrokenPipe() {
    sigset_t now;
    sigpending(&now);
    if (!m_wasPending && sigismember(&now, SIGPIPE) == 1) {
      const timespec zero{0, 0};
      // The zero time-out takes the signal without waiting. This has to come before the old mask
      // returns, or the signal would be delivered at that moment.
      sigtimedwait(&m_pipe, nullptr, &zero);
    }
    pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
  }
  CNoBrokenPipe(const CNoBrokenPipe&) = delete;
  CNoBrokenPipe& operator=(const CNoBrokenPipe&) = delete;

private:
  sigset_t m_pipe, m_old, m_pending;
  bool m_wasPending = false;
};

// Connects within the time-out; the socket is blocking again afterwards.
int ConnectWithin(const addrinfo* address, int timeoutSeconds) {
  const int fd = socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
  if (fd < 0) return -1;
  const int flags = fcntl(fd, F_GETFL);
  fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  int result = connect(fd, address->ai_addr, address->ai_addrlen);
  if (result != 0 && errno == EINPROGRESS) {
    // A socket turns writable when the attempt ends, whether it worked or not, so SO_ERROR has to
    // tell which. A poll that times out or is interrupted leaves result non-zero and counts as a
    // failure.
    pollfd waiting{fd, POLLOUT, 0};
    int error = 0;
    socklen_t size = sizeof error;
    if (poll(&waiting, 1, timeoutSeconds * 1000) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 &&
        error == 0)
      result = 0;
  }
  if (result != 0) {
    close(fd);
    return -1;
  }
  fcntl(fd, F_SETFL, flags);
  // These limits hold for each single receive or send, not for a whole exchange, so a slow server
  // that keeps sending can take longer.
  const timeval limit{timeoutSeconds, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  return fd;
}

bool IsAddressLiteral(const CString& host) {
  unsigned char buffer[sizeof(in6_addr)];
  return inet_pton(AF_INET, host, buffer) == 1 || inet_pton(AF_INET6, host, buffer) == 1;
}

// The name given in EHLO: this machine's name when it is a plain host name.
std::string LocalName() {
  // The spare last byte stays zero, so the name is terminated even if gethostname cuts it.
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "localhost";
  for (const char* c = name; *c; ++c)
    if (!std::isalnum(static_cast<unsigned char>(*c)) && *c != '-' && *c != '.') return "localhost";
  return name;
}

// Finds the word only where it stands alone: "LOGIN" is found in "PLAIN LOGIN" and "=LOGIN" but
// not in "XLOGIN", after which the search goes on behind the false match.
bool HasWord(const std::string& line, const char* word) {
  size_t at = 0;
  const size_t length = std::strlen(word);
  while ((at = line.find(word, at)) != std::string::npos) {
    const bool startOk = at == 0 || std::strchr(" =\n", line[at - 1]);
    const bool endOk = at + length == line.size() || std::strchr(" \n", line[at + length]);
    if (startOk && endOk) return true;
    at += length;
  }
  return false;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void SetMailCertificateFile(const CString& path) { CertificateFile() = path; }

CSmtpSession::CSmtpSession() = default;

CSmtpSession::~CSmtpSession() { CloseLink(); }

CSmtpSession::Tls CSmtpSession::TlsFor(bool secure, int port) {
  // Secure on 465 starts TLS at once, secure on 587 insists on STARTTLS, and not secure still
  // takes STARTTLS when the server offers it.
  if (!secure) return Tls::WhenOffered;
  return port == kImplicitTlsPort ? Tls::Implicit : Tls::Required;
}

bool CSmtpSession::Connect(const CString& server, int port, int timeoutSeconds, Tls tls) {
  Disconnect();
  m_host = server;
  m_tls = tls;
  m_failure = TlsFailure::None;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  char service[16];
  std::snprintf(service, sizeof service, "%d", port);
  if (server.IsEmpty() || getaddrinfo(server, service, &hints, &found) != 0) return false;
  // Tries the addresses in turn until one connects. The time-out applies to each, so two dead ones
  // at 60 seconds can take 120.
  for (const addrinfo* a = found; a && m_socket < 0; a = a->ai_next) m_socket = ConnectWithin(a, timeoutSeconds);
  freeaddrinfo(found);
  if (m_socket < 0) return false;
  // With implicit TLS the greeting itself comes encrypted, so the handshake must precede the first
  // ReadReply.
  if (tls == Tls::Implicit) {
    const TlsFailure failure = StartTls();
    if (failure != TlsFailure::None) return FailTls(failure);
  }
  if (ReadReply() != 220) {
    CloseLink();
    return false;
  }
  return true;
}

bool CSmtpSession::Hello() {
  const std::string greeting = "EHLO " + LocalName();
  if (!Command(greeting, 250)) return false;
  m_offersStartTls = HasWord(Upper(m_reply), "STARTTLS");
  // Once STARTTLS is offered, a failure ends the link even where TLS was optional; there is no
  // falling back to clear text.
  if (!Secured() && m_offersStartTls) {
    if (!Command("STARTTLS", 220)) return FailTls(TlsFailure::Refused);
    const TlsFailure failure = StartTls();
    if (failure != TlsFailure::None) return FailTls(failure);
    // What the server offered in clear does not count after the handshake, so it is asked again,
    // and m_reply now holds the encrypted answer that is searched below.
    if (!Command(greeting, 250)) return false;
  }
  // The link still works here, so Disconnect can say QUIT, unlike after a failed handshake.
  if (m_tls != Tls::WhenOffered && !Secured()) {
    m_failure = TlsFailure::NotOffered;
    Disconnect();
    return false;
  }
  std::string offers = Upper(m_reply);
  m_offersLogin = false;
  for (size_t start = 0; start < offers.size();) {
    size_t end = offers.find('\n', start);
    if (end == std::string::npos) end = offers.size();
    const std::string line = offers.substr(start, end - start);
    // Both spellings are five characters long, hence substr(5): "AUTH PLAIN LOGIN" leaves "PLAIN
    // LOGIN", in which LOGIN is found.
    if ((line.rfind("AUTH ", 0) == 0 || line.rfind("AUTH=", 0) == 0) && HasWord(line.substr(5), "LOGIN"))
      m_offersLogin = true;
    start = end + 1;
  }
  return true;
}

bool CSmtpSession::Authenticate(const CString& user, const CString& password) {
  if (!Secured()) return false;
  auto utf8 = [](const CString& text) {
    return Utf8From1252(std::string_view(text.GetString(), static_cast<size_t>(text.GetLength())));
  };
  // The chain stops at the first unexpected answer, so the password is not sent unless the server
  // asked for it with 334 after the user name.
  return Command("AUTH LOGIN", 334) && Command(Base64(utf8(user)), 334) && Command(Base64(utf8(password)), 235);
}

bool CSmtpSession::BeginMessage(const CString& sender) {
  // A message given up half way is forgotten before the next one starts.
  if (m_inTransaction && !Command("RSET", 250)) return false;
  m_inTransaction = Command("MAIL FROM:<" + sender.str() + ">", 250);
  return m_inTransaction;
}

bool CSmtpSession::AddRecipient(const CString& address) {
  const int code = Exchange("RCPT TO:<" + address.str() + ">");
  // 251 also accepts the recipient: the server will forward the mail.
  return code == 250 || code == 251;
}

bool CSmtpSession::Write(const char* bytes, size_t length) {
  // The first call of a message sends DATA, and even an empty one does so, which EndMessage relies
  // on for a message without text.
  if (!m_inData) {
    if (!Command("DATA", 354)) return false;
    m_inData = true;
    m_atLineStart = true;
  }
  const char* end = bytes + length;
  while (bytes < end) {
    // A dot at the start of a line is doubled, since a lone dot ends the message: "a\n.b" goes out
    // as "a\n..b". m_atLineStart carries over between calls, so a line split across two chunks is
    // treated rightly.
    if (m_atLineStart && *bytes == '.') m_out += '.';
    const char* newline = static_cast<const char*>(std::memchr(bytes, '\n', static_cast<size_t>(end - bytes)));
    const char* stop = newline ? newline + 1 : end;
    m_out.append(bytes, static_cast<size_t>(stop - bytes));
    m_atLineStart = newline != nullptr;
    bytes = stop;
    if (m_out.size() >= kSendChunk && !Flush()) return false;
  }
  return true;
}

bool CSmtpSession::AppendFile(const CString& path) {
  FILE* file = OpenPlainFileStream(path);
  if (!file) {
    // The header lines may already be on their way, and ending the message now would deliver it
    // without its body, so the link is dropped.
    if (m_inData) CloseLink();
    return false;
  }
  std::string chunk(kSendChunk, '\0');
  bool ok = true;
  size_t got;
  while (ok && (got = std::fread(chunk.data(), 1, chunk.size(), file)) > 0) ok = Write(chunk.data(), got);
  // fread returns 0 both at the end of the file and on an error; only ferror tells a complete file
  // from a broken one.
  ok = ok && !std::ferror(file);
  std::fclose(file);
  // A message cut off inside DATA leaves no way back to commands.
  if (!ok) CloseLink();
  return ok;
}

bool CSmtpSession::EndMessage() {
  if (!m_inData && !Write("", 0)) return false;
  // The final dot needs a line of its own, so an unfinished last line is closed first.
  m_out += m_atLineStart ? ".\r\n" : "\r\n.\r\n";
  // Cleared before the answer is known: after the final dot the transaction is over even if the
  // server refuses the message, and the next one needs no RSET.
  m_inData = m_inTransaction = false;
  return Flush() && ReadReply() == 250;
}

void CSmtpSession::Disconnect() {
  // Inside DATA a QUIT would be taken for message text, so the link is simply closed. The answer
  // to QUIT makes no difference.
  if (m_socket >= 0 && !m_inData) Command("QUIT", 221);
  CloseLink();
}

bool CSmtpSession::Command(const std::string& line, int expected) { return Exchange(line) == expected; }

// Returns the reply code, or -1 for a failure, which matches no expected code.
int CSmtpSession::Exchange(const std::string& line) {
  // A line break inside a command would start a second one.
  if (m_socket < 0 || line.find_first_of("\r\n") != std::string::npos) return -1;
  m_out += line;
  m_out += "\r\n";
  return Flush() ? ReadReply() : -1;
}

// Collects one reply without its codes: "250-SIZE" and "250 AUTH LOGIN" leave "SIZE\nAUTH LOGIN\n"
// in m_reply and return 250. Bytes after the last line stay in m_in for the next call.
int CSmtpSession::ReadReply() {
  m_reply.clear();
  for (;;) {
    size_t end;
    while ((end = m_in.find('\n')) == std::string::npos)
      if (m_in.size() > kReplyLimit || !ReadMore()) return -1;
    if (m_reply.size() > kReplyLimit) return -1;
    std::string line = m_in.substr(0, end);
    m_in.erase(0, end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() < 3) return -1;
    m_reply += line.size() > 4 ? line.substr(4) : std::string();
    m_reply += '\n';
    // A dash after the code announces another line; anything else, or a bare code, ends the reply.
    if (line.size() == 3 || line[3] != '-') return std::atoi(line.substr(0, 3).c_str());
  }
}

bool CSmtpSession::ReadMore() {
  char buffer[4096];
  int got;
  if (m_ssl)
    got = Ssl()->SSL_read(m_ssl, buffer, sizeof buffer);
  else
    do got = static_cast<int>(recv(m_socket, buffer, sizeof buffer, 0));
    while (got < 0 && errno == EINTR);
  // Zero means the server closed the link; a negative result is an error or a time-out.
  if (got <= 0) return false;
  m_in.append(buffer, static_cast<size_t>(got));
  return true;
}

bool CSmtpSession::Flush() {
  const bool ok = SendRaw(m_out.data(), m_out.size());
  // Cleared on failure too, so that half-sent text is not sent again in front of a later command.
  m_out.clear();
  return ok;
}

bool CSmtpSession::SendRaw(const char* bytes, size_t length) {
  if (m_socket < 0) return false;
  // MSG_NOSIGNAL covers the plain send only. libssl does its own writing, for which SIGPIPE has to
  // be held back here.
  CNoBrokenPipe guard;
  while (length > 0) {
    long sent;
    if (m_ssl) {
      size_t written = 0;
      sent = Ssl()->SSL_write_ex(m_ssl, bytes, length, &written) == 1 ? static_cast<long>(written) : -1;
    } else {
      do sent = send(m_socket, bytes, length, MSG_NOSIGNAL);
      while (sent < 0 && errno == EINTR);
    }
    if (sent <= 0) return false;
    // One call may take only part of the bytes, so the loop goes on with the rest.
    bytes += sent;
    length -= static_cast<size_t>(sent);
  }
  return true;
}

CSmtpSession::TlsFailure CSmtpSession::StartTls() {
  // Anything the server sent before the handshake is not trusted after it.
  m_in.clear();
  // Where no certificate can be checked, none is taken for confirmed.
  constexpr TlsFailure kUnchecked = TlsFailure::Unconfirmed;
  if (!Ssl()) return kUnchecked;
  // The early returns from here on leave m_context and m_ssl as they are; both callers hand a
  // failure to FailTls, whose CloseLink frees them.
  m_context = Ssl()->SSL_CTX_new(Ssl()->TLS_client_method());
  if (!m_context) return kUnchecked;
  Ssl()->SSL_CTX_ctrl(m_context, SSL_CTRL_SET_MIN_PROTO_VERSION, TLS1_2_VERSION, nullptr);
  Ssl()->SSL_CTX_set_default_verify_paths(m_context);
  const CString& extra = CertificateFile();
  if (!extra.IsEmpty() && Ssl()->SSL_CTX_load_verify_locations(m_context, extra, nullptr) != 1) return kUnchecked;
  Ssl()->SSL_CTX_set_verify(m_context, SSL_VERIFY_PEER, nullptr);
  m_ssl = Ssl()->SSL_new(m_context);
  if (!m_ssl || Ssl()->SSL_set_fd(m_ssl, m_socket) != 1) return kUnchecked;
  // An IP address is matched against the certificate's address entries, a name against its host
  // names. Only a name is also announced to the server, so that one serving several hosts can pick
  // the right certificate. Both must be set before SSL_connect, which does the checking.
  if (IsAddressLiteral(m_host)) {
    if (Ssl()->X509_VERIFY_PARAM_set1_ip_asc(Ssl()->SSL_get0_param(m_ssl), m_host) != 1) return kUnchecked;
  } else {
    Ssl()->SSL_set_hostflags(m_ssl, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    if (Ssl()->SSL_set1_host(m_ssl, m_host) != 1 || Ssl()->SSL_ctrl(m_ssl, SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
                                                        const_cast<char*>(m_host.GetString())) != 1) return kUnchecked;
  }
  CNoBrokenPipe guard;
  const bool connected = Ssl()->SSL_connect(m_ssl) == 1;
  const long verified = Ssl()->SSL_get_verify_result(m_ssl);
  if (connected && verified == X509_V_OK) return TlsFailure::None;
  // A handshake that broke off before any certificate was checked is a refusal.
  return verified == X509_V_OK ? TlsFailure::Refused : TlsFailure::Unconfirmed;
}

bool CSmtpSession::FailTls(TlsFailure failure) {
  m_failure = failure;
  // CloseLink and not Disconnect, as a QUIT makes no sense on a link whose handshake failed.
  CloseLink();
  return false;
}

// Can be called at any time and repeatedly, since each handle is reset once released. The TLS
// shutdown may still write to the socket, so the socket is closed last. m_failure is left alone
// for the caller to read.
void CSmtpSession::CloseLink() {
  if (m_ssl) {
    CNoBrokenPipe guard;
    Ssl()->SSL_shutdown(m_ssl);
    Ssl()->SSL_free(m_ssl);
    m_ssl = nullptr;
  }
  if (m_context) {
    Ssl()->SSL_CTX_free(m_context);
    m_context = nullptr;
  }
  if (m_socket >= 0) close(m_socket);
  m_socket = -1;
  m_in.clear();
  m_out.clear();
  m_inData = m_inTransaction = false;
  m_offersLogin = m_offersStartTls = false;
}
