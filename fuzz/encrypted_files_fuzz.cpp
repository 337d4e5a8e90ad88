// Encrypted backups and strings. The first byte's bit 0 says whether an
// escrow block is attached; with bit 1 the rest is a plain file that is
// encrypted first (so every later step is reached and the round trip must
// give it back), else it is the encrypted file as read. A file that does not
// decrypt stays as it was.
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "library/foundation/dataset_encryption.h"

namespace {

std::string FileBytes(const CString& path) {
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) std::abort();
  std::string bytes(static_cast<size_t>(file.GetLength()), '\0');
  if (!bytes.empty() && file.Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size()) std::abort();
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  FuzzSetUp();
  const bool escrow = data[0] & 1, sealFirst = data[0] & 2;
  const CString path = JoinPath(FuzzFolder("encrypted"), "QV4Data.bak");
  WriteInput(path, data + 1, size - 1);
  const std::string before(reinterpret_cast<const char*>(data + 1), size - 1);
  if (sealFirst && !EncryptData(path, "scout", escrow)) std::abort();
  const std::string sealed = FileBytes(path);
  const int result = DecryptData(path, "scout", escrow);
  if (sealFirst && (result != DECRYPT_OK || FileBytes(path) != before)) std::abort();
  if (result != DECRYPT_OK && FileBytes(path) != sealed) std::abort();
  CString text(before.c_str());
  DecryptString(text, "scout");
  FuzzCleanUp();
  return 0;
}
