// Adults built byte by byte for the adult reports: a leader with every block
// filled (nickname, SSN, two phones, an Eagle, a third address line, an
// expired course, Committee Chair and Member), a leader with the empty and
// unusual cases (no SSN or date of birth, special needs, prior service
// without a first start), a leader without training and an adult who is no
// leader.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"
#include "program/reports/report_start.h"
#include "tests/program/adults/adults_fixture.h"

// Record offsets beyond those of the adults fixture (the 12,900-byte record).
constexpr size_t kBSAID = 84, kSpouse = 104, kHomeLine2 = 150, kSSN = 565, kJoined = 577, kEagleDate = 595,
                 kChurch = 627, kOccupation = 657, kEmployer = 687, kVehicle = 720, kSex = 876, kRank = 880,
                 kSwimLevel = 888, kSwimDate = 892, kBoysLife = 920, kPriorFrom = 948, kPriorTo = 1020,
                 kPriorUnit = 1092, kPriorLevel = 1132, kPriorCouncil = 1204, kPositionTitle = 1268,
                 kPositionDate = 1368, kHistoryName = 1404, kHistoryFrom = 1704, kHistoryTo = 1839,
                 kCourseCode = 1974, kCourseDate = 2974, kAwardName = 4276, kAwardDate = 7276,
                 kEmergency1 = 8176, kEmergencyPhone1 = 8236, kDoctor = 8292, kMedications = 8448,
                 kOtherMedical = 8608, kClass1 = 8758, kSpecialNeedsText = 8794, kHealthForm = 10296,
                 kSpecialNeedsCategory = 10300, kRemarks = 11480;
constexpr size_t kPhoneSize = 28, kAdultNickname = 68;
// Adult position slots of the user lists as the fixture defines them.
enum { POS_SM = 1, POS_CC = 2, POS_MC = 3, POS_VC = 4 };
enum { ADAMS, BAKER, CARTER, DUNN };
// The adult selection combo of every adult report dialog.
constexpr UINT IDC_ADULTS = 1508;

class AdultReportsTest : public AdultsTest {
 protected:
  void SetUp() override {
    AdultsTest::SetUp();
    SetTestClock(1700000000);  // 11/14/23
    UnitInfo.UnitLevel = 0;
    std::strcpy(UnitInfo.UnitNumber, "123");
    Preferences.HiddenFields = {};
    DefinePositions();
    DefineCourses();

    RecordImage pat = Person("Pat", "Adams", true);
    pat.Text(kAdultNickname, "Patty").Text(kBSAID, "123456789").Text(kSpouse, "Lee");
    pat.Text(kHomeLine2, "Apt 4").Text(kSSN, "123-45-6789").Int(kSex, 1).Int(kRank, 7);
    pat.Text(kEagleDate, "19880512").Int(kBoysLife, 1).Int(kSwimLevel, 2).Text(kSwimDate, "20200601");
    pat.Text(kAdultEmail1, "pat@example.org").Text(kAdultEmail2, "pat@work.example");
    pat.Short(kAdultPhone + 2 * kPhoneSize, 2).Text(kAdultPhone + 2 * kPhoneSize + 7, "555-3000");
    pat.Text(kAdultLicense, "D1234567").Text(kAdultLicenseState, "VA").Text(kChurch, "St. Mark");
    pat.Text(kOccupation, "Engineer").Text(kEmployer, "Acme Works").Text(kJoined, "20150901");
    pat.Int(kAdultPosition, POS_CC).Int(kAdultPosition + 4, POS_MC);
    pat.Text(kPositionTitle, "Committee Chair").Text(kPositionTitle + 25, "Committee Member");
    pat.Text(kPositionDate, "20200115").Text(kPositionDate + 9, "20190110");
    pat.Text(kHistoryName, "Scoutmaster").Text(kHistoryFrom, "20100101").Text(kHistoryTo, "20150101");
    pat.Text(kPriorFrom, "20000101").Text(kPriorTo, "20050101").Text(kPriorUnit, "42");
    pat.Text(kPriorLevel, "Troop").Text(kPriorCouncil, "123");
    Course(pat, 0, "A01", "20190301");
    Course(pat, 1, "Y01", "20180101");  // past its two years
    Course(pat, 2, "WFA-INSTR", "20200202");
    Course(pat, 3, "S11", "20190401");
    pat.Text(kAwardName, "Silver Beaver").Text(kAwardDate, "20210401");
    pat.Int(kHealthForm, 1).Text(kEmergency1, "Sam Adams").Text(kClass1, "20230101");
    pat.Short(kEmergencyPhone1, 7).Text(kEmergencyPhone1 + 2, "434").Text(kEmergencyPhone1 + 7, "555-7000");
    pat.Text(kDoctor, "Dr. Shaw").Text(kMedications, "None").Text(kOtherMedical, "Bee sting kit in the car");
    pat.Int(kVehicle, 7).Text(kVehicle + 8, "18").Text(kVehicle + 11, "Ford").Text(kVehicle + 27, "Transit");
    pat.Text(kRemarks, "Drives the trailer.");
    PutAdult(pat, ADAMS, "Adams", "Pat");

    RecordImage kim = Person("Kim", "Baker", true);
    Clear(kim, kAdultBirth, 9);
    kim.Int(kRank, 3).Int(kSpecialNeedsCategory, 2).Text(kSpecialNeedsText, "Needs a lower bunk.");
    kim.Text(kPriorFrom + 9, "20010101").Text(kPriorTo + 9, "20020101");  // no first start: no table
    kim.Int(kAdultPosition, POS_SM).Int(kAdultPosition + 4, POS_SM).Int(kAdultPosition + 8, POS_VC);
    kim.Text(kPositionTitle, "Scoutmaster").Text(kPositionDate, "20220301");
    Course(kim, 0, "Y01", "20200101");  // expired, then taken again
    Course(kim, 1, "Y01", "20230101");
    Course(kim, 2, "ZZ9", "20210505");  // no longer defined
    Course(kim, 3, "A01", "20220101");
    Course(kim, 4, "S11", "20220102");
    Course(kim, 5, "S24", "20220103");
    PutAdult(kim, BAKER, "Baker", "Kim");

    PutAdult(Person("Lou", "Carter"), CARTER, "Carter", "Lou");
    RecordImage max = Person("Max", "Dunn", true);
    max.Int(kAdultPosition, POS_SM).Text(kPositionTitle, "Scoutmaster");
    PutAdult(max, DUNN, "Dunn", "Max");
    AdultIndex.LeaderReports[ADAMS] = AdultIndex.LeaderReports[BAKER] = AdultIndex.LeaderReports[DUNN] = 1;
    ASSERT_TRUE(AdultIndex.Write());
  }

  static void Course(RecordImage& adult, int entry, const char* code, const char* date) {
    adult.Text(kCourseCode + 10 * static_cast<size_t>(entry), code);
    adult.Text(kCourseDate + 9 * static_cast<size_t>(entry), date);
  }

  static void DefinePositions() {
    const struct {
      int slot;
      const char* name;
      const char* code;
    } positions[] = {{POS_SM, "Scoutmaster", "SM"},
                     {POS_CC, "Committee Chair", "CC"},
                     {POS_MC, "Committee Member", "MC"},
                     {POS_VC, "Crew Advisor", "VC"}};
    for (const auto& p : positions) {
      CopyText(UserList.AdultPosition[p.slot], p.name);
      CopyText(UserList.AdultPositionCode[p.slot], p.code);
    }
  }

  // Youth Protection runs out after two years; one course's text is longer
  // than a list entry holds.
  static void DefineCourses() {
    const int ypt = UserList.FindTraining("Y01");
    ASSERT_GE(ypt, 0);
    UserList.TrainingYears[ypt] = 2;
    CopyText(UserList.TrainingName[299], "Wilderness and Remote First Aid Instru");
    CopyText(UserList.TrainingCode[299], "WFA-INSTR");
  }

  static std::string Golden(const char* name) {
    return std::string("tests/program/reports/general/adult_reports/goldens/") + name + ".txt";
  }
};
