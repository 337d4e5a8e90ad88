// The Alternate relative page driven as a user drives it: a new scout's
// defaults, linking the relative to an existing contact (both records on
// file), opening a linked adult and a linked counselor from their buttons,
// and what a save stores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/selection_dialog.h"
#include "program/adults/mbc_data_dlg.h"
#include "program/members/member_links.h"
#include "tests/program/scouts/scout_sheet/scout_sheet_fixture.h"

namespace {

using Lines = std::vector<std::string>;

constexpr UINT IDC_LAST = 1922, IDC_FIRST = 1651, IDC_RELATION = 2406, IDC_MALE = 2623, IDC_GUARDIAN = 1723,
               IDC_CITY = 1290, IDC_STATE = 3180, IDC_ZIP = 3372, IDC_MAIL_CITY = 1983, IDC_MAIL_STATE = 1985,
               IDC_MAIL_ZIP = 1986, IDC_REPORTS1 = 1584, IDC_REPORTS2 = 1587, IDC_LINK_VEHICLE = 3491,
               IDC_HITCH = 1753, IDC_EMAIL1 = 1579, IDC_EMAIL2 = 1581, IDC_OCCUPATION_TYPE = 2142,
               IDC_LINK_POC = 2319, IDC_OPEN_POC = 1911, IDC_POC_LABEL = 3084, IDC_OPEN_ADULT = 1904,
               IDC_OPEN_MBC = 1907, IDC_SPOUSE = 2708, IDC_MAKE = 1995, IDC_BELTS = 1198, IDC_ADDRESS1 = 1020,
               IDC_HOME_AREA = 1146, IDC_AREA_HEADER = 2907;

// Within a family record on file.
constexpr size_t kAlt = 1744;
constexpr size_t kAltFirst = kAlt + kFirst, kAltLast = kAlt + kLast, kAltEmail1 = kAlt + 164,
                 kAltEmail2 = kAlt + 224, kAltOccupation = kAlt + 396, kAltReports1 = kAlt + 404,
                 kAltReports2 = kAlt + 408, kAltAdultLink = kAlt + 412, kAltPOCLink = kAlt + 416,
                 kAltMBCLink = kAlt + 420, kAltHomePhone = 2424, kAltSpouse = 2452, kAltAddress = 2548,
                 kAltVehicle = 2744, kAltLinkVehicle = 2820;
constexpr size_t kPOCRelativeLink = 1604, kAdultRelativeLink = 904, kMBCRelativeLink = 968;
// Within a scout record: the relation and Guardian flag of the alternate relative.
constexpr size_t kAltRelation = kScoutRelation + 8, kAltGuardian = kScoutRelation + 20;

class AltRelativePage : public ScoutSheetTest {
 protected:
  static RecordImage Named(RecordImage record, const char* first, const char* last) {
    Name(record, 4, first, last, first);
    return record;
  }
  // Sam Baker, alone in family 0, whose alternate relative is Rose Grant.
  static RecordImage Grants() {
    RecordImage family = FamilyOf(0, {0});
    Name(family, kAlt, "Rose", "Grant", "Rose");
    return family;
  }
  void PutSam(const RecordImage& family) {
    PutFamilyRecord(family, 0);
    PutScout(Scout("Sam", "Baker", 0).Int(kAltRelation, 10), 0);
  }
  static void ShowAltRelative(CHeadlessUser& user) { user.SelectPage(CScoutMain::PAGE_ALT_RELATIVE); }
};

TEST_F(AltRelativePage, ANewScoutsRelativeStartsAsOtherWithTheUnitsAddress) {
  Add([](CHeadlessUser& user) {
    ShowAltRelative(user);
    EXPECT_EQ(user.Selection(IDC_RELATION), "Other");
    EXPECT_EQ(user.Checked(IDC_GUARDIAN), BST_UNCHECKED);
    EXPECT_EQ(user.Checked(IDC_MALE), BST_CHECKED);
    for (UINT id : {IDC_CITY, IDC_MAIL_CITY}) EXPECT_EQ(user.Text(id), "Springfield");
    for (UINT id : {IDC_STATE, IDC_MAIL_STATE}) EXPECT_EQ(user.Text(id), "IL");
    for (UINT id : {IDC_ZIP, IDC_MAIL_ZIP}) EXPECT_EQ(user.Text(id), "62701");
    EXPECT_EQ(user.Text(IDC_HOME_AREA), "217");
    EXPECT_EQ(user.Text(IDC_AREA_HEADER), "A/Code");
    for (UINT id : {IDC_REPORTS1, IDC_REPORTS2, IDC_LINK_VEHICLE}) EXPECT_EQ(user.Checked(id), BST_CHECKED) << id;
    EXPECT_EQ(user.Checked(IDC_HITCH), BST_UNCHECKED);
    EXPECT_FALSE(user.IsVisible(IDC_OPEN_POC));
    EXPECT_TRUE(user.IsVisible(IDC_POC_LABEL));
    EXPECT_EQ(user.ToolTip(IDC_REPORTS1),
              "Use this address when sending individual member reports from within Quorvane");
    user.Click(IDCANCEL);
  });
}

TEST_F(AltRelativePage, LinkingToAnExistingContactWritesBothRecordsAtOnce) {
  PutSam(Grants());
  RecordImage poc = Named(POC(), "Rose", "Grant");
  PutPOC(poc, 4, "Grant", "Rose");
  Edit(0, [&](CHeadlessUser& user) {
    ShowAltRelative(user);
    ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& pick) {
      EXPECT_EQ(pick.Caption(), "Select POC");
      pick.Choose(CGetSelection::IDC_LIST, "Grant,   Rose\t");
      pick.Click(IDOK);
    });
    user.AnswerNextBox(IDOK);  // "Link to Existing Data Record"
    user.Click(IDC_LINK_POC);
    EXPECT_EQ(FamilyRecord(0).IntAt(kAltPOCLink), 4);
    EXPECT_EQ(Get("POCData", kPOCBytes, 4).IntAt(kPOCRelativeLink), 3);
    EXPECT_TRUE(user.IsVisible(IDC_OPEN_POC));
    EXPECT_FALSE(user.IsVisible(IDC_POC_LABEL));
    // The relation the scout had is kept through the save.
    EXPECT_EQ(user.Selection(IDC_RELATION), "Grandmother");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(FamilyRecord(0).IntAt(kAltPOCLink), 4);
  EXPECT_EQ(Get("POCData", kPOCBytes, 4).IntAt(kPOCRelativeLink), 3);
}

TEST_F(AltRelativePage, TheButtonsOpenTheLinkedAdultAndCounselorInTheirOwnEditors) {
  PutSam(Grants().Int(kAltAdultLink, 1).Int(kAltMBCLink, 0));
  RecordImage adult = Named(Adult(), "Rose", "Grant");
  adult.Int(kAdultRelativeLink, 3);
  PutAdult(adult, 1, "Grant", "Rose");
  RecordImage mbc = Named(MBC(), "Rose", "Grant");
  mbc.Int(kMBCRelativeLink, 3);
  PutMBC(mbc, 0, "Grant", "Rose");
  Edit(0, [&](CHeadlessUser& user) {
    ShowAltRelative(user);
    ExpectPropertySheet([](CHeadlessUser& adultSheet) {
      EXPECT_EQ(adultSheet.Caption(), "Adult - Grant,   Rose");
      adultSheet.Click(IDCANCEL);
    });
    user.Click(IDC_OPEN_ADULT);
    EXPECT_EQ(user.Caption(), "Scout - Baker,   Sam");
    EXPECT_EQ(AdultIndex.CurRec(), 1);
    ExpectDialog(CMBCDataDlg::IDD, [](CHeadlessUser& counselor) {
      EXPECT_EQ(counselor.Text(IDC_MBC_FIRST), "Rose");
      // Opened from a scout's relative: no way back through its own box.
      EXPECT_FALSE(counselor.IsEnabled(IDC_MBC_LINK_PARENT));
      counselor.Click(IDCANCEL);
    });
    user.Click(IDC_OPEN_MBC);
    EXPECT_EQ(MBCIndex.CurRec(), 0);
    user.Click(IDCANCEL);
  });
  EXPECT_TRUE(MessageBoxLines().empty());
}

TEST_F(AltRelativePage, SavingStoresTheRelativesOwnAddressVehicleAndEmailRules) {
  // An occupation code no list entry has, and a scout address marked for
  // reports so that the sheet marks none of the relative's.
  PutSam(Grants().Int(kAltOccupation, 999).Int(kAltReports2, 1));
  RecordImage sam = Scout("Sam", "Baker", 0).Text(kScoutEmail1, "sam@example.org").Int(kScoutReports1, 1);
  Put("ScoutData", sam.Int(kAltRelation, 10), 0);
  Edit(0, [&](CHeadlessUser& user) {
    ShowAltRelative(user);
    EXPECT_EQ(user.Selection(IDC_OCCUPATION_TYPE), "");
    // A bad second address keeps the user in its box.
    user.Type(IDC_EMAIL2, "rose@");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_EQ(user.FocusId(), IDC_EMAIL2);
    user.Type(IDC_EMAIL2, " rose@example.org ");
    user.Type(IDC_SPOUSE, "Ed");
    user.Type(IDC_ADDRESS1, "  9 Oak St ");
    user.Type(IDC_MAKE, "Ford");
    user.Type(IDC_BELTS, "7");
    user.Click(IDC_GUARDIAN);
    user.AnswerNextBox(IDNO);  // ScoutNET
    user.Click(IDOK);
  });
  EXPECT_EQ(MessageBoxLines()[0], "Info: Invalid email address.");
  const RecordImage family = FamilyRecord(0);
  EXPECT_EQ(Text(family, kAltFirst), "Rose");
  EXPECT_EQ(Text(family, kAltLast), "Grant");
  // The second address moved up with its flag.
  EXPECT_EQ(Text(family, kAltEmail1), "rose@example.org");
  EXPECT_EQ(family.IntAt(kAltReports1), 1);
  EXPECT_EQ(Text(family, kAltEmail2), "");
  EXPECT_EQ(family.IntAt(kAltReports2), 0);
  EXPECT_EQ(family.IntAt(kAltOccupation), -1);
  EXPECT_EQ(Text(family, kAltSpouse), "Ed");
  EXPECT_EQ(Text(family, kAltAddress), "9 Oak St");
  EXPECT_EQ(Text(family, kAltVehicle + 11), "Ford");
  EXPECT_EQ(family.IntAt(kAltVehicle), 7);
  EXPECT_EQ(family.bytes()[kAltHomePhone], 7);
  EXPECT_EQ(family.IntAt(kAltLinkVehicle), 0);
  const RecordImage scout = ScoutRecord(0);
  EXPECT_EQ(scout.IntAt(kAltRelation), 10);
  EXPECT_EQ(scout.IntAt(kAltGuardian), 1);
}

}  // namespace
