#include "library/foundation/globals.h"
#include "program/records/activity.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/recharter_info.h"
#include "program/records/record_catalogue.h"
#include "program/records/tour_permit.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"

void SaveAllDataFiles() {
  // A damaged database is never overwritten.
  if (DataFilesDamaged)
    return;
  // Each write reports its own failure.
  Preferences.Write(FileDir[0]);
  ScoutIndex.Write();
  ParentIndex.Write();
  EagleHonorRoll.Write();
  AdultIndex.Write();
  POCIndex.Write();
  MBCIndex.Write();
  Activity.Write();
  ActivityTotals.Write();
  UnitInfo.Write();
  RecharterInfo.Write();
  TourPermit.Write();
  DBAccess.Write();
  UserList.Write();
}
