// The Parents and Alternate relative pages as real windows, for a family
// whose first parent is linked to an adult, with a screenshot of each for a
// person to look at (build/screenshots/).
#include <gtest/gtest.h>

#include <QWidget>

#include "platform/qt/qt_internal.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/scouts/scout_sheet/scout_sheet_fixture.h"

namespace {

class RelativeScreens : public ScoutSheetTest {
 protected:
  void SetUp() override {
    ScoutSheetTest::SetUp();
    UseQtWindows();
  }
};

TEST_F(RelativeScreens, ParentsAndAlternateRelative) {
  RecordImage family = FamilyOf(0, {0});
  Name(family, 4, "Ann", "Baker", "Ann");
  family.Text(4 + 164, "ann@example.org").Int(4 + 404, 1).Int(4 + 412, 0);
  Name(family, 684, "Tom", "Baker", "Tom");
  Name(family, 1744, "Rose", "Grant", "Rose");
  family.Text(2548, "9 Oak St").Text(2548 + 60, "Springfield").Text(2548 + 80, "IL").Text(2452, "Ed");
  PutFamilyRecord(family, 0);
  PutAdult(Adult().Text(4 + kFirst, "Ann").Text(4 + kLast, "Baker").Int(904, 1), 0, "Baker", "Ann");
  PutScout(Scout("Sam", "Baker", 0).Int(kScoutRelation, 2).Int(kScoutRelation + 4, 1).Int(kScoutRelation + 8, 10), 0);
  ScoutIndex.Current = ScoutIndex.GetIndex(0);
  CScoutMain sheet(CScoutMain::MODE_EDIT, -1, false, false, false, false, -1, nullptr, CScoutMain::PAGE_PARENTS);
  WhenWindowShows([](HWND h) { return h->text.Find("Scout - ") == 0; }, [&](HWND h) {
    WaitFor(200);
    Screenshot(h, "scout_parents");
    sheet.SetActivePage(CScoutMain::PAGE_ALT_RELATIVE);
    WaitFor(200);
    Screenshot(h, "scout_alt_relative");
    QWidget* cancel = BarButton(h, IDCANCEL);
    ASSERT_NE(cancel, nullptr);
    ClickOn(cancel);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

}  // namespace
