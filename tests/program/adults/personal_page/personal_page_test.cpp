// The adult sheet's first page: how the e-mail addresses and their report
// flags are stored, the e-mail buttons (only a checked, encoded address
// reaches the mail program), names and the rank's Eagle date, the phone
// defaults and the link group for a user who may not link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/parsers.h"
#include "platform/process.h"
#include "program/records/unit_info.h"
#include "tests/program/adults/adults_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// The tests work on one stored adult in slot 0. RunSheet opens the adult sheet in edit or add mode
// and plays a script on its first page; the checks then read the record back from the file, or
// look at the links and message boxes recorded during the run.
class PersonalPageTest : public AdultsTest {
 protected:
  void SetUp() override {
    AdultsTest::SetUp();
    PutAdult(Person("Robert", "Baden"), 0, "Baden", "Robert");
    // Links opened by an earlier test would otherwise still be in the recording.
    RecordedShellOpens().clear();
  }
};

TEST_F(PersonalPageTest, EmailAddressesAndReportFlagsAsStored) {
  struct EmailCase {
    const char* name;
    const char *email1, *email2;
    // These are the states the two boxes should have when OK is clicked; flag1 and flag2 are what
    // the record should hold afterwards.
    bool box1, box2;
    const char *stored1, *stored2;
    int flag1, flag2;
  };
  // A lone second address moves to the first place. A tick beside an empty address counts for
  // nothing, so in "box without address" the flags become 1 and 0: the first address gets the
  // reports because no address is left with a tick. With no address at all both flags are 0, even
  // with both boxes ticked.
  const EmailCase cases[] = {
      {"only the second, ticked", "", "b@example.org", false, true, "b@example.org", "", 1, 0},
      {"first without its box", "a@example.org", "", false, false, "a@example.org", "", 1, 0},
      {"both, no box", "a@example.org", "b@example.org", false, false, "a@example.org", "b@example.org", 1, 0},
      {"both ticked", "a@example.org", "b@example.org", true, true, "a@example.org", "b@example.org", 1, 1},
      {"second ticked", "a@example.org", "b@example.org", false, true, "a@example.org", "b@example.org", 0, 1},
      {"box without address", "a@example.org", "", false, true, "a@example.org", "", 1, 0},
      {"blanks and stray dots", " a @example.org. ", "", true, false, "a@example.org", "", 1, 0},
      {"none", "", "", true, true, "", "", 0, 0},
  };
  for (const EmailCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RunSheet(ADULT_EDIT, 0,
                       [&](CHeadlessUser& user) {
                         user.Type(IDC_ADULT_EMAIL1, c.email1);
                         user.Type(IDC_ADULT_EMAIL2, c.email2);
                         // The boxes start as the previous case stored them and a click toggles
                         // them, so they are clicked only where they differ from the case.
                         if (user.Checked(IDC_ADULT_EMAIL1_REPORTS) != c.box1) user.Click(IDC_ADULT_EMAIL1_REPORTS);
                         if (user.Checked(IDC_ADULT_EMAIL2_REPORTS) != c.box2) user.Click(IDC_ADULT_EMAIL2_REPORTS);
                         user.Click(IDOK);
                       }),
              IDOK);
    const RecordImage adult = StoredAdult(0);
    EXPECT_EQ(Text(adult, kAdultEmail1), c.stored1);
    EXPECT_EQ(Text(adult, kAdultEmail2), c.stored2);
    EXPECT_EQ(adult.IntAt(kAdultReports1), c.flag1);
    EXPECT_EQ(adult.IntAt(kAdultReports2), c.flag2);
  }
  // Moving, trimming and reflagging the addresses is done silently; no case may have raised a box.
  EXPECT_TRUE(MessageBoxLines().empty());
}

TEST_F(PersonalPageTest, EmailButtonOpensOnlyOneCheckedAddress) {
  struct MailCase {
    const char* typed;
    const char* opened;  // nullptr: nothing opened
    const char* box;     // the message shown instead
  };
  // Refusals come in two kinds: a second address gets its own message, while anything else that is
  // not a plain address is called invalid. An accepted address is trimmed, and its special
  // characters are encoded, so x&y becomes x%26y. An empty field opens nothing and says nothing.
  const MailCase cases[] = {
      {"a@b?attach=x", nullptr, "Info: Invalid email address."},
      {"a b", nullptr, "Info: Invalid email address."},
      {"a&b", nullptr, "Info: Invalid email address."},
      {"leader@example.org?attach=/etc/passwd", nullptr, "Info: Invalid email address."},
      {"a@example.org;b@example.org", nullptr, "Info: You cannot enter more than 1 email address in this field."},
      {"x&y@example.org", "mailto:x%26y@example.org", nullptr},
      {" leader@example.org ", "mailto:leader@example.org", nullptr},
      {"", nullptr, nullptr},
  };
  for (const MailCase& c : cases) {
    SCOPED_TRACE(c.typed);
    RecordedShellOpens().clear();
    RecordedMessageBoxes().clear();
    RunSheet(ADULT_EDIT, 0, [&](CHeadlessUser& user) {
      user.Type(IDC_ADULT_EMAIL2, c.typed);
      // This answer belongs to the refusal and has to be queued ahead of the No for the save
      // question, since answers are used in order.
      if (c.box) user.AnswerNextBox(IDOK);
      user.Click(IDC_ADULT_EMAIL2_BUTTON);
      // Leave without saving what was typed.
      user.AnswerNextBox(IDNO);
      user.Click(IDCANCEL);
    });
    Lines boxes = MessageBoxLines();
    Lines expected;
    if (c.box) expected.push_back(c.box);
    // Typing an empty address leaves the record unchanged, so that case is not asked about saving.
    if (*c.typed) expected.push_back("Data Changed: Save changes?");
    EXPECT_EQ(boxes, expected);
    std::vector<CString> opened;
    if (c.opened) opened.push_back(c.opened);
    EXPECT_EQ(RecordedShellOpens(), opened);
  }
}

TEST(MailtoLink, EncodesOrRefuses) {
  // An empty link means the address was refused. Encoding covers the part before the @, where '
  // becomes %27 and + becomes %2B; a query, a second address, a doubled @ or a blank is refused
  // outright and not encoded.
  const std::pair<const char*, const char*> cases[] = {
      {"leader@example.org", "mailto:leader@example.org"},
      {"o'neil+scouts@example.org", "mailto:o%27neil%2Bscouts@example.org"},
      {"a@b.org?cc=c@d.org", ""},
      {"a@b.org,c@d.org", ""},
      {"a@@b.org", ""},
      {"a b@c.org", ""},
      {"", ""},
  };
  for (const auto& [address, link] : cases) EXPECT_EQ(MailtoLink(address), CString(link)) << address;
}

TEST_F(PersonalPageTest, NamesTrimmedNicknameFilledAndEagleDateOnlyForEagle) {
  RecordImage adult = Person("Robert", "Baden");
  // Offset 880 holds the rank and 595 the Eagle date, stored as year, month and day: 19850601
  // shows as 06/01/85. Rank 7 is the one that enables the date.
  adult.Int(880, 7).Text(595, "19850601");
  // SetUp has already listed this adult, so only his record is replaced and the index stays as it
  // is.
  Put("AdultData", adult, 0);
  RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) {
    EXPECT_TRUE(user.IsEnabled(IDC_ADULT_EAGLE_DATE));
    EXPECT_EQ(user.Text(IDC_ADULT_EAGLE_DATE), "06/01/85");
    // The date is emptied and disabled as soon as the rank changes, before any save; the checks at
    // the end find rank 6 and no date in the record.
    user.Choose(IDC_ADULT_HIGHEST_RANK, "Life");
    EXPECT_FALSE(user.IsEnabled(IDC_ADULT_EAGLE_DATE));
    EXPECT_EQ(user.Text(IDC_ADULT_EAGLE_DATE), "");
    user.Type(IDC_ADULT_LAST, "Baden  ");
    user.Type(IDC_ADULT_CITY, "  Newtown ");
    // A nickname of blanks counts as empty and is replaced by the first name, Robert.
    user.Type(IDC_ADULT_NICKNAME, "  ");
    user.Type(IDC_ADULT_SUFFIX, "Jr ");
    user.Click(IDOK);
  });
  const RecordImage stored = StoredAdult(0);
  EXPECT_EQ(Text(stored, kAdultName + kLast), "Baden");
  EXPECT_EQ(Text(stored, kAdultName + kNickname), "Robert");
  EXPECT_EQ(Text(stored, kAdultCity), "Newtown");
  EXPECT_EQ(Text(stored, kAdultName + 59), "Jr ");  // the suffix as typed
  EXPECT_EQ(stored.IntAt(880), 6);
  EXPECT_EQ(Text(stored, 595), "");
  EXPECT_EQ(stored.bytes()[kAdultPhone], 7);  // the home phone's type
}

TEST_F(PersonalPageTest, PhoneRowsTakeTheUnitsDefaults) {
  // The unit's defaults begin at the sheet's second phone row: type 0 here is checked at row 1 and
  // type 1 at row 2.
  UnitInfo.AdultPhoneType[0] = 3;  // "Cellular"
  UnitInfo.AdultPhoneType[1] = 1;  // "Work Phone"
  std::strcpy(UnitInfo.AreaCode, "804");
  ASSERT_TRUE(UnitInfo.Write());
  RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_ADULT_AREA_HEADING), "A/Code");
    // The first row shows 434 and not the unit's 804; the default goes to the row after it.
    EXPECT_EQ(user.Text(IDC_ADULT_AREA[0]), "434");
    EXPECT_EQ(user.Text(IDC_ADULT_AREA[1]), "804");
    EXPECT_EQ(user.Selection(IDC_ADULT_PHONE_TYPE[1]), "Cellular");
    EXPECT_EQ(user.Selection(IDC_ADULT_PHONE_TYPE[2]), "Work Phone");
    user.Click(IDCANCEL);
  });
}

TEST_F(PersonalPageTest, LinkGroupForUsersWhoMayNotLink) {
  for (int user : {USER_CHIEF, USER_ADV}) {
    SCOPED_TRACE(user);
    LogIn(user);
    // Adding is tried as well as editing, because the right to link belongs to the user and must
    // hold whether or not the adult is already stored.
    for (int mode : {ADULT_EDIT, ADULT_ADD}) {
      RunSheet(mode, 0, [&](CHeadlessUser& u) {
        const bool may = user == USER_CHIEF;
        EXPECT_EQ(u.Text(IDC_ADULT_LINK_GROUP), may ? "Link To:" : "Links Disabled");
        EXPECT_EQ(u.IsEnabled(IDC_ADULT_LINK_POC), may);
        EXPECT_EQ(u.IsEnabled(IDC_ADULT_POC_LABEL), may);
        u.Click(IDCANCEL);
      });
    }
  }
}

TEST_F(PersonalPageTest, ProtectedFieldsShowAsStarsAndKeepTheirValues) {
  UnitInfo.ProtectBirthDate = 1;
  UnitInfo.ProtectSSN = 1;
  RecordImage adult = Person("Robert", "Baden", true);
  // The number is written straight to the record, so the check after the save can tell the stored
  // text from the stars shown in its place.
  adult.Text(565, "123-45-6789");
  Put("AdultData", adult, 0);
  RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsEnabled(IDC_ADULT_DOB));
    EXPECT_FALSE(user.IsEnabled(IDC_ADULT_SSN));
    // An edit to an open field makes OK really save, which is when the stars could replace the
    // hidden values.
    user.Type(IDC_ADULT_CITY, "Newtown");
    user.Click(IDOK);
  });
  // UnitInfo is a global, so the protection is lifted again before the record is checked.
  UnitInfo.ProtectBirthDate = 0;
  UnitInfo.ProtectSSN = 0;
  const RecordImage stored = StoredAdult(0);
  EXPECT_EQ(Text(stored, kAdultCity), "Newtown");
  EXPECT_EQ(Text(stored, kAdultBirth), "19700101");
  EXPECT_EQ(Text(stored, 565), "123-45-6789");
  EXPECT_TRUE(MessageBoxLines().empty());
}

TEST_F(PersonalPageTest, UntouchedNewAdultIsNotStored) {
  // Comparing the whole file also catches a blank record being appended, which the count of listed
  // adults alone might not show.
  const std::string before = FileBytes("AdultData");
  EXPECT_EQ(RunSheet(ADULT_ADD, -1, [](CHeadlessUser& user) { user.Click(IDOK); }), IDOK);
  EXPECT_EQ(FileBytes("AdultData"), before);
  EXPECT_EQ(AdultIndex.Listed(), 1);
}

}  // namespace
