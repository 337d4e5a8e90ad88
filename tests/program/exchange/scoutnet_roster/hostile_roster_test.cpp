// Rosters no council writes: members without names, lines far longer than
// a roster line (numbered as the file numbers them), NUL bytes, fields
// longer than their slots, a file far larger than any roster, and an
// advancement report that gives nothing. After every import the data pass
// the check the next start runs.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/msgbox.h"
#include "program/advancement/rules/import_check.h"
#include "program/exchange/import_scoutnet_dlg.h"
#include "program/records/advancement_definitions.h"
#include "program/records/parent_data.h"
#include "program/records/record_text.h"
#include "tests/program/exchange/scoutnet_roster/roster_fixture.h"
#include "tests/support/test_support.h"

namespace {

// A line of exactly length characters before its CR LF: the member's
// field 23 (which the import does not read) filled up with "x".
std::string MemberOfLength(const char* first, const char* last, size_t length, const std::string& after = "") {
  std::string line = Member(first, last, "M");
  line.resize(line.size() - 2);
  const size_t field23 = line.find(",M,") + 6;  // past fields 19-22, all empty
  line.insert(field23, std::string(length - line.size() - after.size(), 'x'));
  return line + after + "\r\n";
}

// The dialog given refused as the roster, then roster with refused as its
// advancement report: each refusal (its box answered) keeps it open, and it
// is cancelled.
void ChooseAsRosterThenAsReport(const CString& refused, const CString& roster) {
  ExpectDialog(CImportScoutNetDlg::IDD, [&](CHeadlessUser& user) {
    ChooseFile(refused);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    ChooseFile(roster);
    ChooseFile(refused);
    user.AnswerNextBox(IDYES);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(CImportScoutNetDlg(nullptr).DoModal(), IDCANCEL);
}

// A member's line of 1,999 characters with a member's record after it on
// the same line.
std::string GhostAfterAFullLine() {
  const std::string ghost = "011,4,N,,,,,Ghost,,Member,,,,,,,,,M,";
  return MemberOfLength("Sam", "Able", 1999 + ghost.size(), ghost);
}

// The last line without its line feed, a carriage return at the file's end.
std::string WithoutLineFeed(std::string line) {
  line.pop_back();
  return line;
}

struct HOSTILE_ROSTER {
  const char* what;
  std::string roster;
  std::vector<std::string> scouts;  // "First Last", as listed
  std::vector<std::string> adults;
  std::vector<CString> passedOver;
};

const std::string kNulBeforeNames = std::string("011,,,,,,,\0", 11) + "Sam,,Able" + std::string(9, ',') + "M\r\n";
const std::string kNulAfterKind = Member("Sam", "Able", "M", {{23, std::string("a\0b", 3)}});

const HOSTILE_ROSTER kHostileRosters[] = {
    {"no names", Member("", "", "M") + Member("Sam", "Able", "M"), {"Sam Able"}, {},
     {"Line 1: a member without a last or first name"}},
    {"a last name only", Member("", "Able", "M"), {}, {}, {"Line 1: a member without a last or first name"}},
    {"a first name only, an adult", Member("Ann", "", "CA"), {}, {}, {"Line 1: a member without a last or first name"}},
    {"blanks for names", Member("   ", "  ", "M"), {}, {}, {"Line 1: a member without a last or first name"}},
    {"a NUL before the names", kNulBeforeNames, {}, {}, {"Line 1: a member without a last or first name"}},
    {"a NUL after the kind", kNulAfterKind, {"Sam Able"}, {}, {}},
    {"a line of 1 MB", Member("Big", "Line", "M", {{23, std::string(1 << 20, 'x')}}) + Member("Ann", "Cole", "CA"),
     {}, {"Ann Cole"}, {"Line 1: longer than 1999 characters"}},
    {"a line of 1,999 characters", MemberOfLength("Sam", "Able", 1999), {"Sam Able"}, {}, {}},
    {"a line of 2,000 characters", MemberOfLength("Sam", "Able", 2000), {}, {}, {"Line 1: longer than 1999 characters"}},
    // The rest of a long line is never read as a line of its own.
    {"a member after 1,999 characters", GhostAfterAFullLine(), {}, {}, {"Line 1: longer than 1999 characters"}},
    {"names of 1,000 characters", Member(std::string(1000, 'F').c_str(), std::string(1000, 'L').c_str(), "M"), {}, {},
     {"Line 1: longer than 1999 characters"}},
    {"a first name of 1,000 characters", Member(std::string(1000, 'F').c_str(), "Long", "M"), {"FFFFFFFFFFFFFFF Long"},
     {}, {}},
    {"a last line without its line feed", "\r\n\n" + Member("", "", "M") + WithoutLineFeed(Member("Sam", "Able", "M")),
     {"Sam Able"}, {}, {"Line 3: a member without a last or first name"}},
};

void PrintTo(const HOSTILE_ROSTER& roster, std::ostream* out) { *out << roster.what; }

class HostileRoster : public ScoutNetRoster, public testing::WithParamInterface<HOSTILE_ROSTER> {};

TEST_P(HostileRoster, IsImportedSoundOrPassedOverWithItsLine) {
  const HOSTILE_ROSTER& c = GetParam();
  const SCOUTNET_ROSTER_RESULT result = Import(c.roster);
  ASSERT_TRUE(ScoutIndex.Read() && AdultIndex.Read());
  EXPECT_EQ(Listed(ScoutIndex), c.scouts);
  EXPECT_EQ(Listed(AdultIndex), c.adults);
  EXPECT_EQ(result.scouts, static_cast<int>(c.scouts.size()));
  EXPECT_EQ(result.adults, static_cast<int>(c.adults.size()));
  EXPECT_EQ(result.passedOver, c.passedOver);
  EXPECT_TRUE(MessageBoxLines().empty());
  ExpectSoundSet();
}

INSTANTIATE_TEST_SUITE_P(Lines, HostileRoster, testing::ValuesIn(kHostileRosters),
                         [](const testing::TestParamInfo<HOSTILE_ROSTER>& info) {
                           std::string name;
                           for (const char* c = info.param.what; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// The address records after a member passed over belong to him: they go
// with him and never reach the member before.
TEST_F(ScoutNetRoster, TheAddressRecordsOfAMemberPassedOverGoWithHim) {
  const std::string ghostAddress = Line("012", {{3, "H"}, {4, "Y"}, {5, "9 Ghost St"}, {13, "434"}, {14, "555"},
                                                {15, "0999"}});
  const SCOUTNET_ROSTER_RESULT result =
      Import(Line("010", {{3, "Troop"}, {15, "US"}}) + Member("Sam", "Able", "M") +
             Line("012", {{3, "H"}, {5, "1 First St"}}) + Member("", "", "M") + ghostAddress +
             Member("Tom", "Baker", "M") + Member("Big", "Line", "M", {{23, std::string(3000, 'x')}}) + ghostAddress +
             Line("012", {{3, "4"}, {5, "PO Box 9"}}));
  EXPECT_EQ(result.scouts, 2);
  EXPECT_EQ(result.passedOver, (std::vector<CString>{"Line 4: a member without a last or first name",
                                                     "Line 7: longer than 1999 characters"}));
  ASSERT_TRUE(ScoutIndex.Read());
  for (const char* last : {"Able", "Baker"}) {
    SCOPED_TRACE(last);
    ASSERT_TRUE(ScoutData.Read(SlotOf(ScoutIndex, last)));
    ASSERT_TRUE(ParentData.Read(ScoutData.FamilyRecord));
    EXPECT_STREQ(ParentData.HomeAddress.Line1, std::string(last) == "Able" ? "1 First St" : "");
    EXPECT_STREQ(ParentData.MailAddress.Line1, "");
    EXPECT_STREQ(ParentData.HomePhone.Number, "");
  }
  ExpectSoundSet();
}

// The list names the file's own line numbers, also after a long line.
TEST_F(ScoutNetRoster, TheErrorListNamesTheLinesAsTheFileNumbersThem) {
  const CString roster = WriteImportFile(
      "LODS0000.CSV", Member("Sam", "Able", "M") + Member("Big", "Line", "M", {{23, std::string(5000, 'x')}}) +
                          Member("", "", "CA") + "\r\n" + Member("Dee", "Dunn", "CA", {{15, "20131345"}}));
  RecordedShellOpens().clear();
  ExpectDialog(CImportScoutNetDlg::IDD, [&](CHeadlessUser& user) {
    ChooseFile(roster);
    user.AnswerNextBox(IDNO);
    user.AnswerNextBox(IDOK);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
  });
  EXPECT_EQ(CImportScoutNetDlg(nullptr).DoModal(), IDOK);
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{
                                   "Import Advancement: If your council also gave you a separate copy of the "
                                   "advancement file for your unit, we can import that data as well. Do you have "
                                   "this advancement file?",
                                   "Info: Data has been imported from ScoutNET.\n\nScouts: 1\nAdults: 1",
                                   "Info: Some lines of the ScoutNET roster could not be read and were passed over, "
                                   "and some of its dates are not real dates and were left empty.\n\nPrint the "
                                   "following list for use as a reference for correcting them."}));
  ASSERT_EQ(RecordedShellOpens(), std::vector<CString>{ImportErrorsPath()});
  EXPECT_EQ(ReadBytes(ImportErrorsPath()),
            "These lines of the ScoutNET roster could not be read and were passed over: enter their members on their "
            "sheets.\n\n\tLine 2: longer than 1999 characters\n\tLine 3: a member without a last or first name\n\n\n"
            "These dates of the ScoutNET roster are not real dates. They were left empty: enter them on the members' "
            "sheets.\n\n\tLine 5 (Dunn, Dee): date of birth \"20131345\"\n");
  ExpectSoundSet();
}

// A file far larger than any roster (or advancement report) is refused by
// name before anything of it is read: nothing changes.
TEST_F(ScoutNetRoster, AFileFarLargerThanARosterIsRefusedByName) {
  const CString huge = WriteImportFile("LODS0000.CSV", Member("Sam", "Able", "M"));
  std::filesystem::resize_file(huge.GetString(), uint64_t{1} << 40);
  const CString roster = WriteImportFile("roster.csv", Member("Ann", "Cole", "M"));
  const std::string before = AllFiles();
  SCOUTNET_ROSTER_RESULT result;
  EXPECT_FALSE(ImportScoutNetRoster(huge, "", result));
  EXPECT_EQ(AllFiles(), before);

  const std::string tooLarge = "Error: The file\n\n" + std::string(huge.GetString()) +
                               "\n\nis too large to be %s: it holds 1,099,511,627,776 bytes, and at most 16,777,216 "
                               "can be read.\n\nNothing was imported.";
  const auto refused = [&](const char* what) {
    std::string text = tooLarge;
    text.replace(text.find("%s"), 2, what);
    return text;
  };
  ChooseAsRosterThenAsReport(huge, roster);
  ASSERT_EQ(MessageBoxLines().size(), 3u);
  EXPECT_EQ(MessageBoxLines()[0], refused("a ScoutNET roster"));
  EXPECT_EQ(MessageBoxLines()[2], refused("a ScoutNET advancement report"));
  EXPECT_EQ(AllFiles(), before);

  // Handed over past the dialog, the report is one that cannot be opened.
  ClearMessageBoxes();
  QueueMessageBoxAnswer(IDOK);
  EXPECT_TRUE(ImportScoutNetRoster(roster, huge, result));
  EXPECT_EQ(result.scouts, 1);
  EXPECT_FALSE(result.advancement);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Error: Unable to open the advancement file. The roster was "
                                                        "imported without advancement."});
  ExpectSoundSet();
}

// A pipe nobody writes to, a device or a folder, chosen as the roster or as
// the advancement report, is refused by name at once: nothing changes, and
// the dialog goes on.
TEST_F(ScoutNetRoster, APipeADeviceOrAFolderIsRefusedByNameAtOnce) {
  const CString pipe = JoinPath(files, "LODS0000.CSV");
  ASSERT_TRUE(MakeNamedPipe(pipe));
  const CString roster = WriteImportFile("roster.csv", Member("Ann", "Cole", "M"));
  const std::string before = AllFiles();
  const struct {
    const char* kind;
    CString path;
  } cases[] = {{"a named pipe", pipe}, {"a device", "/dev/zero"}, {"a folder", files}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    ClearMessageBoxes();
    SCOUTNET_ROSTER_RESULT result;
    EXPECT_FALSE(ImportScoutNetRoster(c.path, "", result));
    ChooseAsRosterThenAsReport(c.path, roster);
    const std::vector<std::string> boxes = MessageBoxLines();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], "Error: " + NotAFileText(c.path, c.kind, "a ScoutNET roster") + "\n\nNothing was imported.");
    EXPECT_EQ(boxes[2],
              "Error: " + NotAFileText(c.path, c.kind, "a ScoutNET advancement report") + "\n\nNothing was imported.");
    EXPECT_EQ(AllFiles(), before);
  }
  // Handed over past the dialog, the report is one that cannot be opened.
  ClearMessageBoxes();
  QueueMessageBoxAnswer(IDOK);
  SCOUTNET_ROSTER_RESULT result;
  EXPECT_TRUE(ImportScoutNetRoster(roster, pipe, result));
  EXPECT_EQ(result.scouts, 1);
  EXPECT_FALSE(result.advancement);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Error: Unable to open the advancement file. The roster was "
                                                        "imported without advancement."});
  ExpectSoundSet();
}

// A byte-order mark before the roster's or the report's first line moves
// nothing: the first member and the report's first rank are read.
TEST_F(ScoutNetRoster, AByteOrderMarkIsNoPartOfTheFirstLine) {
  const std::string mark = "\xEF\xBB\xBF";
  const SCOUTNET_ROSTER_RESULT result =
      Import(mark + Member("John", "Public", "M", {{9, "Q"}}) + Member("Ann", "Cole", "CA"),
             mark + Report("John Q Public", "Tenderfoot", "03/05/2004"));
  EXPECT_EQ(result.scouts, 1);
  EXPECT_EQ(result.adults, 1);
  EXPECT_TRUE(result.advancement);
  ASSERT_TRUE(ScoutIndex.Read());
  ASSERT_TRUE(Advancement.Read(SlotOf(ScoutIndex, "Public")));
  EXPECT_STREQ(Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[2]], "20040305");
  ExpectSoundSet();
}

// Without a line of the advancement report nothing of the scouts'
// advancement changes: the badges they earned stay unreported, and the
// dialog checks no rank.
TEST_F(ScoutNetRoster, WithoutAdvancementNoBadgeChanges) {
  Import(Member("Sam", "Able", "M"));
  ASSERT_TRUE(ScoutIndex.Read());
  const int able = SlotOf(ScoutIndex, "Able");
  ASSERT_TRUE(Advancement.Read(able));
  Advancement.BadgeNumber[0] = 8;  // First Aid, earned and not yet reported
  CopyText(Advancement.BadgeDate[0], "20250101");
  // A Second Class date before Tenderfoot's, which the rank check would erase.
  const CAdvancementDefinitions& d = AdvancementDefinitions();
  CopyText(Advancement.RequirementDate[d.RankLastReq[3]], "20240101");
  CopyText(Advancement.RequirementDate[d.RankLastReq[2]], "20250101");
  ASSERT_TRUE(Advancement.Write(able));
  const std::string before = FileBytes("Advancement");

  CString huge = WriteImportFile("huge.txt", "");
  std::filesystem::resize_file(huge.GetString(), uint64_t{1} << 40);
  const struct {
    const char* what;
    CString path;
  } cases[] = {
      {"missing", JoinPath(files, "missing.txt")},
      {"a folder", files},
      {"empty", WriteImportFile("empty.txt", "")},
      {"no line with a name and a date", WriteImportFile("short.txt", Report("Sam Able", "Star", "1/1/2005"))},
      {"far too large", huge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDOK);
    SCOUTNET_ROSTER_RESULT result;
    EXPECT_TRUE(ImportScoutNetRoster(WriteImportFile("roster.csv", Line("099", {})), c.path, result));
    EXPECT_FALSE(result.advancement);
    EXPECT_EQ(MessageBoxLines().size(), 1u);
    EXPECT_EQ(FileBytes("Advancement").substr(0, before.size()), before);
    ExpectSoundSet();
  }

  ClearMessageBoxes();
  RecordedShellOpens().clear();
  const CString rosterFile = WriteImportFile("LODS0000.CSV", Member("Ann", "Cole", "CA"));
  const CString empty = WriteImportFile("empty.txt", "");
  ExpectDialog(CImportScoutNetDlg::IDD, [&](CHeadlessUser& user) {
    ChooseFile(rosterFile);
    ChooseFile(empty);
    user.AnswerNextBox(IDYES);
    user.AnswerNextBox(IDYES);
    user.AnswerNextBox(IDOK);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
  });
  EXPECT_EQ(CImportScoutNetDlg(nullptr).DoModal(), IDOK);
  EXPECT_EQ(MessageBoxLines().back(), "Info: Data has been imported from ScoutNET.\n\nScouts: 0\nAdults: 1");
  EXPECT_TRUE(RecordedShellOpens().empty());
  EXPECT_EQ(FileBytes("Advancement").substr(0, before.size()), before);
}

// A unit that holds only adults is asked before its unit record changes as
// well; No changes nothing.
TEST_F(ScoutNetRoster, AUnitWithOnlyAdultsIsAskedFirst) {
  Import(Member("Ann", "Cole", "CA"));
  const std::string before = AllFiles();
  const CString roster = WriteImportFile("LODS0000.CSV", Line("010", {{3, "Crew"}, {6, "North"}}) +
                                                             Member("Sam", "Able", "M"));
  const CString report = WriteImportFile("adv.txt", Report("Sam Able", "Tenderfoot", "03/05/2004"));
  DeclineTheImport(roster, report);
  ASSERT_EQ(MessageBoxLines().size(), 2u);
  // No scout is there whose badges the report could mark.
  EXPECT_EQ(MessageBoxLines()[1],
            "Warning: Your unit already holds adults. The roster's members will be added beside them, and the unit's "
            "type, charter expiration date, district, chartered organization and country will be taken from the "
            "roster.\n\nDo you wish to continue?");
  EXPECT_NE(RecordedMessageBoxes()[1].type & MB_DEFBUTTON2, 0u);
  EXPECT_EQ(AllFiles(), before);
  ExpectSoundSet();
}

}  // namespace
