// A certificate authority of the tests and a server certificate from it for
// "localhost" only, made by openssl once per process, for peers that talk TLS;
// beside them a "localhost" certificate that signs itself, which no authority
// vouches for (a man in the middle's).
#pragma once
#include "platform/afx.h"

struct TestCertificates {
  CString ca, certificate, key;  // ca empty when openssl failed
  CString selfSigned, selfSignedKey;
};
const TestCertificates& TestAuthority();
