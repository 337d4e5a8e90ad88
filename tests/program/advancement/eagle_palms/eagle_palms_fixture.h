// A scout for the Eagle and palms dialogs: "Able, Andy" (rank_dialog_fixture.h)
// with ranks and merit badges put straight into his advancement image.
#pragma once
#include <utility>
#include <vector>

#include "library/foundation/get_date_dlg.h"
#include "program/records/preferences.h"
#include "tests/program/advancement/rank_dialog_fixture.h"
#include "tests/support/test_support.h"

namespace eagle_ids {
constexpr int DATE[] = {1457, 1458, 1469, 1478, 1479, 1480};
constexpr int LABEL[] = {2743, 2745, 2798, 2846, 2890, 2891};
constexpr int PARTICIPATION_COUNT = 2744, POSITION_COUNT = 2845;
constexpr int REPORTED = 2418, PRESENTED = 2341, RP_HEADING = 61205, BADGE_RP_HEADING = 3056;
constexpr int LINE_REPORTED[] = {2042, 2043, 2044, 2045, 2046, 2047, 2048, 2049, 2050, 2051};
constexpr int LINE_PRESENTED[] = {2026, 2028, 2030, 2032, 2034, 2036, 2038, 2039, 2040, 2041};
constexpr int NOTE = 2915, EARNED = 2075, BADGE_LIST = 1191, ADD = 1016, REMOVE = 2412;
constexpr int PREVIOUS = 2344, NEXT = 2103, PALM_NAME = 3058;
}  // namespace eagle_ids

class EaglePalmsTest : public RankDialogTest {
 protected:
  static constexpr int kAskedDate = 1002;

  void SetUp() override {
    RankDialogTest::SetUp();
    Preferences.PromptForCounselor = 0;
    Preferences.OmitCompletedBadges = 0;
    EagleHonorRoll.Reset();
    Able().advancement.Int(16, 2).Int(20, 2).Int(24, 2);  // Star, Life and Eagle under the 1999 rules
  }
  void Put(int position, int badge, const char* date) {
    const size_t p = static_cast<size_t>(position);
    Able().advancement.Int(rank_layout::kBadgeNumber + 4 * p, badge).Text(rank_layout::kBadgeDate + 9 * p, date);
  }
  // Badges first, first + 1 ... in the positions from position on.
  void PutRun(int position, int count, int first, const char* date) {
    for (int i = 0; i < count; ++i) Put(position + i, first + i, date);
  }
  // Ranks through slot completed on date; the Eagle rules are off, so any
  // badges count.
  void RanksThrough(int slot, const char* date) {
    Able().advancement.Int(hub_layout::kRulesDisabled, 1);
    for (int s = 1; s <= slot; ++s) SetRank(Able(), s, date);
  }
  static size_t Flags(int badge) {
    return rank_layout::kBadgeStatus + rank_layout::kBadgeStatusBytes * static_cast<size_t>(badge);
  }
  static void AnswerDate(const char* typed) {
    ExpectDialog(CGetDate::IDD, [typed](CHeadlessUser& user) {
      user.Type(kAskedDate, typed);
      user.Click(IDOK);
    });
  }
};
