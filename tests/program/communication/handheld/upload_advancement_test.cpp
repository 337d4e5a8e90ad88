// The upload's advancement tables: badges the companion added, partial
// badges merged, rank requirement lists read back, the palm and the result.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "program/records/advancement_definitions.h"
#include "tests/program/communication/handheld/upload_fixture.h"

namespace {

constexpr int kOldBadge = 59;      // begun under an older requirement list
constexpr int kPartialBadge = 33;  // begun under the current one
constexpr int kNewBadge = 40;

const char kModified[] =
    "Quorvane has modified the advancement records for one or more of your scouts, either because new MB's have "
    "been placed and/or because certain rank requirements have been auto-credited. These records will be "
    "transferred to your handheld the next time you synchronize your data.";

struct PARTIAL {
  std::string flags;  // the first three
  std::string start;
  std::string progress;
};

class HandheldUploadAdvancement : public HandheldUpload {
 protected:
  void SetUp() override {
    HandheldUpload::SetUp();
    ASSERT_TRUE(Advancement.Read(kScout, CString(), false, true));
    // The first requirements follow from his award; the third and fourth
    // are his own.
    CopyText(Advancement.RequirementDate[FirstReq(1) + 2], "20240101");
    CopyText(Advancement.RequirementDate[FirstReq(1) + 3], "20240102");
    Advancement.PartialBadge[0] = kOldBadge;
    Advancement.PartialFlags[0][0] = Advancement.PartialFlags[0][2] = 1;
    CopyText(Advancement.PartialRequirements[0], "1,2,3");
    CopyText(Advancement.PartialYear[0], "1999");
    CopyText(Advancement.PartialStart[0], "20240115");
    Advancement.PartialBadge[1] = kPartialBadge;
    Advancement.PartialFlags[1][0] = 1;
    CopyText(Advancement.PartialRequirements[1], AdvancementDefinitions().BadgeRequirements[kPartialBadge]);
    CopyText(Advancement.PartialStart[1], "20240301");
    CopyText(Advancement.PartialProgress[1], "20240401");
    ASSERT_TRUE(Advancement.Write(kScout, CString(), true));
    ASSERT_TRUE(AdvancementDefinitions().BadgeName[kNewBadge][0]);
  }

  static int FirstReq(int slot) { return AdvancementDefinitions().RankFirstReq[slot]; }

  // Field index of a tab list of the row, set to value.
  static void SetListField(const char* table, const char* field, int key, int index, const std::string& value) {
    std::string list = SqliteQuery(HandheldDatabasePath().str(), std::string("SELECT ") + field + " FROM " + table +
                                                                     " WHERE ZELRecno = " + std::to_string(key));
    ASSERT_FALSE(list.empty());
    list.pop_back();
    std::vector<std::string> fields;
    for (size_t start = 0, tab;; start = tab + 1) {
      tab = list.find('\t', start);
      fields.push_back(list.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
      if (tab == std::string::npos) break;
    }
    ASSERT_LT(static_cast<size_t>(index), fields.size());
    fields[static_cast<size_t>(index)] = value;
    std::string joined;
    for (size_t i = 0; i < fields.size(); ++i) joined += (i ? "\t" : "") + fields[i];
    Edit(std::string("UPDATE ") + table + " SET " + field + " = " + Quoted(joined) + " WHERE ZELRecno = " +
         std::to_string(key));
  }

  static bool Placed(int badge, const char* date) {
    EXPECT_TRUE(Advancement.Read(kScout, CString(), false, true));
    for (int p = 0; p < BADGE_PLACES; ++p)
      if (Advancement.BadgeNumber[p] == badge) return std::string(Advancement.BadgeDate[p]) == date;
    return false;
  }

  static PARTIAL Partial(int badge) {
    EXPECT_TRUE(Advancement.Read(kScout, CString(), false, true));
    const int n = Advancement.FindPartialBadge(badge);
    if (n < 0) return {"none", "", ""};
    std::string flags;
    for (int k = 0; k < 3; ++k) flags += Advancement.PartialFlags[n][k] ? '1' : '0';
    return {flags, Advancement.PartialStart[n], Advancement.PartialProgress[n]};
  }
};

bool operator==(const PARTIAL& a, const PARTIAL& b) {
  return a.flags == b.flags && a.start == b.start && a.progress == b.progress;
}
void PrintTo(const PARTIAL& p, std::ostream* out) {
  *out << p.flags << "|" << p.start << "|" << p.progress;
}

// A badge the companion added is a short date alone; the ones the desktop
// sent carry their letter and are never taken back.
TEST_F(HandheldUploadAdvancement, ABareDatedBadgeIsPlacedALetteredOneIsNot) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  struct CASE {
    const char* field;
    bool placed;
  } cases[] = {{"05/20/24", true}, {"05/20/24S", false}, {"", false}, {"13/45/24", false}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.field);
    if (&c != cases) {
      TearDown();
      SetUp();
    }
    ASSERT_TRUE(WriteHandheldDatabase(false));
    SetListField("MeritBadges", "BadgeList", kScout, kNewBadge, c.field);
    SyncOwnDownloadOver();
    if (c.placed) QueueMessageBoxAnswer(IDOK);
    EXPECT_EQ(Upload(), c.placed);
    EXPECT_EQ(Placed(kNewBadge, "20240520"), c.placed);
    if (c.placed) {
      ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
      EXPECT_EQ(RecordedMessageBoxes()[0].text.str(), kModified);
      EXPECT_EQ(ScoutIndex.Changed[1][kScout], 1);
    } else {
      EXPECT_TRUE(RecordedMessageBoxes().empty());
    }
  }
}

// Partial badges merge: never a flag cleared, a start only earlier, a
// progress only later; an entry begun under an older list is left alone.
TEST_F(HandheldUploadAdvancement, PartialBadgesMergeWithoutLosingWhatTheDesktopHas) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  struct CASE {
    const char* set;
    int badge;
    PARTIAL after;
  } cases[] = {
      {"Badge1Reqt = '111', Badge1Startdate = '01/01/24'", kOldBadge, {"101", "20240115", ""}},
      {"Badge2Reqt = '010'", kPartialBadge, {"110", "20240301", "20240401"}},
      {"Badge2Startdate = '04/15/24', Badge2LastProgress = '03/01/24'", kPartialBadge, {"100", "20240301", "20240401"}},
      {"Badge2Startdate = '02/01/24', Badge2LastProgress = '05/01/24'", kPartialBadge, {"100", "20240201", "20240501"}},
      {"Badge3 = 40, Badge3Reqt = '001', Badge3Startdate = '05/02/24'", kNewBadge, {"001", "20240502", ""}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.set);
    if (&c != cases) {
      TearDown();
      SetUp();
    }
    ASSERT_TRUE(WriteHandheldDatabase(false));
    Edit(std::string("UPDATE PartialMB SET ") + c.set + " WHERE ZELRecno = 0");
    EXPECT_FALSE(Upload());
    EXPECT_EQ(Partial(c.badge), c.after);
  }
}

// Rank requirement lists come back date by date; a cleared date marks the
// scout's advancement and his current rank changed. The palm comes back only
// when the handheld worked on the palm it was given.
TEST_F(HandheldUploadAdvancement, RankRequirementsAndThePalm) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  const int palm = FirstReq(8);
  struct CASE {
    const char* set;
    int scout;
    int requirement;
    const char* date;
    bool flagged;
  } cases[] = {
      {"Scout = substr(Scout, 1, 18) || '__/__/__' || substr(Scout, 27)", kScout, FirstReq(1) + 2, "", true},
      {"Scout = substr(Scout, 1, 27) || '03/03/24' || substr(Scout, 36)", kScout, FirstReq(1) + 3, "20240303", true},
      {"Palm = '05/05/24'", kScout, palm, "20240505", true},
      {"CurrentPalm = 'Gold Palm', Palm = '05/05/24'", kScout, palm, "", false},
      // Past his last palm: the handheld had none of his palms.
      {"Palm = '05/05/24'", kEagle, AdvancementDefinitions().RankLastReq[LAST_SLOT] - 4, "", false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.set);
    if (&c != cases) {
      TearDown();
      SetUp();
    }
    ASSERT_TRUE(Advancement.Read(c.scout, CString(), false, true));
    const std::string stored = Advancement.RequirementDate[c.requirement];
    ASSERT_TRUE(WriteHandheldDatabase(false));
    Edit(std::string("UPDATE Advancement SET ") + c.set + " WHERE ZELRecno = " + std::to_string(c.scout));
    // As after a progress report.
    std::memset(ScoutIndex.Changed, 0, sizeof ScoutIndex.Changed);
    ASSERT_TRUE(ScoutIndex.Write());
    Upload();
    ASSERT_TRUE(Advancement.Read(c.scout, CString(), false, true));
    EXPECT_EQ(std::string(Advancement.RequirementDate[c.requirement]), c.scout == kEagle ? stored : c.date);
    EXPECT_EQ(ScoutIndex.Changed[1][c.scout], c.flagged ? 1 : 0);
    EXPECT_EQ(ScoutIndex.Changed[0][c.scout], c.flagged ? 1 : 0);
    if (c.scout == kEagle) {
      EXPECT_STREQ(Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[LAST_SLOT]], "20180315");
    }
  }
}

// A rank the handheld dated without the ranks below it is an improper
// promotion: its date is erased and the user told; a new download is then
// worth offering.
TEST_F(HandheldUploadAdvancement, AnImproperPromotionIsUndoneAndTold) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  ASSERT_TRUE(WriteHandheldDatabase(false));
  const int eagle = AdvancementDefinitions().RankLastReq[EAGLE_SLOT];
  const int field = eagle - FirstReq(EAGLE_SLOT);
  SetListField("Advancement", "Eagle", kScout, field, "05/05/24");
  for (int i = 0; i < 4; ++i) QueueMessageBoxAnswer(IDOK);
  EXPECT_TRUE(Upload());
  std::vector<std::string> texts;
  for (const auto& box : RecordedMessageBoxes()) texts.push_back(box.text.str());
  EXPECT_NE(std::find(texts.begin(), texts.end(),
                      "One or more of your scouts appear to have been improperly promoted in your handheld. These "
                      "records have been updated and will be transferred to your handheld the next time you "
                      "synchronize your data."),
            texts.end())
      << testing::PrintToString(texts);
  ASSERT_TRUE(Advancement.Read(kScout, CString(), false, true));
  EXPECT_STREQ(Advancement.RequirementDate[eagle], "");
}

// Without the advancement right the badge, partial badge and requirement
// tables stay; the scouts' own fields are still merged.
TEST_F(HandheldUploadAdvancement, WithoutTheAdvancementRightItsTablesStay) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  ASSERT_TRUE(WriteHandheldDatabase(false));
  SetListField("MeritBadges", "BadgeList", kScout, kNewBadge, "05/20/24");
  Edit("UPDATE PartialMB SET Badge2Reqt = '011' WHERE ZELRecno = 0");
  Edit("UPDATE Advancement SET Scout = '' WHERE ZELRecno = 0");
  Edit("UPDATE Scouts SET Allergies = 'Bees' WHERE ZELRecno = 0");
  DBAccess.Reset();
  DBAccess.SetPassword(0, "chief");
  DBAccess.SetPassword(1, "clerk");
  DBAccess.Rights[ACCESS_SCOUTS - 1][1] = 1;
  ASSERT_TRUE(DBAccess.Write());
  std::memcpy(Preferences.DataAccessPassword, DBAccess.Password[1], sizeof Preferences.DataAccessPassword);
  EXPECT_FALSE(Upload());
  EXPECT_FALSE(Placed(kNewBadge, "20240520"));
  EXPECT_EQ(Partial(kPartialBadge), (PARTIAL{"100", "20240301", "20240401"}));
  EXPECT_STREQ(Advancement.RequirementDate[FirstReq(1) + 2], "20240101");
  ASSERT_TRUE(ScoutData.Read(kScout));
  EXPECT_STREQ(ScoutData.Allergies, "Bees");
}

// Without the scouts' right neither the scouts, their families nor their
// awards are merged, while the advancement tables still are.
TEST_F(HandheldUploadAdvancement, WithoutTheScoutsRightOnlyTheAdvancementTablesAreMerged) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  ASSERT_TRUE(WriteHandheldDatabase(false));
  Edit("UPDATE Scouts SET Allergies = 'Bees' WHERE ZELRecno = 0");
  Edit("UPDATE Parents SET City = 'Newtown' WHERE ZELRecno = 0");
  Edit("UPDATE ScoutAwards SET AwardList = '' WHERE ZELRecno = 0");
  Edit("UPDATE Varsity SET Letter = '' WHERE ZELRecno = 0");
  DBAccess.Reset();
  DBAccess.SetPassword(0, "chief");
  DBAccess.SetPassword(1, "clerk");
  DBAccess.Rights[ACCESS_ADVANCEMENT - 1][1] = 1;
  ASSERT_TRUE(DBAccess.Write());
  std::memcpy(Preferences.DataAccessPassword, DBAccess.Password[1], sizeof Preferences.DataAccessPassword);
  EXPECT_FALSE(Upload());
  ASSERT_TRUE(ScoutData.Read(kScout));
  EXPECT_STREQ(ScoutData.Allergies, "");
  ASSERT_TRUE(ParentData.Read(kFamily));
  EXPECT_STREQ(ParentData.HomeAddress.City, "Oldtown");
  EXPECT_EQ(ScoutAwards().size(), 2u);
  ASSERT_TRUE(Varsity.Read(kScout));
  EXPECT_STREQ(Varsity.RequirementDate[0], "");
}

}  // namespace
