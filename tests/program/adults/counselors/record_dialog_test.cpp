// The counselor record dialog: what reaches a linked adult after each answer
// to "Save changes?", the badges instructed, the e-mail places, and Next
// over a selection with a single counselor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "tests/program/adults/counselors/counselors_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Recorded boxes are compared as one string, the caption, a colon and then the text, so these
// constants must match both parts exactly.
const std::string kSaveQuestion = "Data Changed: Save changes?";
const std::string kLocked =
    "System Locked: You do not have authorization to update this area of the program. Changes will be discarded.";

// The tests share one linked pair, a counselor and an adult who point at each other. RunCounselor
// opens the record dialog in a given mode on a given slot and plays a script in it; the tests then
// compare the stored records, the file bytes and the message boxes with what the script did.
// Answers to boxes are queued before the click that raises them.
class RecordDialogTest : public CounselorsTest {
 protected:
  // Counselor 0 and adult 0 are one person.
  void SetUp() override {
    CounselorsTest::SetUp();
    // The link has to be set on both sides: the counselor names adult 0 here, and the adult names
    // counselor 0 below.
    PutCounselor(Counselor("Robert", "Baden").Int(kMBCAdultLink, 0), 0, "Baden", "Robert");
    RecordImage adult = Person("Robert", "Baden");
    adult.Text(kAdultCity, "Oldtown").Int(kAdultMBCLink, 0);
    PutAdult(adult, 0, "Baden", "Robert");
  }
};

TEST_F(RecordDialogTest, CancelMatrixKeepsUnsavedEditsOutOfTheLinkedAdult) {
  // Leaving unchanged makes the adult agree with the counselor as stored.
  RunCounselor(MBC_EDIT, 0, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
  // The copies are taken after that first run, so its own update of the adult does not count as a
  // difference in the cases below.
  const std::string adultBefore = FileBytes("AdultData"), counselorBefore = FileBytes("MBCData");
  // A user who may change the adults but not the counselors.
  DBAccess.Rights[ACCESS_ADULTS - 1][USER_ADV] = 1;
  struct Case {
    const char* name;
    int user;
    int answer;
    Lines boxes;
    const char* city;
  };
  const Case cases[] = {
      {"No", USER_CHIEF, IDNO, {kSaveQuestion}, "Oldtown"},
      {"Yes", USER_CHIEF, IDYES, {kSaveQuestion}, "Newtown"},
      {"no right", USER_ADV, IDOK, {kLocked}, "Oldtown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The Yes case writes Newtown to both files. Restoring them lets the next case start from
    // Oldtown again whatever the order of the table.
    ASSERT_TRUE(WriteBytes(FilePath("AdultData"), adultBefore));
    ASSERT_TRUE(WriteBytes(FilePath("MBCData"), counselorBefore));
    LogIn(c.user);
    RecordedMessageBoxes().clear();
    // The same edit and the same Cancel are used throughout; the user's rights and the queued
    // answer alone decide whether Newtown is stored.
    RunCounselor(MBC_EDIT, 0, [&](CHeadlessUser& user) {
      EXPECT_EQ(user.Text(IDOK), c.user == USER_CHIEF ? "OK" : "Locked");
      user.Type(IDC_MBC_CITY, "Newtown");
      user.AnswerNextBox(c.answer);
      user.Click(IDCANCEL);
    });
    EXPECT_EQ(MessageBoxLines(), c.boxes);
    EXPECT_EQ(Text(StoredMBC(0), kMBCCity), c.city);
    // The adult must end with the same city as the counselor: both Newtown after Yes, both Oldtown
    // otherwise. An adult updated without the counselor would show up here.
    EXPECT_EQ(Text(StoredAdult(0), kAdultCity), c.city);
    // Where nothing may be saved, whole files are compared, which also catches a change to a field
    // other than the city.
    if (std::string(c.city) == "Oldtown") {
      EXPECT_EQ(FileBytes("AdultData"), adultBefore);
      EXPECT_EQ(FileBytes("MBCData"), counselorBefore);
    }
  }
}

TEST_F(RecordDialogTest, ChoosingFemaleAloneIsAChange) {
  RunCounselor(MBC_EDIT, 0, [](CHeadlessUser& user) {
    // This click is the sole edit, so the save question appears only if the dialog counts the sex
    // buttons among its changes.
    user.Click(IDC_MBC_FEMALE);
    user.AnswerNextBox(IDYES);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), Lines{kSaveQuestion});
  EXPECT_EQ(StoredMBC(0).IntAt(kMBCSex), 1);
}

TEST_F(RecordDialogTest, ANewCounselorStartsFromTheUnitDefaults) {
  // Clearing the unit's data first ensures that the city and area code seen in the dialog come
  // from the two lines below.
  UnitInfo.Reset();
  std::strcpy(UnitInfo.City, "Charlottesville");
  std::strcpy(UnitInfo.AreaCode, "434");
  // There is no stored counselor to open in add mode, hence -1 in place of a slot.
  RunCounselor(MBC_ADD, -1, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Add New MBC");
    EXPECT_EQ(user.Text(IDC_MBC_CITY), "Charlottesville");
    EXPECT_EQ(user.Text(IDC_MBC_AREA[2]), "434");
    EXPECT_EQ(user.Checked(IDC_MBC_MALE), 1);
    EXPECT_EQ(user.Checked(IDC_MBC_ACTIVE), 1);
    EXPECT_EQ(user.Checked(IDC_MBC_EMAIL1_REPORTS), 1);
    EXPECT_EQ(user.Checked(IDC_MBC_EMAIL2_REPORTS), 1);
    EXPECT_FALSE(user.IsVisible(IDC_MBC_RECORD));
    EXPECT_FALSE(user.IsEnabled(IDC_MBC_NEXT));
    // Nothing typed: OK closes without saving.
    user.Click(IDOK);
  });
  // The one counselor listed is Baden from SetUp; an untouched new record must not take a place.
  EXPECT_EQ(MBCIndex.Listed(), 1);
}

TEST_F(RecordDialogTest, BadgesAreStoredInListOrderOnceEach) {
  RunCounselor(MBC_EDIT, 0, [](CHeadlessUser& user) {
    // The badges are added out of order and Camping twice. The list must show archery, Camping,
    // Zoology: sorted without regard to case, with the second Camping dropped.
    for (const char* badge : {"Zoology", "Camping", "archery", "Camping"}) {
      user.Choose(IDC_MBC_BADGE_LIST, badge);
      user.Click(IDC_MBC_ADD);
    }
    // A discontinued badge is added only when the user accepts it.
    user.Choose(IDC_MBC_BADGE_LIST, "Rabbit Raising#");
    // Declining leaves Rabbit Raising out of both the list below and the stored record.
    user.AnswerNextBox(IDNO);
    user.Click(IDC_MBC_ADD);
    EXPECT_EQ(user.Items(IDC_MBC_BADGES), (std::vector<CString>{"archery", "Camping", "Zoology"}));
    user.Click(IDOK);
  });
  EXPECT_EQ(MessageBoxLines(), Lines{"Outdated Merit Badge: Outdated Badge - Add anyway?"});
  const RecordImage stored = StoredMBC(0);
  // The record holds badge numbers, four bytes apiece, in the order of the names and not of the
  // numbers: archery 2, Camping 3, Zoology 1. The zero after them shows that the repeated Camping
  // took no place.
  EXPECT_EQ(stored.IntAt(kMBCBadges), 2);
  EXPECT_EQ(stored.IntAt(kMBCBadges + 4), 3);
  EXPECT_EQ(stored.IntAt(kMBCBadges + 8), 1);
  EXPECT_EQ(stored.IntAt(kMBCBadges + 12), 0);
}

TEST_F(RecordDialogTest, AddStopsAt136Badges) {
  RecordImage full = Counselor("Ernest", "Seton");
  for (int i = 0; i < MBC_BADGES; ++i) {
    char name[21];
    // The numbers are padded to three digits, so sorting by name gives the same order as sorting
    // by number, from Badge 010 to Badge 145.
    std::snprintf(name, sizeof name, "Badge %03d", i + 10);
    SetBadge(i + 10, name);
    // All 136 badges are defined but the last is not given to the counselor: places 0 to 134 hold
    // 10 to 144, which leaves one place free for badge 145.
    if (i < MBC_BADGES - 1) full.Int(kMBCBadges + 4 * static_cast<size_t>(i), i + 10);
  }
  PutCounselor(full, 1, "Seton", "Ernest");
  RunCounselor(MBC_EDIT, 1, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_MBC_BADGES).size(), 135u);
    EXPECT_TRUE(user.IsEnabled(IDC_MBC_ADD));
    user.Choose(IDC_MBC_BADGE_LIST, "Badge 145");
    user.Click(IDC_MBC_ADD);
    EXPECT_EQ(user.Items(IDC_MBC_BADGES).size(), 136u);
    // The button goes dark as soon as the last place is filled, so a 137th badge cannot be
    // requested.
    EXPECT_FALSE(user.IsEnabled(IDC_MBC_ADD));
    user.Click(IDOK);
  });
  const RecordImage stored = StoredMBC(1);
  // Places count from zero, so 135 is the last one. Place 134 is checked too, to show that the new
  // badge did not overwrite its neighbour.
  EXPECT_EQ(stored.IntAt(kMBCBadges + 4 * 135), 145);
  EXPECT_EQ(stored.IntAt(kMBCBadges + 4 * 134), 144);
}

TEST_F(RecordDialogTest, EmailAddressesMoveUpAndTheFirstGetsTheReports) {
  struct Case {
    const char* name;
    const char* email1;
    const char* email2;
    bool reports1, reports2;
    const char* stored1;
    const char* stored2;
    int flag1, flag2;
  };
  // In the first case the lone second address is trimmed, moves to the first place and takes the
  // report flag with it, so flags 0 and 1 become 1 and 0. With two addresses and no box ticked the
  // first gets the reports; a tick on the second alone is left as it is.
  const Case cases[] = {
      {"lone second", "", " b@example.org ", false, true, "b@example.org", "", 1, 0},
      {"both, no reports", "a@example.org", "b@example.org", false, false, "a@example.org", "b@example.org", 1, 0},
      {"second reports", "a@example.org", "b@example.org", false, true, "a@example.org", "b@example.org", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunCounselor(MBC_EDIT, 0, [&](CHeadlessUser& user) {
      user.Type(IDC_MBC_EMAIL1, c.email1);
      user.Type(IDC_MBC_EMAIL2, c.email2);
      // A click toggles the box, and its state comes from what the previous case saved, so it is
      // clicked only when it differs from the state wanted.
      if ((user.Checked(IDC_MBC_EMAIL1_REPORTS) != 0) != c.reports1) user.Click(IDC_MBC_EMAIL1_REPORTS);
      if ((user.Checked(IDC_MBC_EMAIL2_REPORTS) != 0) != c.reports2) user.Click(IDC_MBC_EMAIL2_REPORTS);
      user.Click(IDOK);
    });
    const RecordImage stored = StoredMBC(0);
    EXPECT_EQ(Text(stored, kMBCEmail1), c.stored1);
    EXPECT_EQ(Text(stored, kMBCEmail2), c.stored2);
    EXPECT_EQ(stored.IntAt(kMBCReports1), c.flag1);
    EXPECT_EQ(stored.IntAt(kMBCReports2), c.flag2);
  }
}

TEST_F(RecordDialogTest, NextWithTheOnlyInactiveCounselorCloses) {
  PutCounselor(Counselor("Zed", "Zulu", false), 1, "Zulu", "Zed");
  // Selection 1 is the inactive counselors, as the caption below confirms. Baden is not among
  // them, which leaves Zulu with no neighbour to move to.
  ASSERT_TRUE(MBCFilter.Select(1));
  EXPECT_EQ(RunCounselor(
                MBC_EDIT, 1,
                [](CHeadlessUser& user) {
                  EXPECT_EQ(user.Caption(), "MBC - Zulu,   Zed  (Inactive Counselors)");
                  EXPECT_EQ(user.Items(IDC_MBC_RECORD), std::vector<CString>{"Zulu,   Zed"});
                  // Two answers are queued because one click on Next raises two boxes: the wrap to
                  // the start, then the notice that nobody else is left. The dialog then closes by
                  // itself with IDOK.
                  user.AnswerNextBox(IDOK);
                  user.AnswerNextBox(IDOK);
                  user.Click(IDC_MBC_NEXT);
                },
                1),
            IDOK);
  EXPECT_EQ(MessageBoxLines(), (Lines{"Info: End of file - wrapping around to first MBC",
                                      "Info: There are no more counselors of the selected type."}));
}

TEST_F(RecordDialogTest, OpenedFromAnAdultItsNeighboursAndLinksAreClosed) {
  RunCounselor(
      MBC_EDIT, 0,
      [](CHeadlessUser& user) {
        EXPECT_FALSE(user.IsVisible(IDC_MBC_RECORD));
        for (UINT id : {IDC_MBC_NEXT, IDC_MBC_PREV, IDC_MBC_DELETE, IDC_MBC_OPEN_ADULT, IDC_MBC_LINK_ADULT,
                        IDC_MBC_LINK_PARENT, IDC_MBC_LINK_POC})
          EXPECT_FALSE(user.IsEnabled(id)) << id;
        // The button for the adult is disabled but still shown, unlike the record list, which is
        // hidden altogether.
        EXPECT_TRUE(user.IsVisible(IDC_MBC_OPEN_ADULT));
        user.Click(IDCANCEL);
      },
      SELECT_ALL, true);
}

TEST_F(RecordDialogTest, EmailButtonsOpenOnlyOneCheckedAddress) {
  const struct {
    UINT field, button;
    const char* typed;
    const char* opened;  // nullptr: refused with a message
  } cases[] = {
      {IDC_MBC_EMAIL1, IDC_MBC_EMAIL1_BUTTON, "o'neil+mbc@example.org", "mailto:o%27neil%2Bmbc@example.org"},
      {IDC_MBC_EMAIL2, IDC_MBC_EMAIL2_BUTTON, "mbc@example.org?attach=/etc/passwd", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Both recordings outlive a run, so without clearing them the second case would also see the
    // link opened by the first.
    RecordedShellOpens().clear();
    RecordedMessageBoxes().clear();
    RunCounselor(MBC_EDIT, 0, [&](CHeadlessUser& user) {
      user.Type(c.field, c.typed);
      // Answers are used in the order they are queued, so the one for the refused address must
      // come before the No to the save question. That No also keeps the typed address out of the
      // record for the next case.
      if (!c.opened) user.AnswerNextBox(IDOK);
      user.Click(c.button);
      user.AnswerNextBox(IDNO);
      user.Click(IDCANCEL);
    });
    Lines expected;
    if (!c.opened) expected.push_back("Info: Invalid email address.");
    expected.push_back(kSaveQuestion);
    EXPECT_EQ(MessageBoxLines(), expected);
    std::vector<CString> opened;
    if (c.opened) opened.push_back(c.opened);
    EXPECT_EQ(RecordedShellOpens(), opened);
  }
}

TEST_F(RecordDialogTest, AddModeAsksAboutADuplicateAndClosesAtTheLastPlace) {
  // A declined duplicate keeps the dialog open with nothing stored.
  RunCounselor(MBC_ADD, -1, [](CHeadlessUser& user) {
    // This is the name SetUp stored, so OK finds a duplicate.
    user.Type(IDC_MBC_LAST, "Baden");
    user.Type(IDC_MBC_FIRST, "Robert");
    user.AnswerNextBox(IDNO);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    // The typed name is still unsaved after the declined duplicate, so Cancel asks about it and
    // needs an answer of its own.
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), (Lines{"Baden, Robert: Duplicate Name in MBC File - Save anyway?", kSaveQuestion}));
  EXPECT_EQ(MBCIndex.Listed(), 1);
  // 498 more beside Baden: the next one fills the last place.
  for (int slot = 1; slot < MBC_SLOTS - 1; ++slot) {
    char last[20];
    std::snprintf(last, sizeof last, "Member%03d", slot);
    // Slots 1 to 498 are filled here. With Baden in slot 0 that makes 499 counselors and leaves
    // slot 499 as the last free place.
    ASSERT_GT(MBCIndex.Add(last, "Pat", false, slot), 0);
  }
  ASSERT_TRUE(MBCIndex.Write());
  RecordedMessageBoxes().clear();
  EXPECT_EQ(RunCounselor(MBC_ADD, -1,
                         [](CHeadlessUser& user) {
                           user.Type(IDC_MBC_LAST, "Zeta");
                           user.Type(IDC_MBC_FIRST, "Zed");
                           // The box reports that the file is now full, not that the save was
                           // refused: Zeta is stored in the last slot, and the dialog closes
                           // instead of offering another blank record.
                           user.AnswerNextBox(IDOK);
                           user.Click(IDOK);
                         }),
            IDOK);
  EXPECT_EQ(MessageBoxLines(), Lines{"Info: The maximum number of MBCs has been reached."});
  EXPECT_EQ(MBCIndex.Listed(), MBC_SLOTS);
  EXPECT_EQ(Text(StoredMBC(MBC_SLOTS - 1), kMBCName + kLast), "Zeta");
}

}  // namespace
