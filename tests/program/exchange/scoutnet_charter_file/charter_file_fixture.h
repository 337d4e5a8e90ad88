// A small troop for the council's charter files, on 1 June 2026 at noon:
// Baker (adult 0) chartered as Committee Chair (Paid) and Treasurer
// (Multiple), with no mailing address; Cole (adult 1) the unchartered
// Scoutmaster; Adams (scout 0, Paid, First Class) with a step-father, mother
// and uncle all complete; Evans (scout 1, Transfer) whose relatives are all
// incomplete and whose family has no mailing address; Fox (scout 2) not
// chartered. Names and addresses are typed as users type them, so the
// normalised forms show in the files.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "library/foundation/code_tables.h"
#include "library/foundation/globals.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/exchange/scoutnet_charter_file.h"
#include "program/exchange/scoutnet_charter_rules.h"
#include "program/exchange/scoutnet_file.h"
#include "program/exchange/scoutnet_transfer_dlg.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/recharter_info.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "program/shared/feature_notes.h"
#include "tests/program/records/record_files/record_fixture.h"

// Builds the unit, its members and their families in record files, and gives the tests the means
// to drive a run and look at what it left. SetUp fixes the clock, resets the shared globals and
// then writes the unit, adults and scouts; TearDown puts the globals back. Who is chartered is
// decided by the status arrays in RecharterInfo, while names, positions and relatives come from
// the record files. The expected dialogs must be queued before the run that opens them.
// RecordedCodes and LeftBehind show afterwards what was stored and which files remain.
class CharterFileTest : public RecordFileTest {
 protected:
  // Adults and scouts are numbered separately, each by record number in its own file, so Baker and
  // Adams are both 0.
  enum { kBaker = 0, kCole = 1, kAdams = 0, kEvans = 1, kFox = 2 };
  // Built-in adult positions.
  enum { kCommitteeChair = 3, kScoutmaster = 10, kAssistantScoutmaster = 11, kTreasurer = 38 };
  // Dialog number of the box that follows a finished transfer; ExpectTransfer answers it.
  static constexpr UINT kSuccessBox = 16172;

  void SetUp() override {
    RecordFileTest::SetUp();
    // The file's own tests run without the printed reports.
    ScoutNetReports = {};
    // The same day as the effective date below. A fixed clock keeps dates in the files equal to
    // the goldens whenever the tests run.
    SetTestClock(CTime(2026, 6, 1, 12, 0, 0).GetTime());
    ResetRulesEngine();
    LoadSystemLists();
    // Saved before the next line changes it, so that TearDown can restore the old value.
    savedPreferences_ = Preferences;
    // Counts the note as already shown, so the tests need not expect it among the boxes and
    // dialogs of a run.
    Preferences.NoteShown[NOTE_SCOUTNET_FILE] = 1;
    savedUSTroop_ = USTroop;
    USTroop = 1;
    ScoutFilter.Reset(false);
    AdultFilter.Reset(false);
    UserList.Reset();
    // A failed ASSERT inside one of these helpers leaves that helper only, and the next one still
    // runs; the test body is then skipped because SetUp failed.
    MakeUnit();
    MakeAdults();
    MakeScouts();
    target = MakeTempFolder("charter-council");
  }
  void TearDown() override {
    Preferences = savedPreferences_;
    USTroop = savedUSTroop_;
    // The writers take a null file as "nothing open". Clearing both pointers keeps a test that
    // stopped halfway from passing an open state to the next one.
    ScoutNetErrorFile = nullptr;
    ScoutNetFile = nullptr;
    ScoutNetReports = {};
    ClearTestClock();
    RecordFileTest::TearDown();
  }

  // Leaves the extension alone, so the record must have been reset before.
  static void Phone(PHONE_NUMBER& phone, const char* area, const char* number) {
    phone.Type = 7;
    CopyText(phone.AreaCode, area);
    CopyText(phone.Number, number);
  }
  // Sets all six fields and makes the country "US" throughout.
  static void Address(ADDRESS& a, const char* line1, const char* line2, const char* city, const char* state,
                      const char* zip) {
    CopyText(a.Line1, line1);
    CopyText(a.Line2, line2);
    CopyText(a.City, city);
    CopyText(a.State, state);
    CopyText(a.Zip, zip);
    CopyText(a.Country, "US");
  }
  // Touches first and last name only. Title, middle name, initial and suffix stay as they are, so
  // a caller may set them before or after.
  static void Name(FULL_NAME& name, const char* first, const char* last) {
    CopyText(name.First, first);
    CopyText(name.Last, last);
  }

  void MakeUnit() {
    // RecharterInfo is filled in memory only, while UnitInfo below is also written, because the
    // tests read its expiry date back from the file.
    RecharterInfo.Reset();
    RECHARTER_INFO& r = RecharterInfo;
    r.UnitLevel = 0;
    // The source of the "0123" in file names such as CHTS0123.CSV.
    CopyText(r.UnitNumber, "0123");
    CopyText(r.OldExpireDate, "20261231");
    // A finished renewal moves the unit's stored expiry from 20261231 to this date; an enrollment
    // leaves the old one in place.
    CopyText(r.NewExpireDate, "20271231");
    CopyText(r.EffectiveDate, "20260601");
    CopyText(r.UnitTerm, "12");
    r.RegistrationFee = 1500;
    r.TransferFee = 100;
    r.BoysLifeFee = 1200;
    r.UnitFeeAmount = 4000;
    // These counts must agree with the statuses set below: one paid and one multiple adult
    // position, one paid and one transferring scout.
    r.AdultsPaid = 1;
    r.AdultsMultiple = 1;
    r.AdultsBoysLife = 1;
    r.ScoutsPaid = 1;
    r.ScoutsTransfer = 1;
    r.ScoutsBoysLife = 1;
    r.LeaderTrained = 1;
    r.QualityUnit = 1;
    // The second index is the position slot and matches PositionCode: slot 0 is Committee Chair,
    // slot 1 Treasurer. A slot without a status is not chartered, which is why Cole and Baker's
    // third position stay out.
    r.AdultStatus[kBaker][0] = CHARTER_PAID;
    r.AdultStatus[kBaker][1] = CHARTER_MULTIPLE;
    r.AdultBoysLife[kBaker] = 1;
    r.ScoutStatus[kAdams] = CHARTER_PAID;
    r.ScoutStatus[kEvans] = CHARTER_TRANSFER;
    r.ScoutBoysLife[kAdams] = 1;
    CopyText(r.AwardsNeededDate, "20260620");
    CopyText(r.BoardOfReviewDate, "20260610");

    ASSERT_TRUE(UnitInfo.Create());
    UnitInfo.Reset();
    UNIT_INFO& u = UnitInfo;
    CopyText(u.District, "Blue Ridge");
    // The comma is deliberate test data: a comma separates fields in the file, so the writer has
    // to replace it or the record would gain a field.
    CopyText(u.CharterOrganization, "First Church, Oldtown");
    Address(u.CharterAddress, "1 Church St", "", "Oldtown", "VA", "22901-0001");
    Phone(u.CharterPhone, "434", "555-0100");
    CopyText(u.ExpirationDate, "20261231");
    u.MeetingFrequency = 0;
    u.MeetingDay = 1;
    CopyText(u.MeetingTime, "7:00 PM");
    CopyText(u.MeetingPlace, "Fellowship Hall, First Church of Oldtown");
    Address(u.MeetingAddress, "200 Main St", "Rear Door", "Oldtown", "VA", "22901");
    Phone(u.MeetingPhone, "434", "555-0199");
    u.SpecialNeeds = 2;
    // Holds a line break, which would end the record early if it were written as typed.
    CopyText(u.SpecialNeedsDescription, "Quiet room\r\nneeded");
    ASSERT_TRUE(UnitInfo.Write());
  }

  void MakeAdults() {
    ASSERT_TRUE(AdultIndex.Create());
    ASSERT_TRUE(AdultData.Create());
    // The last argument ties the index entry to the data record of the same number, written
    // further down with AdultData.Write(kBaker).
    ASSERT_GT(AdultIndex.Add("Baker", "Ann", "M", "", false, kBaker), 0);
    ASSERT_GT(AdultIndex.Add("Cole", "Dan", "", "", false, kCole), 0);
    ASSERT_TRUE(AdultIndex.Write());

    // AdultData is one shared buffer. It is reset before each adult so that nothing of Baker, such
    // as her SSN or second position, is carried into Cole's record.
    AdultData.Reset();
    ADULT_DATA& a = AdultData;
    CopyText(a.Name.Title, "MRS");
    Name(a.Name, "ANN", "BAKER");
    CopyText(a.Name.Middle, "marie");
    CopyText(a.Name.Initial, "m");
    // Ends in 0 because 123-45-6789 is written as an empty field, while this number is written in
    // full.
    CopyText(a.SSN, "123-45-6780");
    CopyText(a.LicenseNumber, "B1234");
    CopyText(a.LicenseState, "VA");
    CopyText(a.BirthDate, "19800215");
    a.Sex = 1;
    Address(a.HomeAddress, "12 ELM ST.", "", "OLDTOWN", "VA", "22901");
    Phone(a.Phone[0], "434", "555-0101");
    a.PositionCode[0] = kCommitteeChair;
    a.PositionCode[1] = kTreasurer;
    // AdultStatus has no entry for this slot, so the position must not show up in the charter.
    a.PositionCode[2] = kAssistantScoutmaster;  // not chartered
    ASSERT_TRUE(AdultData.Write(kBaker));

    AdultData.Reset();
    Name(AdultData.Name, "Dan", "Cole");
    CopyText(AdultData.BirthDate, "19750101");
    Address(AdultData.HomeAddress, "7 Hill Rd", "", "Oldtown", "VA", "22903");
    Phone(AdultData.Phone[0], "434", "555-0104");
    // He holds the position but has no charter status, so a renewal still reports that the troop
    // must register a Scoutmaster.
    AdultData.PositionCode[0] = kScoutmaster;
    ASSERT_TRUE(AdultData.Write(kCole));
  }

  void MakeScouts() {
    ASSERT_TRUE(ScoutIndex.Create());
    ASSERT_TRUE(ParentIndex.Create());
    // The braces are evaluated first, so all three files are created before the first result is
    // checked.
    for (bool created : {ScoutData.Create(), ParentData.Create(), Advancement.Create()}) ASSERT_TRUE(created);
    ASSERT_GT(ScoutIndex.Add("Adams", "Ben", "", "Jr", false, kAdams), 0);
    ASSERT_GT(ScoutIndex.Add("Evans", "Carl", "", "", false, kEvans), 0);
    ASSERT_GT(ScoutIndex.Add("Fox", "Dave", "", "", false, kFox), 0);
    ASSERT_TRUE(ScoutIndex.Write());
    // Two families, for Adams and Evans; each scout finds his through FamilyRecord.
    ParentIndex.InUse[0] = ParentIndex.InUse[1] = 1;
    ASSERT_TRUE(ParentIndex.Write());

    ScoutData.Reset();
    SCOUT_DATA& s = ScoutData;
    Name(s.Name, "BEN", "ADAMS");
    CopyText(s.Name.Suffix, "JR");
    CopyText(s.Name.Nickname, "Benny");
    // Makes Adams 13 on the effective date, and Evans, born 20140301, is 12. Both lie within 10 to
    // 17, so no age line joins the expected problems.
    CopyText(s.BirthDate, "20130410");
    CopyText(s.Grade, "8");
    s.FamilyRecord = 0;
    // The three relations match Parent[0], Parent[1] and Alternate of the family record: Tom, Amy
    // and Sam.
    s.Relation[0] = 3;  // Step-father
    s.Relation[1] = 2;  // Mother
    s.Relation[2] = 7;  // Uncle
    s.Guardian[0] = s.Guardian[1] = 1;
    ASSERT_TRUE(ScoutData.Write(kAdams));

    ScoutData.Reset();
    Name(ScoutData.Name, "Carl", "Evans");
    CopyText(ScoutData.BirthDate, "20140301");
    CopyText(ScoutData.Grade, "7");
    ScoutData.FamilyRecord = 1;
    ScoutData.Relation[0] = 1;
    // Only the second row ends less than a year before 1 June 2026: 20250701 is 11 months back,
    // 20250101 is 17.
    const char* const prior[][4] = {{"20250101", "Troop", "77", "082"}, {"20250701", "Troop", "456", "082"}};
    for (int row = 0; row < 2; ++row) {
      CopyText(ScoutData.PriorTo[row], prior[row][0]);
      CopyText(ScoutData.PriorLevel[row], prior[row][1]);
      CopyText(ScoutData.PriorUnit[row], prior[row][2]);
      CopyText(ScoutData.PriorCouncil[row], prior[row][3]);
    }
    ASSERT_TRUE(ScoutData.Write(kEvans));

    ScoutData.Reset();
    Name(ScoutData.Name, "Dave", "Fox");
    ASSERT_TRUE(ScoutData.Write(kFox));

    ParentData.Reset();
    PARENT_DATA& f = ParentData;
    Address(f.HomeAddress, "34 Oak Ave", "Apt 2", "Oldtown", "VA", "22901");
    Address(f.MailAddress, "P.O. BOX 9", "", "Oldtown", "VA", "22902");
    Phone(f.HomePhone, "434", "555-0102");
    Name(f.Parent[0].Name, "Tom", "Adams");
    CopyText(f.Parent[0].SSN, "111-22-3333");
    CopyText(f.Parent[0].LicenseNumber, "T999");
    CopyText(f.Parent[0].LicenseState, "VA");
    CopyText(f.Parent[0].BirthDate, "19780505");
    CopyText(f.Parent[0].Employer, "Mill Co");
    f.Parent[0].OccupationType = 172099;
    // Tom has a link to an adult record while Amy and Sam have -1 for none. That difference
    // decides whether a parent's birth date is sent.
    f.Parent[0].AdultLink = 5;
    f.Parent[0].ScoutNETComplete = 1;
    Name(f.Parent[1].Name, "Amy", "Adams");
    f.Parent[1].Sex = 1;
    CopyText(f.Parent[1].BirthDate, "19790101");  // not from a linked adult: not sent
    f.Parent[1].AdultLink = -1;
    f.Parent[1].ScoutNETComplete = 1;
    Name(f.Alternate.Name, "Sam", "Cole");
    CopyText(f.Alternate.Employer, "Bank, Inc");
    f.Alternate.OccupationType = 132099;
    f.Alternate.AdultLink = -1;
    f.Alternate.ScoutNETComplete = 1;
    Address(f.AlternateAddress, "9 Pine Rd", "", "Newtown", "MD", "20601");
    Phone(f.AlternateHomePhone, "301", "555-7000");
    ASSERT_TRUE(ParentData.Write(0));

    // The reset also clears the completeness marks, so Dan Evans stays incomplete, and leaves this
    // family without a mailing address.
    ParentData.Reset();
    Address(ParentData.HomeAddress, "5 Birch Ln", "", "Oldtown", "VA", "22901");
    Phone(ParentData.HomePhone, "", "555-0103");
    Name(ParentData.Parent[0].Name, "Dan", "Evans");
    ParentData.Parent[0].AdultLink = -1;
    ASSERT_TRUE(ParentData.Write(1));

    // Adams has completed First Class.
    Advancement.Reset();
    Advancement.ManualPlacement = 1;
    // Each of the four rank slots gets a date on its last requirement, the one found through
    // RankLastReq.
    for (int slot = 1; slot <= 4; ++slot)
      CopyText(Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[slot]], "20250301");
    ASSERT_TRUE(Advancement.Write(kAdams, CString(), true));
    // Evans gets an empty record of his own; without the reset he would receive the dates of
    // Adams.
    Advancement.Reset();
    ASSERT_TRUE(Advancement.Write(kEvans, CString(), true));
  }

  static std::string Golden(const char* name) {
    // Read from the source tree as raw bytes, so line ends and the order of records count in a
    // comparison.
    return ReadBytes(JoinPath(JoinPath(QV_SOURCE_DIR, "tests/program/exchange/scoutnet_charter_file/goldens"), name));
  }

  // The transfer dialog copies the file into the council folder; then the
  // success box.
  void ExpectTransfer() {
    // The two dialogs are expected in this order, and a run that ends earlier must use
    // ExpectTransferLeft instead.
    ExpectDialog(CScoutNetTransferDlg::IDD, [this](CHeadlessUser& user) {
      user.Type(CScoutNetTransferDlg::IDC_PATH, target);
      user.Click(IDOK);
    });
    ExpectDialog(kSuccessBox, [](CHeadlessUser& user) { user.Click(IDOK); });
  }
  static void ExpectTransferLeft(UINT button) {
    // No success box is queued, because leaving by another button copies nothing.
    ExpectDialog(CScoutNetTransferDlg::IDD, [button](CHeadlessUser& user) { user.Click(button); });
  }

  // The charter codes stored with the members, scouts then adults.
  static std::vector<int> RecordedCodes() {
    std::vector<int> codes;
    // The result lists Adams, Evans, Fox, Baker, Cole. Reading goes through the shared ScoutData
    // and AdultData, so a test loses whatever it held there.
    for (int scout : {kAdams, kEvans, kFox}) {
      EXPECT_TRUE(ScoutData.Read(scout));
      codes.push_back(ScoutData.RecharterValue[0]);
    }
    for (int adult : {kBaker, kCole}) {
      EXPECT_TRUE(AdultData.Read(adult));
      codes.push_back(AdultData.RecharterValue[0]);
    }
    return codes;
  }
  // What a run left in the work folder and the program folder.
  static std::vector<std::string> LeftBehind() {
    std::vector<std::string> left;
    // Only the names directly in the two folders are listed, so a file whose content changed goes
    // unnoticed. An entry called Temp is skipped, and a folder that does not exist counts as
    // empty.
    for (const CString& folder : {TempFolder(), CString(FileDir[0])}) {
      if (!FolderExists(folder)) continue;
      for (const auto& entry : std::filesystem::directory_iterator(folder.GetString()))
        if (entry.path().filename() != "Temp") left.push_back(entry.path().filename().string());
    }
    return left;
  }

  // Stands for the council's folder; a new temporary one for each test, so a file found in it
  // comes from that test's run.
  CString target;

 private:
  CPreferences savedPreferences_;
  int savedUSTroop_ = 0;
};
