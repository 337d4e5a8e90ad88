// A certificate authority of the tests and a server certificate from it for
// "localhost" only, made by openssl once per process, for peers that talk TLS.
#pragma once
#include "platform/afx.h"

struct TestCertificates {
  CString ca, certificate, key;  // ca empty when openssl failed
};
const TestCertificates& TestAuthority();
