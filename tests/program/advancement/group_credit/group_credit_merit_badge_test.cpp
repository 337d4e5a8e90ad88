// "Group Credit - Merit Badges": "Completed" through the rules with one prompt
// for the group and scouts in manual placement asked about once; "Partial"
// merged into each scout's badge in progress; the bytes each record ends with.
#include <gtest/gtest.h>

#include <cstring>

#include "program/advancement/group_credit_merit_badge_dlg.h"
#include "program/advancement/merit_badge_details_dlg.h"
#include "program/records/preferences.h"
#include "tests/program/advancement/group_credit/group_credit_fixture.h"

namespace {

constexpr UINT IDC_BADGE_CHOICE = 1509, IDC_KIND_COMPLETED = 1177, IDC_KIND_PARTIAL = 1178, IDC_DATE_LABEL = 1179,
               IDC_MB_REMARKS = 1180, IDC_MB_CHECKLIST = 2479;
constexpr int kCultures = 17;  // "American Cultures": 1a,1b,1c,1d,1e,2,3,4,5
const char* const kCulturesName = "American Cultures";

namespace mb_layout {
constexpr size_t kPartialBadge = 28, kPartialFlags = 88, kPartialRemarks = 5413, kPartialStart = 6163,
                 kPartialProgress = 6298, kBadgeNumber = 17828, kBadgeDate = 18372, kBadgeStatus = 19596;
}  // namespace mb_layout

// A partial badge as stored in its slot.
struct PARTIAL {
  int badge = 0;
  std::string flags;  // "1" per ticked position, "0" otherwise, first 9
  std::string start, progress, remarks;
  bool operator==(const PARTIAL&) const = default;
};
std::ostream& operator<<(std::ostream& out, const PARTIAL& p) {
  return out << "{" << p.badge << ", " << p.flags << ", " << p.start << ", " << p.progress << ", " << p.remarks << "}";
}

class GroupCreditMeritBadgeTest : public GroupCreditFixture {
 protected:
  void SetUp() override {
    GroupCreditFixture::SetUp();
    Preferences.PromptForCounselor = 0;
  }
  static void RunMeritBadges(DialogScript script) {
    ExpectDialog(CGroupCreditMeritBadgeDlg::IDD, std::move(script));
    CGroupCreditMeritBadgeDlg dlg(nullptr);
    dlg.DoModal();
  }
  PARTIAL PartialOnDisk(const char* last, int slot) {
    using namespace mb_layout;
    const std::string record = AdvancementOnDisk(SlotOf(last));
    const size_t s = static_cast<size_t>(slot);
    PARTIAL p;
    p.badge = IntIn(record, kPartialBadge + 4 * s);
    for (size_t i = 0; i < 9; ++i) p.flags += record[kPartialFlags + 50 * s + i] ? '1' : '0';
    p.start = record.c_str() + kPartialStart + 9 * s;
    p.progress = record.c_str() + kPartialProgress + 9 * s;
    p.remarks = record.c_str() + kPartialRemarks + 50 * s;
    return p;
  }
  // The date the badge is placed with, "" when it is not placed.
  std::string PlacedOnDisk(const char* last, int badge) {
    using namespace mb_layout;
    const std::string record = AdvancementOnDisk(SlotOf(last));
    for (size_t k = 0; k < 136; ++k)
      if (IntIn(record, kBadgeNumber + 4 * k) == badge) return record.c_str() + kBadgeDate + 9 * k;
    return "";
  }
  static void Place(SCOUT& s, int position, int badge, const char* date) {
    s.advancement.Int(mb_layout::kBadgeNumber + 4 * static_cast<size_t>(position), badge)
        .Text(mb_layout::kBadgeDate + 9 * static_cast<size_t>(position), date);
  }
};

// Two of three scouts in manual placement and No: one question, two lines,
// their records untouched; the date entered asks nothing more.
TEST_F(GroupCreditMeritBadgeTest, CompletedAsksAboutManualPlacementOnce) {
  Scout("Able", "Al").advancement.Int(hub_layout::kManualPlacement, 1);
  Scout("Baker", "Bo");
  Scout("Cole", "Cy").advancement.Int(hub_layout::kManualPlacement, 1);
  SCOUT& dunn = Scout("Dunn", "Di");
  Place(dunn, 0, kCultures, "20250101");
  WriteAll();
  // The index's current scout is none of the processed ones.
  ScoutIndex.Current = ScoutIndex.GetIndex(SlotOf("Dunn"));
  const std::string able = AdvancementOnDisk(SlotOf("Able")), cole = AdvancementOnDisk(SlotOf("Cole"));
  RunMeritBadges([&](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Group Credit - Merit Badges");
    EXPECT_EQ(user.Checked(IDC_KIND_COMPLETED), BST_CHECKED);
    EXPECT_FALSE(user.IsEnabled(IDC_MB_CHECKLIST));
    user.Choose(IDC_BADGE_CHOICE, kCulturesName);
    EXPECT_EQ(user.Items(IDC_MB_CHECKLIST).size(), 9u);
    SelectAll(user);
    user.Type(IDC_GC_DATE, "05/01/26");
    EXPECT_EQ(Process(user, {IDNO}),
              "Scouts Processed:  1 of 4\n\nDuplicates:  1\n\n     Dunn,   Di\n\n\nUnable to Process:  2\n\n"
              "     Able,   Al (Manual MB Mode)\n     Cole,   Cy (Manual MB Mode)\n");
    user.Click(IDCANCEL);
  });
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].second, "Advancement");
  EXPECT_EQ(AdvancementOnDisk(SlotOf("Able")), able);
  EXPECT_EQ(AdvancementOnDisk(SlotOf("Cole")), cole);
  EXPECT_EQ(PlacedOnDisk("Baker", kCultures), "20260501");
  EXPECT_EQ(PlacedOnDisk("Dunn", kCultures), "20250101");
  ASSERT_TRUE(ScoutIndex.Read());
  for (const char* last : {"Able", "Baker", "Cole", "Dunn"}) {
    SCOPED_TRACE(last);
    const int marked = std::strcmp(last, "Baker") == 0 ? 1 : 0;
    EXPECT_EQ(ScoutIndex.Changed[0][SlotOf(last)], marked);
    EXPECT_EQ(ScoutIndex.Changed[1][SlotOf(last)], marked);
  }
}

// Without a date one prompt, titled with the badge, before any scout is read;
// Yes to manual placement handles those scouts like the others.
TEST_F(GroupCreditMeritBadgeTest, CompletedWithoutADateAsksOnceForTheGroup) {
  Scout("Able", "Al").advancement.Int(hub_layout::kManualPlacement, 1);
  Scout("Baker", "Bo");
  WriteAll();
  RunMeritBadges([&](CHeadlessUser& user) {
    user.Choose(IDC_BADGE_CHOICE, kCulturesName);
    SelectAll(user);
    AnswerDate("04/02/26", kCulturesName);
    // By hand the rules place from Star on; group credit places without
    // notices, so Star's new rules are not told.
    EXPECT_EQ(Process(user, {IDYES}), "Scouts Processed:  2 of 2");
    user.Click(IDCANCEL);
  });
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].second, "Advancement");
  EXPECT_EQ(PlacedOnDisk("Able", kCultures), "20260402");
  EXPECT_EQ(PlacedOnDisk("Baker", kCultures), "20260402");
}

// A discontinued badge is asked about once per Process, not again by the
// completion prompt; Yes credits it.
TEST_F(GroupCreditMeritBadgeTest, AnOutdatedBadgeIsAskedAboutOnce) {
  constexpr int kBeekeeping = 28;
  Scout("Able", "Al");
  WriteAll();
  RunMeritBadges([&](CHeadlessUser& user) {
    user.Choose(IDC_BADGE_CHOICE, "Beekeeping#");
    SelectAll(user);
    user.Type(IDC_GC_DATE, "05/01/26");
    EXPECT_EQ(Process(user, {IDYES}), "Scouts Processed:  1 of 1");
    user.Click(IDCANCEL);
  });
  const auto lines = MessageBoxLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Outdated Merit Badge: Outdated Badge - Add anyway?");
  EXPECT_EQ(PlacedOnDisk("Able", kBeekeeping), "20260501");
}

// With the counselor preference the details are asked once and every scout
// placed gets the counselor.
TEST_F(GroupCreditMeritBadgeTest, CompletedStoresTheCounselorOfTheGroup) {
  constexpr UINT IDC_DETAILS_DATE = 1001, IDC_DETAILS_NAME = 1002, IDC_DETAILS_ID = 1003;
  Preferences.PromptForCounselor = 1;
  Scout("Able", "Al");
  Scout("Baker", "Bo");
  WriteAll();
  RunMeritBadges([&](CHeadlessUser& user) {
    user.Choose(IDC_BADGE_CHOICE, kCulturesName);
    SelectAll(user);
    user.Type(IDC_GC_DATE, "05/01/26");
    ExpectDialog(CMeritBadgeDetailsDlg::IDD, [](CHeadlessUser& details) {
      EXPECT_EQ(details.Text(IDC_DETAILS_DATE), "05/01/26");
      details.Type(IDC_DETAILS_NAME, "Wolf,   Wanda");
      details.Type(IDC_DETAILS_ID, "W77");
      details.Click(IDOK);
    });
    EXPECT_EQ(Process(user), "Scouts Processed:  2 of 2");
    user.Click(IDCANCEL);
  });
  for (const char* last : {"Able", "Baker"}) {
    SCOPED_TRACE(last);
    const std::string record = AdvancementOnDisk(SlotOf(last));
    const size_t status = mb_layout::kBadgeStatus + 68 * kCultures;
    EXPECT_STREQ(record.c_str() + status + 8, "Wolf,   Wanda");
    EXPECT_STREQ(record.c_str() + status + 48, "W77");
    EXPECT_EQ(PlacedOnDisk(last, kCultures), "20260501");
  }
}

// "Partial" twice: the ticks are united, the earlier first date and the later
// last progress kept, the remarks replaced only by non-empty ones.
TEST_F(GroupCreditMeritBadgeTest, PartialTwiceUnites) {
  Scout("Able", "Al");
  SCOUT& baker = Scout("Baker", "Bo");
  Place(baker, 0, kCultures, "20250101");  // earned: a duplicate
  WriteAll();
  RunMeritBadges([&](CHeadlessUser& user) {
    user.Choose(IDC_BADGE_CHOICE, kCulturesName);
    user.Click(IDC_KIND_PARTIAL);
    EXPECT_EQ(user.Text(IDC_DATE_LABEL), "Date of Last Progress:");
    EXPECT_TRUE(user.IsEnabled(IDC_MB_CHECKLIST));
    SelectAll(user);
    user.ClickItemCheck(IDC_MB_CHECKLIST, 0);
    user.ClickItemCheck(IDC_MB_CHECKLIST, 1);
    user.Type(IDC_GC_DATE, "03/01/26");
    user.Type(IDC_MB_REMARKS, "Started at camp");
    EXPECT_EQ(Process(user), "Scouts Processed:  1 of 2\n\nDuplicates:  1\n\n     Baker,   Bo\n");
    user.ClickItemCheck(IDC_MB_CHECKLIST, 0);
    user.ClickItemCheck(IDC_MB_CHECKLIST, 1);
    user.ClickItemCheck(IDC_MB_CHECKLIST, 5);
    user.Type(IDC_GC_DATE, "02/01/26");
    user.Type(IDC_MB_REMARKS, "");
    EXPECT_EQ(Process(user), "Scouts Processed:  1 of 2\n\nDuplicates:  1\n\n     Baker,   Bo\n");
    // Back to "Completed": every tick goes and the list is disabled.
    user.Click(IDC_KIND_COMPLETED);
    EXPECT_EQ(user.Text(IDC_DATE_LABEL), "Date Completed:");
    EXPECT_FALSE(user.IsEnabled(IDC_MB_CHECKLIST));
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(PartialOnDisk("Able", 0), (PARTIAL{kCultures, "110001000", "20260201", "20260301", "Started at camp"}));
  EXPECT_EQ(PartialOnDisk("Baker", 0), (PARTIAL{0, "000000000", "", "", ""}));
}

TEST_F(GroupCreditMeritBadgeTest, ChecksBeforeAnythingIsRead) {
  Scout("Able", "Al");
  WriteAll();
  const std::string before = AdvancementOnDisk(SlotOf("Able"));
  RunMeritBadges([&](CHeadlessUser& user) {
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.Choose(IDC_BADGE_CHOICE, "Beekeeping#");
    user.AnswerNextBox(IDNO);
    user.Click(IDOK);
    user.Choose(IDC_BADGE_CHOICE, kCulturesName);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.ToggleItem(IDC_GC_MEMBERS, 0);
    user.Type(IDC_GC_DATE, "13/45/26");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.Type(IDC_GC_DATE, "");
    AnswerDate(nullptr);  // the prompt cancelled
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(),
            (std::vector<std::string>{"Info: No badge selected.", "Outdated Merit Badge: Outdated Badge - Add anyway?",
                                      "Info: No Scouts selected.", "Info: Invalid date."}));
  EXPECT_EQ(AdvancementOnDisk(SlotOf("Able")), before);
}

}  // namespace
