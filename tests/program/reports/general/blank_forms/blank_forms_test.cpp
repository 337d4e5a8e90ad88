// The five blank data collection forms over the report unit: the contact's
// skills from the unit's list, the user-defined fields when the unit has
// them, the history's rank rows under the unit's name, Mic-O-Say only for
// units that use it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "program/reports/general/blank_forms.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"

namespace {

class BlankFormsTest : public ReportUnitTest {
 protected:
  void SetUp() override {
    ReportUnitTest::SetUp();
    std::memset(UserList.POCSkill, 0, sizeof UserList.POCSkill);
    std::memset(&UnitInfo.AdultFieldLabels, 0, sizeof UnitInfo.AdultFieldLabels);
    std::memset(&UnitInfo.ScoutFieldLabels, 0, sizeof UnitInfo.ScoutFieldLabels);
    std::memset(UnitInfo.CouncilName, 0, sizeof UnitInfo.CouncilName);
  }
  static void ExpectForm(const char* golden, bool (*build)()) {
    ASSERT_TRUE(build());
    report_test::ExpectGoldenAt(std::string("tests/program/reports/general/blank_forms/goldens/") + golden + ".txt",
                                report_test::Dump());
  }
  // Skill names with empty entries between the first ones, which the form skips.
  static void Skills(int count) {
    const int empty = static_cast<int>(std::size(UserList.POCSkill)) - count;
    for (int i = 0; i < count; ++i) {
      char name[30];
      std::snprintf(name, sizeof name, "Skill %02d", i + 1);
      CopyText(UserList.POCSkill[i + std::min(i, empty)], name);
    }
  }
  // Two texts and two check boxes, a gap between each pair.
  static void Labels(OTHER_FIELD_LABELS& labels) {
    CopyText(labels.Text[0], "Shirt Size");
    CopyText(labels.Text[3], "Church");
    CopyText(labels.Check[1], "Has Uniform");
    CopyText(labels.Check[2], "Paid Dues");
  }
};

TEST_F(BlankFormsTest, ContactFormWithSevenSkills) {
  Skills(7);
  ExpectForm("poc_7_skills", PrintPOCDataForm);
}

TEST_F(BlankFormsTest, ContactFormStopsAtHundredRows) {
  Skills(98);
  ExpectForm("poc_98_skills", PrintPOCDataForm);
}

TEST_F(BlankFormsTest, CounselorForm) { ExpectForm("mbc", PrintMBCDataForm); }

TEST_F(BlankFormsTest, AdultFormWithoutUserFields) { ExpectForm("adult", PrintAdultDataForm); }

TEST_F(BlankFormsTest, AdultFormWithUserFields) {
  Labels(UnitInfo.AdultFieldLabels);
  ExpectForm("adult_user_fields", PrintAdultDataForm);
}

TEST_F(BlankFormsTest, ScoutFormWithoutUserFields) { ExpectForm("scout", PrintScoutDataForm); }

TEST_F(BlankFormsTest, ScoutFormWithUserFields) {
  Labels(UnitInfo.ScoutFieldLabels);
  ExpectForm("scout_user_fields", PrintScoutDataForm);
}

TEST_F(BlankFormsTest, HistoryFormOfUnitWithoutCouncilOrMicOSay) {
  Preferences.IncludeMicOSay = 0;
  ExpectForm("history", PrintHistoryDataForm);
}

TEST_F(BlankFormsTest, HistoryFormWithCouncilAndMicOSay) {
  Preferences.IncludeMicOSay = 1;
  CopyText(UnitInfo.CouncilName, "Blue Ridge");
  ExpectForm("history_council_mic_o_say", PrintHistoryDataForm);
}

}  // namespace
