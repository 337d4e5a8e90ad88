// One report from the Reports menu to the printer: Leader Phone List on a
// small unit, viewed and printed whole.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "library/reporting/report_layouts.h"
#include "platform/commdlg.h"
#include "program/records/adult_data.h"
#include "program/records/member_indexes.h"
#include "program/reports/general/rep_adult_phone_list_dlg.h"
#include "tests/program/frame/frame_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tools/page_dump/page_dump.h"

namespace {

// Two leaders are written to a new data set, then the report's command is chosen in the running
// program. Nested scripts answer the report dialog, the viewer and the print dialog, each
// registered before the click that opens its window. The scripts only click and capture; most
// checks follow once the command has returned, against the dumped page file and the recorded print
// job.
constexpr UINT kLeaderPhoneList = 32817;

// A leader through the record classes, as the adult sheet saves one.
void AddLeader(int slot, const char* first, const char* last, const char* phone, const char* position) {
  // AdultData is one shared record, so the previous leader's fields are cleared first.
  AdultData.Reset();
  std::strcpy(AdultData.Name.First, first);
  std::strcpy(AdultData.Name.Last, last);
  std::strcpy(AdultData.HomeAddress.Line1, "12 Oak Lane");
  std::strcpy(AdultData.HomeAddress.City, "Oldtown");
  std::strcpy(AdultData.HomeAddress.State, "VA");
  std::strcpy(AdultData.HomeAddress.Zip, "22901");
  AdultData.Phone[0].Type = 1;
  std::strcpy(AdultData.Phone[0].AreaCode, "434");
  std::strcpy(AdultData.Phone[0].Number, phone);
  AdultData.PositionCode[0] = 1;
  std::strcpy(AdultData.PositionTitle[0], position);
  ASSERT_TRUE(AdultData.Write(slot));
  ASSERT_GT(AdultIndex.Add(last, first, "", "", false, slot), 0);
  // The flag sits in the index under the record's slot, so it is set before the caller writes the
  // index.
  AdultIndex.LeaderReports[slot] = 1;
}

class LeaderPhoneList : public ProgramTest {};

TEST_F(LeaderPhoneList, ChosenFromTheReportsMenuItIsViewedAndPrintedWhole) {
  StartWithEmptyDataSet([] {
    ASSERT_TRUE(AdultData.Create());
    AddLeader(0, "Pat", "Adams", "555-2000", "Scoutmaster");
    AddLeader(1, "Kim", "Baker", "555-3000", "Committee Chair");
    ASSERT_TRUE(AdultIndex.Write());
  });
  Run([&](CHeadlessUser& user) {
    std::string dump;
    ExpectDialog(CRepAdultPhoneList::IDD, [&](CHeadlessUser& dialog) {
      ExpectDialog(CScrollDialog::IDD, [&](CHeadlessUser& viewer) {
        // Kept in the outer string because the checks run after the viewer has closed.
        dump = DumpPageFile(Report.FilePath);
        ExpectDialog(PRINTDLGORD, [](CHeadlessUser& print) { print.Click(IDOK); });
        viewer.Click(CScrollDialog::IDC_PRINT);
        EXPECT_TRUE(viewer.Ended());  // the whole report was printed
      });
      dialog.Click(IDOK);
      // The report dialog is still open once the viewer closes.
      dialog.Click(IDCANCEL);
    });
    user.ChooseMenu(kLeaderPhoneList);
    // Zero proves that all three windows opened; a script left waiting would have skipped its
    // clicks and checks.
    EXPECT_EQ(PendingDialogScripts(), 0);
    EXPECT_NE(dump.find("Adult Phone List"), std::string::npos);
    EXPECT_NE(dump.find("Adams,"), std::string::npos);
    EXPECT_NE(dump.find("Committee Chair"), std::string::npos);
    // Stops here on a wrong count, since the next line takes the first job.
    ASSERT_EQ(RecordedPrintJobs().size(), 1u);
    const PrintJob& job = RecordedPrintJobs()[0];
    EXPECT_TRUE(job.finished);
    ASSERT_EQ(job.pages.size(), 1u);
    std::string printed;
    for (const CString& call : job.pages[0]) printed += std::string(call) + "\n";
    EXPECT_NE(printed.find("\"Scoutmaster\""), std::string::npos);
    EXPECT_NE(printed.find("555-3000"), std::string::npos);
    // Queued before closing, which asks about a backup.
    user.AnswerNextBox(IDNO);
    user.Close();
  });
}

}  // namespace
