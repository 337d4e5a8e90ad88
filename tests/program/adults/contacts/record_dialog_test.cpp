// The contact record dialog: the index order by name and by organisation,
// the duplicate question, what reaches a linked adult after each answer to
// "Save changes?", skills, e-mail places and Next over a lone contact.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "tests/program/adults/contacts/contacts_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Types into the contact dialog as a user would and compares the stored record, the index and the
// message boxes with what was typed. Most scripts follow one pattern: queue the answers, click,
// then read the record back by its slot. In add mode OK stores the contact and empties the form
// for the next one, so those scripts end with Cancel; in edit mode OK ends the dialog. Cancel
// after a change asks whether to save, and that question needs a queued answer too.
class ContactDialogTest : public ContactsTest {};

TEST_F(ContactDialogTest, ContactsAreListedByNameOrByOrganisation) {
  RunContact(POC_ADD, -1, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Add New POC");
    EXPECT_EQ(user.ToolTip(IDC_POC_LIST_AS_LABEL),
              "Your selection here controls how this POC is displayed on reports and displays; i.e., by name or "
              "by organization.");
    // Without names the organisation alone is enough, and alone on offer.
    user.Type(IDC_POC_ORGANIZATION, "Zed Campground");
    // Moving the focus away ends the edit of the organisation, so that the "list as" choices are
    // checked after they have been rebuilt from it.
    user.Focus(IDC_POC_WEBSITE);
    EXPECT_EQ(user.Items(IDC_POC_LIST_AS), std::vector<CString>{"Zed Campground"});
    user.Click(IDOK);
    EXPECT_EQ(user.Text(IDC_POC_ORGANIZATION), "");
    user.Type(IDC_POC_LAST, "Adams");
    user.Type(IDC_POC_FIRST, "Bob");
    user.Click(IDOK);
    user.Type(IDC_POC_LAST, "Young");
    user.Type(IDC_POC_FIRST, "Ann");
    user.Type(IDC_POC_ORGANIZATION, "Acme Supply");
    user.Focus(IDC_POC_WEBSITE);
    // With both a name and an organisation there are two choices, the name first and selected.
    // Their positions match the stored value: 0 lists by name, 1 by organisation.
    EXPECT_EQ(user.Items(IDC_POC_LIST_AS), (std::vector<CString>{"Young,   Ann", "Acme Supply"}));
    EXPECT_EQ(user.Selection(IDC_POC_LIST_AS), "Young,   Ann");
    user.Choose(IDC_POC_LIST_AS, "Acme Supply");
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  // The sort key is the text shown, not the last name: Ann Young comes first as "Acme Supply",
  // ahead of "Adams,   Bob".
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Acme Supply", "Adams,   Bob", "Zed Campground"}));
  const RecordImage acme = StoredPOC(POCIndex.Order[1]), zed = StoredPOC(POCIndex.Order[3]);
  EXPECT_EQ(acme.IntAt(kPOCListBy), 1);
  // Listing by organisation does not drop the personal name; it stays in the record.
  EXPECT_EQ(Text(acme, kPOCName + kLast), "Young");
  EXPECT_EQ(zed.IntAt(kPOCListBy), 1);
  EXPECT_EQ(Text(zed, kPOCName + kLast), "");
  EXPECT_EQ(Text(zed, kPOCOrganization), "Zed Campground");
  EXPECT_EQ(StoredPOC(POCIndex.Order[2]).IntAt(kPOCListBy), 0);
}

TEST_F(ContactDialogTest, ADeclinedDuplicateIsNotSaved) {
  PutPOC(Contact("Robert", "Baden"), 0, "Baden", "Robert");
  RunContact(POC_ADD, -1, [](CHeadlessUser& user) {
    // The lower case is deliberate: "baden" must count as a duplicate of the stored "Baden".
    user.Type(IDC_POC_LAST, "baden");
    user.Type(IDC_POC_FIRST, "Robert");
    user.AnswerNextBox(IDNO);
    user.Click(IDOK);
    // The form stays as typed for a correction.
    EXPECT_EQ(user.Text(IDC_POC_LAST), "baden");
    // The declined contact is still unsaved in the form, so Cancel asks a second question. That
    // makes the two boxes counted below.
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  const Lines boxes = MessageBoxLines();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[0].find("Duplicate Entry in POC File - Save anyway?"), std::string::npos);
  EXPECT_EQ(POCIndex.Listed(), 1);
}

TEST_F(ContactDialogTest, ADeclinedEditNeverReachesTheLinkedAdult) {
  PutPOC(Contact("Robert", "Baden").Int(kPOCAdultLink, 0), 0, "Baden", "Robert");
  PutAdult(Person("Robert", "Baden").Int(kAdultPOCLink, 0), 0, "Baden", "Robert");
  // The dialog is opened and cancelled once before the bytes are taken, so anything that opening
  // alone might write is already part of the baseline.
  RunContact(POC_EDIT, 0, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
  const std::string adultBefore = FileBytes("AdultData"), contactBefore = FileBytes("POCData");
  const struct {
    const char* name;
    int answer;
    const char* city;
  } cases[] = {{"No", IDNO, "Oldtown"}, {"Yes", IDYES, "Newtown"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both files go back to the baseline for each answer, so the outcome of "Yes" cannot depend on
    // the "No" round before it. The same city is expected in the contact and in the adult.
    ASSERT_TRUE(WriteBytes(FilePath("AdultData"), adultBefore));
    ASSERT_TRUE(WriteBytes(FilePath("POCData"), contactBefore));
    RunContact(POC_EDIT, 0, [&](CHeadlessUser& user) {
      user.Type(IDC_POC_CITY, "Newtown");
      user.AnswerNextBox(c.answer);
      user.Click(IDCANCEL);
    });
    EXPECT_EQ(Text(StoredPOC(0), kPOCCity), c.city);
    EXPECT_EQ(Text(StoredAdult(0), kAdultCity), c.city);
    if (c.answer == IDNO) {
      // The whole file is compared, since a matching city would not reveal a write to another
      // field.
      EXPECT_EQ(FileBytes("AdultData"), adultBefore);
    }
  }
}

TEST_F(ContactDialogTest, SkillsAreAddedOnceIgnoringCase) {
  const char* const skills[] = {"Camping Property", "Camping", "Hiking"};
  for (int i = 0; i < 3; ++i) std::snprintf(UserList.POCSkill[i], 30, "%s", skills[i]);
  ASSERT_TRUE(UserList.Write());
  RecordImage contact = Contact("Robert", "Baden");
  // Each skill takes 30 bytes, so the second starts at offset 30. It is stored in capitals to
  // differ from the user list's "Hiking" by case alone.
  contact.Text(kPOCSkills, "Camping Property").Text(kPOCSkills + 30, "HIKING");
  PutPOC(contact, 0, "Baden", "Robert");
  RunContact(POC_EDIT, 0, [](CHeadlessUser& user) {
    user.Choose(IDC_POC_SKILL_LIST, "Hiking");
    user.Click(IDC_POC_ADD_SKILL);
    // Adding a skill that is already there selects the existing line and keeps its spelling.
    EXPECT_EQ(user.Selection(IDC_POC_SKILLS), "HIKING");
    // "Camping" is the beginning of "Camping Property" but a skill of its own, so the comparison
    // has to cover the whole text and not just a prefix.
    user.Choose(IDC_POC_SKILL_LIST, "Camping");
    user.Click(IDC_POC_ADD_SKILL);
    EXPECT_EQ(user.Items(IDC_POC_SKILLS), (std::vector<CString>{"Camping Property", "HIKING", "Camping"}));
    user.Click(IDOK);
  });
  const RecordImage stored = StoredPOC(0);
  // The new skill lands in the third place, offset 60. The empty fourth place, offset 90, shows
  // that "Hiking" was not added as well.
  EXPECT_EQ(Text(stored, kPOCSkills + 60), "Camping");
  EXPECT_EQ(Text(stored, kPOCSkills + 90), "");
}

// Only the second address is filled in. On OK it moves to the first place and its reports mark
// goes with it, from 0 and 1 to 1 and 0; a mark left behind would belong to an empty address.
TEST_F(ContactDialogTest, ALoneSecondAddressMovesUpWithTheReports) {
  PutPOC(Contact("Robert", "Baden"), 0, "Baden", "Robert");
  RunContact(POC_EDIT, 0, [](CHeadlessUser& user) {
    user.Type(IDC_POC_EMAIL2, "b@example.org");
    user.Click(IDC_POC_EMAIL2_REPORTS);
    user.Click(IDOK);
  });
  const RecordImage stored = StoredPOC(0);
  EXPECT_EQ(Text(stored, kPOCEmail1), "b@example.org");
  EXPECT_EQ(Text(stored, kPOCEmail2), "");
  EXPECT_EQ(stored.IntAt(kPOCReports1), 1);
  EXPECT_EQ(stored.IntAt(kPOCReports2), 0);
}

// The selection passed to the dialog, 3, becomes the category of a contact added under it. It has
// to reach both the record and the index, which keep it separately.
TEST_F(ContactDialogTest, ANewContactTakesTheCategoryOfTheSelection) {
  std::snprintf(UserList.POCCategory[3], 35, "%s", "Campgrounds");
  ASSERT_TRUE(UserList.Write());
  RunContact(
      POC_ADD, -1,
      [](CHeadlessUser& user) {
        EXPECT_EQ(user.Selection(IDC_POC_CATEGORY), "Campgrounds");
        user.Type(IDC_POC_ORGANIZATION, "Camp Oak");
        user.Click(IDOK);
        user.Click(IDCANCEL);
      },
      3);
  ASSERT_EQ(POCIndex.Listed(), 1);
  const int slot = POCIndex.Order[1];
  EXPECT_EQ(StoredPOC(slot).IntAt(kPOCCategory), 3);
  EXPECT_EQ(POCIndex.Category[slot], 3);
}

TEST_F(ContactDialogTest, NextWithTheOnlyContactOfTheCategoryCloses) {
  PutPOC(Contact("Robert", "Baden").Int(kPOCCategory, 2), 0, "Baden", "Robert");
  // Seton follows Baden in the index but is outside category 2, so Next would land on him if it
  // ignored the category.
  PutPOC(Contact("Ernest", "Seton"), 1, "Seton", "Ernest");
  POCIndex.Category[0] = 2;
  ASSERT_TRUE(POCIndex.Write());
  POCFilter.Select(2);
  EXPECT_EQ(RunContact(
                POC_EDIT, 0,
                [](CHeadlessUser& user) {
                  EXPECT_EQ(user.Items(IDC_POC_RECORD), std::vector<CString>{"Baden,   Robert"});
                  // Two answers are queued, but only the last box is compared, so the test does
                  // not fix what an earlier one says. With no contact to go to, the dialog ends
                  // with IDOK.
                  user.AnswerNextBox(IDOK);
                  user.AnswerNextBox(IDOK);
                  user.Click(IDC_POC_NEXT);
                },
                2),
            IDOK);
  const Lines boxes = MessageBoxLines();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), "Info: There are no more POC's in the selected category.");
}

}  // namespace
