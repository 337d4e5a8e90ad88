// The update checks' peer: Python's http.server over TLS on 127.0.0.1 under
// the test authority's "localhost" certificate, serving "/updates" from a
// fresh folder and logging each requested path; the update server setting
// pointed at it and the authority trusted. A file whose name starts
// "trickle-" comes slowly, one whose name starts "stall-" not at all after
// the headers (of a name that starts "stall-sum-", only its ".sha256"). A
// name that starts "moved-" is redirected: to the name without it, or after
// "moved-http-" to plain http.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "library/services/sembrix.h"
#include "library/services/update_check.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "tests/support/loopback_peer.h"
#include "tests/support/test_authority.h"
#include "tests/support/test_support.h"

class CUpdateServer {
public:
  static constexpr const char* kPython = "/usr/bin/python3";
  static bool Available() {
    static const bool there = access(kPython, X_OK) == 0 && RunProgram({"openssl", "version"}) == 0 &&
                              !TestAuthority().ca.IsEmpty();
    return there;
  }
  static const char* Hint() { return "the update server needs python3 and openssl (scripts/setup.sh)"; }

  ~CUpdateServer() {
    m_peer.Stop();
    SetSembrixCertificateFile("");
  }
  bool Start() {
    const CString folder = MakeTempFolder("update_server");
    m_updates = JoinPath(folder, "updates");
    m_requests = JoinPath(folder, "requests.txt");
    if (mkdir(m_updates, 0700) != 0) return false;
    if (!m_peer.Start({QV_SOURCE_DIR "/tests/library/services/update_check/https_server.py", "--port", "{port}",
                       "--root", std::string(folder), "--cert", std::string(TestAuthority().certificate), "--key",
                       std::string(TestAuthority().key), "--requests", std::string(m_requests)}))
      return false;
    SetSembrixCertificateFile(TestAuthority().ca);
    return PointAt("https://localhost:" + std::to_string(Port()));
  }
  int Port() const { return m_peer.Port(); }
  // Sets the update server the program uses.
  static bool PointAt(const std::string& server) {
    return WriteBytes(JoinPath(TestHome(), "builtin_settings.txt"), "UpdateServer=" + server + "\n");
  }
  bool Serve(const char* name, const std::string& bytes) const { return WriteBytes(JoinPath(m_updates, name), bytes); }
  // Serves size zero bytes, kept sparse: nothing of them is on the disk.
  bool ServeZeros(const char* name, off_t size) const {
    return WriteBytes(JoinPath(m_updates, name), "") && truncate(JoinPath(m_updates, name), size) == 0;
  }
  // Lists the program's version with its installer, and the installer's
  // checksum as coreutils' sha256sum publishes it.
  bool ServeUpdate(const char* version) const {
    const CString installer = JoinPath(TestHome(), "setup-copy.exe"), sum = JoinPath(TestHome(), "setup.sha256");
    return Serve("version.txt", std::string(QV_PRODUCT_NAME) + "," + version + ",setup.exe,10,details.txt,\n") &&
           Serve("setup.exe", "installer") && WriteBytes(installer, "installer") &&
           RunProgram({"sha256sum", std::string(installer.GetString())}, sum) == 0 &&
           Serve("setup.exe.sha256", ReadBytes(sum));
  }
  // Takes a file off the server.
  void Remove(const char* name) const { unlink(JoinPath(m_updates, name)); }
  // A request for the file waits until it is let go (as on a slow line); it
  // is logged once answered.
  bool Hold(const char* name) const { return Serve((std::string(name) + ".hold").c_str(), ""); }
  void LetGo(const char* name) const { Remove((std::string(name) + ".hold").c_str()); }
  std::vector<std::string> Requests() const {
    std::vector<std::string> lines;
    const std::string text = ReadBytes(m_requests);
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
      end = text.find('\n', start);
      lines.push_back(text.substr(start, end - start));
    }
    return lines;
  }

private:
  CLoopbackPeer m_peer{kPython, Hint()};
  CString m_updates, m_requests;
};

// The user watches a download's window until the download ends by itself,
// each turn letting the window's clock run step milliseconds.
inline void WatchDownload(CHeadlessUser& user, uint32_t step = 20) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!user.Ended() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    user.Wait(step);
  }
  EXPECT_TRUE(user.Ended()) << "the download did not end in 30 seconds";
}
// The next download's window, watched to its end.
inline void ExpectDownload() { ExpectDialog(CCheckUpdate::IDD, [](CHeadlessUser& user) { WatchDownload(user); }); }

// The user watches a download the server holds up, the window's clock run
// fast: the server's bytes arrive on the real clock, so it runs step
// milliseconds a turn only once the server has had a request more than asked
// and, from a trickle, bytes came.
inline void WatchHeldDownload(CHeadlessUser& user, const CUpdateServer& server, size_t asked, bool trickle,
                              uint32_t step) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!user.Ended() && std::chrono::steady_clock::now() < deadline &&
         (server.Requests().size() == asked ||
          (trickle && user.Text(CCheckUpdate::IDC_PROGRESS_LINE).Left(5) == "0 KB "))) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    user.Wait(20);
  }
  for (int turn = 0; turn < 100 && !user.Ended(); ++turn) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    user.Wait(step);
  }
  EXPECT_TRUE(user.Ended());
}
