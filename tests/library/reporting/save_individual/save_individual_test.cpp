// "Save Individual Report(s)": the explanation, the folder as typed and
// trimmed, the browse picture and Save as Single File.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "library/foundation/globals.h"
#include "library/foundation/location_dialog.h"
#include "library/reporting/report_layouts.h"
#include "library/reporting/save_individual_reports.h"
#include "platform/commdlg.h"
#include "platform/headless.h"
#include "platform/msgbox.h"

namespace {

using Dlg = CSaveIndividualReports;

// The folder starts as "unchanged" while the path goes into WorkingDir, which the dialog shows in
// its path box. A test can therefore tell a dialog that stored nothing from one that stored the
// very path it was given.
void StartReport(const char* path = "/home/leader/reports") {
  Report = CURRENT_REPORT{};
  Report.PerMember = true;
  std::snprintf(Report.OutputName, sizeof Report.OutputName, "Scout Record");
  std::snprintf(Report.OutputFolder, sizeof Report.OutputFolder, "unchanged");
  WorkingDir = path;
}

// The script is handed over before DoModal, which returns only once the dialog has ended, so each
// script must finish with a click that closes it.
INT_PTR RunDialog(int type, const std::function<void(CHeadlessUser&)>& script) {
  Dlg dialog(type, nullptr);
  ExpectDialog(Dlg::IDD, script);
  return dialog.DoModal();
}

TEST(SaveIndividualReports, ExplainsTheFileNamesThatAreWritten) {
  StartReport();
  // The name in the explanation is put together from Report.OutputName and the extension of the
  // output type, here "Scout Record" and ".pdf".
  RunDialog(OUTPUT_PDF, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Save Individual Report(s)");
    EXPECT_EQ(user.Text(Dlg::IDC_EXPLANATION),
              "Please specify a location to save the report file(s). A separate report file will be created for "
              "each member using a file name format of 'Scout Record MemberName.pdf'.\n\nIf you would prefer to "
              "create a single file containing all of the member reports, click the 'Save as Single File' button.");
    EXPECT_EQ(user.Text(Dlg::IDC_PATH), "/home/leader/reports");
    EXPECT_EQ(user.ToolTip(Dlg::IDC_BROWSE), "Browse");
    user.Click(IDCANCEL);
  });
  EXPECT_STREQ(Report.OutputFolder, "unchanged");
  EXPECT_TRUE(Report.PerMember);
}

TEST(SaveIndividualReports, TrimsTheFolderOfBlanksAndTrailingSeparators) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {" /home/leader/reports\\  ", "/home/leader/reports"},
      {"/home/leader/reports/", "/home/leader/reports"},
      {"  reports", "reports"},
      {"/home/my reports", "/home/my reports"},
      {"\\ \\", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TrimPath(c.typed), c.stored) << c.typed;

  StartReport();
  EXPECT_EQ(RunDialog(OUTPUT_RTF, [](CHeadlessUser& user) {
              user.Type(Dlg::IDC_PATH, " /tmp/troop\\  ");
              user.Click(IDOK);
            }),
            IDOK);
  EXPECT_STREQ(Report.OutputFolder, "/tmp/troop");
  EXPECT_EQ(WorkingDir, "/tmp/troop");
  EXPECT_TRUE(Report.PerMember);
}

TEST(SaveIndividualReports, AnEmptyPathIsRefusedAndNothingIsWritten) {
  StartReport();
  EXPECT_EQ(RunDialog(OUTPUT_TEXT, [](CHeadlessUser& user) {
              // This text is not empty as typed, only after trimming, so the check has to look at
              // the trimmed path.
              user.Type(Dlg::IDC_PATH, "  \\ ");
              // The answer is queued first because the message comes up inside the click on OK.
              user.AnswerNextBox(IDOK);
              user.Click(IDOK);
              EXPECT_FALSE(user.Ended());
              user.Click(IDCANCEL);
            }),
            IDCANCEL);
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text, "Path required.");
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Info");
  EXPECT_STREQ(Report.OutputFolder, "unchanged");
  EXPECT_EQ(WorkingDir, "/home/leader/reports");
}

TEST(SaveIndividualReports, SingleFileKeepsTheEmptyPathAndClearsPerMember) {
  // The empty path that OK refuses is accepted by this button. The folder changing from
  // "unchanged" to "" shows that the path is still stored.
  StartReport("");
  EXPECT_EQ(RunDialog(OUTPUT_HTML, [](CHeadlessUser& user) { user.Click(Dlg::IDC_SINGLE_FILE); }), IDOK);
  EXPECT_FALSE(Report.PerMember);
  EXPECT_STREQ(Report.OutputFolder, "");
}

TEST(SaveIndividualReports, TheBrowsePictureChoosesAFolder) {
  StartReport();
  RunDialog(OUTPUT_RTF, [](CHeadlessUser& user) {
    // The folder dialog opens during the click on Browse, so its handler has to be in place before
    // that. Returning true stands for a folder having been chosen.
    ExpectFolderDialog([](FolderDialogRequest& request) {
      request.chosen = "/srv/unit";
      return true;
    });
    user.Click(Dlg::IDC_BROWSE);
    EXPECT_EQ(user.Text(Dlg::IDC_PATH), "/srv/unit");
    user.Click(IDOK);
  });
  EXPECT_STREQ(Report.OutputFolder, "/srv/unit");
}

}  // namespace
