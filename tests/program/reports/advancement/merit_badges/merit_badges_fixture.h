// The report unit with merit badges: Clark (Star) with four badges earned
// around May 2023 and Camping and Personal Management started, Baker with
// Personal Management started, Davis (Eagle and Bronze Palm) with 23 badges
// and their counselors, Lifesaving in progress, and Evans (every palm) with a
// badge in each of the 136 places. Badges stay where they were put.
#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

class MeritBadgesTest : public ReportUnitTest {
 protected:
  struct EARNED {
    int badge;
    const char* date;
    const char* counselor = "";
    const char* id = "";
  };

  void SetUp() override {
    ReportUnitTest::SetUp();
    GiveBadges(kStar, {1, 11}, {{1, "20230501"}, {8, "20230601"}, {14, "20230602"}, {21, "20230430"}});
    GiveBadges(kScout, {11}, {});
    GiveBadges(kPalm, {9},
               {{8, "20190610", "Irving, Ida", "A-17"}, {1, "20190610", "Irving, Ida", "A-17"},
                {14, "20190801", "Jones, Jay"}, {2, "20200115"}, {21, "20180920"}, {29, "20181110"},
                {3, "20200420"}, {5, "20200610"}, {38, "20200901"}, {52, "20201012"}, {83, "20210105"},
                {4, "20210320"}, {7, "20210512"}, {129, "20210815"}, {10, "20211001"}, {11, "20211120"},
                {6, "20220110"}, {33, "20220215"}, {36, "20220301"}, {54, "20220410"}, {58, "20220520"},
                {59, "20230301", "Jones, Jay", "J-2"}, {66, "20230415"}});
    std::vector<EARNED> every;
    static char dates[BADGE_PLACES][9];
    for (int p = 0; p < BADGE_PLACES; ++p) {
      std::snprintf(dates[p], sizeof dates[p], "20%02d%02d01", 12 + p / 12, 1 + p % 12);
      every.push_back({p + 1, dates[p]});
    }
    GiveBadges(kAllPalms, {}, every);
    // As the rank dialogs leave the index.
    ScoutIndex.Rank[kScout] = 1;
    ScoutIndex.Rank[kStar] = STAR_SLOT;
    ScoutIndex.Rank[kPalm] = ScoutIndex.Rank[kAllPalms] = EAGLE_SLOT;
  }

  // The entries selected in a list of several choices.
  static std::vector<int> SelectedEntries(CHeadlessUser& user, UINT id) {
    const auto* list = static_cast<const CListBox*>(user.Item(id));
    std::vector<int> entries;
    for (int entry = 0; entry < list->GetCount(); ++entry)
      if (list->GetSel(entry) > 0) entries.push_back(entry);
    return entries;
  }

  // The texts of a table row's cells in a page dump, rules left out.
  static std::vector<std::string> RowCells(const std::string& dump, const char* label) {
    std::vector<std::string> cells;
    const size_t at = dump.find(std::string("\"") + label + "\"");
    if (at == std::string::npos) return cells;
    const std::string line = dump.substr(at, dump.find('\n', at) - at);
    for (size_t field = line.find(" | "); field != std::string::npos; field = line.find(" | ", field + 3)) {
      const size_t open = line.find('"', field);
      const std::string code = line.substr(field + 3, open - field - 4);
      if (code.rfind("rule-vertical", 0) == 0) continue;
      cells.push_back(line.substr(open + 1, line.find('"', open + 1) - open - 1));
    }
    return cells;
  }

  // Puts the badges into the scout's places from the first one, after the
  // badges he has started.
  static void GiveBadges(int slot, const std::vector<int>& started, const std::vector<EARNED>& badges) {
    ASSERT_TRUE(Advancement.Read(slot, CString(), false, true));
    Advancement.ManualPlacement = 1;
    const char flags[PARTIAL_FLAGS] = {1};
    for (int badge : started) ASSERT_NE(Advancement.SetPartialBadge(badge, flags, "20230101", "", "", false), 0);
    int p = 0;
    for (const EARNED& earned : badges) {
      Advancement.BadgeNumber[p] = earned.badge;
      CopyText(Advancement.BadgeDate[p], earned.date);
      CopyText(Advancement.Badge[earned.badge].Counselor, earned.counselor);
      CopyText(Advancement.Badge[earned.badge].CounselorID, earned.id);
      ++p;
    }
    ASSERT_TRUE(Advancement.Write(slot, CString(), true));
  }
};
