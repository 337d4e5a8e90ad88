#include "tests/support/test_authority.h"

#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/support/loopback_peer.h"
#include "tests/support/test_support.h"

namespace {

TestCertificates MakeCertificates() {
  TestCertificates made;
  const CString folder = MakeTempFolder("test_certificates");
  auto at = [&](const char* name) { return std::string(JoinPath(folder, name)); };
  const std::string extensions = at("server.ext");
  WriteBytes(extensions.c_str(), "subjectAltName=DNS:localhost\nbasicConstraints=CA:FALSE\n");
  const std::vector<std::vector<std::string>> steps = {
      {"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
       at("ca.key"), "-out", at("ca.pem"), "-days", "2", "-subj", "/CN=Quorvane Test CA", "-addext",
       "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"},
      {"openssl", "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
       at("server.key"), "-out", at("server.csr"), "-subj", "/CN=localhost"},
      {"openssl", "x509", "-req", "-in", at("server.csr"), "-CA", at("ca.pem"), "-CAkey", at("ca.key"),
       "-CAcreateserial", "-out", at("server.pem"), "-days", "2", "-extfile", extensions}};
  for (const auto& step : steps)
    if (RunProgram(step) != 0) return made;
  made.ca = at("ca.pem").c_str();
  made.certificate = at("server.pem").c_str();
  made.key = at("server.key").c_str();
  return made;
}

}  // namespace

const TestCertificates& TestAuthority() {
  static const TestCertificates made = MakeCertificates();
  return made;
}
