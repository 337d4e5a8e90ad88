// The second personal page of the scout sheet: what a save writes into the
// scout and family records, the special need with its description, and what
// a user who may not see the protected fields gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/large_text_dialog.h"
#include "platform/msgbox.h"
#include "program/records/record_text.h"
#include "tests/program/scouts/scout_sheet/scout_sheet_fixture.h"
#include "tests/support/test_support.h"

namespace {

// Opens a stored or a new scout in the sheet, works on the second personal page and compares the
// outcome with raw bytes of the scout and family records. PutSam writes the starting records, Edit
// or Add runs the script, and the records are read back after the sheet has closed. Scripts also
// look at ScoutData while the sheet is open, because the special needs description changes there
// before a save. Answers are queued before the click or choice that opens the box.
constexpr int kPage = CScoutMain::PAGE_PERSONAL2;
constexpr UINT IDC_CONTACT1 = 1594, IDC_AREA1 = 1590, IDC_PHONE1 = 1599, IDC_DOCTOR = 1532, IDC_MAKE1 = 1996,
               IDC_BELTS1 = 1199, IDC_HITCH1 = 1754, IDC_CLASS1 = 2304, IDC_LINK_VEHICLES = 3491;
// Within a scout record.
constexpr size_t kEmergencyContact = 1364, kEmergencyPhone = 1424, kDoctorPhone = 1510, kOtherMedical = 1796,
                 kPhysical = 1946, kDescription = 1982, kSpecialNeeds = 3488;
// Within a family record.
constexpr size_t kVehicle = 1392, kLinkVehicles = 1544;

// Recorded boxes are compared as caption, colon and text in one line, so the part before the first
// colon is the caption.
const char* const kHidden = "Protected Fields: Special Needs Description are hidden on your copy of the database.";

class PersonalPage2 : public ScoutSheetTest {
 protected:
  // Writes the family as well as the scout in slot 0, since the page shows and saves data of both.
  // The phones get types 3 and 5, so a test can tell a cleared type from one that was kept. In a
  // phone the area code starts 2 bytes in and the number 7 bytes in.
  void PutSam(int code, const char* description) {
    PutFamilyRecord(FamilyOf(0, {0}), 0);
    PutScout(Scout("Sam", "Baker", 0)
                 .Short(kEmergencyPhone, 3)
                 .Short(kDoctorPhone, 5)
                 .Text(kDoctorPhone + 2, "217")
                 .Text(kDoctorPhone + 7, "555-0100")
                 .Text(kOtherMedical, "Asthma")
                 .Int(kSpecialNeeds, code)
                 .Text(kDescription, description),
             0);
  }
  // Writes the flags to the unit record, so it has to run before the sheet is opened. ASSERT_TRUE
  // needs a function that returns void, and a failure leaves only this helper, not the test that
  // called it.
  static void Protect(bool specialNeeds, bool otherMedical) {
    UnitInfo.ProtectSpecialNeeds = specialNeeds ? 1 : 0;
    UnitInfo.ProtectOtherMedical = otherMedical ? 1 : 0;
    ASSERT_TRUE(UnitInfo.Write());
  }
};

TEST_F(PersonalPage2, SaveWritesTheScoutsMedicalDataAndTheFamilysVehicles) {
  PutSam(0, "");
  Edit(0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    user.Type(IDC_CONTACT1, "Ann Baker");
    user.Type(IDC_AREA1, "217");
    user.Type(IDC_PHONE1, "555-1234");
    user.Type(IDC_DOCTOR, "Dr. Hill");
    user.Type(IDC_CLASS1, "03/04/2025");
    user.Type(IDC_MAKE1, "Ford");
    user.Type(IDC_BELTS1, "5");
    user.Click(IDC_HITCH1);
    user.Click(IDC_LINK_VEHICLES);
    // Saving raises a question about ScoutNET. The answer is queued ahead because the box opens
    // while the click on OK is still running.
    user.AnswerNextBox(IDNO);  // ScoutNET
    user.Click(IDOK);
  });
  const RecordImage scout = ScoutRecord(0);
  EXPECT_EQ(Text(scout, kEmergencyContact), "Ann Baker");
  // The emergency phones lose their type; the doctor's keeps it.
  EXPECT_EQ(Bytes(scout, kEmergencyPhone, 2), std::string(2, '\0'));
  EXPECT_EQ(Text(scout, kEmergencyPhone + 2), "217");
  EXPECT_EQ(Text(scout, kEmergencyPhone + 7), "555-1234");
  // The length is given because the second byte is zero; a plain C string would end after the
  // first. The two bytes are the number 5, low byte first.
  EXPECT_EQ(Bytes(scout, kDoctorPhone, 2), std::string("\x05\x00", 2));
  EXPECT_EQ(Text(scout, kDoctorPhone + 7), "555-0100");
  EXPECT_EQ(Text(scout, 1480), "Dr. Hill");
  // Typed as month, day and year, 03/04/2025 is stored as 20250304, year first.
  EXPECT_EQ(Text(scout, kPhysical), "20250304");
  EXPECT_EQ(Text(scout, kOtherMedical), "Asthma");
  const RecordImage family = FamilyRecord(0);
  // The first vehicle holds the belts at 0, the hitch at 4 and the make at 11.
  EXPECT_EQ(family.IntAt(kVehicle), 5);
  EXPECT_EQ(family.IntAt(kVehicle + 4), 1);
  EXPECT_EQ(Text(family, kVehicle + 11), "Ford");
  EXPECT_EQ(family.IntAt(kLinkVehicles), 1);  // was 0: the click ticked it
}

TEST_F(PersonalPage2, ANewScoutStartsWithTheVehiclesLinked) {
  Add([](CHeadlessUser& user) {
    user.SelectPage(kPage);
    EXPECT_EQ(user.Checked(IDC_LINK_VEHICLES), BST_CHECKED);
    // A new scout has no special needs code yet, so there is nothing to describe and the button is
    // off.
    EXPECT_FALSE(user.IsEnabled(CScoutPersonal2::IDC_DESCRIPTION));
    user.Click(IDCANCEL);
  });
}

TEST_F(PersonalPage2, ClearingTheCodeAsksBeforeTheDescriptionGoes) {
  PutSam(2, "Needs quiet tent");
  Edit(0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    EXPECT_EQ(user.Selection(CScoutPersonal2::IDC_SPECIAL_NEEDS), "Emotional");
    EXPECT_TRUE(user.IsEnabled(CScoutPersonal2::IDC_DESCRIPTION));
    user.AnswerNextBox(IDNO);
    // Index 0 is the entry without a code. After No the list has to return to "Emotional", or the
    // page would show no code beside a description that still exists.
    user.ChooseIndex(CScoutPersonal2::IDC_SPECIAL_NEEDS, 0);
    EXPECT_EQ(user.Selection(CScoutPersonal2::IDC_SPECIAL_NEEDS), "Emotional");
    EXPECT_EQ(FieldText(ScoutData.SpecialNeedsDescription), "Needs quiet tent");
    user.AnswerNextBox(IDYES);
    user.ChooseIndex(CScoutPersonal2::IDC_SPECIAL_NEEDS, 0);
    // Gone from the record in memory at once, before any save.
    EXPECT_EQ(FieldText(ScoutData.SpecialNeedsDescription), "");
    EXPECT_FALSE(user.IsEnabled(CScoutPersonal2::IDC_DESCRIPTION));
    // The cleared description counts as a change, so Cancel asks. No leaves the stored record as
    // it was, although memory has already lost the text.
    user.AnswerNextBox(IDNO);  // Save changes?
    user.Click(IDCANCEL);
  });
  const auto boxes = RecordedMessageBoxes();
  // Two questions about removing the code, one per attempt, and the one about saving. The count is
  // asserted because the lines below index into the list.
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].text, CString("Removing the Special Needs code will also delete the Special Needs description for "
                                   "this scout.\n\nDo you wish to proceed?"));
  EXPECT_EQ(boxes[0].caption, CString("Info"));
  // The mask picks out the default-button bits. With the second button as the default, pressing
  // Enter does not delete the description.
  EXPECT_EQ(boxes[0].type & MB_DEFMASK, static_cast<UINT>(MB_DEFBUTTON2));
  EXPECT_EQ(Text(ScoutRecord(0), kDescription), "Needs quiet tent");  // nothing saved
}

TEST_F(PersonalPage2, DescriptionIsWrittenIntoTheRecordInMemoryAtOnce) {
  PutSam(4, "Reads slowly");
  Edit(0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    // The text dialog opens inside the click on the description button, so its script has to be
    // registered before that click.
    ExpectDialog(CGetLargeText::IDD, [](CHeadlessUser& text) {
      EXPECT_EQ(text.Caption(), "Scout Special Needs");
      EXPECT_EQ(text.Text(CGetLargeText::IDC_TEXT), "Reads slowly");
      text.Type(CGetLargeText::IDC_TEXT, "Reads slowly; large print");
      text.Click(IDOK);
    });
    user.Click(CScoutPersonal2::IDC_DESCRIPTION);
    // Checked while the sheet is still open: OK in the text dialog alone changes ScoutData, and
    // the file follows with the sheet's own OK.
    EXPECT_EQ(FieldText(ScoutData.SpecialNeedsDescription), "Reads slowly; large print");
    user.AnswerNextBox(IDNO);  // ScoutNET
    user.Click(IDOK);
  });
  EXPECT_EQ(Text(ScoutRecord(0), kDescription), "Reads slowly; large print");
}

// Per right: who may see the description reads and clears it; who may not
// is told it is hidden, and neither the button nor clearing the code
// touches it.
TEST_F(PersonalPage2, TheProtectedDescriptionIsKeptFromAUserWhoMayNotSeeIt) {
  PutSam(2, "Needs quiet tent");
  Protect(true, true);
  Edit(0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    EXPECT_FALSE(user.IsEnabled(CScoutPersonal2::IDC_OTHER));
    // A disabled field could still show its content, so the text is checked as well.
    EXPECT_NE(user.Text(CScoutPersonal2::IDC_OTHER), "Asthma");
    user.AnswerNextBox(IDOK);
    // No script for the text dialog is registered. The click must end in the message box answered
    // above.
    user.Click(CScoutPersonal2::IDC_DESCRIPTION);  // no large-text dialog
    user.AnswerNextBox(IDOK);
    user.ChooseIndex(CScoutPersonal2::IDC_SPECIAL_NEEDS, 0);
    EXPECT_EQ(user.Selection(CScoutPersonal2::IDC_SPECIAL_NEEDS), "Emotional");
    EXPECT_EQ(FieldText(ScoutData.SpecialNeedsDescription), "Needs quiet tent");
    // An ordinary change goes along with the save, to show that writing the record leaves the
    // protected values alone.
    user.Type(IDC_DOCTOR, "Dr. Hill");
    user.AnswerNextBox(IDNO);  // ScoutNET
    user.Click(IDOK);
  });
  const std::vector<std::string> boxes = MessageBoxLines();
  // At least two, because the ScoutNET question is recorded too. The assertion guards the two
  // index accesses below.
  ASSERT_GE(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], kHidden);
  EXPECT_EQ(boxes[1], kHidden);
  const RecordImage scout = ScoutRecord(0);
  EXPECT_EQ(Text(scout, kDescription), "Needs quiet tent");
  EXPECT_EQ(scout.IntAt(kSpecialNeeds), 2);
  // The page showed something other than "Asthma". Saving that display text would have overwritten
  // the real entry.
  EXPECT_EQ(Text(scout, kOtherMedical), "Asthma");
}

}  // namespace
