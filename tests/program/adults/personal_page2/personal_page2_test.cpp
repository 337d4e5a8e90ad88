// The adult sheet's second personal page: what a save writes, the special
// need with its description and its removal question, the protected "Other"
// text, and pages never shown that keep the record's bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/large_text_dialog.h"
#include "platform/msgbox.h"
#include "program/records/record_text.h"
#include "tests/program/adults/adults_fixture.h"
#include "tests/support/test_support.h"

namespace {

using P = CAdultPersonal2;
constexpr int kPage = 1;
constexpr UINT IDC_CONTACT1 = 1594, IDC_AREA1 = 1590, IDC_PHONE1 = 1599, IDC_CLASS1 = 2304, IDC_CLASS2 = 2305,
               IDC_MAKE1 = 1996, IDC_BELTS1 = 1199, IDC_HITCH1 = 1754, IDC_LINK_VEHICLES = 3491,
               IDC_HEALTH_FORM = 1749;
// Within an adult record.
constexpr size_t kContact1 = 8176, kEmergencyPhone1 = 8236, kDoctorPhone = 8322, kOtherMedical = 8608,
                 kClass1 = 8758, kClass2 = 8767, kDescription = 8794, kHealthForm = 10296, kSpecialNeeds = 10300,
                 kVehicle = 720, kLinkVehicles = 872;

class AdultPersonal2 : public AdultsTest {
 protected:
  // Adult 0; written again in place once the index holds him.
  void PutRobert(int code, const char* description, int pocLink = -1) {
    RecordImage adult = Person("Robert", "Baden");
    adult.Short(kEmergencyPhone1, 3).Short(kDoctorPhone, 5).Text(kDoctorPhone + 2, "434");
    adult.Text(kDoctorPhone + 7, "555-0100").Text(kOtherMedical, "Asthma").Int(908, pocLink);
    adult.Int(kSpecialNeeds, code).Text(kDescription, description);
    if (AdultIndex.Listed() == 0)
      PutAdult(adult, 0, "Baden", "Robert");
    else
      Put("AdultData", adult, 0);
  }
  static void Protect(bool on) {
    UnitInfo.ProtectSpecialNeeds = on ? 1 : 0;
    UnitInfo.ProtectOtherMedical = on ? 1 : 0;
    ASSERT_TRUE(UnitInfo.Write());
  }
};

TEST_F(AdultPersonal2, SaveWritesTheMedicalDataAndVehicles) {
  PutRobert(0, "");
  RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    user.Type(IDC_CONTACT1, "Olave Baden");
    user.Type(IDC_AREA1, "434");
    user.Type(IDC_PHONE1, "555-1234");
    user.Type(IDC_CLASS1, "03/04/2025");
    user.Type(IDC_CLASS2, "N");
    user.Type(IDC_MAKE1, "Ford");
    user.Type(IDC_BELTS1, "5");
    user.Click(IDC_HITCH1);
    user.Click(IDC_HEALTH_FORM);
    user.Click(IDOK);
    EXPECT_TRUE(user.Ended());
  });
  const RecordImage adult = StoredAdult(0);
  EXPECT_EQ(Text(adult, kContact1), "Olave Baden");
  // The emergency phones lose their type; the doctor's keeps it.
  EXPECT_EQ(Bytes(adult, kEmergencyPhone1, 2), std::string(2, '\0'));
  EXPECT_EQ(Text(adult, kEmergencyPhone1 + 2), "434");
  EXPECT_EQ(Text(adult, kEmergencyPhone1 + 7), "555-1234");
  EXPECT_EQ(Bytes(adult, kDoctorPhone, 2), std::string("\x05\x00", 2));
  EXPECT_EQ(Text(adult, kClass1), "20250304");
  EXPECT_EQ(Text(adult, kClass2), "") << "the N/A typed is the one he reads with from forty";
  EXPECT_EQ(Text(adult, kOtherMedical), "Asthma");
  EXPECT_EQ(adult.IntAt(kHealthForm), 1);
  EXPECT_EQ(adult.IntAt(kVehicle), 5);
  EXPECT_EQ(adult.IntAt(kVehicle + 4), 1);
  EXPECT_EQ(Text(adult, kVehicle + 11), "Ford");
}

// An adult of forty or more reads with "N/A" for the class 2 physical he has
// none of; the sheet shows it and a save does not store it.
TEST_F(AdultPersonal2, TheNotNeededClassTwoPhysicalIsShownButNeverSavedUntyped) {
  PutRobert(0, "");  // born 1970
  RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    EXPECT_EQ(user.Text(IDC_CLASS2), "N/A");
    user.Type(IDC_CONTACT1, "Olave Baden");
    user.Click(IDOK);
  });
  EXPECT_EQ(Text(StoredAdult(0), kClass2), "");
  ASSERT_TRUE(AdultData.Read(0));
  EXPECT_STREQ(AdultData.Class2Physical, "N/A");
}

TEST_F(AdultPersonal2, ANewAdultStartsBlankWithVehiclesLinked) {
  RunSheet(ADULT_ADD, 0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    EXPECT_EQ(user.Checked(IDC_LINK_VEHICLES), BST_CHECKED);
    EXPECT_EQ(user.Checked(IDC_HEALTH_FORM), BST_UNCHECKED);
    EXPECT_EQ(user.Text(IDC_CONTACT1), "");
    EXPECT_EQ(user.Selection(P::IDC_SPECIAL_NEEDS), user.Items(P::IDC_SPECIAL_NEEDS).front());
    EXPECT_FALSE(user.IsEnabled(P::IDC_DESCRIPTION));
    user.Click(IDCANCEL);
  });
}

// Code 0 while a description is stored: Yes empties it at once, No brings
// the code back and keeps it.
TEST_F(AdultPersonal2, ClearingTheCodeAsksBeforeTheDescriptionGoes) {
  for (const int answer : {IDYES, IDNO}) {
    SCOPED_TRACE(answer == IDYES ? "Yes" : "No");
    PutRobert(2, "Needs a ramp");
    RecordedMessageBoxes().clear();
    RunSheet(ADULT_EDIT, 0, [&](CHeadlessUser& user) {
      user.SelectPage(kPage);
      EXPECT_TRUE(user.IsEnabled(P::IDC_DESCRIPTION));
      user.AnswerNextBox(answer);
      user.ChooseIndex(P::IDC_SPECIAL_NEEDS, 0);
      EXPECT_EQ(user.IsEnabled(P::IDC_DESCRIPTION), answer == IDNO);
      user.Click(IDOK);
    });
    const auto boxes = RecordedMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, CString("Removing the Special Needs code will also delete the Special Needs description "
                                     "for this adult.\n\nDo you wish to proceed?"));
    EXPECT_EQ(boxes[0].type & MB_DEFMASK, static_cast<UINT>(MB_DEFBUTTON2));
    const RecordImage adult = StoredAdult(0);
    EXPECT_EQ(adult.IntAt(kSpecialNeeds), answer == IDYES ? 0 : 2);
    EXPECT_EQ(Text(adult, kDescription), answer == IDYES ? "" : "Needs a ramp");
  }
}

// The description reaches the record in memory at once, but a user without
// the right to change adults leaves every file as it was.
TEST_F(AdultPersonal2, ALockedUsersDescriptionReachesNoFile) {
  PutRobert(2, "Needs a ramp", 0);
  RecordImage poc = POC();
  Name(poc, kPOCName, "Robert", "Baden", "Robert");
  poc.Int(1608, 0);
  PutPOC(poc, 0, "Baden", "Robert");
  DBAccess.Rights[ACCESS_CONTACTS - 1][USER_ADV] = 1;
  LogIn(USER_ADV);
  const std::string adultBefore = FileBytes("AdultData"), contactBefore = FileBytes("POCData");
  RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDOK), "Locked");
    user.SelectPage(kPage);
    ExpectDialog(CGetLargeText::IDD, [](CHeadlessUser& text) {
      EXPECT_EQ(text.Caption(), "Adult Special Needs");
      EXPECT_EQ(text.Text(CGetLargeText::IDC_TEXT), "Needs a ramp");
      text.Type(CGetLargeText::IDC_TEXT, "Needs a ramp and a cot");
      text.Click(IDOK);
    });
    user.Click(P::IDC_DESCRIPTION);
    EXPECT_EQ(FieldText(AdultData.SpecialNeeds), "Needs a ramp and a cot");
    user.AnswerNextBox(IDOK);  // changes discarded
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(FileBytes("AdultData"), adultBefore);
  EXPECT_EQ(FileBytes("POCData"), contactBefore);
}

// Hidden fields show stars, the description is not opened, and a save keeps
// the stored texts.
TEST_F(AdultPersonal2, HiddenOtherAndDescriptionAreKept) {
  PutRobert(2, "Needs a ramp");
  Protect(true);
  RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) {
    user.SelectPage(kPage);
    EXPECT_FALSE(user.IsEnabled(P::IDC_OTHER));
    EXPECT_NE(user.Text(P::IDC_OTHER), "Asthma");
    user.AnswerNextBox(IDOK);
    user.Click(P::IDC_DESCRIPTION);  // no large-text dialog
    user.Type(IDC_CONTACT1, "Olave Baden");
    user.Click(IDOK);
  });
  EXPECT_EQ(MessageBoxLines().front(),
            "Protected Fields: Special Needs Description are hidden on your copy of the database.");
  const RecordImage adult = StoredAdult(0);
  EXPECT_EQ(Text(adult, kOtherMedical), "Asthma");
  EXPECT_EQ(Text(adult, kDescription), "Needs a ramp");
  EXPECT_EQ(Text(adult, kContact1), "Olave Baden");
}

// Pages 2 to 4 never shown: an OK after an edit on page 1 keeps every byte
// they own, even bytes no page would write back the same.
TEST_F(AdultPersonal2, PagesNeverShownKeepTheirBytes) {
  // Under forty: reading leaves the class 2 physical alone.
  RecordImage adult = Person("Robert", "Baden");
  adult.Text(kAdultBirth, "20000101").Int(kVehicle, 250).Int(kLinkVehicles, 7).Text(kClass1, "garbled").Int(kSpecialNeeds, 99);
  adult.Text(948, "").Text(1020, "20201231").Text(1132, "Troop").Text(11480, "  spaced  ");
  PutAdult(adult, 0, "Baden", "Robert");
  const RecordImage before = StoredAdult(0);
  RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) {
    user.Type(IDC_ADULT_CITY, "Newtown");
    user.Click(IDOK);
  });
  const RecordImage after = StoredAdult(0);
  EXPECT_EQ(Text(after, kAdultCity), "Newtown");
  for (const auto& [from, to] : {std::pair<size_t, size_t>{720, 876}, {948, 1236}, {8176, kAdultBytes}})
    for (size_t at = from; at < to; ++at) ASSERT_EQ(after.bytes()[at], before.bytes()[at]) << "byte " << at;
}

}  // namespace
