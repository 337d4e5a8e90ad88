// The Duty To God sheet over a scout's records on disk: the first page by
// age, the category date asked when a tick completes it, the certificate
// date, the checks of OK, the awards added once, Cancel and the locked form.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/program/advancement/duty_to_god/duty_to_god_fixture.h"
#include "tests/program/frame/users_fixture.h"
#include "tests/support/test_support.h"

namespace {

using namespace duty_ids;
using StringList = std::vector<std::string>;

// Drives the real sheet through a scripted user and compares what it leaves on disk, in the global
// records and in the recorded message boxes. A test first edits the scout's record images, then
// LoadScout writes them and reads them into the globals the sheet works on, and RunSheet opens the
// sheet and plays the script. Edits to the images after LoadScout would not reach the sheet.
// Prompts and box answers are queued before the click that raises them, because the click does not
// return until they are answered. SheetOf relies on the user's current window being the property
// sheet.
CPropertySheet& SheetOf(CHeadlessUser& user) { return *static_cast<CPropertySheet*>(user.Window()); }

// The age is there for the trace message; the sheet works it out from the birth date.
struct AGE_CASE {
  const char* birth;
  int age;
  int page;
};

TEST_F(DutyToGodTest, TheFirstPageFollowsTheAgeToday) {
  // With today at 1 June 2026 the cases sit on the birthdays: born 20100601 is 16 today and opens
  // the Priest page, born a day later is still 15 and opens the Teacher page.
  const AGE_CASE cases[] = {{"20130115", 13, DEACON_CERTIFICATE},
                            {"20120601", 14, TEACHER_CERTIFICATE},
                            {"20110101", 15, TEACHER_CERTIFICATE},
                            {"20100602", 15, TEACHER_CERTIFICATE},
                            {"20100601", 16, PRIEST_CERTIFICATE},
                            {"19990101", 27, PRIEST_CERTIFICATE}};
  for (const AGE_CASE& c : cases) {
    SCOPED_TRACE(c.age);
    // The birth date has to be set before LoadScout, which writes the scout to disk.
    SetBirthDate(c.birth);
    LoadScout();
    EXPECT_EQ(RunSheet([&](CHeadlessUser& user) {
                EXPECT_EQ(SheetOf(user).GetActiveIndex(), c.page);
                user.Click(IDCANCEL);
              }),
              IDCANCEL);
  }
}

TEST_F(DutyToGodTest, APageShowsItsCategoryDatesAndTheScout) {
  // Date entry 1 belongs to the second category, Family Activities, while flag 1 is the second
  // requirement of the certificate, DD2 in the first category.
  Duty().Text(duty_layout::Date(DEACON_CERTIFICATE, 1), "20260105").Int(duty_layout::Flag(DEACON_CERTIFICATE, 1), 1);
  AddAwardEntry(0, "Duty to God Award", "20250301");
  LoadScout();
  RunSheet([](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Duty To God - Able,   Andy");
    EXPECT_EQ(user.Text(IDOK), "OK");
    EXPECT_EQ(user.Items(CATEGORY),
              (std::vector<CString>{"Priesthood Duties", "Family Activities", "Quorum Activities",
                                    "Spiritual Development", "Physical Development", "Personal Development",
                                    "Social Development"}));
    const std::vector<CString> items = user.Items(LIST);
    ASSERT_EQ(items.size(), 10u);
    // \x91 and \x92 are the curly single quotes of Windows-1252. A hex escape takes in every hex
    // digit that follows, so it ends here because S is not one.
    EXPECT_EQ(items[1], "DD2 - \x91Strength of Youth\x92 Standards");
    EXPECT_EQ(static_cast<CCheckListBox*>(user.Item(LIST))->GetCheck(1), 1);
    EXPECT_EQ(user.Text(HINT), "Complete all requirements");
    EXPECT_EQ(user.Text(DateField(1)), "01/05/26");
    EXPECT_EQ(user.Text(AWARD), "03/01/25");
    EXPECT_EQ(user.Text(BIRTH), "(DOB: 01/15/13)");
    user.Choose(CATEGORY, "Social Development");
    // Sixteen lines, yet any 8 requirements are enough; the list shows each lettered part on its
    // own line.
    EXPECT_EQ(user.Items(LIST).size(), 16u);
    EXPECT_EQ(user.Text(HINT), "Complete any 8 requirements");
    user.SelectPage(PRIEST_CERTIFICATE);
    EXPECT_EQ(user.Items(LIST).front(), "PD1 - Keep the Commandments");
    // The award date comes from the scout's award list and not from a certificate, so it reads the
    // same on another page.
    EXPECT_EQ(user.Text(AWARD), "03/01/25");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), StringList{});
}

TEST_F(DutyToGodTest, TheTickThatCompletesACategoryAsksItsDateOnce) {
  for (int n = 0; n < 9; ++n) Duty().Int(duty_layout::Flag(DEACON_CERTIFICATE, n), 1);
  LoadScout();
  RunSheet([](CHeadlessUser& user) {
    // Nine of the ten Priesthood Duties are already ticked on disk, so this one click completes
    // the category. The prompt proposes today.
    ExpectDatePrompt("Priesthood Duties", "06/01/26", true);
    user.ClickItemCheck(LIST, 9);
    EXPECT_EQ(user.Text(DateField(0)), "06/01/26");
    // Dated now: unticking and ticking again asks nothing.
    user.ClickItemCheck(LIST, 9);
    user.ClickItemCheck(LIST, 9);
    // Spiritual Development: seven units ask nothing, the eighth does.
    user.Choose(CATEGORY, "Spiritual Development");
    for (int line : {0, 1, 2, 3, 6, 7, 8}) user.ClickItemCheck(LIST, line);
    user.ClickItemCheck(LIST, 4);  // DS5a without DS5b
    // Cancelling the prompt leaves the date empty but keeps the tick: flag 39 + 5 is still 1 on
    // disk after OK.
    ExpectDatePrompt("Spiritual Development", "06/01/26", false);
    user.ClickItemCheck(LIST, 5);
    EXPECT_EQ(user.Text(DateField(3)), "");
    user.Click(IDOK);
  });
  EXPECT_EQ(DateOnDisk(DEACON_CERTIFICATE, 0), "20260601");
  EXPECT_EQ(DateOnDisk(DEACON_CERTIFICATE, 3), "");
  EXPECT_EQ(FlagOnDisk(DEACON_CERTIFICATE, 9), 1);
  EXPECT_EQ(FlagOnDisk(DEACON_CERTIFICATE, 39 + 5), 1);
  EXPECT_EQ(AwardsOnDisk(), StringList{});
}

TEST_F(DutyToGodTest, TheCertificateDateFillsOnlyWhenAllNineAreSetAndItIsEmpty) {
  // Entries 0 to 7 are dated and 8 is left empty. Entry 2 holds the latest date, so the
  // certificate date can be told apart from the first entry and the one typed last.
  for (int entry = 0; entry < 8; ++entry)
    Duty().Text(duty_layout::Date(TEACHER_CERTIFICATE, entry), entry == 2 ? "20260320" : "20260101");
  LoadScout();
  RunSheet([](CHeadlessUser& user) {
    user.SelectPage(TEACHER_CERTIFICATE);
    user.Type(DateField(0), "2/2/26");
    // Moving the focus away is what makes the sheet take up the typed date, so each check follows
    // a Focus on another field.
    user.Focus(DateField(1));
    EXPECT_EQ(user.Text(CERTIFICATE_DATE), "");
    user.Type(DateField(8), "3/1/26");
    user.Focus(DateField(1));
    EXPECT_EQ(user.Text(CERTIFICATE_DATE), "03/20/26");
    // Never overwritten once set.
    user.Type(DateField(8), "4/1/26");
    user.Focus(DateField(1));
    EXPECT_EQ(user.Text(CERTIFICATE_DATE), "03/20/26");
    // The date just typed, 04/01/26, is later than the certificate's 03/20/26, so OK asks before
    // crediting.
    user.AnswerNextBox(IDYES);  // "Completion date earlier than other date(s)."
    user.Click(IDOK);
  });
  EXPECT_EQ(MessageBoxLines(), StringList{"Info: Completion date earlier than other date(s). Credit anyway?"});
  EXPECT_EQ(DateOnDisk(TEACHER_CERTIFICATE, 9), "20260320");
  EXPECT_EQ(AwardsOnDisk(), StringList{"Teacher Certificate 20260320"});
}

TEST_F(DutyToGodTest, AnIncompleteCertificateIsCreditedOnlyWhenConfirmed) {
  // No comes first and leaves the disk as it was; Yes then starts from the same single dated
  // category.
  for (int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer);
    Duty().Text(duty_layout::Date(DEACON_CERTIFICATE, 0), "20260101");
    LoadScout();
    RunSheet([&](CHeadlessUser& user) {
      user.Type(CERTIFICATE_DATE, "5/1/26");
      user.AnswerNextBox(answer);
      user.Click(IDOK);
      if (answer == IDNO) {
        EXPECT_FALSE(user.Ended());
        // Refusing the credit keeps the sheet open and empties the certificate date, but the sheet
        // still counts as changed, so Cancel asks about saving.
        EXPECT_EQ(user.Text(CERTIFICATE_DATE), "");
        user.AnswerNextBox(IDNO);  // "Save changes?"
        user.Click(IDCANCEL);
      }
    });
    EXPECT_EQ(MessageBoxLines().front(), "Info: Some reqt(s) are incomplete.  Credit anyway?");
    EXPECT_EQ(DateOnDisk(DEACON_CERTIFICATE, 9), answer == IDYES ? "20260501" : "");
    EXPECT_EQ(DateOnDisk(DEACON_CERTIFICATE, 0), "20260101");
    // Yes fills the eight empty category dates with the word Complete, while entry 0 keeps its
    // real date.
    for (int entry = 1; entry < 9; ++entry)
      EXPECT_EQ(DateOnDisk(DEACON_CERTIFICATE, entry), answer == IDYES ? "Complete" : "");
    EXPECT_EQ(AwardsOnDisk(), answer == IDYES ? StringList{"Deacon Certificate 20260501"} : StringList{});
    // The log runs on across rounds, and without clearing it front() would return the box of the
    // previous round.
    RecordedMessageBoxes().clear();
  }
}

TEST_F(DutyToGodTest, AnInvalidDateKeepsTheSheetOpenOnItsPage) {
  LoadScout();
  RunSheet([](CHeadlessUser& user) {
    user.SelectPage(PRIEST_CERTIFICATE);
    user.Type(DateField(2), "13/45/26");
    // Leaving the page raises no message. The bad date is found on OK, which checks the other
    // pages too, brings Priest back to the front and puts the focus in the field.
    user.SelectPage(DEACON_CERTIFICATE);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(SheetOf(user).GetActiveIndex(), PRIEST_CERTIFICATE);
    EXPECT_EQ(user.FocusId(), DateField(2));
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), (StringList{"Info: Invalid date.", "Data Changed: Save changes?"}));
}

TEST_F(DutyToGodTest, OkAddsEachCertificateAwardOnceWhateverTheDates) {
  CompleteCertificate(DEACON_CERTIFICATE, "20250510");
  LoadScout();
  for (int round = 0; round < 2; ++round) {
    RunSheet([](CHeadlessUser& user) { user.Click(IDOK); });
    ASSERT_TRUE(Advancement.Read(Slot()));
    ASSERT_TRUE(DutyToGod.Read(Slot()));
    // The change is made in memory after the reads, since a read would overwrite it. The award on
    // disk keeps 20250510 from the first round, so the match does not depend on the date.
    std::strcpy(DutyToGod.Deacon[9], "20250601");  // another date does not add it again
  }
  EXPECT_EQ(AwardsOnDisk(), StringList{"Deacon Certificate 20250510"});
  EXPECT_EQ(MessageBoxLines(), StringList{});
}

TEST_F(DutyToGodTest, AllThreeCertificatesOfferTheAwardAndCancellingItStillWrites) {
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    CompleteCertificate(DEACON_CERTIFICATE, "20240510");
    CompleteCertificate(TEACHER_CERTIFICATE, "20250720");
    CompleteCertificate(PRIEST_CERTIFICATE, "20250301");
    Able().advancement = RecordImage(hub_layout::kAdvancementBytes);
    AddAwardEntry(0, "Duty to God Award", "20200101");  // a user's own award does not count
    LoadScout();
    RunSheet([&](CHeadlessUser& user) {
      // The proposal is the latest of the three certificate dates, here the Teacher's 20250720.
      ExpectDatePrompt("Duty To God", "07/20/25", ok);
      user.Click(IDOK);
    });
    EXPECT_EQ(MessageBoxLines(), StringList{"Info: Andy Able has completed the Duty To God Award"});
    StringList expected = {"Deacon Certificate 20240510", "Duty to God Award 20200101",
                           "Priest Certificate 20250301", "Teacher Certificate 20250720"};
    // The list is kept in name order, so the new award lands between the Deacon Certificate and
    // the user's Duty to God Award. If the prompt is cancelled, the three certificate awards are
    // still written.
    if (ok) expected.insert(expected.begin() + 1, "Duty To God 20250720");
    EXPECT_EQ(AwardsOnDisk(), expected);
    RecordedMessageBoxes().clear();
  }
  // With the award in the list the next OK asks nothing.
  ASSERT_TRUE(Advancement.Read(Slot()));
  ASSERT_TRUE(DutyToGod.Read(Slot()));
  RunSheet([](CHeadlessUser& user) { user.Click(IDOK); });
  EXPECT_EQ(MessageBoxLines(), StringList{});
}

TEST_F(DutyToGodTest, CancelAsksOnlyAfterAChangeAndNoReadsTheRecordsBack) {
  LoadScout();
  RunSheet([](CHeadlessUser& user) { user.Click(IDCANCEL); });
  EXPECT_EQ(MessageBoxLines(), StringList{});
  for (int answer : {IDNO, IDYES}) {
    RunSheet([&](CHeadlessUser& user) {
      user.ClickItemCheck(LIST, 0);
      user.AnswerNextBox(answer);
      user.Click(IDCANCEL);
    });
    EXPECT_EQ(MessageBoxLines(), StringList{"Data Changed: Save changes?"});
    EXPECT_EQ(FlagOnDisk(DEACON_CERTIFICATE, 0), answer == IDYES ? 1 : 0);
    EXPECT_EQ(DutyToGod.DeaconFlags[0], answer == IDYES ? 1 : 0);
    RecordedMessageBoxes().clear();
  }
}

TEST_F(DutyToGodTest, WithoutTheDutyToGodRightOkIsLockedAndChangesAreDiscarded) {
  LogIn(USER_ADV);  // advancement, but not Duty to God
  LoadScout();
  // The lock message needs its answer queued before the sheet opens.
  QueueMessageBoxAnswer(IDOK);
  RunSheet([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDOK), "Locked");
    EXPECT_FALSE(user.IsEnabled(IDOK));
    user.ClickItemCheck(LIST, 0);
    user.Click(IDCANCEL);
  });
  // One box in all means that Cancel did not offer to save, although a line had been ticked.
  EXPECT_EQ(MessageBoxLines().size(), 1u);
  // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
  // rest of the message open.
  EXPECT_EQ(MessageBoxLines().front().rfind("System Locked: ", 0), 0u);
  EXPECT_EQ(FlagOnDisk(DEACON_CERTIFICATE, 0), 0);
  EXPECT_EQ(DutyToGod.DeaconFlags[0], 0);
}

}  // namespace
