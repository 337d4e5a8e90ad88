/*
 * Replaces the record layer's whole table of rule calls in one assignment, so a member left out of
 * this list would fall back to its default.
 */
#include "program/advancement/rules/rules_connection.h"

#include "program/advancement/rules/derived_dates.h"
#include "program/advancement/rules/rank_slots.h"

void ConnectAdvancementRules() {
  AdvancementRuleCalls() = {.refreshSlotDates = RefreshSlotDates,
                            .fillDerivedRankDates = FillDerivedRankDates,
                            .syncSeaScoutBadgeDates = SyncSeaScoutBadgeDates,
                            .checkWorldConservationAward = CheckWorldConservationAward,
                            .setDefaultPrograms = SetDefaultPrograms};
}
