// The Unit Phone List over the report unit: the compact and the parent
// layouts, the alternate relative, the adults and the closing note.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/records/adult_data.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/members/rep_unit_phone_list_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

// The tests write two households and two adults into the record files, run the phone list dialog
// with a scripted user, and check the dump together with the global report's orientation and
// closing note. ParentData, ScoutData and AdultData are shared buffers holding one record at a
// time, so each is filled or edited and then written to a slot before the next is prepared. The
// dialog opens with the parent e-mail option on, and a click on it therefore turns it off.
constexpr UINT IDC_PHONE_SCOUTS = 1512, IDC_PHONE_INCLUDE_ADULTS = 1059, IDC_PHONE_ADULTS = 1510,
               IDC_PHONE_PARENT_PHONES = 2194, IDC_PHONE_PARENT_EMAIL = 2192, IDC_PHONE_ALTERNATE = 1113,
               IDC_PHONE_DOUBLE_SPACE = 1533, IDC_PHONE_PORTRAIT = 1670;

std::string PhoneGolden(const char* name) {
  return std::string("tests/program/reports/members/unit_phone_list/goldens/") + name + ".txt";
}

class UnitPhoneListTest : public ReportUnitTest {
 protected:
  // The base fixture runs first, because the edits below change scouts and adults that must
  // already exist.
  void SetUp() override {
    ReportUnitTest::SetUp();
    // The Clark household (Hawks): two parents with phones and e-mail, a
    // two-street address, the uncle Rose Grant.
    ParentData.Reset();
    SetPerson(ParentData.Parent[0], "Ann", "Clark");
    SetPhone(ParentData.Parent[0].Phone[0], 3, "555-0111");
    CopyText(ParentData.Parent[0].Email1, "ann@example.org");
    SetPerson(ParentData.Parent[1], "Bob", "Clark");
    SetPhone(ParentData.Parent[1].Phone[0], 1, "555-0122");
    SetPhone(ParentData.HomePhone, 7, "555-0101");
    SetAddress(ParentData.HomeAddress, "2 Oak St", "Apt 4", "Newtown");
    SetPerson(ParentData.Alternate, "Rose", "Grant");
    SetPhone(ParentData.AlternateHomePhone, 7, "555-0201");
    CopyText(ParentData.Alternate.Email1, "rose@example.org");
    SetAddress(ParentData.AlternateAddress, "3 Pine St", "", "Midtown");
    ASSERT_TRUE(ParentData.Write(0));
    EditScout(kStar, [] {
      // This number is the slot just passed to ParentData.Write, and it ties the scout to the
      // Clark household. The Baker scout is tied to slot 1 in the same way.
      ScoutData.FamilyRecord = 0;
      ScoutData.Relation[2] = 7;
      CopyText(ScoutData.Email1, "dan@example.org");
    });
    // The Baker household (Eagles): one street line, Carl's own cell phone, no e-mail.
    ParentData.Reset();
    // The Reset above keeps Clark phones, the second parent and the alternate relative from
    // leaking into this household, since both are built in the same buffer.
    SetPerson(ParentData.Parent[0], "Kim", "Baker");
    SetAddress(ParentData.HomeAddress, "5 Elm St", "", "Oldtown");
    ASSERT_TRUE(ParentData.Write(1));
    EditScout(kScout, [] {
      ScoutData.FamilyRecord = 1;
      SetPhone(ScoutData.Phone[0], 3, "555-0303");
    });
    // Kim Baker is the Scoutmaster, Pat Adams a committee member.
    EditAdult(1, [] {
      AdultData.PositionCode[0] = 10;
      CopyText(AdultData.PositionTitle[0], "Scoutmaster");
      CopyText(AdultData.Email1, "kim@example.org");
      CopyText(AdultData.SpouseName, "Lee");
    });
    EditAdult(0, [] { CopyText(AdultData.PositionTitle[0], "Committee Member"); });
    // Both adults are flagged, which is how the "Adult Leaders" choice comes to count 2 in the
    // closing note.
    AdultIndex.LeaderReports[0] = AdultIndex.LeaderReports[1] = 1;
  }
  // Inside the fixture this name hides the global Report, so the tests write ::Report when they
  // mean the report's own state.
  static std::string Report(const std::function<void(CHeadlessUser&)>& choose) {
    return RunReportDialog<CRepUnitPhoneList>(choose);
  }
};

TEST_F(UnitPhoneListTest, TheCompactLayoutWithoutParentOptions) {
  const std::string dump = Report([](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_PHONE_PARENT_EMAIL), BST_CHECKED);
    EXPECT_FALSE(user.IsEnabled(IDC_PHONE_ADULTS));
    // With parent e-mail cleared and parent phones never chosen, no parent option is left, which
    // selects the compact layout in orientation 1.
    user.Click(IDC_PHONE_PARENT_EMAIL);
    user.Choose(IDC_PHONE_SCOUTS, "Eagles");
  });
  report_test::ExpectGoldenAt(PhoneGolden("compact_eagles"), dump);
  EXPECT_EQ(::Report.Orientation, 1);
  EXPECT_STREQ(::Report.Legend, "( 3 Scouts )");
  // No "Scouts" heading without adults.
  EXPECT_EQ(dump.find("\"Scouts\""), std::string::npos);
}

TEST_F(UnitPhoneListTest, TheCompactLayoutKeepsAFifthAddressLine) {
  // Two street lines, the town and two e-mails.
  EditScout(kStar, [] { CopyText(ScoutData.Email2, "dan.two@example.org"); });
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Click(IDC_PHONE_PARENT_EMAIL);
    user.Choose(IDC_PHONE_SCOUTS, "Hawks");
  });
  // The first four lines take the two streets, the town and the first e-mail beside them in their
  // columns, so the extra line has empty cells except for the second address.
  EXPECT_NE(dump.find("left f0 2col \"\" | left f0 4col \"\" | left f0 24col \"\" | left f0 30col \"dan.two@example.org\""),
            std::string::npos)
      << dump;
}

TEST_F(UnitPhoneListTest, ParentEmailAloneListsTheirAddressesButNoPhones) {
  // Only the patrol is chosen; the e-mail option is already on and the phones option is off.
  const std::string dump = Report([](CHeadlessUser& user) { user.Choose(IDC_PHONE_SCOUTS, "Hawks"); });
  report_test::ExpectGoldenAt(PhoneGolden("parent_email"), dump);
  EXPECT_EQ(::Report.Orientation, 2);
  EXPECT_NE(dump.find("ann@example.org"), std::string::npos);
  // Ann's number is in the household record, so its absence shows that the option withholds it,
  // not that data is lacking.
  EXPECT_EQ(dump.find("555-0111"), std::string::npos);
}

TEST_F(UnitPhoneListTest, ParentPhonesAndTheAlternateRelativeInPortrait) {
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Choose(IDC_PHONE_SCOUTS, "Hawks");
    user.Click(IDC_PHONE_PARENT_PHONES);
    user.Click(IDC_PHONE_ALTERNATE);
    // Parent details otherwise give orientation 2, as in the e-mail test; this click brings it
    // back to 1.
    user.Click(IDC_PHONE_PORTRAIT);
  });
  report_test::ExpectGoldenAt(PhoneGolden("parent_phones_relative"), dump);
  EXPECT_EQ(::Report.Orientation, 1);
  EXPECT_NE(dump.find("555-0111"), std::string::npos);
  EXPECT_NE(dump.find("Grant"), std::string::npos);
}

TEST_F(UnitPhoneListTest, ARelativeWithoutANicknameIsLeftOut) {
  // SetUp last filled this buffer with the Baker household, so the Clark record is read back
  // before the change. Writing without the read could store the wrong family in slot 0.
  ASSERT_TRUE(ParentData.Read(0));
  // Only the nickname is emptied. The surname Grant stays in the record, so its absence from the
  // dump depends on the nickname alone.
  ParentData.Alternate.Name.Nickname[0] = '\0';
  ASSERT_TRUE(ParentData.Write(0));
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Choose(IDC_PHONE_SCOUTS, "Hawks");
    user.Click(IDC_PHONE_ALTERNATE);
  });
  EXPECT_EQ(dump.find("Grant"), std::string::npos) << dump;
}

TEST_F(UnitPhoneListTest, AdultsFollowUnderTheirOwnHeading) {
  UnitInfo.Patrol[kPalm] = kEagles;  // Clark alone is a Hawk
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Click(IDC_PHONE_PARENT_EMAIL);
    user.Click(IDC_PHONE_INCLUDE_ADULTS);
    EXPECT_EQ(user.Selection(IDC_PHONE_ADULTS), "Adult Leaders");
    user.Choose(IDC_PHONE_SCOUTS, "Hawks");
    // Double spacing is on when the dialog opens, so this click clears it and the stored
    // preference below becomes 0.
    user.Click(IDC_PHONE_DOUBLE_SPACE);
  });
  report_test::ExpectGoldenAt(PhoneGolden("adults"), dump);
  // Moving kPalm to the Eagles leaves one Hawk, which brings out the singular "Scout" beside the
  // plural "Adults".
  EXPECT_STREQ(::Report.Legend, "( 1 Scout  2 Adults )");
  EXPECT_EQ(Preferences.UnitPhoneList.IncludeAdults, 1);
  EXPECT_EQ(Preferences.UnitPhoneList.DoubleSpace, 0);
}

TEST_F(UnitPhoneListTest, TheNoteCountsEachKind) {
  Report([](CHeadlessUser& user) {
    user.Choose(IDC_PHONE_SCOUTS, "Hawks");
    user.Click(IDC_PHONE_INCLUDE_ADULTS);
    user.Choose(IDC_PHONE_ADULTS, "Non-Leaders");
  });
  // Each noun follows its own count: both Hawks give "Scouts", while the single non-leader gives
  // "Adult". The dump is ignored here because the note is read from the global report.
  EXPECT_STREQ(::Report.Legend, "( 2 Scouts  1 Adult )");
}

}  // namespace
