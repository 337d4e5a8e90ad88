/*
 * Treats the nine records of one scout as a group, emptying them in memory or writing them at one
 * shared slot.
 */
#include "program/records/scout_records.h"

#include "program/records/advancement_records.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/scout_data.h"

void ResetScoutRecords() {
  ScoutData.Reset();
  Advancement.Reset();
  Varsity.Reset();
  Venture.Reset();
  SeaScout.Reset();
  DutyToGod.Reset();
  ScoutFund.Reset(true);
  ScoutOA.Reset(true);
  ScoutMOS.Reset(true);
}

bool WriteScoutRecords(int slot) {
  // Records written before a failure stay written: if Varsity fails, ScoutData and Advancement are
  // already stored.
  return ScoutData.Write(slot) && Advancement.Write(slot) && Varsity.Write(slot) && Venture.Write(slot) &&
         SeaScout.Write(slot) && DutyToGod.Write(slot) && ScoutFund.Write(slot) && ScoutOA.Write(slot) &&
         ScoutMOS.Write(slot);
}
