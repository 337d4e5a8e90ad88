// Create New Empty Data Files: the 32 lines, the order of its checks, what
// it creates where, the location it saves, and the hidden "&Delete" worker.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "library/foundation/data_file.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/success_dlg.h"
#include "program/administration/new_data_files_dlg.h"
#include "program/records/record_text.h"
#include "tests/program/administration/member_deletion/deletion_fixture.h"
#include "tests/program/records/killed_saves.h"
#include "tests/support/test_support.h"

namespace {

using D = CNewDataFilesDlg;

// The list as the layouts give it: name, tab, bytes of one record; sorted
// without regard to case.
const std::vector<CString> kLines = {
    "Activities\t482044",       "Activity Desc\t3040",     "Activity Totals\t100992", "Adult Data\t12900",
    "Adult Fundraiser\t36256",  "Adult Index\t42512",      "Adult Mic-O-Say\t1640",   "Adult O/A\t1500",
    "Advancement\t43816",       "Attendance\t3000",        "Database Access\t12052",  "Duty To God\t3400",
    "Eagle Honor Roll\t152008", "MBC Data\t2164",          "MBC Index\t32012",        "Parent Index\t1000",
    "Parent Info\t3872",        "POC Data\t2620",          "POC Index\t52512",        "Preferences\t21860",
    "Recharter Info\t13168",    "Scout Data\t6104",        "Scout Fundraiser\t36256", "Scout Index\t35012",
    "Scout Mic-O-Say\t1640",    "Scout O/A\t1500",         "Sea Scout\t5180",         "Tour Permit\t20336",
    "Unit Info\t104044",        "User List\t186084",       "Varsity\t4936",           "Venture\t10224"};

class NewDataFiles : public DeletionTest {
protected:
  static INT_PTR Run(DialogScript script) {
    D dialog;
    ExpectDialog(D::IDD, std::move(script));
    return dialog.DoModal();
  }
  static bool Exists(const CString& folder, const char* file) { return std::filesystem::exists(JoinPath(folder, file).GetString()); }
};

TEST_F(NewDataFiles, ListsTheThirtyTwoFilesWithTheirRecordSizes) {
  Run([](CHeadlessUser& user) {
    std::vector<CString> items = user.Items(D::IDC_FILES);
    EXPECT_EQ(items, kLines);
    EXPECT_FALSE(user.IsVisible(D::IDC_PATH));
    EXPECT_FALSE(user.IsVisible(D::IDC_DELETE));
    EXPECT_FALSE(user.IsEnabled(D::IDC_ACTIVE_FOLDER));  // a folder is known
    user.Click(IDCANCEL);
  });
}

TEST_F(NewDataFiles, WithoutADestinationOnlyTheLocationIsSaved) {
  const auto before = killed_saves::Read(active);
  EXPECT_EQ(Run([](CHeadlessUser& user) {
              user.AnswerNextBox(IDYES);
              user.Click(IDOK);
            }),
            IDOK);
  EXPECT_EQ(MessageBoxPairs()[0].second, "New Data Location");
  EXPECT_TRUE(killed_saves::Read(active) == before);
  const std::string config = ReadBytes(JoinPath(FileDir[0], ConfigFileName));
  EXPECT_NE(config.find(active.GetString()), std::string::npos);
  EXPECT_NE(config.find(archive.GetString()), std::string::npos);
}

// An archive lacks the unit record: its line writes nothing there but still
// empties the record in memory. The preferences always go to the program folder.
TEST_F(NewDataFiles, AnArchiveGetsOnlyItsOwnFilesAndThePreferencesGoToTheProgramFolder) {
  const CString fresh = JoinPath(active, "New Archive");
  CopyText(FileDir[2], "");
  Run([&](CHeadlessUser& user) {
    ExpectDialog(CSuccess::IDD, [](CHeadlessUser& box) {
      EXPECT_EQ(box.Text(CSuccess::kTextId), "File(s) successfully created");
      box.Click(IDOK);
    });
    user.Click(D::IDC_ARCHIVE);
    user.Type(D::IDC_ARCHIVE_FOLDER, fresh + "/ ");
    user.Click(D::IDC_SELECT_FILES);
    user.AnswerNextBox(IDYES);  // erase?
    user.Click(IDOK);
  });
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fresh.GetString()), {}), 16);
  EXPECT_TRUE(Exists(fresh, "ScoutIndex.qv4a"));
  EXPECT_FALSE(Exists(fresh, "UnitInfo.qv4a"));
  EXPECT_TRUE(Exists(program, "Preferences.zel"));
  EXPECT_STREQ(UnitInfo.City, "");
  EXPECT_EQ(CString(FileDir[2]), fresh);
  EXPECT_EQ(FileSet, 1);
}

TEST_F(NewDataFiles, ChecksComeInOrderAndKeepTheDialogOpen) {
  Run([](CHeadlessUser& user) {
    user.Click(D::IDC_ACTIVE);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);  // no file chosen
    user.Click(D::IDC_SELECT_FILES);
    user.AnswerNextBox(IDNO);
    user.Click(IDOK);  // No to the erase question
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].second, "Create Data Files");
}

TEST_F(NewDataFiles, DeleteAsksGroupByGroupUnlessAllAreWanted) {
  const CString custom = CustomFolder();
  ASSERT_TRUE(MakeDirectory(custom));
  for (const char* file : {"a.mbr", "b.erg"}) ASSERT_TRUE(WriteBytes(JoinPath(custom, file), "x"));
  QueueMessageBoxAnswer(IDNO);  // not all at once
  for (int group = 0; group < 10; ++group) QueueMessageBoxAnswer(group == 7 ? IDYES : IDNO);
  DeleteUserFiles();
  EXPECT_FALSE(Exists(custom, "a.mbr"));
  EXPECT_TRUE(Exists(custom, "b.erg"));
  EXPECT_EQ(MessageBoxPairs()[8], (std::pair<std::string, std::string>{"Delete saved Member Groups?", "Member Group"}));
}


// A location the configuration file keeps (259 characters) but whose
// archives' files would not fit as many is refused before anything is
// saved, and the dialog stays open.
TEST_F(NewDataFiles, ALocationTooLongToKeepIsRefused) {
  const std::string config = ReadBytes(JoinPath(FileDir[0], ConfigFileName));
  const CString kept = FileDir[1];
  FileDir[1][0] = '\0';
  ASSERT_LT(active.GetLength(), 200);
  const CString longer = JoinPath(active, std::string(static_cast<size_t>(250 - active.GetLength() - 1), 'n').c_str());
  ASSERT_EQ(longer.GetLength(), 250);
  Run([&longer](CHeadlessUser& user) {
    user.Type(D::IDC_ACTIVE_FOLDER, longer);
    user.AnswerNextBox(IDYES);  // only the location
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  CopyText(FileDir[1], kept);
  ASSERT_EQ(MessageBoxPairs().size(), 2u);
  EXPECT_EQ(MessageBoxPairs()[1].second, "New Data Location");
  EXPECT_NE(MessageBoxPairs()[1].first.find("a data folder's path can have at most 227"), std::string::npos)
      << MessageBoxPairs()[1].first;
  EXPECT_EQ(ReadBytes(JoinPath(FileDir[0], ConfigFileName)), config);
}

}  // namespace
