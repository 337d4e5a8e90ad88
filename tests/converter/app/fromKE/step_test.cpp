// The step as a whole: the master-system refusal, the progress bar, the
// pictures and an archive's attendance files, and the user lists.
#include "tests/converter/app/fromKE/fromKE_fixture.h"

namespace {

using StepTest = FromKETest;

// Runs the conversion from end to end and checks what it leaves behind: its return value and
// status, the message boxes, the files in folder_ and the 2005 records. Most set-up goes through
// fixture_ and Convert(); the refusal and progress tests write the set themselves and call
// ConvertKETo2005 directly, because they pass in a progress bar. Answers to message boxes have to
// be queued before the conversion starts, in the order the boxes will appear. The refusal text is
// compared letter for letter.
const char* const kMasterText =
    "Data can only be converted on a Master System after all of the Satellites have been merged. If you are a Master "
    "System, you should merge all of your Satellite data before converting your data.";

TEST_F(StepTest, OnlyAMergedMasterSystemIsConverted) {
  struct Case {
    const char* name;
    int isMaster;
    int openSatellite;  // -1 none
  };
  const Case cases[] = {{"not a master", 0, -1}, {"satellite 0 open", 1, 0}, {"satellite 7 open", 1, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts the fixture afresh for each row. Otherwise satellite 0, opened by the second row,
    // would still be open in the third and could cause the refusal meant for satellite 7.
    TearDown();
    SetUp();
    fixture_.SetInt("Profile", 0, "IsMaster", c.isMaster);
    if (c.openSatellite >= 0) fixture_.SetInt("ProfileList", 0, "SatelliteOpen", 1, c.openSatellite);
    // A council name is present in the source, so the empty Council checked below shows that the
    // unit data was not carried over.
    fixture_.SetText("UnitInfo", 0, "Council", "Lakes");
    CProgressBar bar;
    bar.m_nMaximum = 22;
    UseSet(1);
    ASSERT_TRUE(fixture_.Write(folder_.GetString(), ".qv2"));
    // Starts at 1 so that the -1 checked below must have been written by the call.
    int status = 1;
    QueueMessageBoxAnswer(IDOK);
    EXPECT_FALSE(ConvertKETo2005(folder_, status, &bar));
    EXPECT_EQ(status, -1);
    // The message alone: no question follows it.
    EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{{kMasterText, "Info"}}));
    EXPECT_EQ(bar.m_nCurrent, 2) << "the files made and the check";
    ASSERT_TRUE(UnitInfo05.Read());
    EXPECT_EQ(UnitInfo05.Council[0], 0) << "nothing converted beyond the empty files";
  }
}

TEST_F(StepTest, ProgressAdvancesElevenTimes) {
  CProgressBar bar;
  // The maximum is twice the expected 11 steps, so a surplus step would show in the count instead
  // of meeting the end of the bar.
  bar.m_nMaximum = 22;
  UseSet(1);
  ASSERT_TRUE(fixture_.Write(folder_.GetString(), ".qv2"));
  int status = 1;
  EXPECT_TRUE(ConvertKETo2005(folder_, status, &bar));
  EXPECT_EQ(status, 1);
  EXPECT_EQ(bar.m_nCurrent, 11);
  EXPECT_TRUE(MessageBoxPairs().empty());
}

TEST_F(StepTest, PicturesAndAnArchivesAttendanceFilesComeAlong) {
  const std::string folder = folder_.GetString();
  WriteBytes((folder + "/scout3.bmp").c_str(), "BM picture");
  WriteBytes((folder + "/notes.txt").c_str(), "not a picture");
  const std::vector<std::string> attendance = {"ScoutAttend000", "ScoutAttend249", "AdultAttend017"};
  // An attendance file changes its extension from .qv2a to .qv3a and keeps its bytes, so
  // ScoutAttend249.qv2a must reappear as ScoutAttend249.qv3a with the same text.
  for (const std::string& name : attendance) WriteBytes((folder + "/" + name + ".qv2a").c_str(), name + " history");
  EXPECT_TRUE(Convert(2));
  EXPECT_EQ(ReadBytes((folder + "/Photo/scout3.bmp").c_str()), "BM picture");
  EXPECT_FALSE(FileExists((folder + "/Photo/notes.txt").c_str()));
  for (const std::string& name : attendance)
    EXPECT_EQ(ReadBytes((folder + "/" + name + ".qv3a").c_str()), name + " history") << name;
  // Number 001 lies between files that exist but has no source, so no empty file may be made for
  // it.
  EXPECT_FALSE(FileExists((folder + "/ScoutAttend001.qv3a").c_str()));
}

TEST_F(StepTest, ActiveDataCopyNoAttendanceFiles) {
  const std::string folder = folder_.GetString();
  WriteBytes((folder + "/ScoutAttend000.qv2a").c_str(), "history");
  // The same kind of history file is present as in the archive test; the argument 1 instead of 2
  // is what keeps it from being copied.
  EXPECT_TRUE(Convert(1));
  EXPECT_FALSE(FileExists((folder + "/ScoutAttend000.qv3a").c_str()));
}

TEST_F(StepTest, UserPositionsActivityTypesAndCategoriesReachThe2005Lists) {
  UserList05.Reset();
  const CString builtInAdult = FieldText(UserList05.AdultPosition[1]);
  CString shouted = builtInAdult;
  shouted.MakeUpper();
  fixture_.SetText("UserList", 0, "AdultPosition", "Trail Boss", 41);
  // An upper-case copy of built-in position 1, placed in a user entry. The lookup ignores case, so
  // it must resolve to 1 below.
  fixture_.SetText("UserList", 0, "AdultPosition", shouted.GetString(), 42);
  fixture_.SetText("UserList", 0, "ScoutPosition", "Bugle Master", 49);
  fixture_.SetInt("UserList", 0, "ScoutPositionCredit", 3, 49);
  // Scout entry 40 must not be carried over while entry 49 above must be, so the position of an
  // entry decides and not whether it holds a name.
  fixture_.SetText("UserList", 0, "ScoutPosition", "Not A User Entry", 40);
  fixture_.SetText("UserList", 0, "ActivityType", "Built In", 2);
  fixture_.SetText("UserList", 0, "ActivityType", "Canoeing", 3);
  fixture_.SetText("UserList", 0, "ActivityUnit", "Miles", 3);
  fixture_.SetInt("UserList", 0, "ActivityCredit", 1, 3);
  fixture_.SetText("UserList", 0, "ActivityType", "Caving", 14);
  // Categories move down by one: entry 1 lands at 0 and entry 20 at 19. Entry 0 has no place in
  // the 2005 list, and Plumber is expected where it would have been.
  fixture_.SetText("UserList", 0, "POCCategory", "Entry Zero", 0);
  fixture_.SetText("UserList", 0, "POCCategory", "Plumber", 1);
  fixture_.SetText("UserList", 0, "POCCategory", "Banker", 20);
  EXPECT_TRUE(Convert());
  ASSERT_TRUE(UserList05.Read());
  const CUserList05& list = UserList05;
  auto adult = [&](const char* name) {
    // The size of one row is passed as the stride through the two-dimensional name array, and -1
    // comes back when the name is not found.
    return StringIndex(POSITIONS05, list.AdultPosition, sizeof list.AdultPosition[0], name, -1);
  };
  auto scout = [&](const char* name) {
    return StringIndex(POSITIONS05, list.ScoutPosition, sizeof list.ScoutPosition[0], name, -1);
  };
  EXPECT_GE(adult("Trail Boss"), FIRST_USER_POSITION05);
  EXPECT_EQ(adult(shouted), 1) << "a name there already is found, not added";
  const int bugle = scout("Bugle Master");
  // Stops the test here on failure, because bugle is used as an array index on the next line.
  ASSERT_GE(bugle, FIRST_USER_POSITION05);
  EXPECT_EQ(list.ScoutPositionCredit[bugle], 3);
  EXPECT_EQ(scout("Not A User Entry"), -1);
  const int canoeing = list.FindActivityType("Canoeing");
  ASSERT_GE(canoeing, 0);
  EXPECT_EQ(FieldText(list.ActivityUnit[canoeing]), "Miles");
  EXPECT_EQ(list.ActivityCredit[canoeing], 1);
  EXPECT_GE(list.FindActivityType("Caving"), 0);
  EXPECT_EQ(list.FindActivityType("Built In"), -1) << "types 0 to 2 stay behind";
  EXPECT_EQ(FieldText(list.POCCategory[0]), "Plumber");
  EXPECT_EQ(FieldText(list.POCCategory[19]), "Banker");
}

TEST_F(StepTest, ActivityTimesUnitLevelsAndAttendance) {
  // Four listed scouts are the base of the attendance percentage: scouts 0 and 3 attend, so 2 of 4
  // gives 50. Adult 7 is marked present too but must not change that figure.
  SetIndex("ScoutIndex", {0, 1, 2, 3});
  for (int scout = 0; scout < 4; ++scout) fixture_.SetInt("ScoutData", scout, "FamilyRecord", -1);
  SetIndex("Activity", {0});
  fixture_.SetInt("Attend", 0, "Scout", 1, 0);
  fixture_.SetInt("Attend", 0, "Scout", 1, 3);
  fixture_.SetInt("Attend", 0, "Adult", 1, 7);
  // The pm stands after the end time alone, yet both times must come out as not morning: 7:00 with
  // flag 0 and 9:00 with flag 0.
  fixture_.SetText("Activity", 0, "Time", "7-9pm", 5);
  fixture_.SetInt("Activity", 0, "UnitLevel", 1, 5);
  fixture_.SetInt("Activity", 0, "UnitLevel", 9, 6);
  EXPECT_TRUE(Convert());
  ASSERT_TRUE(Activity05.Read());
  EXPECT_EQ(FieldText(Activity05.StartTime[5]), "7:00");
  EXPECT_EQ(Activity05.StartAM[5], 0);
  EXPECT_EQ(FieldText(Activity05.EndTime[5]), "9:00");
  EXPECT_EQ(Activity05.EndAM[5], 0);
  EXPECT_EQ(FieldText(Activity05.Level[5]), "Team");
  EXPECT_EQ(FieldText(Activity05.Level[6]), "") << "a level outside the word table";
  EXPECT_EQ(Activity05.AttendPercent[0], 50) << "two of the four scouts";
  ASSERT_TRUE(Attend05.Read(0));
  EXPECT_EQ(Attend05.Scout[3], 1);
  EXPECT_EQ(Attend05.Adult[7], 1);
}

}  // namespace

namespace {

TEST_F(StepTest, EveryFileOfThe2005SetIsMade) {
  // No field is set beforehand, so each listed file has to be made even when its area has no data.
  EXPECT_TRUE(Convert());
  for (const char* name :
       {"ScoutIndex", "ScoutData", "Advancement", "Varsity", "Venture", "SeaScout", "DutyToGod", "EagleHonorRoll",
        "ScoutFund", "ScoutOA", "ScoutMOS", "ParentIndex", "ParentData", "AdultIndex", "AdultData", "AdultFund",
        "AdultOA", "AdultMOS", "POCIndex", "POCData", "MBCIndex", "MBCData", "Activity", "ActivityDesc", "Attend",
        "ActivityTotals", "UnitInfo", "RecharterInfo", "TourPermit", "DBAccess", "UserList"})
    EXPECT_TRUE(FileExists(JoinPath(folder_, CString(name) + ".qv3").GetString())) << name;
}

TEST_F(StepTest, AFailedAreaAsksWhetherToStop) {
  // A listed scout whose records are missing fails the scout area.
  fixture_.SetInt("ScoutIndex", 0, "Count", 1);
  fixture_.SetInt("ScoutIndex", 0, "Order", 3, 1);
  // The read's own report (go on working), then Yes to stopping.
  for (int answer : {IDOK, IDNO, IDOK, IDYES}) QueueMessageBoxAnswer(answer);
  EXPECT_FALSE(Convert());
  EXPECT_EQ(status_, -1);
  const auto boxes = MessageBoxPairs();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().second, "Quorvane KE ACTIVE FILES");
  // Searching for a part of the text pins the names and order of the four listed areas and leaves
  // the wording around them free.
  EXPECT_NE(boxes.back().first.find("\tScout Data\n\tAdvancement Data\n\tVenture Data\n\tScout OA\n"),
            std::string::npos);
  EXPECT_EQ(boxes.size(), 4u);
}

}  // namespace
