/*
 * Makes throwaway certificates for localhost by running openssl: one signed by a test authority
 * and one signed by itself. The first call of TestAuthority does the work in the constructor of a
 * static object, later calls return the same paths, and the folder goes with that object at exit.
 */
#include "tests/support/test_authority.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "tests/support/loopback_peer.h"

namespace {

// The files live in a folder of their own (benchmarks use them too, without
// the tests' home), removed when the process ends.
struct Authority {
  Authority() {
    folder = (std::filesystem::temp_directory_path() / "quorvane-ca-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so folder then holds the real path.
    if (!mkdtemp(folder.data())) {
      folder.clear();
      return;
    }
    auto at = [&](const char* name) { return folder + "/" + name; };
    const std::string extensions = at("server.ext");
    std::ofstream(extensions) << "subjectAltName=DNS:localhost\nbasicConstraints=CA:FALSE\n";
    // The order matters: the third step signs the second's request with the first's key and
    // certificate. The fourth depends on none of them.
    const std::vector<std::vector<std::string>> steps = {
        {"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
         at("ca.key"), "-out", at("ca.pem"), "-days", "2", "-subj", "/CN=Quorvane Test CA", "-addext",
         "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"},
        {"openssl", "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
         at("server.key"), "-out", at("server.csr"), "-subj", "/CN=localhost"},
        {"openssl", "x509", "-req", "-in", at("server.csr"), "-CA", at("ca.pem"), "-CAkey", at("ca.key"),
         "-CAcreateserial", "-out", at("server.pem"), "-days", "2", "-extfile", extensions},
        {"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
         at("self.key"), "-out", at("self.pem"), "-days", "2", "-subj", "/CN=localhost", "-addext",
         "subjectAltName=DNS:localhost"}};
    // The paths are filled in only after every step has succeeded, so a missing or failing openssl
    // leaves made as it was constructed.
    for (const auto& step : steps)
      if (RunProgram(step) != 0) return;
    made.ca = at("ca.pem").c_str();
    made.certificate = at("server.pem").c_str();
    made.key = at("server.key").c_str();
    made.selfSigned = at("self.pem").c_str();
    made.selfSignedKey = at("self.key").c_str();
  }
  ~Authority() {
    std::error_code ignored;
    // An empty folder means none was created, so there is nothing to remove.
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
  }
  std::string folder;
  TestCertificates made;
};

}  // namespace

const TestCertificates& TestAuthority() {
  static const Authority authority;
  return authority.made;
}
