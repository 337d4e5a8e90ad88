// Group credit for Duty to God requirements over three scouts on disk: who
// is listed, ticking with and without a date, the eighth unit, a lettered
// group, the checks of Process and the locked form.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program/advancement/group_credit_duty_to_god_dlg.h"
#include "tests/program/advancement/duty_to_god/duty_to_god_fixture.h"
#include "tests/support/test_support.h"

namespace {

using Dlg = CGroupCreditDutyToGodDlg;
using GroupLines = std::vector<std::string>;
// Runs the group credit dialog over three scouts and reads back what Process wrote for each of
// them. A test ticks or dates the record images by surname, WriteScouts puts them on disk, and Run
// plays a script that chooses a category, selects members and requirements and clicks OK.
// Successful processing ends in a Results box and leaves the dialog open, so scripts finish with
// Cancel. The rows follow the surnames: Adams is 0, Baker 1 and Clark 2 while all three are
// listed.
constexpr int kSpiritual = 3, kSpiritualFirst = 39;  // Deacon's DS1

class DutyToGodGroupCredit : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    // The surnames are the keys that the helpers below use to find a scout's slot.
    for (const char* last : {"Adams", "Baker", "Clark"}) Scout(last, "Al");
  }
  // This is the image in memory; changes made after WriteScouts do not reach the disk.
  RecordImage& Duty(const char* last) { return scouts_.at(SlotOf(last)).dutyToGod; }
  // Ticks Deacon's Spiritual Development requirements by their line in the category.
  void TickSpiritual(const char* last, std::initializer_list<int> lines) {
    for (int line : lines) Duty(last).Int(duty_layout::Flag(DEACON_CERTIFICATE, kSpiritualFirst + line), 1);
  }
  std::string Record(const char* last) {
    return RecordOnDisk("DutyToGod.qv4", hub_layout::kDutyToGodBytes, SlotOf(last));
  }
  std::string DateOnDisk(const char* last, int certificate, int entry) {
    const std::string record = Record(last);
    const char* text = record.c_str() + duty_layout::Date(certificate, entry);
    // The length is capped at the nine bytes of the field, so text without a terminator cannot run
    // on into the next date.
    return std::string(text, strnlen(text, 9));
  }
  int FlagOnDisk(const char* last, int certificate, int number) {
    return IntIn(Record(last), duty_layout::Flag(certificate, number));
  }
  static void Run(DialogScript script) {
    // The script has to be registered before DoModal, which does not return until the dialog
    // closes.
    ExpectDialog(Dlg::IDD, std::move(script));
    Dlg dlg(nullptr);
    dlg.DoModal();
  }
  static void ShowSpiritual(CHeadlessUser& user) { user.Choose(Dlg::IDC_CATEGORY, "Spiritual Development"); }
  // Toggling selects all members only while none is selected; a second call would clear them
  // again.
  static void SelectAllMembers(CHeadlessUser& user) {
    for (int row = 0; row < static_cast<int>(user.Items(IDC_GC_MEMBERS).size()); ++row)
      user.ToggleItem(IDC_GC_MEMBERS, row);
  }
};

TEST_F(DutyToGodGroupCredit, ListsOnlyScoutsWhoseCategoryIsNotDated) {
  Duty("Adams").Text(duty_layout::Date(DEACON_CERTIFICATE, 0), "20260101");
  // A word in the date field counts as dated just as a real date does, so Baker drops out of the
  // Teacher's spiritual list.
  Duty("Baker").Text(duty_layout::Date(TEACHER_CERTIFICATE, kSpiritual), "Complete");
  WriteScouts();
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Group Credit - Duty To God Requirements");
    EXPECT_EQ(user.Items(Dlg::IDC_CERTIFICATE),
              (std::vector<CString>{"Deacon's Certificate", "Teacher's Certificate", "Priest's Certificate"}));
    EXPECT_EQ(user.Items(Dlg::IDC_CATEGORY).size(), 7u);
    EXPECT_EQ(user.Items(IDC_GC_MEMBERS), (std::vector<CString>{"Baker,   Al", "Clark,   Al"}));
    EXPECT_EQ(user.Items(Dlg::IDC_REQUIREMENTS).size(), 10u);
    EXPECT_EQ(user.Text(IDC_GC_SELECTED), "(0 selected)");
    user.Choose(Dlg::IDC_CERTIFICATE, "Teacher's Certificate");
    EXPECT_EQ(user.Selection(Dlg::IDC_CATEGORY), "Priesthood Duties");
    // Dates belong to one certificate: Adams, dated for the Deacon's Priesthood Duties, is listed
    // again under the Teacher's.
    EXPECT_EQ(user.Items(IDC_GC_MEMBERS).size(), 3u);
    EXPECT_EQ(user.Items(Dlg::IDC_REQUIREMENTS).front(), "TD1 - Keep the Commandments");
    ShowSpiritual(user);
    EXPECT_EQ(user.Items(IDC_GC_MEMBERS), (std::vector<CString>{"Adams,   Al", "Clark,   Al"}));
    EXPECT_EQ(user.Items(Dlg::IDC_REQUIREMENTS).front(), "TS1 - Purposes of Aaronic Priesthood");
    user.Click(IDCANCEL);
  });
}

TEST_F(DutyToGodGroupCredit, WithoutADateProcessOnlyTicks) {
  // Seven units each, so DS10 below is the eighth. Even so the category stays undated, because the
  // date field was left empty.
  for (const char* last : {"Adams", "Baker"}) TickSpiritual(last, {0, 1, 2, 3, 6, 7, 8});
  WriteScouts();
  Run([](CHeadlessUser& user) {
    ShowSpiritual(user);
    user.ToggleItem(IDC_GC_MEMBERS, 0);
    user.ToggleItem(IDC_GC_MEMBERS, 1);
    EXPECT_EQ(user.Text(IDC_GC_SELECTED), "(2 selected)");
    user.ToggleItem(Dlg::IDC_REQUIREMENTS, 9);  // DS10
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), GroupLines{"Results: Scouts Processed:  2"});
  for (const char* last : {"Adams", "Baker"}) {
    EXPECT_EQ(FlagOnDisk(last, DEACON_CERTIFICATE, kSpiritualFirst + 9), 1) << last;
    EXPECT_EQ(DateOnDisk(last, DEACON_CERTIFICATE, kSpiritual), "") << last;
  }
  // Clark was listed but not selected, so his record must not change.
  EXPECT_EQ(FlagOnDisk("Clark", DEACON_CERTIFICATE, kSpiritualFirst + 9), 0);
}

TEST_F(DutyToGodGroupCredit, TheEighthUnitDatesTheCategoryAndTheScoutStaysListed) {
  TickSpiritual("Adams", {0, 1, 2, 3, 6, 7, 8});  // seven units
  TickSpiritual("Baker", {0, 1, 2, 3, 6, 7});     // six
  TickSpiritual("Clark", {0, 1, 2, 3, 6, 7, 8, 5});  // seven and DS5b
  WriteScouts();
  Run([](CHeadlessUser& user) {
    ShowSpiritual(user);
    user.Type(IDC_GC_DATE, "5/20/26");
    SelectAllMembers(user);
    user.ToggleItem(Dlg::IDC_REQUIREMENTS, 4);  // DS5a
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    // Clark's category is dated by now, but the list is not filtered again after Process.
    EXPECT_EQ(user.Items(IDC_GC_MEMBERS).size(), 3u);
    user.Click(IDCANCEL);
  });
  // All three are processed, since each gets the tick; the second count and the names cover those
  // whose category was completed and dated.
  EXPECT_EQ(MessageBoxLines(),
            GroupLines{"Results: Scouts Processed:  3\n\nCredited for Completion:  1\n\n     Clark,   Al\n"});
  EXPECT_EQ(DateOnDisk("Adams", DEACON_CERTIFICATE, kSpiritual), "") << "DS5a without DS5b adds nothing";
  EXPECT_EQ(DateOnDisk("Baker", DEACON_CERTIFICATE, kSpiritual), "");
  EXPECT_EQ(DateOnDisk("Clark", DEACON_CERTIFICATE, kSpiritual), "20260520");
  for (const char* last : {"Adams", "Baker", "Clark"})
    EXPECT_EQ(FlagOnDisk(last, DEACON_CERTIFICATE, kSpiritualFirst + 4), 1) << last;
}

TEST_F(DutyToGodGroupCredit, TheLastMissingRequirementOfAnAllCategoryDatesIt) {
  // Adams has nine of the ten Priesthood Duties, the category shown when the dialog opens. Baker
  // and Clark get the same tenth tick but no date, as nine are still missing.
  for (int n = 0; n < 9; ++n) Duty("Adams").Int(duty_layout::Flag(DEACON_CERTIFICATE, n), 1);
  WriteScouts();
  Run([](CHeadlessUser& user) {
    user.Type(IDC_GC_DATE, "5/20/26");
    SelectAllMembers(user);
    user.ToggleItem(Dlg::IDC_REQUIREMENTS, 9);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(),
            GroupLines{"Results: Scouts Processed:  3\n\nCredited for Completion:  1\n\n     Adams,   Al\n"});
  EXPECT_EQ(DateOnDisk("Adams", DEACON_CERTIFICATE, 0), "20260520");
  EXPECT_EQ(DateOnDisk("Baker", DEACON_CERTIFICATE, 0), "");
}

TEST_F(DutyToGodGroupCredit, ProcessChecksScoutsRequirementsAndTheDateFirst) {
  WriteScouts();
  Run([](CHeadlessUser& user) {
    // Each OK gets one step further: no scout selected, then no requirement, then a date that
    // cannot exist. One box per click shows that the first failed check ends the attempt.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.ToggleItem(IDC_GC_MEMBERS, 0);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.ToggleItem(Dlg::IDC_REQUIREMENTS, 0);
    user.Type(IDC_GC_DATE, "13/45/26");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  const GroupLines boxes = MessageBoxLines();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_NE(boxes[0].find("Scouts"), std::string::npos);
  EXPECT_NE(boxes[1].find("Requirements"), std::string::npos);
  EXPECT_EQ(boxes[2], "Info: Invalid date.");
  // A rejected date holds back the ticks as well.
  EXPECT_EQ(FlagOnDisk("Adams", DEACON_CERTIFICATE, 0), 0);
}

TEST_F(DutyToGodGroupCredit, AFailedReadStopsTheWalkWithoutResults) {
  WriteScouts();
  Run([this](CHeadlessUser& user) {
    SelectAllMembers(user);
    user.ToggleItem(Dlg::IDC_REQUIREMENTS, 0);
    // The file is removed after the dialog has listed its members, so the failure comes when
    // Process reads the first scout.
    std::filesystem::remove(Path(active, "DutyToGod.qv4").GetString());
    for (int answer : {IDOK, IDNO, IDOK}) user.AnswerNextBox(answer);  // cannot open, stay on, restore only
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  const GroupLines boxes = MessageBoxLines();
  // Three boxes, all from the failed read, leave no room for a Results box.
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].rfind("Unable to Open File", 0), 0u) << boxes[0];
  // The failed run must not leave a new file in place of the missing one.
  EXPECT_FALSE(std::filesystem::exists(Path(active, "DutyToGod.qv4").GetString()));
}

TEST_F(DutyToGodGroupCredit, WithoutTheDutyToGodRightProcessIsLocked) {
  WriteScouts();
  // The login has to change before the dialog is created, as the button is already locked when the
  // script starts.
  LogIn(USER_ADV);
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDOK), "Locked");
    EXPECT_FALSE(user.IsEnabled(IDOK));
    user.Click(IDCANCEL);
  });
}

}  // namespace
