// Adult training courses: found in the Kestrane course table, else in the
// 2005 course list, else written to the mismatch log of the active run.
#include "converter/models/kestrane/advancement_definitionsKE.h"
#include "tests/converter/app/fromKE/fromKE_fixture.h"

namespace {

using TrainingTest = FromKETest;

// A 2005 course the Kestrane table does not name.
int Only2005Course() {
  // The first course counts that has a name and that StringIndex does not find in the Kestrane
  // table. The index, not the name, is returned because WriteAdults needs both the name and the
  // code of the same entry.
  for (int n = 0; n < TRAINING_COURSES05; ++n) {
    const CString name = FieldText(UserList05.TrainingName[n]);
    if (!name.IsEmpty() && StringIndex(COURSES_KE, AdvancementDefinitionsKE.CourseName, 30, name, -1) < 0) return n;
  }
  // Reached when each named course is in the Kestrane table too; WriteAdults must check for this
  // before it indexes with the result.
  return -1;
}

class TrainingCourses : public TrainingTest {
 protected:
  void WriteAdults() {
    // Avery is record 3 and Brook record 1, and the AdultData writes below use the same numbers.
    SetIndex("AdultIndex", {3, 1});
    fixture_.SetText("AdultIndex", 0, "LastName", "Avery", 3);
    fixture_.SetText("AdultIndex", 0, "FirstName", "Ann", 3);
    fixture_.SetText("AdultIndex", 0, "LastName", "Brook", 1);
    fixture_.SetText("AdultIndex", 0, "FirstName", "Ben", 1);
    const std::string keCourse = FieldText(AdvancementDefinitionsKE.CourseName[0]).GetString();
    const int only05 = Only2005Course();
    // ASSERT_GE works only in a function returning void, so the two codes leave through members
    // instead of a return value.
    ASSERT_GE(only05, 0);
    const std::string course05 = FieldText(UserList05.TrainingName[only05]).GetString();
    keCode_ = FieldText(AdvancementDefinitionsKE.CourseCode[0]).GetString();
    code05_ = FieldText(UserList05.TrainingCode[only05]).GetString();
    // Avery: one of each kind and a second unknown one; Brook: one unknown.
    const std::vector<std::pair<std::string, std::string>> avery = {
        {keCourse, "20020304"}, {course05, "20030405"}, {"Knot Tying 101", "20040506"}, {"Fire Building", ""}};
    // Name and date share slot k, which ties them together: slot 2 holds Knot Tying 101 with
    // 20040506.
    for (size_t k = 0; k < avery.size(); ++k) {
      fixture_.SetText("AdultData", 3, "TrainingName", avery[k].first, static_cast<int>(k));
      fixture_.SetText("AdultData", 3, "TrainingDate", avery[k].second, static_cast<int>(k));
    }
    // Brook's course sits in slot 5 with no earlier slot written here, so logging it takes a scan
    // that goes on past unused slots.
    fixture_.SetText("AdultData", 1, "TrainingName", "Map Reading", 5);
    fixture_.SetText("AdultData", 1, "TrainingDate", "19991231", 5);
  }
  std::string keCode_, code05_;
};

TEST_F(TrainingCourses, MatchedCoursesAreCreditedAndTheRestLogged) {
  // Has to come before WriteAdults, which picks its 2005 course out of this list.
  UserList05.Reset();
  WriteAdults();
  EXPECT_TRUE(Convert());
  ASSERT_TRUE(AdultData05.Read(3));
  std::vector<std::string> codes;
  // Unused slots begin with a zero character and are passed over, so Avery's four courses should
  // leave two codes.
  for (const auto& code : AdultData05.TrainingCode)
    if (code[0]) codes.push_back(FieldText(code).GetString());
  // Both sides are sorted, so the slot order of the credited codes is not part of the test.
  std::sort(codes.begin(), codes.end());
  std::vector<std::string> expected = {keCode_, code05_};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(codes, expected);

  // Avery's two matched courses must be absent. The date 20040506 appears as 05/06/04, while the
  // empty date of Fire Building leaves nothing between its two tabs.
  EXPECT_EQ(ReadBytes(LogPath().c_str()),
            "One or more of the training courses do not match any of the courses in the new course list and "
            "therefore could not be converted.\r\n\r\nYou'll need to manually recredit the following courses."
            "\r\n\r\nAvery,   Ann"
            "\r\n\t05/06/04\tKnot Tying 101"
            "\r\n\t\tFire Building"
            "\r\n\r\nBrook,   Ben"
            "\r\n\t12/31/99\tMap Reading");
  EXPECT_EQ(RecordedShellOpens(), std::vector<CString>{CString(LogPath().c_str())});
}

TEST_F(TrainingCourses, AnArchiveLogsNothing) {
  UserList05.Reset();
  WriteAdults();
  // The adults and their unknown courses are the same as in the test above, so the argument 2
  // alone accounts for the missing log.
  EXPECT_TRUE(Convert(2));
  EXPECT_FALSE(FileExists(LogPath().c_str()));
  EXPECT_TRUE(RecordedShellOpens().empty());
}

// Uses the plain fixture without WriteAdults, so none of the unknown courses are added.
TEST_F(TrainingTest, NoLogWhenEveryCourseMatches) {
  EXPECT_TRUE(Convert());
  EXPECT_FALSE(FileExists(LogPath().c_str()));
  EXPECT_TRUE(RecordedShellOpens().empty());
}

}  // namespace
