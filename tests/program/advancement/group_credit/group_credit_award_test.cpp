// Group credit of the Sea Scout, Varsity and Venturing awards: who is listed,
// what each award record ends with, the completion checked without asking,
// and the Results text.
#include <gtest/gtest.h>

#include "program/advancement/group_credit_sea_scout_dlg.h"
#include "program/advancement/group_credit_varsity_dlg.h"
#include "program/advancement/group_credit_venturing_dlg.h"
#include "tests/program/advancement/group_credit/group_credit_fixture.h"

namespace {

// Each test builds scouts in memory, writes them to disk with WriteAll, then runs one modal award
// dialog from a script that chooses the award, the members, the date and the requirement rows. The
// script checks the lists and the results text while the dialog is open. After it closes, the
// award record is read back and its date fields compared, so a right message with wrong bytes
// still fails. The rows and members chosen carry over from one Process to the next, which the
// scripts with several runs depend on.
constexpr UINT IDC_AWARD_CHOICE = 1510, IDC_AWARD_ROWS = 1969;
// Requirement dates start at byte 4 of the SeaScout and Varsity records, at 8 of the Venture record.
constexpr size_t kVentureDates = 8;

class GroupCreditAwardTest : public GroupCreditFixture {
 protected:
  template <class Dialog>
  static void RunAward(DialogScript script) {
    // The script has to be registered first, because DoModal does not return until the dialog has
    // ended; each script therefore finishes with IDCANCEL.
    ExpectDialog(Dialog::IDD, std::move(script));
    Dialog dlg(nullptr);
    dlg.DoModal();
  }
  // Both ends are included. A date field takes 9 bytes, eight characters and the terminating zero,
  // so requirement 2 of a record whose dates start at 4 lies at 4 + 9 * 2 = 22. "Complete" also
  // has eight characters and just fits.
  static void Dates(RecordImage& record, size_t start, int first, int last, const char* date) {
    for (int n = first; n <= last; ++n) record.Text(start + 9 * static_cast<size_t>(n), date);
  }
  std::vector<std::string> DatesOnDisk(const char* file, size_t bytes, size_t start, const char* scout, int first,
                                       int last) {
    const std::string record = RecordOnDisk(file, bytes, SlotOf(scout));
    std::vector<std::string> dates;
    // Each string ends at its field's zero byte, so a requirement without a date reads as "".
    for (int n = first; n <= last; ++n) dates.emplace_back(record.c_str() + start + 9 * n);
    return dates;
  }
  // Selects the rows of the requirement list.
  static void Rows(CHeadlessUser& user, std::initializer_list<int> rows) {
    // This toggles: a row that is already selected would be dropped, so callers name only rows to
    // change.
    for (int row : rows) user.ToggleItem(IDC_AWARD_ROWS, row);
  }
};

// Apprentice (requirements 0-9, 9 its completion) for three Sea Scouts.
TEST_F(GroupCreditAwardTest, SeaScoutApprenticeWithItsRequirementsInOnePass) {
  Scout("Able", "Al", SEA_SCOUT);
  Dates(Scout("Baker", "Bo", SEA_SCOUT).seaScout, hub_layout::kAwardDates, 2, 2, "Complete");
  SCOUT& cole = Scout("Cole", "Cy", SEA_SCOUT);
  Dates(cole.seaScout, hub_layout::kAwardDates, 3, 3, "20250101");
  Dates(Scout("Dunn", "Di", SEA_SCOUT).seaScout, hub_layout::kAwardDates, 9, 9, "20250101");  // has it
  Scout("Eve", "Ed");  // a Boy Scout only
  WriteAll();
  RunAward<CGroupCreditSeaScoutDlg>([&](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Group Credit - Sea Scout Requirements");
    EXPECT_EQ(user.Items(IDC_AWARD_CHOICE),
              (std::vector<CString>{"Apprentice", "Ordinary", "Able", "Quartermaster"}));
    EXPECT_EQ(user.Items(IDC_GC_MEMBERS), (std::vector<CString>{"Able,   Al", "Baker,   Bo", "Cole,   Cy"}));
    const std::vector<CString> rows = user.Items(IDC_AWARD_ROWS);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.back(), "\tApprentice Completed");
    // Dunn has Apprentice but not Ordinary.
    user.Choose(IDC_AWARD_CHOICE, "Ordinary");
    // The member list follows the chosen award, so the script must return to Apprentice before it
    // selects everyone.
    EXPECT_EQ(user.Items(IDC_GC_MEMBERS).size(), 4u);
    user.Choose(IDC_AWARD_CHOICE, "Apprentice");
    SelectAll(user);
    SelectAll(user, IDC_AWARD_ROWS);
    user.Type(IDC_GC_DATE, "05/01/26");
    // Cole counts twice: as processed for the nine dates he gained, and as a duplicate for
    // requirement 3, whose real date stays. Baker's "Complete" is replaced without being reported.
    EXPECT_EQ(Process(user), "Scouts Processed:  3 of 3\n\nScouts With Duplicates:  1\n\n     Cole,   Cy\n");
    user.Click(IDCANCEL);
  });
  const auto apprentice = [&](const char* scout) {
    return DatesOnDisk("SeaScout.qv4", hub_layout::kSeaScoutBytes, hub_layout::kAwardDates, scout, 0, 9);
  };
  const std::vector<std::string> all(10, "20260501");
  EXPECT_EQ(apprentice("Able"), all);
  EXPECT_EQ(apprentice("Baker"), all);
  std::vector<std::string> cole_dates = all;
  cole_dates[3] = "20250101";
  EXPECT_EQ(apprentice("Cole"), cole_dates);
}

// The Varsity Letter's completion alone with a requirement missing is
// refused and emptied; with that requirement in the same pass it is taken.
TEST_F(GroupCreditAwardTest, VarsityCompletionAloneIsRefused) {
  Dates(Scout("Fay", "Fy", VARSITY).varsity, hub_layout::kAwardDates, 0, 2, "20260101");
  WriteAll();
  RunAward<CGroupCreditVarsityDlg>([&](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_AWARD_CHOICE), (std::vector<CString>{"Varsity Letter", "Denali Award"}));
    SelectAll(user);
    user.Type(IDC_GC_DATE, "05/01/26");
    Rows(user, {4});
    EXPECT_EQ(Process(user), "Scouts Processed:  0 of 1\n\nScouts With Errors:  1\n\n     Fay,   Fy\n");
    // Row 4 is still selected from the refused run, so adding row 3 sends both; toggling 4 again
    // would leave the completion out.
    Rows(user, {3});
    EXPECT_EQ(Process(user), "Scouts Processed:  1 of 1");
    // No rebuild of the member list: a third run finds real dates only.
    EXPECT_EQ(Process(user), "Scouts Processed:  0 of 1\n\nScouts With Duplicates:  1\n\n     Fay,   Fy\n");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(DatesOnDisk("Varsity.qv4", hub_layout::kVarsityBytes, hub_layout::kAwardDates, "Fay", 0, 4),
            (std::vector<std::string>{"20260101", "20260101", "20260101", "20260501", "20260501"}));
}

// Bronze Outdoor (45-71) needs 4 of the 8 core requirements and 2 of the 18
// electives; Ranger (45-70 and 72) all 8 and 4.
TEST_F(GroupCreditAwardTest, VenturingOutdoorAndRangerCounts) {
  constexpr int kCoreFirst = 45, kElectiveFirst = 53, kOutdoorDone = 71, kRangerDone = 72;
  struct CASE {
    const char* last;
    int core, electives;
  };
  // Able just meets Bronze Outdoor, Baker is one core requirement short of it, Cole just meets
  // Ranger, and Dunn is one elective short of Ranger.
  const CASE cases[] = {{"Able", 4, 2}, {"Baker", 3, 2}, {"Cole", 8, 4}, {"Dunn", 8, 3}};
  for (const CASE& c : cases) {
    SCOUT& s = Scout(c.last, "V", VENTURER);
    Dates(s.venture, kVentureDates, kCoreFirst, kCoreFirst + c.core - 1, "20260101");
    // The electives hold the word instead of a date, so Able passing also shows that "Complete"
    // counts towards the electives needed.
    Dates(s.venture, kVentureDates, kElectiveFirst, kElectiveFirst + c.electives - 1, "Complete");
  }
  WriteAll();
  RunAward<CGroupCreditVenturingDlg>([&](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Group Credit - Venturing Requirements");
    const std::vector<CString> awards = user.Items(IDC_AWARD_CHOICE);
    ASSERT_EQ(awards.size(), 10u);
    EXPECT_EQ(awards[2], "Brnz Awd-Outdoor");
    EXPECT_EQ(awards[9], "Venture Ranger Awd");
    user.Choose(IDC_AWARD_CHOICE, "Brnz Awd-Outdoor");
    std::vector<CString> rows = user.Items(IDC_AWARD_ROWS);
    ASSERT_EQ(rows.size(), 27u);
    EXPECT_EQ(rows.back(), "\tBronze Outdoor Completed");
    SelectAll(user);
    user.Type(IDC_GC_DATE, "05/01/26");
    // Row 26 is the last of the 27 rows, 45 + 26 = 71, so only the completion is requested.
    Rows(user, {26});
    EXPECT_EQ(Process(user),
              "Scouts Processed:  3 of 4\n\nScouts With Errors:  1\n\n     Baker,   V\n");
    user.Choose(IDC_AWARD_CHOICE, "Venture Ranger Awd");
    rows = user.Items(IDC_AWARD_ROWS);
    ASSERT_EQ(rows.size(), 27u);
    EXPECT_EQ(rows.back(), "\tRanger Completed");
    // Changing the award left no member selected; otherwise these toggles would deselect them and
    // the result could not read "of 4".
    SelectAll(user);
    // The same row number now means requirement 72, because Ranger's list skips 71.
    Rows(user, {26});
    EXPECT_EQ(Process(user),
              "Scouts Processed:  1 of 4\n\nScouts With Errors:  3\n\n     Able,   V\n     Baker,   V\n"
              "     Dunn,   V\n");
    user.Click(IDCANCEL);
  });
  const auto done = [&](const char* scout, int n) {
    return DatesOnDisk("Venture.qv4", hub_layout::kVentureBytes, kVentureDates, scout, n, n)[0];
  };
  EXPECT_EQ(done("Able", kOutdoorDone), "20260501");
  EXPECT_EQ(done("Baker", kOutdoorDone), "");
  EXPECT_EQ(done("Cole", kRangerDone), "20260501");
  // The refused Ranger completion leaves the Bronze date from the first run in place.
  EXPECT_EQ(done("Dunn", kOutdoorDone), "20260501");
  EXPECT_EQ(done("Dunn", kRangerDone), "");
}

}  // namespace
