// Printing through Qt is a library of its own beside ZEL, opened the first
// time a printer is asked for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/qt/qt_draw.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/support/test_support.h"

namespace {

bool PrintingLibraryMapped() { return ReadBytes("/proc/self/maps").find("libzel_printing") != std::string::npos; }

// A process of its own, so no earlier test has asked for a printer.
TEST(QtPrinting, TheLibraryOpensWhenAPrinterIsFirstAskedFor) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        UseQtWindows();
        const bool before = PrintingLibraryMapped();
        (void)QtPrinterNames();
        std::exit(!before && PrintingLibraryMapped() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
