// The contact dialog's "Link To:" group: an existing adult, counselor and
// relative, "Create New", a save that fails after choosing, a cleared box,
// and the buttons that open the linked record.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "library/foundation/selection_dialog.h"
#include "platform/headless.h"
#include "program/members/member_links.h"
#include "program/adults/mbc_data_dlg.h"
#include "program/records/adult_data.h"
#include "program/records/member_indexes.h"
#include "tests/program/adults/contacts/contacts_fixture.h"
#include "tests/program/records/killed_saves.h"

namespace {

using Lines = std::vector<std::string>;

// Drives the contact dialog by script and then reads the stored records back, checking that a link
// is held at both ends. Choosing an existing record saves and links at the click itself, while
// "Create New" only ticks the box and waits for OK. SetUp supplies one unlinked partner of each
// kind for the tests to choose. A script has to queue the pick, the expected dialog or the box
// answer before the click that brings it up, because the dialogs are modal.
class ContactLinksTest : public ContactsTest {
 protected:
  // The adult and the counselor each take slot 0 of their own file, so a link of 0 is a real link
  // and -1 means none. Mary is the second parent in family slot 2; her name starts 4 bytes into
  // her block and her e-mail address 168 bytes in.
  void SetUp() override {
    ContactsTest::SetUp();
    RecordImage adult = Person("Robert", "Baden");
    adult.Text(kAdultEmail1, "baden@example.org");
    PutAdult(adult, 0, "Baden", "Robert");
    RecordImage mbc = MBC();
    Name(mbc, kMBCName, "Ernest", "Seton", "Ernest");
    mbc.Text(kMBCAddress1, "1 Elm Street").Text(kMBCCity, "Cedarville");
    PutMBC(mbc, 0, "Seton", "Ernest");
    RecordImage family = Family(2);
    Name(family, kBlock[SECOND_PARENT] + 4, "Mary", "Baker", "Mary");
    family.Text(kBlock[SECOND_PARENT] + 168, "mary@home.org");
    PutFamilyRecord(family, 2);
  }
};

// Each kind chosen for a new, nameless contact: the contact takes the other
// record's names and data, and both records point at each other.
TEST_F(ContactLinksTest, AnExistingRecordOfEachKindLinksBothSides) {
  // The last column is the value expected in the contact's record: 0 for the adult and the
  // counselor, the slots SetUp gave them, but 22 for Mary, so a relative's link is not the bare
  // family slot 2.
  const struct {
    const char* name;
    UINT box, button;
    const char* caption;
    const char* line;
    const char* last;
    size_t contactLink;
    int link;
  } cases[] = {
      {"adult", IDC_POC_LINK_ADULT, IDC_POC_OPEN_ADULT, "Select Adult", "Baden,   Robert\t", "Baden", kPOCAdultLink, 0},
      {"counselor", IDC_POC_LINK_MBC, IDC_POC_OPEN_MBC, "Select MBC", "Seton,   Ernest\t", "Seton", kPOCMBCLink, 0},
      {"relative", IDC_POC_LINK_PARENT, IDC_POC_OPEN_PARENT, "Select Parent", "Baker\tMary", "Baker",
       kPOCRelativeLink, 22},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunContact(POC_ADD, -1, [&](CHeadlessUser& user) {
      Pick(c.caption, c.line);
      user.Click(c.box);
      EXPECT_EQ(user.Checked(c.box), 1);
      EXPECT_EQ(user.Text(IDC_POC_LAST), c.last);
      EXPECT_TRUE(user.IsVisible(c.button));
      user.Click(IDOK);
    });
    // CurRec gives the slot of the contact the dialog left current; GetIndex turns it into a list
    // position, and Order turns that back into a slot.
    const int slot = POCIndex.Order[POCIndex.GetIndex(POCIndex.CurRec())];
    const RecordImage contact = StoredPOC(slot);
    EXPECT_EQ(Text(contact, kPOCName + kLast), c.last);
    EXPECT_EQ(contact.IntAt(c.contactLink), c.link);
  }
  EXPECT_EQ(POCIndex.Listed(), 3);
  // Order counts from 1 and sorts by last name, so the contacts are found as Baden, Baker, Seton
  // although they were added as Baden, Seton, Baker.
  const int baden = POCIndex.Order[1], baker = POCIndex.Order[2], seton = POCIndex.Order[3];
  EXPECT_EQ(Text(StoredPOC(baden), kPOCEmail1), "baden@example.org");
  EXPECT_EQ(StoredAdult(0).IntAt(kAdultPOCLink), baden);
  EXPECT_EQ(Get("MBCData", kMBCBytes, 0).IntAt(kMBCPOCLink), seton);
  EXPECT_EQ(Text(StoredPOC(seton), kPOCCity), "Cedarville");
  const RecordImage family = Get("ParentData", kFamilyBytes, 2);
  EXPECT_EQ(family.IntAt(kBlock[SECOND_PARENT] + kRelativePOCLink), baker);
  EXPECT_EQ(Text(StoredPOC(baker), kPOCEmail1), "mary@home.org");
}

// A link click's writes are one transaction: killed at any disk step the
// contact and the adult are linked both ways or not at all; failing at the
// journal or at any file, neither is linked, on file or in memory, after
// one message.
TEST_F(ContactLinksTest, ALinkToAnAdultIsWholeWhenKilledOrFailing) {
  // Cancel instead of OK means that a stored link can only come from the click's own save. The
  // optional check runs between the two, while the dialog still shows the result.
  const auto link = [](const std::function<void(CHeadlessUser&)>& checked) {
    RunContact(POC_ADD, -1, [&](CHeadlessUser& user) {
      Pick("Select Adult", "Baden,   Robert\t");
      user.Click(IDC_POC_LINK_ADULT);
      if (checked) checked(user);
      user.Click(IDCANCEL);
    });
  };
  killed_saves::ExpectWholeAfterEveryKill(
      active, [&] { link(nullptr); },
      [this] {
        // The adult's side decides what to expect: 0 or more names a contact, which must then
        // point back to adult slot 0, while -1 counts as not linked. The returned value tells the
        // helper which of the two outcomes it met.
        const int contact = StoredAdult(0).IntAt(kAdultPOCLink);
        if (contact >= 0) {
          EXPECT_EQ(StoredPOC(contact).IntAt(kPOCAdultLink), 0);
        }
        return contact >= 0;
      });
  // The files are copied before LastCommitSteps, since the link it is given to run would otherwise
  // already be in the copy.
  const killed_saves::Files before = killed_saves::Read(active);
  const std::vector<int> failing = killed_saves::LastCommitSteps([&] { link(nullptr); });
  ASSERT_GE(failing.size(), 3u);
  for (int step : failing) {
    SCOPED_TRACE(step);
    // Each round starts again from the unlinked files. The boxes are cleared as well, so that the
    // count at the end covers this step alone.
    killed_saves::Put(active, before);
    ASSERT_TRUE(POCIndex.Read() && AdultData.Read(0));  // memory as the files
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDOK);  // the failure
    sabotage::FailingAt(step, [&] {
      link([](CHeadlessUser& user) {
        EXPECT_EQ(user.Checked(IDC_POC_LINK_ADULT), BST_UNCHECKED);
        EXPECT_EQ(AdultData.POCLink, -1);
      });
      return true;
    });
    // Whatever the failed step left in the journal is finished first, so a link that it could
    // still write later would show up in the adult read next.
    ASSERT_TRUE(FinishDataJournal(active));
    EXPECT_EQ(StoredAdult(0).IntAt(kAdultPOCLink), -1);
    EXPECT_EQ(killed_saves::Told(MessageBoxLines(), "Nothing has been saved."), 1);
  }
}

// A null line in Pick chooses "Create New". The single OK then has to make two records and tie
// three together: contact to adult, contact to counselor, and counselor to adult. OK leaves the
// add dialog open for another contact, hence the Cancel.
TEST_F(ContactLinksTest, CreateNewMakesTheAdultAndTheCounselorAtOK) {
  RunContact(POC_ADD, -1, [](CHeadlessUser& user) {
    user.Type(IDC_POC_LAST, "Cole");
    user.Type(IDC_POC_FIRST, "Ann");
    Pick("Select Adult", nullptr);
    user.Click(IDC_POC_LINK_ADULT);
    Pick("Select MBC", nullptr);
    user.Click(IDC_POC_LINK_MBC);
    EXPECT_EQ(user.Checked(IDC_POC_LINK_ADULT), 1);
    EXPECT_EQ(user.Checked(IDC_POC_LINK_MBC), 1);
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  ASSERT_EQ(AdultIndex.Listed(), 2);
  ASSERT_EQ(MBCIndex.Listed(), 2);
  const int contact = POCIndex.Order[1];
  EXPECT_EQ(AdultIndex.Order[1], 0);  // Baden, then the new Cole
  const int cole = AdultIndex.Order[2];
  const RecordImage created = StoredAdult(cole);
  EXPECT_EQ(Text(created, kAdultName + kLast), "Cole");
  EXPECT_EQ(created.IntAt(kAdultPOCLink), contact);
  const int counselor = MBCIndex.Order[1];  // Cole before Seton
  const RecordImage mbc = Get("MBCData", kMBCBytes, counselor);
  EXPECT_EQ(mbc.IntAt(kMBCPOCLink), contact);
  // The new adult and counselor are one person too.
  EXPECT_EQ(mbc.IntAt(kMBCAdultLink), cole);
  const RecordImage stored = StoredPOC(contact);
  EXPECT_EQ(stored.IntAt(kPOCAdultLink), cole);
  EXPECT_EQ(stored.IntAt(kPOCMBCLink), counselor);
}

// The click saves the new contact before linking, so the duplicate question comes up then, and the
// IDNO given to Pick declines the second Ann Cole. Renamed to Anne, the contact does save at OK,
// but without the adult chosen earlier: both contacts and Baden end with -1.
TEST_F(ContactLinksTest, ADeclinedDuplicateAfterChoosingLinksNothing) {
  PutPOC(Contact("Ann", "Cole"), 1, "Cole", "Ann");
  RunContact(POC_ADD, -1, [](CHeadlessUser& user) {
    user.Type(IDC_POC_LAST, "Cole");
    user.Type(IDC_POC_FIRST, "Ann");
    Pick("Select Adult", "Baden,   Robert\t", IDNO);  // No to the duplicate name
    user.Click(IDC_POC_LINK_ADULT);
    EXPECT_EQ(user.Checked(IDC_POC_LINK_ADULT), 0);
    EXPECT_FALSE(user.IsVisible(IDC_POC_OPEN_ADULT));
    user.Type(IDC_POC_FIRST, "Anne");
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  ASSERT_EQ(POCIndex.Listed(), 2);
  EXPECT_EQ(AdultIndex.Listed(), 1);
  EXPECT_EQ(StoredAdult(0).IntAt(kAdultPOCLink), -1);
  for (int p = 1; p <= 2; ++p) EXPECT_EQ(StoredPOC(POCIndex.Order[p]).IntAt(kPOCAdultLink), -1);
}

// The click has to save a contact that has no name yet, which takes a placeholder in the name
// fields. The bad e-mail address stops that save, and both fields must be empty again, or a later
// OK could store the placeholder as a real name. The typed address is still a change, so Cancel
// asks and gets No.
TEST_F(ContactLinksTest, APlaceholderNameIsPutBackWhenTheSaveFails) {
  RunContact(POC_ADD, -1, [](CHeadlessUser& user) {
    user.Type(IDC_POC_EMAIL1, "not an address");
    Pick("Select MBC", "Seton,   Ernest\t");
    user.AnswerNextBox(IDOK);  // the bad e-mail address
    user.Click(IDC_POC_LINK_MBC);
    EXPECT_EQ(user.Checked(IDC_POC_LINK_MBC), 0);
    EXPECT_EQ(user.Text(IDC_POC_LAST), "");
    EXPECT_EQ(user.Text(IDC_POC_FIRST), "");
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(POCIndex.Listed(), 0);
  EXPECT_EQ(MBCIndex.Listed(), 1);
  EXPECT_EQ(Get("MBCData", kMBCBytes, 0).IntAt(kMBCPOCLink), -1);
}

TEST_F(ContactLinksTest, AClearedBoxBreaksBothSides) {
  // Both sides are planted by hand, contact 0 to adult 0 and back, because SetUp stores the adult
  // unlinked. A save that cleared only the contact would leave the adult pointing at it.
  PutPOC(Contact("Robert", "Baden").Int(kPOCAdultLink, 0), 0, "Baden", "Robert");
  RecordImage adult = StoredAdult(0);
  Put("AdultData", adult.Int(kAdultPOCLink, 0), 0);
  RunContact(POC_EDIT, 0, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_POC_LINK_ADULT), 1);
    user.Click(IDC_POC_LINK_ADULT);
    user.Click(IDOK);
  });
  EXPECT_EQ(StoredPOC(0).IntAt(kPOCAdultLink), -1);
  EXPECT_EQ(StoredAdult(0).IntAt(kAdultPOCLink), -1);
}

TEST_F(ContactLinksTest, TheMBCButtonOpensTheCounselorAndComesBack) {
  PutPOC(Contact("Ernest", "Seton").Int(kPOCMBCLink, 0), 0, "Seton", "Ernest");
  RecordImage mbc = Get("MBCData", kMBCBytes, 0);
  Put("MBCData", mbc.Int(kMBCPOCLink, 0), 0);
  RunContact(POC_EDIT, 0, [](CHeadlessUser& user) {
    ExpectDialog(CMBCDataDlg::IDD, [](CHeadlessUser& counselor) {
      // Opened from the contact, the counselor's dialog has its own contact button disabled, so
      // the two dialogs cannot go on opening each other.
      EXPECT_FALSE(counselor.IsEnabled(IDC_MBC_OPEN_POC));
      counselor.Type(IDC_MBC_CITY, "Newtown");
      counselor.Click(IDOK);
    });
    user.Click(IDC_POC_OPEN_MBC);
    // The counselor's save has already carried the city over to the contact. Leaving with Cancel
    // then shows that the stored Newtown came from that save and not from this form.
    EXPECT_EQ(user.Text(IDC_POC_CITY), "Newtown");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Text(StoredPOC(0), kPOCCity), "Newtown");
}

}  // namespace
