// A library opened when first needed: its table when the library and every
// function are there, null when the library or one function is missing.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>

#include "platform/lazy_library.h"

namespace {

// One list of functions expands into both the table's members and their lookups, so the two cannot
// drift apart.
#define QV_TEST_ZLIB_FUNCTIONS(X) X(zlibVersion) X(crc32)

struct ZlibApi {
  QV_TEST_ZLIB_FUNCTIONS(QV_LAZY_MEMBER)
};
struct AbsentLibraryApi {
  QV_TEST_ZLIB_FUNCTIONS(QV_LAZY_MEMBER)
};
struct AbsentFunctionApi {
  int (*absent)() = nullptr;
};

TEST(LazyLibrary, ATableOfALibraryThatIsThereCallsIt) {
  const auto load = [] {
    return LoadLazyApi<ZlibApi>("libz.so.1", [](CLazyLibrary& library, ZlibApi& api) {
      return true QV_TEST_ZLIB_FUNCTIONS(QV_LAZY_RESOLVE);
    });
  };
  const ZlibApi* api = load();
  ASSERT_NE(api, nullptr);
  EXPECT_EQ(load(), api);  // opened once
  // Only two characters are compared, such as "1.", so a library whose minor version differs from
  // the header's still passes.
  EXPECT_EQ(std::strncmp(api->zlibVersion(), ZLIB_VERSION, 2), 0);
  const unsigned char bytes[] = "123456789";
  // The length 9 leaves out the array's tenth byte, its terminator; the expected value is CRC-32's
  // well-known check value for these digits.
  EXPECT_EQ(api->crc32(0, bytes, 9), 0xCBF43926u);
}

TEST(LazyLibrary, AMissingLibraryOrFunctionGivesNoTable) {
  EXPECT_EQ((LoadLazyApi<AbsentLibraryApi>("libquorvane-absent.so.9",
                                           [](CLazyLibrary& library, AbsentLibraryApi& api) {
                                             return true QV_TEST_ZLIB_FUNCTIONS(QV_LAZY_RESOLVE);
                                           })),
            nullptr);
  // This library does open, as the test above shows, so the null has to come from the name that
  // fails to resolve.
  EXPECT_EQ((LoadLazyApi<AbsentFunctionApi>("libz.so.1",
                                            [](CLazyLibrary& library, AbsentFunctionApi& api) {
                                              return library.Resolve("qv_absent_function", api.absent);
                                            })),
            nullptr);
}

}  // namespace
