// Encrypted backups and strings: the first byte says whether an escrow block
// is attached, the rest is the file. A file that does not decrypt stays as
// it was.
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "library/foundation/dataset_encryption.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  FuzzSetUp();
  const CString path = JoinPath(FuzzFolder("encrypted"), "QV4Data.bak");
  WriteInput(path, data + 1, size - 1);
  const std::string before(reinterpret_cast<const char*>(data + 1), size - 1);
  const int result = DecryptData(path, "scout", data[0] & 1);
  if (result != DECRYPT_OK) {
    CFile file;
    std::string after(before.size(), '\0');
    if (!file.Open(path, CFile::modeRead) || static_cast<size_t>(file.GetLength()) != before.size() ||
        (!after.empty() && file.Read(after.data(), static_cast<UINT>(after.size())) != after.size()) ||
        after != before)
      std::abort();
  }
  CString text(before.c_str());
  DecryptString(text, "scout");
  FuzzCleanUp();
  return 0;
}
