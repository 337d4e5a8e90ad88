// Reading the finance program's files into the unit: a round trip through
// the writer, files built by hand (skipped records, a partial last record,
// a negative leader flag, empty relatives), and the dialog's ways out: a
// missing file, something else than a file by its name or a refused
// question change nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/msgbox.h"
#include "program/exchange/import_tallybook_dlg.h"
#include "tests/program/exchange/tallybook_files/tallybook_fixture.h"
#include "tests/support/next_start.h"

namespace {

constexpr UINT kImportSuccessBox = 16172;
const std::string kEraseText =
    "Importing from Tallybook will erase any existing scouts or adult leaders in your unit database.\n\n"
    "Do you wish to continue?";
const std::string kEraseQuestion = "Warning: " + kEraseText;

class TallybookImport : public TallybookTest {
 protected:
  void TearDown() override {
    // What the import left opens at the next start; the files the fixture
    // leaves out are given empty.
    if (!IsSkipped() && !HasFatalFailure()) {
      CompleteActiveSet();
      EXPECT_EQ(NextStartDamage(), CString());
    }
    TallybookTest::TearDown();
  }

  // The member files as stored, to show that nothing changed.
  std::string Stored() const {
    std::string all;
    for (const char* name : {"ScoutIndex", "ScoutData", "ParentIndex", "ParentData", "AdultIndex", "AdultData"}) {
      const std::string bytes = ReadBytes(JoinPath(active, CString(name) + FileExt[1]));
      EXPECT_FALSE(bytes.empty()) << name;
      all += bytes;
    }
    return all;
  }

  // The dialog with the folder typed and Import clicked; answers for the
  // boxes it shows; the success box when success is set; whether Import
  // closes it (by default with the success box).
  void RunDialog(const CString& where, std::vector<int> answers, bool success, std::optional<bool> closes = {}) {
    ExpectDialog(CImportTallybookDlg::IDD, [&](CHeadlessUser& user) {
      user.Type(CImportTallybookDlg::IDC_LOCATION, " " + where + " ");
      for (int answer : answers) user.AnswerNextBox(answer);
      if (success) ExpectDialog(kImportSuccessBox, [](CHeadlessUser& box) { box.Click(IDOK); });
      user.Click(IDOK);
      EXPECT_EQ(user.Ended(), closes.value_or(success));
      if (!user.Ended()) user.Click(IDCANCEL);
    });
    CImportTallybookDlg dialog(nullptr);
    dialog.DoModal();
  }

  void PutFile(const char* name, const std::string& bytes) { ASSERT_TRUE(WriteBytes(JoinPath(folder, name), bytes)); }
};

TEST_F(TallybookImport, WhatIsWrittenReadsBackIntoAnEmptyUnit) {
  ParentData.Reset();
  CopyText(ParentData.HomeAddress.Line1, "12 Elm St");
  CopyText(ParentData.HomeAddress.City, "Oldtown");
  CopyText(ParentData.HomeAddress.State, "VA");
  CopyText(ParentData.HomeAddress.Zip, "22901");
  Phone(ParentData.HomePhone, 7, "540", "555-1000");
  CopyText(ParentData.Parent[0].Name.Last, "Baker");
  CopyText(ParentData.Parent[0].Name.First, "Tom");
  CopyText(ParentData.Parent[1].Name.First, "Ann");
  ASSERT_TRUE(ParentData.Write(0));
  AddScout(0, "Adams", "Benny", 0);
  Phone(ScoutData.Phone[1], 3, "", "555-2000");
  CopyText(ScoutData.Email1, "ben@example.org");
  CopyText(ScoutData.JoinedDate, "20210901");
  ASSERT_TRUE(ScoutData.Write(0));
  AddScout(3, "Nonick", "");  // no nickname: his first name goes in its place
  AdultData.Reset();
  CopyText(AdultData.Name.Last, "Dunn");
  CopyText(AdultData.Name.Nickname, "Dee");
  Phone(AdultData.Phone[0], 7, "505", "555-1100");
  Phone(AdultData.Phone[1], 1, "202", "555-1200", "12");
  CopyText(AdultData.SpouseName, "Chris");
  AddAdult(5, "Dunn", "Dee", 1);
  ASSERT_TRUE(AdultData.Write(5));
  ASSERT_TRUE(WriteTallybookScouts(folder) && WriteTallybookLeaders(folder));

  EmptyUnit();
  std::vector<TALLYBOOK_SCOUT> scouts;
  std::vector<TALLYBOOK_LEADER> leaders;
  ASSERT_TRUE(ReadTallybookFiles(folder, scouts, leaders));
  EXPECT_EQ(scouts.size(), 200u);
  ASSERT_TRUE(SaveTallybookMembers(scouts, leaders));

  EXPECT_EQ(CountTallybookRecords(scouts, leaders).leftOut, 0);
  EXPECT_EQ(CountTallybookRecords(scouts, leaders).members, 3);
  ASSERT_TRUE(ScoutIndex.Read());
  ASSERT_EQ(ScoutIndex.Count, 2);
  const int slot = ScoutIndex.Order[1];
  EXPECT_EQ(FieldText(ScoutIndex.LastName[ScoutIndex.Order[2]]), "Nonick");
  EXPECT_EQ(FieldText(ScoutIndex.FirstName[ScoutIndex.Order[2]]), "Formal");
  EXPECT_EQ(FieldText(ScoutIndex.LastName[slot]), "Adams");
  EXPECT_EQ(FieldText(ScoutIndex.FirstName[slot]), "Benny");
  ASSERT_TRUE(ScoutData.Read(slot));
  EXPECT_EQ(FieldText(ScoutData.Name.First), "Benny");
  EXPECT_EQ(FieldText(ScoutData.Name.Nickname), "Benny");
  EXPECT_EQ(FieldText(ScoutData.Email1), "ben@example.org");
  EXPECT_EQ(FieldText(ScoutData.JoinedDate), "20210901");
  // The cell phone had no area code: it takes the default one.
  EXPECT_EQ(ScoutData.Phone[0].Type, 3);
  EXPECT_EQ(FieldText(ScoutData.Phone[0].AreaCode), "434");
  EXPECT_EQ(FieldText(ScoutData.Phone[0].Number), "555-2000");
  ASSERT_GE(ScoutData.FamilyRecord, 0);
  ASSERT_TRUE(ParentData.Read(ScoutData.FamilyRecord));
  EXPECT_EQ(ParentData.Scouts[0], slot);
  EXPECT_EQ(FieldText(ParentData.HomeAddress.Line1), "12 Elm St");
  EXPECT_EQ(FieldText(ParentData.HomeAddress.City), "Oldtown");
  EXPECT_EQ(FieldText(ParentData.HomeAddress.Zip), "22901");
  EXPECT_EQ(FieldText(ParentData.HomeAddress.Country), "US");
  EXPECT_EQ(ParentData.HomePhone.Type, 7);
  EXPECT_EQ(FieldText(ParentData.HomePhone.AreaCode), "540");
  EXPECT_EQ(FieldText(ParentData.HomePhone.Number), "555-1000");
  EXPECT_EQ(FieldText(ParentData.Parent[0].Name.Last), "Baker");
  EXPECT_EQ(FieldText(ParentData.Parent[1].Name.Last), "Adams");
  EXPECT_EQ(FieldText(ParentData.Parent[1].Name.First), "Ann");
  ASSERT_TRUE(ParentIndex.Read());
  EXPECT_EQ(ParentIndex.InUse[ScoutData.FamilyRecord], 1);
  ASSERT_TRUE(UnitInfo.Read());
  EXPECT_EQ(UnitInfo.Patrol[slot], UNIT_NO_PATROL);

  ASSERT_TRUE(AdultIndex.Read());
  ASSERT_EQ(AdultIndex.Count, 1);
  const int adult = AdultIndex.Order[1];
  EXPECT_EQ(AdultIndex.LeaderReports[adult], 1);
  ASSERT_TRUE(AdultData.Read(adult));
  EXPECT_EQ(AdultData.LeaderReports, 1);
  EXPECT_EQ(FieldText(AdultData.Name.First), "Dee");
  EXPECT_EQ(FieldText(AdultData.SpouseName), "Chris");
  EXPECT_EQ(FieldText(AdultData.Phone[0].AreaCode), "505");
  EXPECT_EQ(FieldText(AdultData.Phone[0].Number), "555-1100");
  EXPECT_EQ(AdultData.Phone[1].Type, 1);
  EXPECT_EQ(FieldText(AdultData.Phone[1].Number), "555-1200");
  EXPECT_EQ(FieldText(AdultData.Phone[1].Extension), "12");
  EXPECT_EQ(FieldText(AdultData.HomeAddress.Country), "US");
}

TEST_F(TallybookImport, FilesBuiltByHandAreReadRecordByRecord) {
  // Two whole records and a partial third; the second has no first name.
  PutFile("sperw.dat", TallybookRecord({{0, "Adams"}, {16, "Benny"}, {84, "555-1000"}, {275, "22901"}}) +
                           TallybookRecord({{0, "Baker"}}) + std::string(100, 'x'));
  PutFile("LPERW.DAT", TallybookRecord({{0, "Dunn"}, {16, "Dee"}, {212, std::string("\xFF\xFF", 2)}}));
  std::vector<TALLYBOOK_SCOUT> scouts;
  std::vector<TALLYBOOK_LEADER> leaders;
  ASSERT_TRUE(ReadTallybookFiles(folder, scouts, leaders));
  EXPECT_EQ(scouts.size(), 2u);
  EXPECT_EQ(CountTallybookRecords(scouts, leaders).leftOut, 1);
  ASSERT_TRUE(SaveTallybookMembers(scouts, leaders));
  ASSERT_EQ(ScoutIndex.Count, 1);
  const int slot = ScoutIndex.Order[1];
  ASSERT_TRUE(ScoutData.Read(slot) && ParentData.Read(ScoutData.FamilyRecord));
  // Both relatives carry the scout's last name.
  EXPECT_EQ(FieldText(ParentData.Parent[0].Name.Last), "Adams");
  EXPECT_EQ(FieldText(ParentData.Parent[1].Name.Last), "Adams");
  EXPECT_EQ(FieldText(ParentData.HomePhone.AreaCode), "434");
  EXPECT_EQ(FieldText(ParentData.HomeAddress.Zip), "22901");
  ASSERT_EQ(AdultIndex.Count, 1);
  EXPECT_EQ(AdultIndex.LeaderReports[AdultIndex.Order[1]], -1);
}

TEST_F(TallybookImport, AMissingOrUnreadableFileChangesNothing) {
  AddScout(0, "Adams", "Benny");
  AddAdult(0, "Dunn", "Dee", 1);
  const std::string before = Stored();
  const CString leaders = JoinPath(folder, "LPERW.DAT");
  struct CASE {
    const char* name;
    std::string scouts;  // SPERW.DAT; none when empty
    bool leaderFile;
    std::pair<std::string, std::string> box;
  } cases[] = {
      {"leaders missing", TallybookRecord({{0, "Cole"}, {16, "Cid"}}), false,
       {std::string(leaders), "Unable to locate file"}},
      {"scouts missing", "", true, {std::string(JoinPath(folder, "SPERW.DAT")), "Unable to locate file"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove(JoinPath(folder, "SPERW.DAT"));
    std::remove(leaders);
    if (!c.scouts.empty()) PutFile("SPERW.DAT", c.scouts);
    if (c.leaderFile) PutFile("LPERW.DAT", TallybookRecord({{0, "Eve"}, {16, "Eli"}}));
    ClearMessageBoxes();
    RunDialog(folder, {IDOK}, false);
    // Read before the question: nothing is asked for files that cannot be read.
    EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{c.box}));
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(ScoutIndex.Count, 1);
    EXPECT_EQ(FieldText(ScoutIndex.LastName[0]), "Adams");
  }
}

// Something else than a file by a record file's name (its case aside) is
// named with its kind, at once, before anything is asked or changed; only a
// file truly not there is "Unable to locate file".
TEST_F(TallybookImport, AnythingButAFileByARecordFilesNameIsNamedWithItsKind) {
  AddScout(0, "Adams", "Benny");
  const std::string before = Stored();
  const struct {
    const char* name;
    const char* what;
  } files[] = {{"sperw.dat", "a Tallybook scout file"}, {"LPERW.DAT", "a Tallybook leader file"}};
  for (const auto& file : files)
    for (const NOT_A_FILE& k : NotAFileKinds(JoinPath(folder, "nowhere.dat").str())) {
      SCOPED_TRACE(std::string(file.name) + " as " + k.kind);
      for (const char* name : {"sperw.dat", "SPERW.DAT", "LPERW.DAT"}) std::remove(JoinPath(folder, name));
      PutFile("SPERW.DAT", TallybookRecord({{0, "Cole"}, {16, "Cid"}}));
      PutFile("LPERW.DAT", Padding(200));
      const CString path = JoinPath(folder, file.name);
      if (std::string(file.name) == "sperw.dat") std::remove(JoinPath(folder, "SPERW.DAT"));
      std::remove(path);
      ASSERT_TRUE(k.make(path));
      ClearMessageBoxes();
      RunDialog(folder, {IDOK}, false);
      EXPECT_EQ(MessageBoxPairs(),
                (std::vector<std::pair<std::string, std::string>>{{k.refusal(path, file.what), "Unable to Read File"}}));
      EXPECT_EQ(Stored(), before);
      std::remove(path);
    }
}

TEST_F(TallybookImport, NoAnswerToTheQuestionKeepsTheMembers) {
  AddScout(0, "Adams", "Benny");
  PutFile("SPERW.DAT", TallybookRecord({{0, "Cole"}, {16, "Cid"}}));
  PutFile("LPERW.DAT", "");
  const std::string before = Stored();
  RunDialog(folder, {IDNO}, false);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{kEraseQuestion});
  EXPECT_EQ(Stored(), before);
}

TEST_F(TallybookImport, AnEmptyUnitIsNotAskedAndTheImportSaysSo) {
  PutFile("SPERW.DAT", TallybookRecord({{0, "Cole"}, {16, "Cid"}}));
  PutFile("LPERW.DAT", "");
  RunDialog(folder, {}, true);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
  ASSERT_TRUE(ScoutIndex.Read());
  EXPECT_EQ(ScoutIndex.Count, 1);
}

// Members without nicknames go out under their first names and come back
// whole into the unit that wrote them.
TEST_F(TallybookImport, ARoundTripOfMembersWithoutNicknamesKeepsEveryMember) {
  AddScout(0, "Adams", "");
  AddScout(1, "Baker", "");
  AdultData.Reset();
  CopyText(AdultData.Name.Last, "Dunn");
  CopyText(AdultData.Name.First, "Dora");
  AddAdult(0, "Dunn", "", 1);
  ASSERT_TRUE(WriteTallybookScouts(folder) && WriteTallybookLeaders(folder));
  RunDialog(folder, {IDYES}, true);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{kEraseQuestion});
  ASSERT_TRUE(ScoutIndex.Read() && AdultIndex.Read());
  ASSERT_EQ(ScoutIndex.Count, 2);
  ASSERT_EQ(AdultIndex.Count, 1);
  for (int p = 1; p <= 2; ++p) {
    ASSERT_TRUE(ScoutData.Read(ScoutIndex.Order[p]));
    EXPECT_EQ(FieldText(ScoutData.Name.First), "Formal");
  }
  ASSERT_TRUE(AdultData.Read(AdultIndex.Order[1]));
  EXPECT_EQ(FieldText(AdultData.Name.Last), "Dunn");
  EXPECT_EQ(FieldText(AdultData.Name.First), "Dora");
}

// A record that would be skipped is counted in the question, before anything
// goes; No keeps every byte, Yes imports the rest and does not call it a success.
TEST_F(TallybookImport, SkippedRecordsAreCountedBeforeTheMembersGo) {
  AddScout(0, "Adams", "Benny");
  PutFile("SPERW.DAT", TallybookRecord({{0, "Cole"}, {16, "Cid"}}) + TallybookRecord({{0, "Nofirst"}, {28, "1 Elm"}}) +
                           Padding(198));
  PutFile("LPERW.DAT", TallybookRecord({{16, "Nolast"}}) + Padding(199));
  const std::string question =
      "Warning: 2 records of the Tallybook files could not be imported (no last or first name, or no room left in "
      "the unit).\n\n" + kEraseText;
  const std::string before = Stored();
  RunDialog(folder, {IDNO}, false);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{question});
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_NE(RecordedMessageBoxes()[0].type & MB_DEFBUTTON2, 0u);
  EXPECT_EQ(Stored(), before);

  ClearMessageBoxes();
  RunDialog(folder, {IDYES, IDOK}, false, true);
  EXPECT_EQ(MessageBoxLines(),
            (std::vector<std::string>{question, "Info: Files imported.\n\n2 records of the Tallybook files could not "
                                                "be imported (no last or first name, or no room left in the unit)."}));
  ASSERT_TRUE(ScoutIndex.Read() && AdultIndex.Read());
  ASSERT_EQ(ScoutIndex.Count, 1);
  EXPECT_EQ(FieldText(ScoutIndex.LastName[ScoutIndex.Order[1]]), "Cole");
  EXPECT_EQ(AdultIndex.Count, 0);
}

// Files that bring nobody (empty, only padding, only nameless records)
// change nothing, whatever the unit holds.
TEST_F(TallybookImport, FilesWithoutAMemberChangeNothing) {
  AddScout(0, "Adams", "Benny");
  const std::string before = Stored();
  for (const std::string& scouts : {std::string(), Padding(200), TallybookRecord({{28, "1 Elm"}}) + Padding(199)}) {
    PutFile("SPERW.DAT", scouts);
    PutFile("LPERW.DAT", Padding(200));
    ClearMessageBoxes();
    RunDialog(folder, {IDOK}, false);
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: The Tallybook files hold no scout or adult leader "
                                                          "that could be imported. Nothing was changed."});
    EXPECT_EQ(Stored(), before);
  }
}

// A file larger than a unit's members can fill (5,000 records) is refused
// by name before any of it is read, a sparse one far larger than memory
// included; one at the bound is read.
TEST_F(TallybookImport, FilesLargerThanAUnitCanFillAreRefusedByName) {
  AddScout(0, "Adams", "Benny");
  const std::string before = Stored();
  const std::string scout = TallybookRecord({{0, "Cole"}, {16, "Cid"}});
  const std::string atBound = scout + Padding(TALLYBOOK_RECORDS_READ - 1);
  const struct {
    const char* file;
    int64_t size;
    const char* what;
  } cases[] = {{"SPERW.DAT", kTebibyte, "a Tallybook scout file"},
               {"LPERW.DAT", kTebibyte, "a Tallybook leader file"},
               {"SPERW.DAT", int64_t{TALLYBOOK_RECORDS_READ} * TALLYBOOK_RECORD_BYTES + 1, "a Tallybook scout file"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(test.file) + " " + std::to_string(test.size));
    PutFile("SPERW.DAT", scout);
    PutFile("LPERW.DAT", Padding(200));
    const CString path = JoinPath(folder, test.file);
    ASSERT_TRUE(MakeSparseFile(path, test.size, scout));
    ClearMessageBoxes();
    RunDialog(folder, {IDOK}, false);
    const auto boxes = MessageBoxPairs();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second, "Unable to Read File");
    EXPECT_EQ(boxes[0].first.find("The file\n\n" + std::string(path) + "\n\nis too large to be " + test.what +
                                  ": it holds "),
              0u)
        << boxes[0].first;
    EXPECT_NE(boxes[0].first.find("at most 2,560,000 can be read."), std::string::npos) << boxes[0].first;
    EXPECT_EQ(Stored(), before);
    std::remove(path);
  }
  PutFile("SPERW.DAT", atBound);
  PutFile("LPERW.DAT", Padding(200));
  ClearMessageBoxes();
  RunDialog(folder, {IDYES}, true);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{kEraseQuestion});
  ASSERT_TRUE(ScoutIndex.Read());
  ASSERT_EQ(ScoutIndex.Count, 1);
  EXPECT_EQ(FieldText(ScoutIndex.LastName[ScoutIndex.Order[1]]), "Cole");
}

TEST_F(TallybookImport, AnEmptyLocationIsAskedFor) {
  ExpectDialog(CImportTallybookDlg::IDD, [&](CHeadlessUser& user) {
    user.Type(CImportTallybookDlg::IDC_LOCATION, "  ");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  CImportTallybookDlg dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Location required"});
}

}  // namespace
