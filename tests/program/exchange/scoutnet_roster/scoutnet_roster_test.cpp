// The ScoutNET roster written by hand: the unit record, members with their
// address records, a declined duplicate, the advancement report's fixed
// columns, and the dialog's proposed name and its summary.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "library/foundation/globals.h"
#include "platform/commdlg.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "platform/process.h"
#include "program/advancement/rules/import_check.h"
#include "program/exchange/import_scoutnet_dlg.h"
#include "program/exchange/scoutnet_roster.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/parent_data.h"
#include "program/records/record_text.h"
#include "tests/program/exchange/scoutnet_roster/roster_fixture.h"

namespace {

TEST_F(ScoutNetRoster, TheUnitRecordChangesOnlyWhatItCarries) {
  const struct {
    const char* word;
    const char* expires;
    int level;
    const char* date;  // ExpirationDate after
  } cases[] = {
      {"cReW", "200412", 3, "20041231"}, {"Ship", "200402", 4, "20040229"},  // a leap year's February
      {"Pack", "200302", 0, "20030228"}, {"Troop", "200413", 0, "20991231"},  // a month 13 leaves the date
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    UnitInfo.Reset();
    CopyText(UnitInfo.UnitNumber, "12");
    CopyText(UnitInfo.PatrolName[0], "Eagles");
    UnitInfo.Patrol[0] = 0;
    CopyText(UnitInfo.ExpirationDate, "20991231");
    Import(Line("010", {{3, c.word},
                        {5, c.expires},
                        {6, "North"},
                        {7, "First Church"},
                        {14, "123456789"},
                        {15, "us"},
                        {16, "434"},
                        {17, ""},
                        {18, ""},
                        {27, "Wheelchair access"}}));
    ASSERT_TRUE(UnitInfo.Read());
    EXPECT_EQ(UnitInfo.UnitLevel, c.level);
    EXPECT_STREQ(UnitInfo.ExpirationDate, c.date);
    EXPECT_STREQ(UnitInfo.UnitNumber, "12");
    EXPECT_STREQ(UnitInfo.PatrolName[0], "Eagles");
    EXPECT_EQ(UnitInfo.Patrol[0], 0);
    EXPECT_STREQ(UnitInfo.District, "North");
    EXPECT_STREQ(UnitInfo.CharterAddress.Zip, "12345-6789");
    // "-" alone is no number.
    EXPECT_STREQ(UnitInfo.CharterPhone.AreaCode, "");
    EXPECT_STREQ(UnitInfo.CharterPhone.Number, "");
    EXPECT_EQ(UnitInfo.SpecialNeeds, 1);
    EXPECT_STREQ(UnitInfo.SpecialNeedsDescription, "Wheelchair access");
  }
}

TEST_F(ScoutNetRoster, MembersTakeTheirKindNamesAndAddresses) {
  const std::string roster =
      Line("010", {{3, "Troop"}, {15, "US"}}) +
      Member("Sam", "Able", "MEM", {{4, "123456789"}, {9, "Quincy"}, {15, "20100304"}, {16, "f"}, {22, "07"}}) +
      Line("012", {{3, "H"}, {5, "1 First St"}, {11, "22903"}, {13, "434"}, {14, "555"}, {15, "0100"}}) +
      Line("012", {{3, "2"}, {5, "2 Second St"}, {14, "555"}, {15, "0200"}}) +
      Line("012", {{3, "H"}, {4, "Y"}, {5, "3 Third St"}, {11, "12345-6789"}, {13, "434"}, {14, "555"}, {15, "0300"}}) +
      Line("012", {{3, "4"}, {5, "PO Box 4"}, {14, "555"}, {15, "0400"}}) + Member("Tom", "Baker", "M", {{4, "123-45-6789"}}) +
      Line("012", {{3, "H"}, {5, "5 Fifth St"}}) + Member("Ann", "Cole", "m", {{5, "D123"}, {6, "VA"}}) +
      Line("012", {{3, "4"}, {5, "6 Sixth St"}, {13, "540"}, {14, "555"}, {15, "0600"}, {16, "12345"}}) +
      Line("099", {{3, "ignored"}});
  const SCOUTNET_ROSTER_RESULT result = Import(roster);
  EXPECT_EQ(result.scouts, 2);
  EXPECT_EQ(result.adults, 1);
  EXPECT_FALSE(result.terminated);

  ASSERT_TRUE(ScoutIndex.Read() && ParentIndex.Read() && AdultIndex.Read());
  const int able = SlotOf(ScoutIndex, "Able");
  ASSERT_GE(able, 0);
  ASSERT_TRUE(ScoutData.Read(able));
  EXPECT_STREQ(ScoutData.SSN, "123-45-6789");
  EXPECT_STREQ(ScoutData.Name.Initial, "Q");
  EXPECT_STREQ(ScoutData.Name.Nickname, "Sam");
  EXPECT_EQ(ScoutData.Sex, 1);
  EXPECT_STREQ(ScoutData.Grade, "07");
  ASSERT_TRUE(ParentData.Read(ScoutData.FamilyRecord));
  // The second home record without "Y" is left; the third with it replaces the first.
  EXPECT_STREQ(ParentData.HomeAddress.Line1, "3 Third St");
  EXPECT_STREQ(ParentData.HomeAddress.Zip, "12345-6789");
  EXPECT_STREQ(ParentData.MailAddress.Line1, "PO Box 4");
  EXPECT_STREQ(ParentData.HomePhone.Number, "555-0300");
  EXPECT_EQ(ParentData.HomePhone.Type, 7);
  EXPECT_STREQ(ParentData.Parent[0].Name.Last, "Able");
  EXPECT_STREQ(ParentData.Parent[1].Name.Last, "Able");

  const int baker = SlotOf(ScoutIndex, "Baker");
  ASSERT_GE(baker, 0);
  ASSERT_TRUE(ScoutData.Read(baker));
  EXPECT_STREQ(ScoutData.SSN, "");  // given with its dashes
  ASSERT_TRUE(ParentData.Read(ScoutData.FamilyRecord));
  EXPECT_STREQ(ParentData.HomeAddress.Line1, "5 Fifth St");
  EXPECT_STREQ(ParentData.HomePhone.Number, "");  // empty phone fields

  const int cole = SlotOf(AdultIndex, "Cole");
  ASSERT_GE(cole, 0);
  ASSERT_TRUE(AdultData.Read(cole));
  EXPECT_STREQ(AdultData.LicenseNumber, "D123");
  EXPECT_STREQ(AdultData.MailAddress.Line1, "6 Sixth St");
  // A mailing address gives the phone while there is none; an adult's extension has three places there.
  EXPECT_STREQ(AdultData.Phone[0].Number, "555-0600");
  EXPECT_STREQ(AdultData.Phone[0].Extension, "123");
  EXPECT_EQ(AdultData.LeaderReports, 1);
}

TEST_F(ScoutNetRoster, ADeclinedDuplicateIsDroppedAndTheRestImported) {
  QueueMessageBoxAnswer(IDNO);
  const SCOUTNET_ROSTER_RESULT result =
      Import(Member("Sam", "Able", "M") + Member("Sam", "Able", "M") + Member("Tom", "Baker", "M"));
  EXPECT_EQ(result.scouts, 2);
  ASSERT_TRUE(ScoutIndex.Read());
  EXPECT_EQ(Listed(ScoutIndex), (std::vector<std::string>{"Sam Able", "Tom Baker"}));
  ASSERT_EQ(MessageBoxPairs().size(), 1u);
  EXPECT_NE(MessageBoxPairs()[0].first.find("Duplicate Name in Scout File"), std::string::npos);
}

TEST_F(ScoutNetRoster, TheAdvancementReportEntersRanksByTheFixedColumns) {
  const std::string roster = Member("John", "Public", "M", {{9, "Q"}}) + Member("Mary", "Smith", "M");
  const std::string report = Report("John Q Public", "Tenderfoot", "03/05/2004") +
                             Report("Mary Smith", "Second Class", "3/5/2004") +  // six digits: skipped
                             Report("Nobody Here", "Star", "01/01/2005");
  Import(roster, report);
  ASSERT_TRUE(ScoutIndex.Read());
  const CAdvancementDefinitions& d = AdvancementDefinitions();
  ASSERT_TRUE(Advancement.Read(SlotOf(ScoutIndex, "Public")));
  EXPECT_STREQ(Advancement.RequirementDate[d.RankLastReq[2]], "20040305");
  EXPECT_STREQ(Advancement.RequirementDate[d.RankFirstReq[2]], "Complete");
  // Tenderfoot without Scout: Scout is taken with Tenderfoot's date.
  EXPECT_STREQ(Advancement.RequirementDate[d.RankLastReq[1]], "20040305");
  EXPECT_STREQ(Advancement.RequirementDate[d.RankFirstReq[1]], "Complete");
  ASSERT_TRUE(Advancement.Read(SlotOf(ScoutIndex, "Smith")));
  EXPECT_STREQ(Advancement.RequirementDate[d.RankLastReq[3]], "");
}

// Outside the U.S. the phone comes from its own fields, the exchange of
// that layout saying whether there is one.
TEST_F(ScoutNetRoster, ANonUSRosterReadsItsOwnPhoneFields) {
  const int savedFormat = USTroop;
  Import(Line("010", {{3, "Troop"}, {15, "CA"}, {20, "1"}, {21, "613"}, {22, "5550"}}) + Member("Sam", "Able", "M") +
         Line("012", {{3, "H"}, {5, "1 Rue"}, {14, ""}, {17, "1"}, {18, "613"}, {19, "5551"}}));
  EXPECT_EQ(USTroop, 0);
  ASSERT_TRUE(UnitInfo.Read());
  EXPECT_STREQ(UnitInfo.CharterPhone.Number, "613-5550");
  ASSERT_TRUE(ScoutIndex.Read());
  ASSERT_TRUE(ScoutData.Read(SlotOf(ScoutIndex, "Able")));
  ASSERT_TRUE(ParentData.Read(ScoutData.FamilyRecord));
  EXPECT_STREQ(ParentData.HomePhone.AreaCode, "1");
  EXPECT_STREQ(ParentData.HomePhone.Number, "613-5551");
  USTroop = savedFormat;
}

TEST_F(ScoutNetRoster, TheTwoHundredFiftyFirstScoutEndsTheRosterAndTheBoxSaysHowManyCameIn) {
  std::string roster;
  for (int i = 0; i < 251; ++i) roster += Member(("S" + std::to_string(i)).c_str(), "Many", "M");
  // The 251st is saved when the next member starts, which is not read.
  roster += Member("Ann", "Cole", "CA");
  QueueMessageBoxAnswer(IDOK);
  QueueMessageBoxAnswer(IDOK);
  const SCOUTNET_ROSTER_RESULT result = Import(roster);
  EXPECT_EQ(result.scouts, 250);
  EXPECT_EQ(result.adults, 0);
  EXPECT_TRUE(result.terminated);
  // How many came in, and where the reading stopped.
  EXPECT_EQ(MessageBoxLines().back(),
            "Info: Import terminated.\n\n250 scouts and 0 adults were imported and are kept.\n\nThe import stopped at "
            "line 252: a member could not be saved. It was the last line of the file.");
  ASSERT_TRUE(ScoutIndex.Read());
  EXPECT_EQ(ScoutIndex.Listed(), 250);
}

TEST_F(ScoutNetRoster, AnAdvancementFileThatCannotBeOpenedLeavesTheRosterImported) {
  QueueMessageBoxAnswer(IDOK);
  SCOUTNET_ROSTER_RESULT result;
  EXPECT_TRUE(ImportScoutNetRoster(WriteImportFile("roster.csv", Member("Sam", "Able", "M")),
                                   JoinPath(files, "missing.txt"), result));
  EXPECT_EQ(result.scouts, 1);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{
                                   "Error: Unable to open the advancement file. The roster was imported without "
                                   "advancement."});
  SCOUTNET_ROSTER_RESULT none;
  EXPECT_FALSE(ImportScoutNetRoster(JoinPath(files, "missing.csv"), "", none));
}

// An advancement file that is a folder or gives no line of the report is
// told; the roster stays imported.
TEST_F(ScoutNetRoster, AnAdvancementFileWithoutReportLinesIsTold) {
  const std::string noLine =
      "Error: No line could be read from the advancement file. The roster was imported without advancement.\n\n"
      "Each line of the advancement report gives the scout's name in columns 17 to 55, the award in columns 74 to "
      "103 and its date in columns 105 to 114.";
  const struct {
    const char* what;  // also the scout's last name
    CString path;
    std::string message;
  } cases[] = {
      {"a folder", files, "Error: Unable to open the advancement file. The roster was imported without advancement."},
      {"empty", WriteImportFile("empty.txt", ""), noLine},
      {"garbage", WriteImportFile("garbage.txt", std::string("\xFF\xFE\0\0,,,\r\n\x01\x02", 11)), noLine},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDOK);
    SCOUTNET_ROSTER_RESULT result;
    EXPECT_TRUE(ImportScoutNetRoster(WriteImportFile("roster.csv", Member("Sam", c.what, "M")), c.path, result));
    EXPECT_EQ(result.scouts, 1);
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{c.message});
  }
}

TEST_F(ScoutNetRoster, NamesOfRanksAndBadges) {
  const struct {
    const char* name;
    int rank;
    int badge;
  } cases[] = {{"tenderfoot", 2, 0},   {"8th Gold", 30, 0},       {"Reptile Study", 0, 199},
               {"Reptile and Amphibian Study", 0, 96}, {"FLY FISHING", 0, 136}, {"Eagle Palm", 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(RankNumberByName(c.name), c.rank) << c.name;
    EXPECT_EQ(BadgeNumberByName(c.name), c.badge) << c.name;
  }
  EXPECT_EQ(ScoutNetRosterName(4, "7"), "LODP0007.CSV");
  EXPECT_EQ(ScoutNetRosterName(0, "12A"), "LODS0012.CSV");
}

TEST_F(ScoutNetRoster, TheDialogProposesTheRosterAndSumsUp) {
  CopyText(UnitInfo.UnitNumber, "7");
  UnitInfo.UnitLevel = 4;
  const CString roster = WriteImportFile("LODP0007.CSV", Member("Sam", "Able", "M") + Member("Ann", "Cole", "CA"));
  ExpectDialog(CImportScoutNetDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(CImportScoutNetDlg::IDC_UNIT_TYPE), "Ship");
    ExpectFileDialog([&](FileDialogRequest& request) {
      EXPECT_EQ(request.fileName, "LODP0007.CSV");
      request.chosen = {roster};
      return true;
    });
    user.AnswerNextBox(IDNO);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_TRUE(user.Ended());
  });
  EXPECT_EQ(CImportScoutNetDlg(nullptr).DoModal(), IDOK);
  EXPECT_EQ(MessageBoxLines().back(), "Info: Data has been imported from ScoutNET.\n\nScouts: 1\nAdults: 1");
}

// A date that is no real date is stored empty and listed with its line in
// the import's error list, which is opened.
TEST_F(ScoutNetRoster, ImpossibleDatesAreStoredEmptyAndListedWithTheirLines) {
  const CString roster = WriteImportFile(
      "LODS0000.CSV", Member("Sam", "Able", "M", {{15, "20131345"}}) + Member("Bob", "Best", "M", {{15, "20100120"}}) +
                          Member("Ann", "Cole", "CA", {{15, "20010229"}}) +
                          Member("Dee", "Dunn", "CA", {{15, "2001-1-1"}}));
  RecordedShellOpens().clear();
  ExpectDialog(CImportScoutNetDlg::IDD, [&](CHeadlessUser& user) {
    ChooseFile(roster);
    user.AnswerNextBox(IDNO);
    user.AnswerNextBox(IDOK);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
  });
  EXPECT_EQ(CImportScoutNetDlg(nullptr).DoModal(), IDOK);
  EXPECT_EQ(MessageBoxLines().back(),
            "Info: Some dates of the ScoutNET roster are not real dates and were left empty.\n\nPrint the following "
            "list for use as a reference for correcting them.");
  ASSERT_EQ(RecordedShellOpens(), std::vector<CString>{ImportErrorsPath()});
  EXPECT_EQ(ReadBytes(ImportErrorsPath()),
            "These dates of the ScoutNET roster are not real dates. They were left empty: enter them on the members' "
            "sheets.\n\n\tLine 1 (Able, Sam): date of birth \"20131345\"\n"
            "\tLine 3 (Cole, Ann): date of birth \"20010229\"\n\tLine 4 (Dunn, Dee): date of birth \"2001-1-1\"\n");
  ASSERT_TRUE(ScoutIndex.Read() && AdultIndex.Read());
  ASSERT_TRUE(ScoutData.Read(SlotOf(ScoutIndex, "Able")));
  EXPECT_STREQ(ScoutData.BirthDate, "");
  ASSERT_TRUE(ScoutData.Read(SlotOf(ScoutIndex, "Best")));
  EXPECT_STREQ(ScoutData.BirthDate, "20100120");
  ASSERT_TRUE(AdultData.Read(SlotOf(AdultIndex, "Cole")));
  EXPECT_STREQ(AdultData.BirthDate, "");
}

// Into a unit that holds scouts the import says what it changes and asks;
// No changes nothing and the dialog stays open.
TEST_F(ScoutNetRoster, IntoAUnitWithScoutsTheImportAsksFirst) {
  Import(Member("Sam", "Able", "M"));
  const std::string before = AllFiles();
  const CString roster = WriteImportFile("LODS0000.CSV", Line("010", {{3, "Troop"}, {6, "North"}}) +
                                                             Member("Ann", "Cole", "M"));
  const CString report = WriteImportFile("adv.txt", Report("Ann Cole", "Tenderfoot", "03/05/2004"));
  const std::string question =
      "Warning: Your unit already holds scouts. The roster's members will be added beside them, and the unit's "
      "type, charter expiration date, district, chartered organization and country will be taken from the roster";
  const std::string badges =
      "; the advancement file will mark the merit badges of every scout, those already here included, as reported "
      "and presented";
  ClearMessageBoxes();
  DeclineTheImport(roster, report);
  ASSERT_EQ(MessageBoxLines().size(), 2u);
  EXPECT_EQ(MessageBoxLines()[1], question + badges + ".\n\nDo you wish to continue?");
  EXPECT_NE(RecordedMessageBoxes()[1].type & MB_DEFBUTTON2, 0u);
  EXPECT_EQ(AllFiles(), before);

  ClearMessageBoxes();
  ExpectDialog(CImportScoutNetDlg::IDD, [&](CHeadlessUser& user) {
    ChooseFile(roster);
    user.AnswerNextBox(IDNO);
    user.AnswerNextBox(IDYES);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_TRUE(user.Ended());
  });
  EXPECT_EQ(CImportScoutNetDlg(nullptr).DoModal(), IDOK);
  ASSERT_EQ(MessageBoxLines().size(), 3u);
  EXPECT_EQ(MessageBoxLines()[1], question + ".\n\nDo you wish to continue?");
  ASSERT_TRUE(ScoutIndex.Read() && UnitInfo.Read());
  EXPECT_EQ(ScoutIndex.Listed(), 2);
  EXPECT_STREQ(UnitInfo.District, "North");
}

// The same roster and advancement report saved as UTF-8 (with or without
// the mark) or UTF-16, with any line ends, give the same members and ranks as in Windows-1252:
// the report's columns count characters, not the bytes that hold them.
TEST_F(ScoutNetRoster, UnicodeRostersAndReportsReadAsWindows1252) {
  const CAdvancementDefinitions& d = AdvancementDefinitions();
  char suffix = 'A';
  for (const TEXT_FILE_FORM& form : TextFileForms()) {
    SCOPED_TRACE(TextFileFormName(form));
    // Each form's members names of their own, so none is a duplicate.
    const std::string last = std::string("M\xFCller-") + suffix, adult = std::string("Zo\xEB-") + suffix++;
    const std::string roster = Member("J\xFCrgen", last.c_str(), "M") + Member("Ren\xE9" "e", adult.c_str(), "CA");
    const std::string report = Report("J\xFCrgen " + last, "Tenderfoot", "03/05/2004");
    const SCOUTNET_ROSTER_RESULT result = Import(Latin1InForm(roster, form.form, form.end), Latin1InForm(report, form.form, form.end));
    EXPECT_EQ(result.scouts, 1);
    EXPECT_EQ(result.adults, 1);
    EXPECT_TRUE(result.advancement);
    EXPECT_FALSE(result.text.Any());
    ASSERT_TRUE(ScoutIndex.Read() && AdultIndex.Read());
    const int slot = SlotOf(ScoutIndex, last.c_str());
    ASSERT_GE(slot, 0);
    EXPECT_STREQ(ScoutIndex.FirstName[slot], "J\xFCrgen");
    const int leader = SlotOf(AdultIndex, adult.c_str());
    ASSERT_GE(leader, 0);
    EXPECT_STREQ(AdultIndex.FirstName[leader], "Ren\xE9" "e");
    ASSERT_TRUE(Advancement.Read(slot));
    EXPECT_STREQ(Advancement.RequirementDate[d.RankLastReq[2]], "20040305");
  }
}

// Blank lines at the end of a roster are its end: the plain summary. A
// character Windows-1252 cannot hold is stored as '?' and counted in it.
TEST_F(ScoutNetRoster, TheSummaryIsPlainAfterBlankLinesAndCountsQuestionMarks) {
  std::u32string polish;
  for (const char c : Member("~ukasz", "Nowak", "M")) polish += c == '~' ? U'\u0141' : static_cast<char32_t>(c);
  const std::string plain = "Info: Data has been imported from ScoutNET.\n\nScouts: 1\nAdults: 0";
  const struct {
    const char* what;
    std::string roster;
    std::string summary;
  } cases[] = {
      {"an empty line", Member("Sam", "Able", "M") + "\r\n", plain},
      {"several", Member("Tom", "Baker", "M") + "\r\n\n\r\n", plain},
      {"blanks", Member("Ann", "Cole", "M") + "   \r\n", plain},
      {"the end-of-file mark", Member("Dan", "Dunn", "M") + "\x1A", plain},
      {"a character beyond 1252", TextInForm(polish + U"\r\n", TEXT_FORM::Utf8Marked),
       plain + "\n\n1 character of the file that Windows-1252 cannot hold was read as \"?\"."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CString roster = WriteImportFile("LODS0000.CSV", c.roster);
    const bool members = ScoutIndex.Listed() > 0;
    ClearMessageBoxes();
    ExpectDialog(CImportScoutNetDlg::IDD, [&](CHeadlessUser& user) {
      ChooseFile(roster);
      user.AnswerNextBox(IDNO);
      if (members) user.AnswerNextBox(IDYES);
      user.AnswerNextBox(IDOK);
      user.Click(IDOK);
      EXPECT_TRUE(user.Ended());
    });
    EXPECT_EQ(CImportScoutNetDlg(nullptr).DoModal(), IDOK);
    EXPECT_EQ(MessageBoxLines().back(), c.summary);
  }
  ASSERT_TRUE(ScoutIndex.Read());
  EXPECT_EQ(Listed(ScoutIndex),
            (std::vector<std::string>{"Sam Able", "Tom Baker", "Ann Cole", "Dan Dunn", "?ukasz Nowak"}));
}

}  // namespace
