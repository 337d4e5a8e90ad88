/*
 * Derives the alphabetical list of badge numbers and the title text of an adult position from
 * tables in memory. BuildBadgeOrder takes the names from AdvancementDefinitions() and stores its
 * result there, so it has to run again when the names change.
 */
#include "program/records/report_services.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "program/records/advancement_definitions.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"

namespace {

constexpr int kTitleBytes = 25;

}  // namespace

void BuildBadgeOrder() {
  constexpr int kBadges = CAdvancementDefinitions::BADGES;
  char names[kBadges][21] = {};
  int numbers[kBadges] = {};
  int count = 0;
  for (int badge = 1; badge < kBadges; ++badge) {
    const char* name = AdvancementDefinitions().BadgeName[badge];
    if (!name[0]) continue;
    // Names are cut to 20 characters, so badges alike that far compare equal and stay in number
    // order.
    std::strncpy(names[count], name, sizeof names[count] - 1);
    numbers[count++] = badge;
  }
  // Every start builds it: a stable sort by the same comparison gives the
  // bubble sort's order (equal names keep theirs) without its 10,000 comparisons.
  int order[kBadges] = {};
  // Positions in names are sorted, then turned into badge numbers: badge 3 "Cooking" and badge 7
  // "Art" give {1, 0}, then {7, 3}.
  for (int i = 0; i < count; ++i) order[i] = i;
  std::stable_sort(order, order + count, [&names](int a, int b) { return CompareNoCase1252(names[a], names[b]) < 0; });
  for (int i = 0; i < count; ++i) order[i] = numbers[order[i]];
  std::memcpy(numbers, order, sizeof numbers[0] * static_cast<size_t>(count));
  std::memset(AdvancementDefinitions().BadgeOrder, 0, sizeof AdvancementDefinitions().BadgeOrder);
  std::memcpy(AdvancementDefinitions().BadgeOrder, numbers, sizeof numbers[0] * static_cast<size_t>(count));
}

void PatrolAdvisorTitle(int positionCode, char* title, int patrol) {
  if (positionCode != PATROL_ADVISOR_POSITION) {
    std::snprintf(title, kTitleBytes, "%.19s", UserList.AdultPositionName(positionCode));
    return;
  }
  // A patrol out of range leaves the name empty, and the title ends after its dash.
  const bool inUnit = patrol >= 0 && patrol <= UNIT_PATROLS;
  char name[sizeof UnitInfo.PatrolName[0]] = {};
  if (inUnit) std::strncpy(name, UnitInfo.PatrolName[patrol], sizeof name - 1);
  const size_t length = std::strlen(name);
  // Each limit fills 24 characters at most: the prefixes take 17, 13 and 9, leaving 7, 11 and 15
  // for the name.
  const char* form = length <= 7 ? "Patrol Advisor - %s" : length <= 11 ? "Patrol Adv - %s"
                   : length <= 15 ? "Ptrl Adv-%s" : "PA - %s";
  std::snprintf(title, kTitleBytes, form, name);
}
