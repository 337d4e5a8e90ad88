// The upload's fixture: a small unit downloaded, the companion's edits made
// with the sqlite3 shell, and the records read after the merge.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/msgbox.h"
#include "program/communication/handheld/handheld_download.h"
#include "program/communication/handheld/handheld_upload.h"
#include "program/database/startup.h"
#include "program/database/startup_dlg.h"
#include "program/records/data_sets.h"
#include "program/records/db_access.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/place_identities.h"
#include "program/records/report_services.h"
#include "program/records/unit_info.h"
#include "tests/program/advancement/scout_fixture.h"
#include "tests/program/communication/handheld/handheld_fixture.h"
#include "tests/support/next_start.h"

inline constexpr int kScout = 0, kAdult = 0, kCounselor = 0;
// A second scout who completed every rank and palm, Carl's family, and his
// mother, who is an adult leader too.
inline constexpr int kEagle = 1, kFamily = 0, kMother = 1;
// The two activities: a campout (amount 100.5 nights) and a meeting.
inline constexpr const char* kCampoutDate = "20240525";
inline constexpr const char* kMeetingDate = "20240528";

// The one question of a Sync whose file has no usable copy of its download.
inline constexpr char kNoCopyQuestion[] =
    "Handheld Database: Quorvane has no copy of the download your handheld holds, so it cannot tell which values "
    "your handheld changed. Changes made on this computer since that download may be overwritten by the handheld's "
    "older values.\n\nDo you want to load your handheld's data anyway?";

// The handheld's edits of scouts, a family, an adult and a counselor.
inline std::vector<std::string> FiveEdits() {
  return {"UPDATE Scouts SET Email = 'carl@hand.example' WHERE ZELRecno = 0",
          "UPDATE Scouts SET Doctor = 'Dr. Hill' WHERE ZELRecno = 1",
          "UPDATE Parents SET Parent1Phone1 = '555-9001' WHERE ZELRecno = 0",
          "UPDATE Adults SET Email = 'pat@hand.example' WHERE ZELRecno = 0",
          "UPDATE MBC SET Phone1 = '555-8001' WHERE ZELRecno = 0"};
}

// A counselor without links saved where the index places him: the place
// given.
inline void AddCounselor(const char* last, const char* first, int place) {
  MBCData.Reset();
  CopyText(MBCData.Name.First, first);
  CopyText(MBCData.Name.Nickname, first);
  CopyText(MBCData.Name.Last, last);
  MBCData.AdultLink = MBCData.RelativeLink = MBCData.POCLink = -1;
  ASSERT_EQ(MBCIndex.Order[MBCIndex.Add(last, first, false, -1)], place);
  ASSERT_TRUE(MBCData.Write(place) && MBCIndex.Write());
}

// A newcomer of the deleted counselor's first name, "Newman, Pat", saved in
// the counselor's place.
inline void AddNewcomerCounselor() { AddCounselor("Newman", "Pat", kCounselor); }

struct AWARD_ROW {
  std::string name;
  std::string date;
  int presented;
};

class HandheldUpload : public HandheldTest {
 protected:
  void SetUp() override {
    HandheldTest::SetUp();
    CompleteDataSet();
    BuildBadgeOrder();
    ScoutData.Reset();
    CopyText(ScoutData.Name.First, "Carl");
    CopyText(ScoutData.Name.Nickname, "Carl");
    CopyText(ScoutData.Name.Last, "Baker");
    ScoutData.FamilyRecord = -1;
    ScoutData.BoyScout = 1;
    ASSERT_TRUE(ScoutData.Write(kScout));
    // A date the short form's two-digit year would move to another century,
    // and an award without date.
    Advancement.Reset();
    Advancement.AddAward("Arrow Of Light", "19250601", 1);
    Advancement.AddAward("Religious Emblem", "", 0);
    ASSERT_TRUE(Advancement.Write(kScout, CString(), true));
    Varsity.Reset();
    CopyText(Varsity.RequirementDate[0], "19250601");
    CopyText(Varsity.RequirementDate[1], "20240110");
    CopyText(Varsity.RequirementDate[5], "20231201");
    ASSERT_TRUE(Varsity.Write(kScout));
    Venture.Reset();
    ASSERT_TRUE(Venture.Write(kScout));
    SeaScout.Reset();
    ASSERT_TRUE(SeaScout.Write(kScout));
    ASSERT_GT(ScoutIndex.Add("Baker", "Carl", "", "", false, kScout), 0);
    ASSERT_TRUE(ScoutIndex.Write());

    AdultData.Reset();
    CopyText(AdultData.Name.First, "Pat");
    CopyText(AdultData.Name.Nickname, "Pat");
    CopyText(AdultData.Name.Last, "Adams");
    CopyText(AdultData.BirthDate, "19700101");
    AdultData.AddAward("Scouter's Key", "19990601", 1);
    AdultData.AddAward("Den Leader Award", "", 0);
    AdultData.AddTraining("S11", "19990301");
    AdultData.AddTraining("ZZZ9", "20180101");
    AdultData.AddTraining("SFS", "");
    AdultData.RelativeLink = AdultData.POCLink = -1;
    AdultData.MBCLink = kCounselor;
    ASSERT_TRUE(AdultData.Write(kAdult));
    ASSERT_GT(AdultIndex.Add("Adams", "Pat", "", "", false, kAdult), 0);
    ASSERT_TRUE(AdultIndex.Write());

    // The same person as a counselor; his two addresses do not fit the
    // handheld's field together.
    MBCData.Reset();
    CopyText(MBCData.Name.First, "Pat");
    CopyText(MBCData.Name.Nickname, "Pat");
    CopyText(MBCData.Name.Last, "Adams");
    CopyText(MBCData.Address.Line1, "3 Elm St");
    CopyText(MBCData.Address.City, "Oldtown");
    MBCData.Phone[1].Type = 2;
    CopyText(MBCData.Phone[1].AreaCode, "434");
    CopyText(MBCData.Phone[1].Number, "555-0202");
    CopyText(MBCData.Email1, "pat.adams.counselor@longmail.example");
    CopyText(MBCData.Email2, "pat.adams.second@longmail.example");
    MBCData.AdultLink = kAdult;
    MBCData.RelativeLink = MBCData.POCLink = -1;
    ASSERT_TRUE(MBCData.Write(kCounselor));
    ASSERT_GT(MBCIndex.Add("Adams", "Pat", false, kCounselor), 0);
    ASSERT_TRUE(MBCIndex.Write());
    AddFamily();
    AddEagle();
    Activity.Reset();
    campout = AddActivity(kCampoutDate, "Camping", "7:00 PM", "9:00 AM", 1005, [] {
      Attend.Value[kScout] = 15;
      Attend.Value[kEagle] = -'X';
      Attend.Value[ATTEND_SCOUTS + kAdult] = -'*';
    });
    Activity.CabinCamp[campout] = Activity.SummerCamp[campout] = Activity.Backpacking[campout] = 1;
    Activity.OnCalendar[campout] = Activity.Credit[campout] = 1;
    Activity.AttendancePercent[campout] = 50;
    CopyText(Activity.Level[campout], "Troop");
    meeting = AddActivity(kMeetingDate, "Meeting", "7:30 PM", "", 10, [] { Attend.Value[kScout] = -'X'; });
    ASSERT_TRUE(Activity.Write());
    // As the program's start reads the unit's record and gives the set and
    // its places what they lack.
    ASSERT_TRUE(UnitInfo.Read());
    GiveMissingIdentities();
    ASSERT_FALSE(SetIdentity().IsEmpty());
    ClearMessageBoxes();
  }
  // Carl's family: his mother, with two addresses too long for the
  // handheld's field together, is the adult kMother.
  void AddFamily() {
    ParentData.Reset();
    CopyText(ParentData.Parent[0].Name.First, "Mary");
    CopyText(ParentData.Parent[0].Name.Nickname, "Mary");
    CopyText(ParentData.Parent[0].Name.Last, "Baker");
    CopyText(ParentData.Parent[0].Email1, "mary.baker.at.home@longmail.example");
    CopyText(ParentData.Parent[0].Email2, "mary.baker.work@longmail.example");
    ParentData.Parent[0].Phone[0].Type = 1;
    CopyText(ParentData.Parent[0].Phone[0].Number, "555-0101");
    CopyText(ParentData.HomeAddress.Line1, "1 Oak St");
    CopyText(ParentData.HomeAddress.City, "Oldtown");
    ParentData.Parent[0].AdultLink = kMother;
    ParentData.Parent[0].POCLink = ParentData.Parent[0].MBCLink = -1;
    ParentData.Parent[1].AdultLink = ParentData.Parent[1].POCLink = ParentData.Parent[1].MBCLink = -1;
    ParentData.Alternate.AdultLink = ParentData.Alternate.POCLink = ParentData.Alternate.MBCLink = -1;
    ParentData.OwnRecord = kFamily;
    ASSERT_TRUE(ParentData.AddScout(kScout));
    ASSERT_EQ(ParentIndex.Add(), kFamily);
    ASSERT_TRUE(ParentData.Write(kFamily) && ParentIndex.Write());
    ASSERT_TRUE(ScoutData.Read(kScout));
    ScoutData.FamilyRecord = kFamily;
    ScoutData.Relation[0] = 1;
    CopyText(ScoutData.Physical[0], "20180704");
    ASSERT_TRUE(ScoutData.Write(kScout));

    AdultData.Reset();
    CopyText(AdultData.Name.First, "Mary");
    CopyText(AdultData.Name.Nickname, "Mary");
    CopyText(AdultData.Name.Last, "Baker");
    std::memcpy(AdultData.Email1, ParentData.Parent[0].Email1, sizeof AdultData.Email1);
    std::memcpy(AdultData.Email2, ParentData.Parent[0].Email2, sizeof AdultData.Email2);
    AdultData.RelativeLink = kFamily * 10 + 1;
    AdultData.POCLink = AdultData.MBCLink = -1;
    ASSERT_TRUE(AdultData.Write(kMother));
    ASSERT_TRUE(AdultOA.Write(kMother) && AdultMOS.Write(kMother) && AdultFund.Write(kMother));
    ASSERT_GT(AdultIndex.Add("Baker", "Mary", "", "", false, kMother), 0);
    ASSERT_TRUE(AdultIndex.Write());
  }

  // A scout past his last palm: the handheld is given no palm for him.
  void AddEagle() {
    ScoutData.Reset();
    CopyText(ScoutData.Name.First, "Eve");
    CopyText(ScoutData.Name.Nickname, "Eve");
    CopyText(ScoutData.Name.Last, "Young");
    ScoutData.FamilyRecord = -1;
    ScoutData.BoyScout = 1;
    ASSERT_TRUE(ScoutData.Write(kEagle));
    Advancement.Reset();
    CompleteRanksThrough(LAST_SLOT, "20180315");
    ASSERT_TRUE(Advancement.Write(kEagle, CString(), true));
    Varsity.Reset();
    ASSERT_TRUE(Varsity.Write(kEagle));
    Venture.Reset();
    ASSERT_TRUE(Venture.Write(kEagle));
    SeaScout.Reset();
    ASSERT_TRUE(SeaScout.Write(kEagle));
    CDutyToGod duty;
    ASSERT_TRUE(duty.Write(kEagle));
    ASSERT_TRUE(ScoutOA.Write(kEagle) && ScoutMOS.Write(kEagle) && ScoutFund.Write(kEagle));
    ASSERT_GT(ScoutIndex.Add("Young", "Eve", "", "", false, kEagle), 0);
    ASSERT_TRUE(ScoutIndex.Write());
  }

  // An activity and its attendance; its slot.
  template <typename Attendance>
  static int AddActivity(const char* date, const char* type, const char* start, const char* end, int amount,
                         Attendance attendance) {
    const int position = Activity.Add(date, start, type);
    EXPECT_GT(position, 0);
    const int slot = Activity.Order[position];
    CopyText(Activity.Date[slot], date);
    CopyText(Activity.Type[slot], type);
    CopyText(Activity.StartTime[slot], start);
    CopyText(Activity.EndTime[slot], end);
    CopyText(Activity.Location[slot], "Camp Wood");
    Activity.Amount[slot] = amount;
    Attend.Reset();
    attendance();
    EXPECT_TRUE(Attend.Write(slot));
    CActivityDesc description;
    EXPECT_TRUE(description.Write(slot));
    return slot;
  }

  int campout = -1, meeting = -1;

  void TearDown() override {
    // What the upload left opens at the next start.
    if (!IsSkipped() && !HasFatalFailure()) {
      EXPECT_EQ(NextStartDamage(), CString());
    }
    DBAccess.Reset();
    HandheldTest::TearDown();
  }

  // The upload reopens the data set: the files the fixture does not make are
  // taken from an empty set.
  void CompleteDataSet() {
    const CString empty = MakeTempFolder("handheld-empty-set");
    ASSERT_TRUE(CreateEmptyDataSet(empty));
    for (const auto& entry : std::filesystem::directory_iterator(empty.str())) {
      const std::filesystem::path target = std::filesystem::path(active.str()) / entry.path().filename();
      if (!std::filesystem::exists(target)) std::filesystem::copy_file(entry.path(), target);
    }
    Preferences.Reset();
    UserList.Reset();
    // The administrator is at work.
    DBAccess.Reset();
    DBAccess.SetPassword(0, "chief");
    for (auto& area : DBAccess.Rights) area[0] = 1;
    ASSERT_TRUE(DBAccess.Write());
    std::memcpy(Preferences.DataAccessPassword, DBAccess.Password[0], sizeof Preferences.DataAccessPassword);
    ASSERT_TRUE(Preferences.Write());
  }

  // The upload, and the data set reopened behind the loading window.
  static bool Upload() {
    ExpectDialog(CStartupDlg::IDD, [](CHeadlessUser& user) { user.Wait(500); });
    return ReadHandheldDatabase(true);
  }

  // The data set opened as a program start opens it.
  static void ReopenAsStarted() {
    ExpectDialog(CStartupDlg::IDD, [](CHeadlessUser& user) { user.Wait(500); });
    ASSERT_TRUE(OpenDatabase(false, false));
  }

  // A Sync of the download the handheld holds: the Sync's own download is
  // written, and the handheld's sync puts its file back in its place. A file
  // left as the last download wrote it would be no sync at all.
  static void SyncOwnDownloadOver() {
    const std::string held = ReadBytes(HandheldDatabasePath());
    ASSERT_TRUE(WriteHandheldDatabase(false));
    ASSERT_TRUE(WriteBytes(HandheldDatabasePath(), held));
  }

  // Every data file of the active folder by name.
  std::map<std::string, std::string> DataFiles() {
    std::map<std::string, std::string> files;
    for (const char* name : {"ScoutData", "Advancement", "Varsity", "Venture", "SeaScout", "AdultData", "ParentData",
                             "MBCData", "POCData", "ScoutIndex", "AdultIndex", "Activity", "Attend"})
      files[name] = ReadBytes(Path(active, CString(name) + ".qv4"));
    return files;
  }

  static void Edit(const std::string& sql) { ASSERT_EQ(SqliteQuery(HandheldDatabasePath().str(), sql + ";"), ""); }
  // The statements on file, in one run of the shell.
  static void EditFile(const CString& file, const std::vector<std::string>& statements) {
    std::string script;
    for (const std::string& sql : statements) script += sql + ";\n";
    EXPECT_EQ(SqliteQuery(file.str(), script), "");
  }

  static std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\t' ? std::string("' || char(9) || '") : c == '\'' ? "''" : std::string(1, c);
    return quoted + "'";
  }

  template <size_t N>
  static std::vector<AWARD_ROW> Awards(const char (&names)[N][30], const char (&dates)[N][9],
                                       const int32_t (&presented)[N]) {
    std::vector<AWARD_ROW> awards;
    for (size_t i = 0; i < N; ++i)
      if (names[i][0]) awards.push_back({names[i], dates[i], presented[i]});
    return awards;
  }
  static std::vector<AWARD_ROW> ScoutAwards() {
    EXPECT_TRUE(Advancement.Read(kScout, CString(), false, true));
    return Awards(Advancement.AwardName, Advancement.AwardDate, Advancement.AwardPresented);
  }
  static std::vector<AWARD_ROW> AdultAwards() {
    EXPECT_TRUE(AdultData.Read(kAdult, CString(), false));
    return Awards(AdultData.AwardName, AdultData.AwardDate, AdultData.AwardPresented);
  }
};

inline bool operator==(const AWARD_ROW& a, const AWARD_ROW& b) {
  return a.name == b.name && a.date == b.date && a.presented == b.presented;
}
inline void PrintTo(const AWARD_ROW& a, std::ostream* out) { *out << a.name << "|" << a.date << "|" << a.presented; }

