// "Awards/Training" in its five modes: what each mode shows, the rows the
// user adds, marks and re-dates, the record the OK writes (its own sort
// decides the order), Previous and Next, and the pins' own endings.
#include <gtest/gtest.h>

#include "program/advancement/awards_training_dlg.h"
#include "program/shared/define_list_dlg.h"
#include "tests/program/advancement/awards_fixture.h"
#include "tests/support/test_support.h"

namespace {

using namespace awards_layout;

constexpr int IDC_EARNED_HEADING = 3060, IDC_AWARD_DATE = 3061, IDC_TRAINING_DATE = 3062, IDC_CAPACITY = 3063,
              IDC_AVAILABLE_HEADING = 3064, IDC_EARNED = 1970, IDC_AVAILABLE = 1971, IDC_ADD = 1020,
              IDC_OTHER = 1021, IDC_REMOVE = 1022, IDC_PRESENTED = 1023, IDC_SORT_BY_CODE = 1170,
              IDC_DEFINE = 1171, IDC_PREVIOUS = 1204, IDC_NEXT = 1205;

class AwardsTrainingTest : public AwardsTest {
 protected:
  // Runs the dialog on the member of the slot (adults in modes 0 and 1).
  static INT_PTR Run(int mode, int slot, DialogScript script, int selection = -1) {
    if (mode <= ADULT_TRAINING_MODE)
      AdultIndex.Current = AdultIndex.GetIndex(slot);
    else
      ScoutIndex.Current = ScoutIndex.GetIndex(slot);
    ExpectDialog(CAwardsTrainingDlg::IDD, std::move(script));
    CAwardsTrainingDlg dlg(mode, selection, nullptr);
    return dlg.DoModal();
  }
  // Adds the available row, answering the date prompt.
  static void Add(CHeadlessUser& user, const char* row, const char* date) {
    user.Choose(IDC_AVAILABLE, row);
    AnswerDate(date);
    user.Click(IDC_ADD);
  }
};

struct MODE_CASE {
  int mode;
  const char* caption;
  const char* earned;
  const char* available;
  const char* capacity;
  const char* define;  // "" when hidden
  bool awardLayout;    // award "Date" heading and Presented shown
  bool other;
  bool sortByCode;
  const char* previous;
  const char* next;
};

TEST_F(AwardsTrainingTest, EachModeShowsItsHeadingsCapacityAndControls) {
  CopyText(UserList.AdultAward[0], "Silver Beaver");
  CopyText(UserList.ScoutTraining[0], "Swimming Safety");
  const int adult = AddAdult("Dean", "Di");
  adults_.emplace(adult, AdultImage("Dean", "Di"));
  Scout("Adams", "Al");
  WriteAll();
  const int scout = SlotOf("Adams");
  const MODE_CASE cases[] = {
      {ADULT_AWARDS_MODE, "Adult Special Awards - Dean,   Di", "Awards Earned", "Awards Available", "(max 100)",
       "Define Awards...", true, true, false, "Pre&vious", "Ne&xt"},
      {ADULT_TRAINING_MODE, "Adult Training - Dean,   Di", "Training Completed", "Training Available", "(max 100)",
       "Define Training...", false, false, true, "Pre&vious", "Ne&xt"},
      {SCOUT_AWARDS_MODE, "Scout Special Awards - Adams,   Al", "Awards Earned", "Awards Available", "(max 100)",
       "Define Awards...", true, true, false, "Pre&vious", "Ne&xt"},
      {SCOUT_TRAINING_MODE, "Scout Training - Adams,   Al", "Training Completed", "Training Available",
       "(max 100)", "Define Training...", false, true, false, "Pre&vious", "Ne&xt"},
      {VARSITY_PINS_MODE, "Scout Varsity Pins - Adams,   Al", "Pins Earned", "Pins Available", "(max 50)", "", true,
       true, false, "V. Denali", "Complete MB"},
  };
  for (const MODE_CASE& c : cases) {
    SCOPED_TRACE(c.mode);
    Run(c.mode, c.mode <= ADULT_TRAINING_MODE ? adult : scout, [&c](CHeadlessUser& user) {
      EXPECT_EQ(user.Caption(), c.caption);
      EXPECT_EQ(user.Text(IDC_EARNED_HEADING), c.earned);
      EXPECT_EQ(user.Text(IDC_AVAILABLE_HEADING), c.available);
      EXPECT_EQ(user.Text(IDC_CAPACITY), c.capacity);
      EXPECT_EQ(user.IsVisible(IDC_DEFINE), *c.define != '\0');
      if (*c.define) {
        EXPECT_EQ(user.Text(IDC_DEFINE), c.define);
      }
      EXPECT_EQ(user.IsVisible(IDC_AWARD_DATE), c.awardLayout);
      EXPECT_EQ(user.IsVisible(IDC_PRESENTED), c.awardLayout);
      EXPECT_EQ(user.IsVisible(IDC_TRAINING_DATE), !c.awardLayout);
      EXPECT_EQ(user.IsVisible(IDC_OTHER), c.other);
      EXPECT_EQ(user.IsVisible(IDC_SORT_BY_CODE), c.sortByCode);
      EXPECT_EQ(user.Text(IDC_PREVIOUS), c.previous);
      EXPECT_EQ(user.Text(IDC_NEXT), c.next);
      EXPECT_FALSE(user.IsEnabled(IDC_REMOVE));
      user.Click(IDCANCEL);
    });
  }
  // Pins come from the built-in definitions.
  Run(VARSITY_PINS_MODE, scout, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_AVAILABLE).front(), "Backpacking");
    user.Click(IDCANCEL);
  });
  // A chosen selection names itself in the title with the shorter word.
  Run(SCOUT_TRAINING_MODE, scout, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption().Left(21), "Training - Adams,   A");
    user.Click(IDCANCEL);
  }, 0);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
}

// The adult's awards: Add and Other with their dates, the duplicate
// question for an exact name only, then the record's own order on disk.
TEST_F(AwardsTrainingTest, AdultAwardsAskAboutExactDuplicatesAndStoreInTheRecordsOrder) {
  int i = 0;
  for (const char* award : {"Silver Beaver", "SILVER BEAVER", "Silver", "Silver Beaver Award"})
    CopyText(UserList.AdultAward[i++], award);
  RecordImage& adult = AdultRecord("Dean", "Di");
  Put(adult, kAdultAwards, 0, "Silver Beaver", "20100301", 1);
  WriteAll();
  const int slot = AdultIndex.SlotAt(1);
  Run(ADULT_AWARDS_MODE, slot, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_EARNED), (std::vector<CString>{"Silver Beaver\t03/01/10\tYes"}));
    // Longer and shorter names ask nothing.
    Add(user, "Silver Beaver Award", "4/2/11");
    Add(user, "Silver", "c");
    // The same name in other letters asks; No adds nothing and asks no date.
    user.Choose(IDC_AVAILABLE, "SILVER BEAVER");
    user.AnswerNextBox(IDNO);
    user.Click(IDC_ADD);
    // Yes adds it; the first row of that name is selected.
    user.Choose(IDC_AVAILABLE, "Silver Beaver");
    user.AnswerNextBox(IDYES);
    AnswerDate("5/6/12", "Silver Beaver");
    user.Click(IDC_ADD);
    EXPECT_EQ(user.Selection(IDC_EARNED), "Silver Beaver\t03/01/10\tYes");
    AnswerText("Whitney Young");
    AnswerDate("x");
    user.Click(IDC_OTHER);
    // A cancelled date adds nothing.
    user.Choose(IDC_AVAILABLE, "Silver");
    user.AnswerNextBox(IDYES);
    AnswerDate(nullptr);
    user.Click(IDC_ADD);
    EXPECT_EQ(user.Items(IDC_EARNED),
              (std::vector<CString>{"Silver Beaver\t03/01/10\tYes", "Silver Beaver Award\t04/02/11\tNo",
                                    "Silver\tComplete\tNo", "Silver Beaver\t05/06/12\tNo",
                                    "Whitney Young\tTransfer\tNo"}));
    user.Click(IDOK);
    EXPECT_TRUE(user.Ended());
  });
  EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{
                                   {"Duplicate - Add anyway?", "Award"},
                                   {"Duplicate - Add anyway?", "Award"},
                                   {"Duplicate - Add anyway?", "Award"}}));
  // Names ascending without regard to case, equal names newest first.
  EXPECT_EQ(Entries(AdultOnDisk(slot), kAdultAwards, 100),
            (std::vector<ENTRY>{{"Silver", "Complete", 0},
                                {"Silver Beaver", "20120506", 0},
                                {"Silver Beaver", "20100301", 1},
                                {"Silver Beaver Award", "20110402", 0},
                                {"Whitney Young", "Transfer", 0}}));
  // Reopened, the rows stand in the record's order.
  Run(ADULT_AWARDS_MODE, slot, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_EARNED).at(1), "Silver Beaver\t05/06/12\tNo");
    user.Click(IDCANCEL);
  });
}

// Presented moves the row to the end and leaves the selection in place;
// Remove and a new date count as changes; a date keeps its century.
TEST_F(AwardsTrainingTest, PresentedMovesTheRowToTheEndAndRedatingKeepsTheCentury) {
  SCOUT& scout = Scout("Adams", "Al");
  Put(scout.advancement, kScoutAwards, 0, "Arrow Of Light", "19450101", 1);
  Put(scout.advancement, kScoutAwards, 1, "Hornaday", "20200101", 0);
  Put(scout.advancement, kScoutAwards, 2, "Mile Swim", "20210101", 0);
  WriteAll();
  const int slot = SlotOf("Adams");
  Run(SCOUT_AWARDS_MODE, slot, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_EARNED), "Arrow Of Light\t01/01/45\tYes");
    user.Click(IDC_PRESENTED);
    EXPECT_EQ(user.Items(IDC_EARNED),
              (std::vector<CString>{"Hornaday\t01/01/20\tNo", "Mile Swim\t01/01/21\tNo",
                                    "Arrow Of Light\t01/01/45\tNo"}));
    EXPECT_EQ(user.Selection(IDC_EARNED), "Hornaday\t01/01/20\tNo");
    EXPECT_EQ(user.FocusId(), static_cast<UINT>(IDC_EARNED));
    // The position keeps the selection: it now holds the row that followed.
    user.ChooseIndex(IDC_EARNED, 1);
    user.Click(IDC_PRESENTED);
    EXPECT_EQ(user.Selection(IDC_EARNED), "Arrow Of Light\t01/01/45\tNo");
    AnswerDate("3/4/22", "Hornaday");
    user.DoubleClickItem(IDC_EARNED, 0);
    EXPECT_EQ(user.Items(IDC_EARNED),
              (std::vector<CString>{"Arrow Of Light\t01/01/45\tNo", "Mile Swim\t01/01/21\tYes",
                                    "Hornaday\t03/04/22\tNo"}));
    user.Click(IDOK);
  });
  // The Arrow of Light stays presented; its date is still 1945.
  EXPECT_EQ(Entries(AdvancementOnDisk(slot), kScoutAwards, 100),
            (std::vector<ENTRY>{{"Arrow Of Light", "19450101", 1},
                                {"Hornaday", "20220304", 0},
                                {"Mile Swim", "20210101", 1}}));
  // A new Arrow of Light is presented at once.
  CopyText(UserList.ScoutAward[0], "Arrow of Light");
  Run(SCOUT_AWARDS_MODE, slot, [](CHeadlessUser& user) {
    user.Choose(IDC_EARNED, "Mile Swim\t01/01/21\tYes");
    user.Click(IDC_REMOVE);
    user.AnswerNextBox(IDYES);
    Add(user, "Arrow of Light", "5/5/25");
    EXPECT_EQ(user.Selection(IDC_EARNED), "Arrow Of Light\t01/01/45\tYes");
    EXPECT_EQ(user.Items(IDC_EARNED).back(), "Arrow of Light\t05/05/25\tYes");
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines().back(), "Data Changed: Save changes?");
  EXPECT_EQ(Entries(AdvancementOnDisk(slot), kScoutAwards, 100).size(), 3u);
}

// Adult training: courses shown by name with their code, stored by code; a
// code no definition holds comes back as it was.
TEST_F(AwardsTrainingTest, AdultTrainingStoresCodesAndKeepsUnknownOnes) {
  CopyText(UserList.TrainingName[0], "Youth Protection");
  CopyText(UserList.TrainingCode[0], "Y01");
  CopyText(UserList.TrainingName[1], "Basic Leader");
  CopyText(UserList.TrainingCode[1], "ZB2");
  RecordImage& adult = AdultRecord("Dean", "Di");
  Put(adult, kAdultTraining, 0, "OLD7", "19990101");
  Put(adult, kAdultTraining, 1, "y01", "20200101");
  WriteAll();
  const int slot = AdultIndex.SlotAt(1);
  Run(ADULT_TRAINING_MODE, slot, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_EARNED), (std::vector<CString>{"Unknown/Discontinued   (OLD7)\t01/01/99",
                                                            "Youth Protection   (y01)\t01/01/20"}));
    user.Click(IDC_SORT_BY_CODE);
    EXPECT_EQ(user.Items(IDC_AVAILABLE),
              (std::vector<CString>{"(Y01)   Youth Protection", "(ZB2)   Basic Leader"}));
    Add(user, "(ZB2)   Basic Leader", "2/3/24");
    EXPECT_EQ(user.Selection(IDC_EARNED), "Basic Leader   (ZB2)\t02/03/24");
    user.Click(IDOK);
  });
  EXPECT_EQ(Entries(AdultOnDisk(slot), kAdultTraining, 100),
            (std::vector<ENTRY>{{"ZB2", "20240203", 0}, {"OLD7", "19990101", 0}, {"y01", "20200101", 0}}));
}

// Scout training: Other with its prompt, Previous and Next over the
// selection, saving on the way after the question.
TEST_F(AwardsTrainingTest, ScoutTrainingStepsThroughTheScoutsAndSavesOnTheWay) {
  Scout("Adams", "Al");
  Scout("Baker", "Bo");
  WriteAll();
  Run(SCOUT_TRAINING_MODE, SlotOf("Baker"), [](CHeadlessUser& user) {
    ExpectDialog(CGetText::IDD, [](CHeadlessUser& prompt) {
      EXPECT_EQ(prompt.Caption(), "Training Course");
      EXPECT_EQ(prompt.Text(CGetText::IDC_PROMPT), "Enter Training Course");
      prompt.Type(CGetText::IDC_TEXT, "Knots");
      prompt.Click(IDOK);
    });
    AnswerDate("1/2/26");
    user.Click(IDC_OTHER);
    user.AnswerNextBox(IDYES);  // save Baker
    user.AnswerNextBox(IDOK);   // wrapping to the first scout
    user.Click(IDC_NEXT);
    EXPECT_EQ(user.Caption(), "Scout Training - Adams,   Al");
    EXPECT_EQ(user.Items(IDC_EARNED), std::vector<CString>{});
    user.AnswerNextBox(IDOK);  // nothing changed: no question, only the wrap
    user.Click(IDC_PREVIOUS);
    EXPECT_EQ(user.Caption(), "Scout Training - Baker,   Bo");
    EXPECT_EQ(user.Items(IDC_EARNED), (std::vector<CString>{"Knots\t01/02/26"}));
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Data Changed: Save changes?",
                                                         "Info: End of file - wrapping around to first Scout",
                                                         "Info: Beginning of file - wrapping around to last Scout"}));
  EXPECT_EQ(Entries(AdvancementOnDisk(SlotOf("Baker")), kScoutTraining, 100),
            (std::vector<ENTRY>{{"Knots", "20260102", 0}}));
}

// Varsity pins end with their step code, saving after the question.
TEST_F(AwardsTrainingTest, PinsEndWithTheirStepCodeWhateverTheAnswer) {
  Scout("Adams", "Al", VARSITY);
  WriteAll();
  const int slot = SlotOf("Adams");
  EXPECT_EQ(Run(VARSITY_PINS_MODE, slot, [](CHeadlessUser& user) {
              Add(user, "Backpacking", "3/3/26");
              user.AnswerNextBox(IDNO);
              user.Click(IDC_PREVIOUS);
            }),
            10);
  EXPECT_EQ(Entries(VarsityOnDisk(slot), kPins, 50), std::vector<ENTRY>{});
  EXPECT_EQ(Run(VARSITY_PINS_MODE, slot, [](CHeadlessUser& user) {
              Add(user, "Caving", "3/4/26");
              user.AnswerNextBox(IDYES);
              user.Click(IDC_NEXT);
            }),
            11);
  EXPECT_EQ(Entries(VarsityOnDisk(slot), kPins, 50), (std::vector<ENTRY>{{"Caving", "20260304", 0}}));
  EXPECT_EQ(Run(VARSITY_PINS_MODE, slot, [](CHeadlessUser& user) {
              ExpectDialog(CGetText::IDD, [](CHeadlessUser& prompt) {
                EXPECT_EQ(prompt.Caption(), "Varsity Pin");
                EXPECT_EQ(prompt.Text(CGetText::IDC_PROMPT), "Enter Varsity Pin");
                prompt.Click(IDCANCEL);
              });
              user.Click(IDC_OTHER);
              user.Click(IDOK);
            }),
            0);
}

// At the capacity only Remove is left; a user without the area sees OK locked.
TEST_F(AwardsTrainingTest, AFullListTakesNoMoreAndALockedUserSavesNothing) {
  SCOUT& scout = Scout("Adams", "Al", VARSITY);
  for (int i = 0; i < 50; ++i) {
    char name[30];
    std::snprintf(name, sizeof name, "Pin %02d", i);
    Put(scout.varsity, kPins, i, name, "20200101");
  }
  WriteAll();
  const int slot = SlotOf("Adams");
  Run(VARSITY_PINS_MODE, slot, [](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsEnabled(IDC_ADD));
    EXPECT_FALSE(user.IsEnabled(IDC_OTHER));
    user.Click(IDC_REMOVE);
    EXPECT_TRUE(user.IsEnabled(IDC_ADD));
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  LogIn(USER_SCOUTS);
  Run(VARSITY_PINS_MODE, slot, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDOK), "Locked");
    EXPECT_FALSE(user.IsEnabled(IDOK));
    user.Click(IDC_REMOVE);
    user.AnswerNextBox(IDOK);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Entries(VarsityOnDisk(slot), kPins, 50).size(), 50u);
}

}  // namespace
