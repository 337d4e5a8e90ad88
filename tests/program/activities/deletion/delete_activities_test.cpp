// Delete Activities driven headlessly: what each deleted activity credited
// goes into the members' prior totals, the dates, types and levels that
// qualify, the four questions, and an activity without a listed level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/fyi_dlg.h"
#include "platform/headless.h"
#include "program/activities/delete_activities_dlg.h"
#include "tests/library/foundation/backup_container/sabotage.h"
#include "tests/program/activities/management/activity_unit.h"
#include "tests/support/test_support.h"

namespace {

// Scripts a user through the Delete Activities dialog and checks what is left in the records, the
// files and the message boxes. Attended stores an activity and writes its attendance to the same
// slot, Run opens the dialog with a script, and Delete makes the choices and confirms them inside
// it. The results are then read from the shared Activity and ActivityTotals records, so a test
// that needs the stored totals resets and rereads them first. Answers and nested dialogs have to
// be queued before the click that brings them up, because the click runs the whole exchange.
constexpr UINT IDC_START = 3173, IDC_END = 1608, IDC_TYPES = 1962, IDC_LEVELS = 1940, IDC_INSTRUCTIONS = 1866;
// These index the category column of the prior totals and are also the items' positions in the
// type list, so Delete(user, {1}, ...) picks Hiking.
constexpr int kCamping = 0, kHiking = 1;
// MessageBoxLines joins caption and text with a colon. This is the wording when both date boxes
// are empty.
const std::string kAllDates =
    "Delete Activities: No starting or ending date specified.\n\nDelete selected activities for all dates?";

class DeleteActivitiesTest : public ActivityUnitTest {
 protected:
  // Chooses the types and levels, answers the questions with Yes and deletes.
  static void Delete(CHeadlessUser& user, const std::vector<int>& types, const std::vector<int>& levels) {
    // Toggling adds to what is already selected in the dialog, so empty lists leave an earlier
    // selection as it was.
    for (int item : types) user.ToggleItem(IDC_TYPES, item);
    for (int item : levels) user.ToggleItem(IDC_LEVELS, item);
    // Yes answers the date question, OK the closing note. That note comes even when nothing
    // qualifies, so two answers are right in both cases.
    user.AnswerNextBox(IDYES);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
  }
  // Queues the script, then opens the dialog. The reference to script stays valid because
  // DeleteActivities runs the dialog before Run returns.
  static void Run(const std::function<void(CHeadlessUser&)>& script) {
    ExpectDialog(CDeleteActivitiesDlg::IDD, [&script](CHeadlessUser& user) {
      script(user);
      // Deleting or refusing must leave the dialog open; only the Cancel below closes it.
      EXPECT_FALSE(user.Ended());
      user.Click(IDCANCEL);
    });
    DeleteActivities();
  }
  // Position counts from 1 in the member index, while the totals are stored by slot, hence the
  // SlotAt step.
  static int ScoutPrior(int position, int category) {
    return ActivityTotals.ScoutPrior[ScoutIndex.SlotAt(position)][category];
  }
  // A stored activity with the scouts' and the adult's attendance values.
  static void Attended(const STORED& activity, int ames, int bell, int dunn) {
    const int slot = Store(activity);
    // Clears the values of a previous activity, so members not set below have no attendance here.
    Attend.Reset();
    Attend.Value[ScoutIndex.SlotAt(1)] = ames;
    Attend.Value[ScoutIndex.SlotAt(2)] = bell;
    // Scouts and adults share one array; the adults' part begins at ATTEND_SCOUTS.
    Attend.Value[ATTEND_SCOUTS + AdultIndex.SlotAt(1)] = dunn;
    ASSERT_TRUE(Attend.Write(slot));
  }
};

TEST_F(DeleteActivitiesTest, WhatWasCreditedMovesIntoThePriorTotals) {
  struct CASE {
    int ames, bell, dunn;
    int amesPrior, bellPrior, dunnPrior;
  };
  // Negative values are marker characters, positive ones are amounts. In the first row the
  // activity is worth 30, so -'X' earns 30, 20 earns 20 and -'0' earns 0.
  const CASE cases[] = {
      {-'X', 20, -'0', 30, 20, 0},  // a marker earns the amount, a value itself, '0' nothing
      {-'*', -'0', 15, 0, 0, 15},   // '*' was there but earns nothing
  };
  for (const CASE& c : cases) {
    Attended({"Camping", "20260105", "Troop", 30}, c.ames, c.bell, c.dunn);
    // Starting from 5 shows that the credit is added and does not replace the total: the first
    // case ends at 5 + 30 = 35, the second stays at 5.
    ActivityTotals.ScoutPrior[ScoutIndex.SlotAt(1)][kCamping] = 5;
    ASSERT_TRUE(ActivityTotals.Write());
    ClearMessageBoxes();
    Run([](CHeadlessUser& user) { Delete(user, {0}, {0}); });
    EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{kAllDates, "Info: 1 activities deleted."}));
    // Memory is emptied and read again, so the checks below see what reached the file.
    ActivityTotals.Reset();
    ASSERT_TRUE(ActivityTotals.Read());
    EXPECT_EQ(ScoutPrior(1, kCamping), 5 + c.amesPrior);
    EXPECT_EQ(ScoutPrior(2, kCamping), c.bellPrior);
    EXPECT_EQ(ActivityTotals.AdultPrior[AdultIndex.SlotAt(1)][kCamping], c.dunnPrior);
    EXPECT_EQ(Activity.Listed(), 0);
    // Puts the two other members back to zero for the next case, whose Write stores it. The first
    // scout is set to 5 again at the top of the loop.
    ActivityTotals.ScoutPrior[ScoutIndex.SlotAt(2)][kCamping] = 0;
    ActivityTotals.AdultPrior[AdultIndex.SlotAt(1)][kCamping] = 0;
  }
}

TEST_F(DeleteActivitiesTest, OnlyTheChosenDatesTypesAndLevelsGo) {
  // Only this first activity meets all three conditions. The second is dated in March, the third
  // is Hiking and the fourth has the level Patrol.
  Attended({"Camping", "20260105", "Troop", 20}, -'X', 0, 0);
  Attended({"Camping", "20260301", "Troop", 10}, -'X', 0, 0);
  Attended({"Hiking", "20260110", "Troop", 40}, -'X', 0, 0);
  Attended({"Camping", "20260110", "Patrol", 10}, -'X', 0, 0);
  Run([](CHeadlessUser& user) {
    user.Type(IDC_START, "01/01/26");
    user.Type(IDC_END, "01/31/26");
    user.ToggleItem(IDC_TYPES, 0);
    user.ToggleItem(IDC_LEVELS, 0);
    user.AnswerNextBox(IDYES);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
  });
  // With both dates given, the question names no range.
  EXPECT_EQ(MessageBoxLines(),
            (std::vector<std::string>{"Delete Activities: Are you sure you want to delete these activities?",
                                      "Info: 1 activities deleted."}));
  EXPECT_EQ(Activity.Listed(), 3);
  // Just the 20 of the deleted activity is credited; the 10s and the Hiking 40 belong to
  // activities that stay.
  EXPECT_EQ(ScoutPrior(1, kCamping), 20);
  EXPECT_EQ(ScoutPrior(1, kHiking), 0);
}

TEST_F(DeleteActivitiesTest, ASecondRunFindsNothingToDelete) {
  Attended({"Hiking", "20260105", "Troop", 20}, -'X', 0, 0);
  Run([](CHeadlessUser& user) {
    Delete(user, {1}, {0, 1});
    // The date question is asked again before the search comes up empty.
    Delete(user, {}, {});  // the same selection again
  });
  EXPECT_EQ(MessageBoxLines(),
            (std::vector<std::string>{kAllDates, "Info: 1 activities deleted.", kAllDates,
                                      "Info: No activities qualify."}));
  // Still 20 and not 40: the second pass credits nothing again.
  EXPECT_EQ(ScoutPrior(1, kHiking), 20);
}

// An activity whose level is empty or not among the listed levels was never
// chosen, so it stays.
TEST_F(DeleteActivitiesTest, AnActivityWithoutAListedLevelStays) {
  Store({"Meeting", "20260105", ""});
  Store({"Meeting", "20260106", "Crew"});
  // This is the one that goes, although it is written in lower case: the two left at the end are
  // the empty level and Crew.
  Store({"Meeting", "20260107", "troop"});
  // Meeting is made a category and written before the dialog opens; the script then picks it as
  // item 2, after Camping and Hiking.
  ActivityTotals.SetCategory(3, "Meeting");
  ASSERT_TRUE(ActivityTotals.Write());
  Run([](CHeadlessUser& user) { Delete(user, {2}, {0, 1}); });
  EXPECT_EQ(MessageBoxLines().back(), "Info: 1 activities deleted.");
  ASSERT_EQ(Activity.Listed(), 2);
  EXPECT_EQ(FieldText(Activity.Level[Activity.SlotAt(1)]), "");
  EXPECT_EQ(FieldText(Activity.Level[Activity.SlotAt(2)]), "Crew");
}

// Five clicks on OK bring five boxes: no type, no level, dates in the wrong order, then one
// question for an end date alone and one for a start date alone.
TEST_F(DeleteActivitiesTest, TheFormIsCheckedAndEachDateRangeAsked) {
  Store({"Hiking", "20260105"});
  Run([](CHeadlessUser& user) {
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.ToggleItem(IDC_TYPES, 1);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.ToggleItem(IDC_LEVELS, 0);
    // February 1 lies after January 1, so the range is refused and the focus goes back to the
    // starting date.
    user.Type(IDC_START, "02/01/26");
    user.Type(IDC_END, "01/01/26");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_EQ(user.FocusId(), IDC_START);
    // Emptying one box at a time leaves a single date, which selects the "on or before" or the "on
    // or after" wording.
    user.Type(IDC_START, "");
    user.AnswerNextBox(IDNO);
    user.Click(IDOK);
    user.Type(IDC_END, "");
    user.Type(IDC_START, "01/01/26");
    user.AnswerNextBox(IDNO);
    user.Click(IDOK);
  });
  const std::vector<std::string> boxes = MessageBoxLines();
  // Stops the test here if a box is missing, since the indexes below would run past the end.
  ASSERT_EQ(boxes.size(), 5u);
  EXPECT_EQ(boxes[0], "Info: No Types selected.");
  EXPECT_EQ(boxes[1], "Info: No Level selected.");
  EXPECT_EQ(boxes[3],
            "Delete Activities: No starting date specified.\n\nDelete selected activities on or before 01/01/26?");
  EXPECT_EQ(boxes[4],
            "Delete Activities: No ending date specified.\n\nDelete selected activities on or after 01/01/26?");
  // Both questions were answered No, so the activity is still there.
  EXPECT_EQ(Activity.Listed(), 1);
}

// A failing disk leaves every file and the records in memory as they were.
TEST_F(DeleteActivitiesTest, AFailedWriteDeletesNothing) {
  Attended({"Camping", "20260105", "Troop", 30}, -'X', 0, 0);
  // Had the deletion gone through, the first scout would have been credited 30 + 20 = 50, so the 0
  // checked below shows that memory was restored too.
  Attended({"Camping", "20260106", "Troop", 10}, 20, 0, 0);
  const char* files[] = {"Activity.qv4", "Attend.qv4", "ActivityDesc.qv4", "ActivityTotals.qv4"};
  std::vector<std::string> before;
  for (const char* file : files) before.push_back(ReadBytes(Path(active, file)));
  // The failure is placed at a later step each time, so files written before it must be put back
  // as well.
  for (int step = 1; step <= 3; ++step) {
    SCOPED_TRACE(step);
    QueueMessageBoxAnswer(IDOK);
    QueueMessageBoxAnswer(IDOK);
    // A negative result means failure; the comparison turns the count into the bool that is
    // checked.
    EXPECT_FALSE(
        sabotage::FailingAt(step, [] { return DeleteQualifyingActivities({"", "", {"Camping"}, {"Troop"}}) >= 0; }));
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(ReadBytes(Path(active, files[i])), before[i]);
    EXPECT_EQ(Activity.Listed(), 2);
    EXPECT_EQ(ScoutPrior(1, kCamping), 0);
    ClearMessageBoxes();
  }
}

TEST_F(DeleteActivitiesTest, InstructionsShowTheNoteEvenWhenTurnedOff) {
  // The note's flag is set beforehand, and the button must bring the note up regardless.
  Preferences.NoteShown[0] = 1;
  Run([](CHeadlessUser& user) {
    // The note opens inside the click on Instructions, so its script is queued from within the
    // running one.
    ExpectDialog(CFYI::IDD, [](CHeadlessUser& note) {
      EXPECT_EQ(note.Caption(), "System Message - Delete Activities");
      EXPECT_EQ(std::string(note.Text(CFYI::kTextId).Left(40).GetString()), "This feature enables you to remove outda");
      note.Click(IDCANCEL);
    });
    user.Click(IDC_INSTRUCTIONS);
  });
}

TEST_F(DeleteActivitiesTest, WithoutTheRightDeleteIsLocked) {
  // The login has to change before Run, because the dialog is opened there.
  LogIn(USER_ADV);
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDOK), "Locked");
    EXPECT_FALSE(user.IsEnabled(IDOK));
  });
}

}  // namespace
