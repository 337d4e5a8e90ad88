// The mail tests' peer: Debian's aiosmtpd on 127.0.0.1 with a certificate of
// a test authority made by openssl, and Python's email package reading what
// it received.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx.h"
#include "tests/support/loopback_peer.h"
#include "tests/support/test_authority.h"

namespace mailtest {

inline const TestCertificates& Certificates() { return TestAuthority(); }

struct SinkOptions {
  const char* mode = "clear";  // "clear", "starttls", "implicit"
  const char* login = nullptr; // "user:password" offered as AUTH LOGIN
  bool loginInClear = false;   // AUTH offered before TLS as well
  std::vector<std::string> refused;
  int fixedPort = 0;           // a given port in place of a free one
  // A man in the middle's ways: STARTTLS and AUTH left out of the EHLO
  // answer, STARTTLS offered but refused, a certificate signed by itself.
  bool stripTls = false;
  bool refuseTls = false;
  bool selfSigned = false;
};

inline SinkOptions Server(const char* mode, const char* login = nullptr, bool loginInClear = false) {
  SinkOptions options;
  options.mode = mode;
  options.login = login;
  options.loginInClear = loginInClear;
  return options;
}

// One message as the server received it.
struct Delivered {
  std::string from;
  std::vector<std::string> to;
  bool tls = false;
  std::string login;  // empty without AUTH
  CString file;       // the message as received
};

// A message as Python's email package reads it.
struct ReadBack {
  std::vector<std::string> headers;  // "Name: value", Date and MIME headers left out
  std::string body;                  // the text part, UTF-8
  std::vector<std::string> attachments;  // "name content/type"
  std::vector<std::string> messageIds;   // "<id> defects:n", one per Message-ID header
  CString folder;                    // the attachments' bytes, one file each
};

class CMailSink {
public:
  CMailSink();
  // aiosmtpd and openssl are there.
  static bool Available();
  static const char* Hint();
  bool Start(const SinkOptions& options);
  int Port() const;
  std::vector<Delivered> Received() const;
  // The envelope recipients of each message received.
  std::vector<std::vector<std::string>> Recipients() const;
  // Every byte the clients sent, as the server read it after TLS.
  std::string ClientSent() const;
  // How many bytes came between DATA commands and the ends of their messages.
  size_t MessageBytes() const;

private:
  CLoopbackPeer m_peer;
  CString m_out;
  int m_fixedPort = 0;
};

bool ReadWithPythonEmail(const CString& file, ReadBack& read);

// A program folder for the work folder, the test authority trusted, and a
// fresh log path.
class CMailTest : public testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  // The log's lines without their date and time.
  std::vector<std::string> Logged() const;

  CString log;
};

}  // namespace mailtest

#define REQUIRE_MAIL_SINK()                                                         \
  if (!mailtest::CMailSink::Available()) GTEST_SKIP() << mailtest::CMailSink::Hint(); \
  ASSERT_FALSE(mailtest::Certificates().ca.IsEmpty())
