// The online-service tests' peer: Debian's pyftpdlib on 127.0.0.1, clear or
// with explicit TLS under a certificate of the test authority, one user whose
// home is a fresh folder, refusing the n-th STOR or RNTO, ending at it or
// stalling in it on request, keeping half of the n-th stored file while
// answering it as done, closing in the middle of the TLS handshake, not
// implementing a command, cutting the first downloads of a file, giving
// sizes one byte too large, carrying out every command of a kind late, or
// forgetting a connection left silent.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/afx.h"
#include "tests/support/loopback_peer.h"

namespace ftptest {

struct PeerOptions {
  bool tls = true;
  bool selfSigned = false;  // the certificate for localhost that signs itself, which no authority vouches for
  std::string user = "troop42";
  std::string password = "Trail-Mix";
  std::vector<std::string> refused;  // "STOR:2", "RNTO:1", ...
  std::vector<std::string> fatal;    // "STOR:2": the server ends there, as in a crash
  std::vector<std::string> stalled;  // "RETR:1": begun, then nothing sent
  std::vector<std::string> halved;   // "STOR:1": half of the file kept, answered as done
  bool cutHandshake = false;         // AUTH TLS agreed to, then the connection closed at the client's hello
  std::vector<std::string> unknown;  // "SIZE": answered as a command the server does not implement
  std::vector<std::string> cut;      // "status.zel:2": the connection closed at the first two RETR of it
  bool sizeOffByOne = false;         // SIZE answered with one byte more than the file holds
  std::vector<std::string> slowed;   // "RNTO:3": each RNTO carried out 3 seconds late, other connections served
  double forgetIdle = 0;             // a connection silent this long is closed at its next command, as a router
                                     // forgets one while its computer sleeps
};

class CFtpPeer {
public:
  CFtpPeer();
  static bool Available();
  static const char* Hint();
  bool Start(const PeerOptions& options);
  // Ends the server and starts it again on the same home with options (on
  // another port), as a server that ended comes back.
  bool Restart(const PeerOptions& options);
  int Port() const { return m_peer.Port(); }
  // The user's home, as the server sees it.
  const CString& Root() const { return m_root; }
  // The commands received so far, one a line ("STOR x.new").
  std::vector<std::string> Commands() const;
  // How many commands of the verb were received.
  int Count(const char* verb) const;
  // The names in the home folder, sorted.
  std::vector<std::string> Files(const char* under = "") const;

private:
  bool Launch(const PeerOptions& options);

  CLoopbackPeer m_peer;
  CString m_root, m_commands;
};

// Runs work in a child process with a program folder of its own and kills it
// once the server has received a command of the verb, as a computer that
// goes down in it; false when none came within 30 seconds.
bool KillWhenReceived(const CFtpPeer& peer, const char* verb, const std::function<void()>& work);

// A guard folder left by a cut connection is taken over after this many
// seconds unchanged, not the minutes a real server is given.
constexpr long kGuardSilence = 5;

// A program folder of its own, the test authority trusted, the built-in record
// key loaded (stored passwords are scrambled with it), guards taken over
// after kGuardSilence.
class CFtpTest : public testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  // A password in the form the settings store it.
  static CString Stored(const char* password);
};

}  // namespace ftptest

#define REQUIRE_FTP_PEER()                                                             \
  if (!ftptest::CFtpPeer::Available()) GTEST_SKIP() << ftptest::CFtpPeer::Hint();      \
  ASSERT_FALSE(TestAuthority().ca.IsEmpty())
