// The whole 2005 step: areas in order, the failure question, the satellite
// check, archives, photos and attendance files, and a result the main
// program opens.
#include <filesystem>
#include <map>

#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/data_checks.h"
#include "program/records/data_sets.h"
#include "program/records/member_indexes.h"
#include "program/records/unit_info.h"
#include "tests/converter/app/from2005/from2005_fixture.h"
#include "tests/support/next_start.h"

namespace {

constexpr const char* kScoutArea = "Scout Data\n\tAdvancement Data\n\tVenture Data\n\tScout OA";

struct STEP_OUTCOME {
  bool Result = false;
  int Status = 0;
  int Bar = 0;
  std::vector<std::string> Asked;  // "caption: area" of each failure question
  std::vector<std::string> Boxes;  // "caption: first line" of the other boxes
  bool ScoutsFailed = false;       // the scout area is another subject's
};

}  // namespace

class From2005Step : public From2005Test {
 protected:
  // A small unit: a scout in a family, two adults, a counselor, a contact,
  // two activities, a named council.
  void WriteUnit() {
    CUnitBuilder05 unit(fixture_);
    unit.LinkScout(unit.AddScout("Baker", "Ann"), unit.AddFamily("Baker", "Bob"));
    unit.AddAdult("Evans", "Eve");
    unit.AddAdult("Adams", "Al");
    unit.AddCounselor("Moss", "May");
    unit.AddContact("Pike", "Pat");
    unit.AddActivity("20050301", "Camping", {0});
    unit.AddActivity("20050201", "Hiking", {0});
    unit.Finish();
    fixture_.SetText("UnitInfo", 0, "Council", "Council05");
    WriteSource();
  }

  // Runs the step; the failure question is answered per area (No unless
  // given), the fatal-error question No, every other box OK.
  STEP_OUTCOME Run(int status, const std::map<std::string, int>& answers = {}) {
    STEP_OUTCOME out;
    SetMessageBoxHandler([&](const char* text, const char* caption, UINT) {
      const std::string body = text, title = caption ? caption : "";
      if (body.rfind("Unable to convert:", 0) == 0) {
        const size_t start = body.find("\n\n\t") + 3;
        const std::string area = body.substr(start, body.find("\n\nConversion") - start);
        if (area == kScoutArea) {
          out.ScoutsFailed = true;
          return IDNO;
        }
        out.Asked.push_back(title + ": " + area);
        const auto answer = answers.find(area);
        return answer == answers.end() ? IDNO : answer->second;
      }
      out.Boxes.push_back(title + ": " + body.substr(0, body.find('\n')));
      return title == "Fatal Error" ? IDNO : IDOK;
    });
    CProgressBar bar;
    bar.m_nMaximum = 100;
    out.Status = status;
    out.Result = Convert2005ToCurrent(source_, out.Status, &bar);
    out.Bar = bar.m_nCurrent;
    SetMessageBoxHandler(nullptr);
    return out;
  }

  // What the areas left in the current files.
  bool UnitWritten() { return UnitInfo.Read() && std::string(UnitInfo.CouncilName) == "Council05"; }
  bool AdultsWritten() { return AdultIndex.Read() && AdultIndex.Count == 2; }
  bool ActivitiesWritten() { return Activity.Read() && Activity.Count == 2; }
};

TEST_F(From2005Step, AFailedReadAsksWhetherToStop) {
  struct FAILURE_ROW {
    int Area;               // 1-9 in the order of the step
    const char* File;       // the 2005 file taken away
    const char* Name;       // the area named in the question
    int Answer;
    std::vector<std::string> Asked;
  };
  const std::string active = "Quorvane 2005 ACTIVE FILES: ";
  const FAILURE_ROW rows[] = {
      {1, "DBAccess", "", IDYES, {active}},
      // The recharter area reads the access record too.
      {1, "DBAccess", "", IDNO, {active, active + "Recharter Info"}},
      {2, "UnitInfo", "Unit General Information", IDYES, {active + "Unit General Information"}},
      {2, "UnitInfo", "Unit General Information", IDNO, {active + "Unit General Information"}},
      {3, "RecharterInfo", "Recharter Info", IDYES, {active + "Recharter Info"}},
      {4, "UserList", "User List\n\tActivity Totals", IDNO, {active + "User List\n\tActivity Totals"}},
      {6, "AdultIndex", "Adult Data\n\tAdult O/A", IDYES, {active + "Adult Data\n\tAdult O/A"}},
      {6, "AdultIndex", "Adult Data\n\tAdult O/A", IDNO, {active + "Adult Data\n\tAdult O/A"}},
      {7, "MBCIndex", "Merit Badge Counselors", IDYES, {active + "Merit Badge Counselors"}},
      {8, "POCIndex", "Points of Contact", IDNO, {active + "Points of Contact"}},
      {9, "Activity", "Activities/Attendance", IDYES, {active + "Activities/Attendance"}},
      {9, "Activity", "Activities/Attendance", IDNO, {active + "Activities/Attendance"}},
  };
  for (const FAILURE_ROW& row : rows) {
    SCOPED_TRACE(std::string(row.File) + (row.Answer == IDYES ? " stop" : " go on"));
    SetUp();
    WriteUnit();
    std::filesystem::remove(SourceFile(row.File).GetString());
    const STEP_OUTCOME out = Run(1, {{row.Name, row.Answer}});
    EXPECT_FALSE(out.Result);
    EXPECT_EQ(out.Asked, row.Asked);
    EXPECT_EQ(out.Status, row.Answer == IDYES ? -1 : 1);
    // The record model's own error and fatal-error question come first.
    ASSERT_GE(out.Boxes.size(), 2u);
    EXPECT_EQ(out.Boxes[1], "Fatal Error: A problem has occurred that is preventing you from working with these "
                            "data files. Would you like to exit the program at this time?");
    const auto ran = [&](int area) { return area < row.Area || (area > row.Area && row.Answer == IDNO); };
    DataFilesDamaged = false;
    EXPECT_EQ(UnitWritten(), ran(2));
    EXPECT_EQ(AdultsWritten(), ran(6));
    EXPECT_EQ(ActivitiesWritten(), ran(9));
    // Stopped: the bar stops with the area; else it moves eleven times.
    EXPECT_EQ(out.Bar, row.Answer == IDYES ? 1 + row.Area : 11);
  }
}

TEST_F(From2005Step, SatellitesGivenOutStopWithoutAQuestion) {
  WriteUnit();
  fixture_.SetInt("DBAccess", 0, "Satellite", 1, 2);
  WriteSource();
  const STEP_OUTCOME out = Run(1);
  EXPECT_FALSE(out.Result);
  EXPECT_EQ(out.Status, -1);
  EXPECT_TRUE(out.Asked.empty());
  EXPECT_EQ(out.Boxes, std::vector<std::string>{"Info: Data cannot be converted while any satellites are currently "
                                                "distributed. You should merge all of your Satellite data through "
                                                "the File>Database Management dialog in Quorvane 2005 before "
                                                "converting your data to the new file formats."});
  EXPECT_FALSE(UnitWritten());
  EXPECT_EQ(out.Bar, 2);
}

TEST_F(From2005Step, ActiveDataOpenInTheRecordModelWithoutAMessage) {
  WriteUnit();
  for (const char* name : {"ScoutAttend000.qv3", "photo1.jpg", "notes.txt"})
    WriteBytes(JoinPath(source_, name).GetString(), "x");
  const STEP_OUTCOME out = Run(1);
  EXPECT_EQ(out.Result, !out.ScoutsFailed);
  EXPECT_EQ(out.Status, 1);
  EXPECT_TRUE(out.Asked.empty());
  EXPECT_TRUE(out.Boxes.empty());
  EXPECT_EQ(out.Bar, 11);
  EXPECT_TRUE(FileExists(JoinPath(target_, "Photo/photo1.jpg")));
  EXPECT_FALSE(FileExists(JoinPath(target_, "Photo/notes.txt")));
  EXPECT_FALSE(FileExists(JoinPath(target_, "ScoutAttend000.qv4")));
  EXPECT_FALSE(FileExists(JoinPath(target_, "ScoutAttend000.qv4a")));

  // As the main program starts: its record key, the checks, the reads.
  ClearMessageBoxes();
  ASSERT_TRUE(LoadRecordKey());
  DataFilesDamaged = false;
  EXPECT_EQ(NextStartDamage(), CString());
  EXPECT_TRUE(CheckDataFiles());
  ReadOpenSet();
  EXPECT_TRUE(RecordedMessageBoxes().empty()) << MessageBoxLines().front();
  EXPECT_FALSE(DataFilesDamaged);
  ASSERT_EQ(AdultIndex.Count, 2);
  EXPECT_EQ(AdultIndex.GetName(AdultIndex.Order[1], false), "Adams,   Al");
  // The personal records are scrambled with the key the main program uses.
  ASSERT_TRUE(AdultData.Read(AdultIndex.Order[1], CString(), false));
  EXPECT_STREQ(AdultData.Name.Last, "Adams");
  EXPECT_EQ(Activity.Count, 2);
  EXPECT_STREQ(UnitInfo.CouncilName, "Council05");
}

TEST_F(From2005Step, ArchiveCopiesAttendanceFilesAndSkipsActiveOnlyFiles) {
  FileSet = 2;
  SetFileNames2005(".qv3a");
  WriteUnit();
  WriteBytes(JoinPath(source_, "ScoutAttend001.qv3a").GetString(), "scout one");
  WriteBytes(JoinPath(source_, "AdultAttend499.qv3a").GetString(), "adult last");
  const STEP_OUTCOME out = Run(2);
  EXPECT_EQ(out.Result, !out.ScoutsFailed);
  EXPECT_EQ(out.Status, 2);
  EXPECT_TRUE(out.Asked.empty());
  EXPECT_TRUE(out.Boxes.empty());
  EXPECT_EQ(ReadBytes(JoinPath(archive_, "ScoutAttend001.qv4a").GetString()), "scout one");
  EXPECT_EQ(ReadBytes(JoinPath(archive_, "AdultAttend499.qv4a").GetString()), "adult last");
  EXPECT_FALSE(FileExists(JoinPath(archive_, "ScoutAttend000.qv4a")));
  // Files an archive lacks are neither read nor written.
  for (DataFileId id : {DataFileId::UnitInfo, DataFileId::RecharterInfo, DataFileId::TourPermit, DataFileId::DBAccess,
                        DataFileId::UserList, DataFileId::MBCIndex, DataFileId::POCIndex, DataFileId::Activity}) {
    const DATA_FILE& row = CatalogueEntry(id);
    EXPECT_EQ(FileExists(TargetFile(row.FileName)), row.InFileSet[2]) << row.FileName;
  }
  EXPECT_TRUE(AdultsWritten());
}
