// The report unit as the application aid tests use it: each scout's rank in
// the index as the advancement dialogs keep it, a scout picked as the
// current one, and a dialog run to its viewer.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/headless.h"
#include "program/records/parent_data.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

class ApplicationAidTest : public ReportUnitTest {
 protected:
  static constexpr UINT IDC_SCOUT_LIST = 1711;

  void SetUp() override {
    ReportUnitTest::SetUp();
    for (int slot = 0; slot < kScouts; ++slot) KeepRank(slot);
  }

  static void KeepRank(int slot) {
    ASSERT_TRUE(Advancement.Read(slot));
    ScoutIndex.Rank[slot] = HighestRank;
    CopyText(ScoutIndex.RankDate[slot], RankDatesTable[HighestRank]);
  }
  static void Pick(int slot) {
    for (int p = 1; p <= ScoutIndex.Listed(); ++p)
      if (ScoutIndex.SlotAt(p) == slot) ScoutIndex.Current = p;
  }
  static void ChangeAdvancement(int slot, const std::function<void()>& change) {
    ASSERT_TRUE(Advancement.Read(slot));
    change();
    ASSERT_TRUE(Advancement.Write(slot, CString(), true));
    KeepRank(slot);
  }
  static void ChangeScout(int slot, const std::function<void()>& change) {
    ASSERT_TRUE(ScoutData.Read(slot));
    change();
    ASSERT_TRUE(ScoutData.Write(slot));
  }
  // The scout's family: two parents of different names, the home phone and the address of
  // street lines given.
  static void GiveFamily(int slot, int record, const char* line2) {
    ASSERT_TRUE(ParentData.Create());
    ParentData.Reset();
    const char* names[2][2] = {{"John", "Clark"}, {"Mary", "Brown"}};
    for (int k = 0; k < 2; ++k) {
      CopyText(ParentData.Parent[k].Name.First, names[k][0]);
      CopyText(ParentData.Parent[k].Name.Nickname, names[k][0]);
      CopyText(ParentData.Parent[k].Name.Last, names[k][1]);
    }
    ParentData.HomePhone.Type = 7;
    CopyText(ParentData.HomePhone.AreaCode, "555");
    CopyText(ParentData.HomePhone.Number, "123-4567");
    CopyText(ParentData.HomeAddress.Line1, "12 Oak Street");
    CopyText(ParentData.HomeAddress.Line2, line2);
    CopyText(ParentData.HomeAddress.City, "Springfield");
    CopyText(ParentData.HomeAddress.State, "IL");
    CopyText(ParentData.HomeAddress.Zip, "62701");
    ASSERT_TRUE(ParentData.Write(record));
    ChangeScout(slot, [record] { ScoutData.FamilyRecord = record; });
  }

  // Runs the dialog: choose sets the choices, then OK shows the report,
  // whose page dump is returned (empty when no viewer opened).
  template <class Dialog>
  static std::string Report(const std::function<void(CHeadlessUser&)>& choose, bool shows = true) {
    std::string dump;
    ExpectDialog(Dialog::IDD, [&](CHeadlessUser& user) {
      choose(user);
      if (shows) ExpectReportViewer([&] { dump = report_test::Dump(); });
      user.Click(IDOK);
      EXPECT_FALSE(user.Ended());
      user.Click(IDCANCEL);
    });
    Dialog dialog(nullptr);
    dialog.DoModal();
    return dump;
  }
  template <class Dialog>
  static std::vector<CString> Listed(const std::function<void(CHeadlessUser&)>& choose = [](CHeadlessUser&) {}) {
    std::vector<CString> items;
    ExpectDialog(Dialog::IDD, [&](CHeadlessUser& user) {
      choose(user);
      items = user.Items(IDC_SCOUT_LIST);
      user.Click(IDCANCEL);
    });
    Dialog dialog(nullptr);
    dialog.DoModal();
    return items;
  }
  static std::string Golden(const char* name) {
    return std::string("tests/program/reports/advancement/application_aids/goldens/") + name + ".txt";
  }
};
