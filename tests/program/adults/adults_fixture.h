// A data set for the adult dialogs: the family-link files of the links
// fixture plus the unit record and the activity totals, and helpers that
// run the adult record sheet with a script and build adult records byte by
// byte (offsets of the 12,900-byte record).
#pragma once
#include <gtest/gtest.h>

#include "library/foundation/code_tables.h"
#include "library/foundation/globals.h"
#include "library/foundation/selection_dialog.h"
#include "platform/headless.h"
#include "program/adults/adult_main.h"
#include "program/records/activity.h"
#include "program/records/member_filters.h"
#include "program/records/unit_info.h"
#include "tests/program/scouts/links_fixture.h"

// Adult record offsets: names (FULL_NAME at 4), address, phone, dates.
constexpr size_t kAdultName = 4, kAdultAddress1 = 120, kAdultCity = 180, kAdultState = 200, kAdultZip = 203,
                 kAdultMailAddress1 = 217, kAdultPhone = 314, kAdultEmail1 = 426, kAdultEmail2 = 486,
                 kAdultReports1 = 548, kAdultReports2 = 552, kAdultBirth = 556, kAdultLicense = 604,
                 kAdultLicenseState = 624, kAdultPhoto = 924, kAdultPosition = 1236;
// Contact record offsets (2,620 bytes).
constexpr size_t kPOCName = 4, kPOCAddress1 = 100, kPOCCity = 160, kPOCEmail1 = 310, kPOCEmail2 = 370, kPOCReports1 = 432,
                 kPOCReports2 = 436, kPOCOrganization = 500, kPOCCategory = 1000, kPOCSkills = 1004,
                 kPOCRelativeLink = 1604, kPOCAdultLink = 1608, kPOCMBCLink = 1612, kPOCListBy = 1616;
// Counselor record offsets (2,164 bytes).
constexpr size_t kMBCName = 4, kMBCAddress1 = 84, kMBCCity = 144, kMBCPhone = 182, kMBCEmail1 = 294,
                 kMBCEmail2 = 354, kMBCReports1 = 416, kMBCReports2 = 420, kMBCBadges = 424, kMBCRelativeLink = 968,
                 kMBCAdultLink = 972, kMBCPOCLink = 976, kMBCActive = 980, kMBCSex = 984;
// The links between the kinds: in the adult record, and in a relative's
// block of the family record.
constexpr size_t kAdultRelativeLink = 904, kAdultPOCLink = 908, kAdultMBCLink = 912, kRelativeAdultLink = 416,
                 kRelativePOCLink = 420;

class AdultsTest : public LinksTest {
 protected:
  void SetUp() override {
    LinksTest::SetUp();
    LoadSystemLists();
    UnitInfo.Reset();
    ASSERT_TRUE(UnitInfo.Create());
    ActivityTotals.Reset();
    ASSERT_TRUE(ActivityTotals.Create());
    Activity.Reset();
    AdultFilter.Reset(false);
    USTroop = 1;
  }
  void TearDown() override {
    EXPECT_EQ(PendingDialogScripts(), 0);
    LinksTest::TearDown();
  }

  // A leader with every field the council needs, or a plain adult.
  static RecordImage Person(const char* first, const char* last, bool leader = false) {
    RecordImage adult = Adult();
    Name(adult, kAdultName, first, last, first);
    adult.Text(kAdultAddress1, "12 Oak Lane").Text(kAdultCity, "Oldtown").Text(kAdultState, "VA");
    adult.Text(kAdultZip, "22901").Text(kAdultBirth, "19700101").Int(916, 1);
    adult.Text(kAdultPhone + 2, "434").Text(kAdultPhone + 7, "555-1212").Short(kAdultPhone, 7);
    if (leader) adult.Int(kAdultPosition, 1);
    return adult;
  }

  static void Clear(RecordImage& record, size_t offset, size_t size) {
    for (size_t i = 0; i < size; ++i) record.bytes()[offset + i] = '\0';
  }

  // Runs the sheet on the adult of the slot (edit) or blank (add).
  static INT_PTR RunSheet(int mode, int slot, DialogScript script) {
    if (mode == ADULT_EDIT) AdultIndex.Current = AdultIndex.GetIndex(slot);
    CAdultMain sheet(mode, SELECT_ALL, false, false, false, nullptr, 0);
    ExpectPropertySheet(std::move(script));
    return sheet.DoModal();
  }

  // Answers the pick list of a link: chooses the line (and confirms the
  // link), or with no line its second button ("Create New"). thenAnswer
  // (when set) answers the box that follows the confirmation.
  static void Pick(const char* caption, const char* line, int thenAnswer = 0) {
    ExpectDialog(CGetSelection::IDD, [caption, line, thenAnswer](CHeadlessUser& pick) {
      EXPECT_EQ(pick.Caption(), caption);
      if (!line) {
        pick.Click(CGetSelection::IDC_SECOND);
        return;
      }
      pick.Choose(CGetSelection::IDC_LIST, line);
      pick.AnswerNextBox(IDOK);  // the link confirmation
      if (thenAnswer) pick.AnswerNextBox(thenAnswer);
      pick.Click(IDOK);
    });
  }

  RecordImage StoredAdult(int slot) { return Get("AdultData", kAdultBytes, slot); }
  RecordImage StoredPOC(int slot) { return Get("POCData", kPOCBytes, slot); }
};
