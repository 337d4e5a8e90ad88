// One SMTP conversation with a mail server, over TLS wherever the server
// allows it. Every call blocks; each answers true on success.
#pragma once
#include <string>

#include "platform/cstring.h"

// The certificate authorities that server certificates are checked against
// besides the system's own store (a PEM file; empty for the store alone).
void SetMailCertificateFile(const CString& path);

class CSmtpSession {
public:
  CSmtpSession();
  ~CSmtpSession();
  CSmtpSession(const CSmtpSession&) = delete;
  CSmtpSession& operator=(const CSmtpSession&) = delete;

  enum class Tls {
    WhenOffered,  // STARTTLS whenever the server offers it
    Required,     // STARTTLS, or no session
    Implicit,     // TLS from the first byte
  };
  // The TLS a secure flag asks for: implicit on port 465, else required.
  static Tls TlsFor(bool secure, int port);

  // Why the last Connect or Hello failed for want of TLS.
  enum class TlsFailure {
    None,
    NotOffered,   // required, and the server offers no STARTTLS
    Refused,      // STARTTLS refused, or the handshake broke off
    Unconfirmed,  // the certificate does not check for this host
  };
  TlsFailure Failure() const { return m_failure; }

  bool Connect(const CString& server, int port, int timeoutSeconds, Tls tls);
  // EHLO, then STARTTLS and EHLO again where due. False as well when a
  // secure session cannot have TLS or the server's certificate fails.
  bool Hello();
  bool Secured() const { return m_ssl != nullptr; }
  // Whether the server offers AUTH LOGIN on this session.
  bool OffersLogin() const { return m_offersLogin; }
  // AUTH LOGIN; refused without TLS, so a password never goes in clear.
  bool Authenticate(const CString& user, const CString& password);
  bool BeginMessage(const CString& sender);
  bool AddRecipient(const CString& address);
  // Message bytes after DATA, with lines starting "." doubled on the way.
  bool Write(const char* bytes, size_t length);
  bool AppendFile(const CString& path);
  bool EndMessage();
  // QUIT and close; safe to call at any time.
  void Disconnect();

private:
  bool Command(const std::string& line, int expected);
  // Sends one command line; the reply's code, -1 when the link failed.
  int Exchange(const std::string& line);
  // Reads one reply, all its lines; its code, or -1 when the link failed.
  int ReadReply();
  bool ReadMore();
  bool SendRaw(const char* bytes, size_t length);
  bool Flush();
  // The handshake with the certificate checked; None when it holds.
  TlsFailure StartTls();
  // Closes the link and answers false, the failure noted.
  bool FailTls(TlsFailure failure);
  void CloseLink();

  int m_socket = -1;
  struct ssl_ctx_st* m_context = nullptr;
  struct ssl_st* m_ssl = nullptr;
  CString m_host;
  Tls m_tls = Tls::WhenOffered;
  TlsFailure m_failure = TlsFailure::None;
  bool m_offersLogin = false;
  bool m_offersStartTls = false;
  bool m_inTransaction = false;
  bool m_inData = false;
  bool m_atLineStart = true;
  std::string m_in;       // received, not yet read
  std::string m_out;      // message bytes waiting to be sent
  std::string m_reply;    // last reply's text lines
};
