// The report unit as the Individual History and Individual Progress tests
// use it: a scout picked as the current one, advancement changed on file,
// and the dialog run to its viewer.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/commdlg.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "program/records/oa_mos_fund.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

template <class Dialog>
class IndividualReportTest : public ReportUnitTest {
 protected:
  void SetUp() override {
    ReportUnitTest::SetUp();
    // Each scout's Order of the Arrow record, and his rank in the index as
    // the advancement dialogs keep it.
    ASSERT_TRUE(ScoutOA.Create());
    for (int slot = 0; slot < kScouts; ++slot) {
      ScoutOA.Reset(true);
      ASSERT_TRUE(ScoutOA.Write(slot));
      ASSERT_TRUE(Advancement.Read(slot));
      ScoutIndex.Rank[slot] = HighestRank;
      CopyText(ScoutIndex.RankDate[slot], RankDatesTable[HighestRank]);
    }
  }

  static constexpr UINT IDC_SCOUT_LIST = 1711, IDC_SELECT_ALL = 1712, IDC_SPECIFIC = 1713, IDC_CHANGED = 1714,
                        IDC_SCOUTS = 1510, IDC_PARTIAL = 1720, IDC_PROGRESS_DATES = 1721, IDC_REQUIREMENTS = 1722,
                        IDC_PARTIAL_REMARKS = 1723, IDC_BY_PATROL = 1701, IDC_BY_RANK = 1702, IDC_PATROLS = 1704,
                        IDC_RANKS = 1705;

  // The scout the dialog selects when it opens.
  static void Pick(int slot) {
    for (int p = 1; p <= ScoutIndex.Listed(); ++p)
      if (ScoutIndex.SlotAt(p) == slot) ScoutIndex.Current = p;
  }
  static void ChangeAdvancement(int slot, const std::function<void()>& change) {
    ASSERT_TRUE(Advancement.Read(slot));
    change();
    ASSERT_TRUE(Advancement.Write(slot, CString(), true));
  }
  // Runs the dialog: choose sets the choices, then OK shows the report; the
  // viewer either closes or prints. Returns the page dump.
  static std::string Report(const std::function<void(CHeadlessUser&)>& choose, bool print = false) {
    std::string dump;
    ExpectDialog(Dialog::IDD, [&](CHeadlessUser& user) {
      choose(user);
      if (print) ExpectPrintingViewer([&] { dump = report_test::Dump(); });
      else ExpectReportViewer([&] { dump = report_test::Dump(); });
      user.Click(IDOK);
      EXPECT_FALSE(user.Ended());
      user.Click(IDCANCEL);
    });
    Dialog dialog(nullptr);
    dialog.DoModal();
    return dump;
  }
  // The user prints the whole report from the viewer, which then closes.
  static void ExpectPrintingViewer(std::function<void()> whileShown) {
    ExpectDialog(CScrollDialog::IDD, [whileShown](CHeadlessUser& user) {
      whileShown();
      ExpectDialog(PRINTDLGORD, [](CHeadlessUser& print) { print.Click(IDOK); });
      user.Click(CScrollDialog::IDC_PRINT);
    });
  }
};
