// Compressed streams: any input explodes safely, and any input implodes to a
// stream that explodes back to it.
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "library/foundation/implode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::string plain;
  ExplodeBytes(input, plain);

  if (size == 0) return 0;
  const unsigned type = data[0] & 1 ? CMP_BINARY : CMP_ASCII;
  const unsigned dictionary = data[0] & 2 ? CMP_DICT_4096 : data[0] & 4 ? CMP_DICT_2048 : CMP_DICT_1024;
  std::string packed, back;
  if (ImplodeBytes(input, packed, type, dictionary) != CMP_NO_ERROR) std::abort();
  if (ExplodeBytes(packed, back) != CMP_NO_ERROR || back != input) std::abort();
  return 0;
}
