// "Group Credit" for special awards and training: the results text, what
// lands in each member's record, the Other field against the list, the
// date's special entries and the dialog staying open between runs.
#include <gtest/gtest.h>

#include "program/advancement/group_credit_dlg.h"
#include "program/shared/define_list_dlg.h"
#include "tests/program/advancement/group_credit/group_credit_fixture.h"

namespace {

using namespace awards_layout;

// Drives the Group Credit dialog through scripted headless runs and then reads the members'
// records back from disk. Each test fills the user's lists and the members in memory, calls
// WriteAll, and only then opens the dialog, so what is credited starts from files. Inside the
// script the results text and the state of the controls are checked; after the run the stored
// entries are compared. The same dialog class serves scout and adult awards and training, chosen
// by the mode passed in.
constexpr int IDC_ITEM_GROUP = 3052, IDC_SORT_BY_CODE = 1170, IDC_ITEMS = 1964, IDC_OTHER = 2103,
              IDC_DEFINE = 1171;

class GroupCreditTest : public GroupCreditFixture {
 protected:
  // The script is registered before DoModal because the modal call does not come back until the
  // dialog ends. A script therefore has to finish with a click that closes it, here IDCANCEL,
  // since a successful Process leaves the dialog open.
  static void Run(int mode, DialogScript script) {
    ExpectDialog(CGroupCreditDlg::IDD, std::move(script));
    CGroupCreditDlg dlg(mode, nullptr);
    dlg.DoModal();
  }
};

// Three scouts, one of whom already has the course with that date.
TEST_F(GroupCreditTest, ScoutTrainingCountsTheProcessedAndListsTheDuplicate) {
  // The names go in out of alphabetical order, so the sorted rows checked below come from the
  // dialog and not from the order of the slots.
  CopyText(UserList.ScoutTraining[0], "Swimming Safety");
  CopyText(UserList.ScoutTraining[1], "First Aid");
  Scout("Adams", "Al");
  // Same date and a name that differs only in case: this must count as a duplicate, so names are
  // compared without regard to case.
  Put(Scout("Baker", "Bo").advancement, kScoutTraining, 0, "swimming safety", "20080501");
  Put(Scout("Cole", "Cy").advancement, kScoutTraining, 0, "Swimming Safety", "20070301");
  WriteAll();
  Run(GROUP_SCOUT_TRAINING, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Group Credit - Scout Training");
    EXPECT_EQ(user.Text(IDC_ITEM_GROUP), "Training Available");
    EXPECT_EQ(user.Text(IDC_DEFINE), "&Define Training");
    EXPECT_FALSE(user.IsVisible(IDC_SORT_BY_CODE));
    EXPECT_EQ(user.Items(IDC_ITEMS), (std::vector<CString>{"First Aid", "Swimming Safety"}));
    EXPECT_EQ(user.Items(IDC_GC_MEMBERS), (std::vector<CString>{"Adams,   Al", "Baker,   Bo", "Cole,   Cy"}));
    EXPECT_EQ(user.Text(IDC_GC_SELECTED), "(0 selected)");
    SelectAll(user);
    EXPECT_EQ(user.Text(IDC_GC_SELECTED), "(3 selected)");
    user.Choose(IDC_ITEMS, "Swimming Safety");
    user.Type(IDC_GC_DATE, "05/01/08");
    // Adams has nothing and Cole has the course under 20070301, so both are credited; Baker
    // already holds 20080501. That gives 2 of 3 and one duplicate.
    EXPECT_EQ(Process(user), "Scouts Processed:  2 of 3\n\nDuplicate Training:  1\n\n     Baker,   Bo\n");
    // Still open with the same choice: now everyone has it.
    EXPECT_EQ(Process(user),
              "Scouts Processed:  0 of 3\n\nDuplicate Training:  3\n\n     Adams,   Al\n     Baker,   Bo\n"
              "     Cole,   Cy\n");
    // Process never ends the dialog, so the script has to close it itself.
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Entries(AdvancementOnDisk(SlotOf("Adams")), kScoutTraining, 100),
            (std::vector<ENTRY>{{"Swimming Safety", "20080501", 0}}));
  // The duplicate leaves Baker's entry as it was, with its lower-case name; it is not rewritten in
  // the list's spelling.
  EXPECT_EQ(Entries(AdvancementOnDisk(SlotOf("Baker")), kScoutTraining, 100),
            (std::vector<ENTRY>{{"swimming safety", "20080501", 0}}));
  // Another date is no duplicate: a further entry, the newest first.
  EXPECT_EQ(Entries(AdvancementOnDisk(SlotOf("Cole")), kScoutTraining, 100),
            (std::vector<ENTRY>{{"Swimming Safety", "20080501", 0}, {"Swimming Safety", "20070301", 0}}));
}

TEST_F(GroupCreditTest, AFullListIsReportedAndWrittenBackUnchanged) {
  CopyText(UserList.AdultAward[0], "Silver Beaver");
  RecordImage& full = AdultRecord("Full", "Fay");
  // Fills all 100 places with "Award 000" to "Award 099". None equals "Silver Beaver", so the
  // refusal can only come from the lack of room and not from a duplicate. The last value
  // alternates 0 and 1 so that a change to it would show up in the byte comparison.
  for (int i = 0; i < 100; ++i) {
    char name[30];
    std::snprintf(name, sizeof name, "Award %03d", i);
    Put(full, kAdultAwards, i, name, "20200101", i % 2);
  }
  AdultRecord("Room", "Ray");
  WriteAll();
  // The whole record is kept as bytes before the run, so a change in a field outside the award
  // list would be noticed too.
  const std::string before = AdultOnDisk(AdultIndex.SlotAt(1));
  Run(GROUP_ADULT_AWARDS, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Group Credit - Adult Special Awards");
    EXPECT_EQ(user.Text(IDC_ITEM_GROUP), "Awards Available");
    // No award is chosen here: the list opens with its first row selected, and "Silver Beaver" is
    // the only one.
    SelectAll(user);
    user.Type(IDC_GC_DATE, "06/01/26");
    EXPECT_EQ(Process(user), "Adults Processed:  1 of 2\n\nUnable to Process:  1\n\n     Full,   Fay\n");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(AdultOnDisk(AdultIndex.SlotAt(1)), before);
  // Position 2 is Ray, after Full in the index. His credit shows that one member who can't be
  // processed does not stop the others.
  EXPECT_EQ(Entries(AdultOnDisk(AdultIndex.SlotAt(2)), kAdultAwards, 100),
            (std::vector<ENTRY>{{"Silver Beaver", "20260601", 0}}));
}

// The course is stored by its code, whichever form the rows show.
TEST_F(GroupCreditTest, AdultTrainingStoresTheCourseCode) {
  // The codes are picked so that the two orders differ: by name Basic Leader comes first, by code
  // Y01 comes before ZB2.
  CopyText(UserList.TrainingName[0], "Youth Protection");
  CopyText(UserList.TrainingCode[0], "Y01");
  CopyText(UserList.TrainingName[1], "Basic Leader");
  CopyText(UserList.TrainingCode[1], "ZB2");
  AdultRecord("Dean", "Di");
  WriteAll();
  Run(GROUP_ADULT_TRAINING, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Group Credit - Adult Training");
    // Adult training is stored by code, and a typed name would have none, so the Other field is
    // off in this mode.
    EXPECT_FALSE(user.IsEnabled(IDC_OTHER));
    EXPECT_EQ(user.Items(IDC_ITEMS), (std::vector<CString>{"Basic Leader   (ZB2)", "Youth Protection   (Y01)"}));
    user.Click(IDC_SORT_BY_CODE);
    EXPECT_EQ(user.Items(IDC_ITEMS), (std::vector<CString>{"(Y01)   Youth Protection", "(ZB2)   Basic Leader"}));
    // After the re-sort the row text starts with the code, so the choice must use the new form.
    user.Choose(IDC_ITEMS, "(ZB2)   Basic Leader");
    user.ToggleItem(IDC_GC_MEMBERS, 0);
    // A single letter is a special entry in the date field: "c" ends up in the record as
    // "Complete", and "x" in the next test as "Transfer".
    user.Type(IDC_GC_DATE, "c");
    EXPECT_EQ(Process(user), "Adults Processed:  1 of 1");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Entries(AdultOnDisk(AdultIndex.SlotAt(1)), kAdultTraining, 100),
            (std::vector<ENTRY>{{"ZB2", "Complete", 0}}));
}

// Other against the list, blanks counting as nothing, and the checks that
// stop before anything is read.
TEST_F(GroupCreditTest, OtherAndTheListClearEachOtherAndChecksComeFirst) {
  CopyText(UserList.ScoutAward[0], "Arrow Of Light");
  CopyText(UserList.ScoutAward[1], "Hornaday");
  Scout("Adams", "Al");
  WriteAll();
  Run(GROUP_SCOUT_AWARDS, [&](CHeadlessUser& user) {
    user.Type(IDC_GC_DATE, "x");
    user.ToggleItem(IDC_GC_MEMBERS, 0);
    // Blanks count as no entry, so the row selected at opening stays selected.
    user.Type(IDC_OTHER, "   ");
    EXPECT_EQ(user.Selection(IDC_ITEMS), "Arrow Of Light");
    // Real text takes the selection away, and choosing a row below empties the field again; at
    // most one of the two is the source of the award.
    user.Type(IDC_OTHER, " Mile Swim ");
    EXPECT_EQ(user.Selection(IDC_ITEMS), "");
    user.Choose(IDC_ITEMS, "Hornaday");
    EXPECT_EQ(user.Text(IDC_OTHER), "");
    // Three steps lead to having neither: blanks keep "Hornaday", "Mile" clears the list, and
    // blanking the field again does not bring the old row back.
    user.Type(IDC_OTHER, "  ");
    user.Type(IDC_OTHER, "Mile");
    user.Type(IDC_OTHER, "   ");
    ClearMessageBoxes();
    // The answer is queued before the click, because the message box opens and has to be answered
    // while the click is still running.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: No award selected."}));
    user.Choose(IDC_ITEMS, "Arrow Of Light");
    EXPECT_EQ(Process(user), "Scouts Processed:  1 of 1");
    // Typing drops "Arrow Of Light" again, so the second run credits only the typed award to the
    // same member.
    user.Type(IDC_OTHER, " Mile Swim ");
    EXPECT_EQ(Process(user), "Scouts Processed:  1 of 1");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Results: Scouts Processed:  1 of 1"}));
  // The Arrow of Light is always presented; the typed award is stored trimmed.
  EXPECT_EQ(Entries(AdvancementOnDisk(SlotOf("Adams")), kScoutAwards, 100),
            (std::vector<ENTRY>{{"Arrow Of Light", "Transfer", 1}, {"Mile Swim", "Transfer", 0}}));
}

// Four clicks on Process, each getting one step further: a bad date, no date, no member, no award.
// The messages come in that order and each refusal leaves the dialog open. The award list is empty
// in this test, so even the last click has nothing to credit.
TEST_F(GroupCreditTest, MessagesBeforeProcessing) {
  Scout("Adams", "Al");
  WriteAll();
  Run(GROUP_SCOUT_AWARDS, [&](CHeadlessUser& user) {
    user.Type(IDC_GC_DATE, "13/45/08");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.Type(IDC_GC_DATE, "");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.Type(IDC_GC_DATE, "06/01/26");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.ToggleItem(IDC_GC_MEMBERS, 0);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: Invalid date.", "Info: Date required",
                                                         "Info: No Members selected.", "Info: No award selected."}));
  // None of the four refusals may leave an entry behind.
  EXPECT_EQ(Entries(AdvancementOnDisk(SlotOf("Adams")), kScoutAwards, 100), std::vector<ENTRY>{});
}

// A user without the area keeps the lists, the filter and Define; Process is locked.
TEST_F(GroupCreditTest, ProcessIsLockedWithoutTheRight) {
  Scout("Adams", "Al");
  WriteAll();
  // The login comes after the files are written and before the dialog is built, so the dialog
  // opens with this user's rights.
  LogIn(USER_SCOUTS);
  Run(GROUP_SCOUT_TRAINING, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDOK), "Locked");
    EXPECT_FALSE(user.IsEnabled(IDOK));
    EXPECT_TRUE(user.IsEnabled(IDC_DEFINE));
    // The inner dialog's script must be in place before the click on Define, which runs that
    // dialog to its end before returning.
    ExpectDialog(CDefineListDlg::IDD, [](CHeadlessUser& inner) {
      EXPECT_EQ(inner.Caption(), "Define Scout Training");
      inner.Click(IDCANCEL);
    });
    user.Click(IDC_DEFINE);
    user.Click(IDCANCEL);
  });
}

}  // namespace
