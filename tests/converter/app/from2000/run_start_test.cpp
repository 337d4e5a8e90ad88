// The 2000 step's shared values start afresh with every converter run, so
// an archive converted on its own uses the start values.
#include <gtest/gtest.h>

#include "converter/app/convert_dlg.h"
#include "converter/app/edition2000/context2000.h"
#include "platform/headless.h"
#include "tests/converter/app/conversion_fixture.h"

namespace {

TEST_F(ConversionTest, ConverterRunStartsWithThe2000StartValues) {
  Context2000.UnitTypeCode2000 = 3;
  Context2000.TypeMap2000[4] = 7;
  Context2000.TypeLetter2000[4] = 'B';
  ExpectDialog(CConvertDlg::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
  ExpectDialog(129, [](CHeadlessUser& user) {
    EXPECT_EQ(Context2000.UnitTypeCode2000, 0);
    EXPECT_EQ(Context2000.TypeMap2000[4], -1);
    EXPECT_EQ(Context2000.TypeLetter2000[4], 0);
    user.Click(IDCANCEL);
  });
  ExpectDialog(130, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
  CConvertDlg dialog({NewDataFolder});
  dialog.DoModal();
}

}  // namespace
