// What the dialog hands on: "View Export Format" as a report (and built
// again, not exported, after its settings change), "Export" with the
// activity filter and its date checks, and the Orvella preset, whose file
// is compared with a golden written from the Orvella import's columns.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "library/foundation/get_text.h"
#include "platform/commdlg.h"
#include "platform/files.h"
#include "tests/program/exchange/export_dialog/export_dialog_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

constexpr UINT kSuccessBox = 16172;
const std::string kGoldens = "tests/program/exchange/export_dialog/goldens/";

class ExportRun : public ExportDialogTest {
 protected:
  // The Save As dialog answered with the path; the name it proposed.
  std::shared_ptr<CString> AnswerFileDialog(const CString& path) {
    auto proposed = std::make_shared<CString>();
    ExpectFileDialog([proposed, path](FileDialogRequest& request) {
      *proposed = request.fileName;
      request.chosen = {path};
      return true;
    });
    return proposed;
  }
};

TEST_F(ExportRun, ViewExportFormatPrintsTheFieldsWithTheirShownTypes) {
  std::string dump, rebuilt;
  Run([&](CHeadlessUser& user) {
    user.AnswerNextBox(IDOK);
    user.Click(Dlg::IDC_VIEW);  // nothing chosen yet
    user.Choose(Dlg::IDC_AREA, "MBC Data");
    user.Click(Dlg::IDC_LONG_DATES);
    AddFields(user, {"Last Name", "Original Certification", "Empty Field", "*Badges Taught"});
    ExpectViewerSettingsChange(
        "1.5", [&] { dump = report_test::Dump(); },
        [&] { ExpectReportViewer([&] { rebuilt = report_test::Dump(); }); });
    user.Click(Dlg::IDC_VIEW);
    user.Wait(10);  // the posted rebuild runs
  });
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No fields selected for export."});
  report_test::ExpectGoldenAt(kGoldens + "view_export_format.txt", dump);
  EXPECT_NE(rebuilt.find("File Export Format"), std::string::npos);
}

TEST_F(ExportRun, ExportWritesTheChosenActivitiesAndStaysOpen) {
  const CString folder = MakeTempFolder("export-dialog-out");
  const CString path = JoinPath(folder, "Camping.txt");
  Preferences.ExportFieldNames = 1;
  Run([&](CHeadlessUser& user) {
    user.Choose(Dlg::IDC_ACTIVITY_TYPE, "Camping");
    AddFields(user, {"Activity Date", "Location"});
    EXPECT_EQ(user.Selection(Dlg::IDC_ACTIVITY_TYPE), "Camping");  // kept while the fields change
    user.Type(Dlg::IDC_START_DATE, "13/45/24");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);  // an invalid date asks for no file
    user.Type(Dlg::IDC_START_DATE, "1/1/24");
    user.Type(Dlg::IDC_END_DATE, "3/15/24");
    const auto proposed = AnswerFileDialog(path);
    ExpectDialog(kSuccessBox, [](CHeadlessUser& box) { box.Click(IDOK); });
    user.Click(IDOK);
    EXPECT_EQ(*proposed, "Activity.txt");
  });
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Invalid date."});
  // The range holds both its ends; the type matches whatever its case.
  EXPECT_EQ(ReadBytes(path), "Activity Date,Location\r\n01/05/24,Lake Anna  VA\r\n03/15/24,\r\n");
}

TEST_F(ExportRun, ExportToOrvellaWritesTheColumnsTheOrvellaImportReads) {
  const CString path = JoinPath(MakeTempFolder("export-dialog-orvella"), "MBC.txt");
  Run([&](CHeadlessUser& user) {
    user.Choose(Dlg::IDC_AREA, "MBC Data");
    user.Click(Dlg::IDC_OPTION_SECOND);  // "MB Name"
    user.Click(Dlg::IDC_INCLUDE_NAMES);
    AddFields(user, {"BSA ID"});
    const auto proposed = AnswerFileDialog(path);
    ExpectDialog(kSuccessBox, [](CHeadlessUser& box) { box.Click(IDOK); });
    user.Click(Dlg::IDC_ORVELLA);
    EXPECT_EQ(*proposed, "MBC.txt");
    // Badges by number and no names line: what the import needs, shown.
    EXPECT_EQ(user.Checked(Dlg::IDC_OPTION_FIRST), BST_CHECKED);
    EXPECT_EQ(user.Checked(Dlg::IDC_INCLUDE_NAMES), BST_UNCHECKED);
    EXPECT_EQ(Numbers(user, Dlg::IDC_EXPORT_FIELDS),
              (std::vector<int>{1, 2, 5, 7, 8, 9, 11, 12, 13, 14, 18, 26, 26, 26, 26, 26, 26, 26, 25, 299}));
    EXPECT_TRUE(Selected(user, Dlg::IDC_EXPORT_FIELDS).empty());
    EXPECT_EQ(user.Text(Dlg::IDC_NOTE), "*Repeat for each merit badge in the counselor record");
  });
  EXPECT_TRUE(MessageBoxLines().empty());
  EXPECT_EQ(ReadBytes(path), ReadBytes((std::string(QV_SOURCE_DIR) + "/" + kGoldens + "orvella.txt").c_str()));
  EXPECT_EQ(Preferences.ExportFieldNames, 0);
}


// Formats saved by earlier versions under names in Windows-1252 bytes: each
// loads, saves into its own file after the overwrite question, exports, and
// is deleted.
TEST_F(ExportRun, FormatsNamedInWindows1252BytesLoadSaveExportAndAreDeleted) {
  const CString paques = JoinPath(CustomFolder(), "P\xE2ques.xpt");
  const CString creche = JoinPath(CustomFolder(), "Cr\xE8" "che.xpt");
  ASSERT_TRUE(WriteBytes(paques, FormatFile({0, 0, EXPORT_ACTIVITIES, 0, 0, 0}, "Activity Date\t\n")));
  ASSERT_TRUE(WriteBytes(creche, FormatFile({0, 0, EXPORT_ACTIVITIES, 0, 0, 0}, "Location\t\n")));
  const CString out = JoinPath(MakeTempFolder("export-1252-out"), "Easter.txt");
  Run([&](CHeadlessUser& user) {
    EXPECT_EQ(Items(user, Dlg::IDC_FORMATS).size(), 3u);
    user.Choose(Dlg::IDC_FORMATS, "Cr\xE8" "che");
    EXPECT_EQ(Names(user, Dlg::IDC_EXPORT_FIELDS), std::vector<std::string>{"Location"});
    user.AnswerNextBox(IDYES);
    user.Click(Dlg::IDC_DELETE);
    user.Choose(Dlg::IDC_FORMATS, "P\xE2ques");
    EXPECT_EQ(Names(user, Dlg::IDC_EXPORT_FIELDS), std::vector<std::string>{"Activity Date"});
    AddFields(user, {"Location"});
    ExpectDialog(CGetText::IDD, [](CHeadlessUser& prompt) {
      EXPECT_EQ(prompt.Text(CGetText::IDC_TEXT), "P\xE2ques");
      prompt.Click(IDOK);
    });
    user.AnswerNextBox(IDYES);
    user.Click(Dlg::IDC_SAVE);
    EXPECT_EQ(user.Selection(Dlg::IDC_FORMATS), "P\xE2ques");
    AnswerFileDialog(out);
    ExpectDialog(kSuccessBox, [](CHeadlessUser& box) { box.Click(IDOK); });
    user.Click(IDOK);
  });
  EXPECT_FALSE(FileExists(creche));
  EXPECT_FALSE(FileExists(JoinPath(CustomFolder(), "P\xC3\xA2ques.xpt")));
  EXPECT_EQ(ReadBytes(paques), FormatFile({0, 0, EXPORT_ACTIVITIES, 0, 0, 0}, "Activity Date\t\nLocation\t\n"));
  EXPECT_NE(ReadBytes(out).find("Lake Anna  VA"), std::string::npos) << ReadBytes(out);
}

}  // namespace
