// A scout's advancement record built in memory for the rules engine: rank
// completion dates by slot, badges sitting in the positions in the order they
// were entered, and readers of the positions after a placement.
#pragma once
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/msgbox.h"
#include "program/advancement/rules/badge_placement.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"

using BADGES = std::vector<std::pair<int, const char*>>;  // badge number, completion date

inline void SetRankDate(int slot, const char* date) {
  CopyText(Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[slot]], date);
}

// Completes Scout up to the slot, all on the date.
inline void CompleteRanksThrough(int slot, const char* date) {
  for (int s = 1; s <= slot; ++s) SetRankDate(s, date);
}

// Puts badges into the slot's positions from its first one.
inline void PutBadges(int slot, const BADGES& badges) {
  int p = AdvancementDefinitions().RankFirstSlot[slot];
  for (const auto& [badge, date] : badges) {
    Advancement.BadgeNumber[p] = badge;
    CopyText(Advancement.BadgeDate[p], date);
    ++p;
  }
}

// The badges of the slot's positions, 0 for an empty one.
inline std::vector<int> Positions(int slot) {
  std::vector<int> badges;
  for (int p = AdvancementDefinitions().RankFirstSlot[slot]; p <= AdvancementDefinitions().RankLastSlot[slot]; ++p)
    badges.push_back(Advancement.BadgeNumber[p]);
  return badges;
}

inline std::vector<int> Epochs() { return {Advancement.StarRules, Advancement.LifeRules, Advancement.EagleRules}; }

class RulesTest : public testing::Test {
 protected:
  void SetUp() override {
    Advancement.Reset();
    ScoutIndex.Reset();
    AdvancementScout = -1;
    ResetRulesEngine();
  }
  // The state a read of the record leaves.
  static void Loaded() { RefreshSlotDates(); }
  static bool Replace() {
    RefreshSlotDates();
    return AssignBadgesToRanks(0, CString(), 0, 0, true);
  }
};
