// Stand-ins for the calls the records make into the advancement rules, kept
// until the rules engine defines them. Each does what the records can do
// alone; FillDerivedRankDates needs the engine and changes nothing here. The
// rank slot state and RefreshSlotDates are the engine's own
// (program/advancement/rules/rank_slots.cpp).
#include "program/records/advancement_services.h"

#include <cstring>

#include "library/foundation/formatters.h"
#include "library/foundation/messages.h"
#include "program/records/advancement_records.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"

namespace {

constexpr int kSwimmingBadge = 14;
constexpr int kLifesavingBadge = 9;
constexpr int kWorldBadge = 4;        // Citizenship in the World
constexpr int kEnvironmentBadge = 7;  // Environmental Science
constexpr int kWildlifeBadge = 51;    // Fish and Wildlife
constexpr int kSoilBadge = 106;       // Soil and Water

// Date the badge was earned in Advancement, empty when it is not placed.
CString EarnedDate(int badge) {
  for (int s = 0; s < BADGE_PLACES; ++s) {
    const char* date = Advancement.BadgeDate[s];
    if (Advancement.BadgeNumber[s] == badge)
      return CString(date, static_cast<int>(strnlen(date, sizeof Advancement.BadgeDate[s])));
  }
  return CString();
}

CString EarlierDate(const CString& a, const CString& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return a <= b ? a : b;
}

CString LaterDate(const CString& a, const CString& b) { return a >= b ? a : b; }

}  // namespace

bool FillDerivedRankDates(int, bool, const CString&) { return false; }

void SyncSeaScoutBadgeDates(int record, const CString& folder) {
  if (!SeaScout.RequirementDate[0][0]) return;
  if (!Advancement.Read(record, folder, true, false)) return;
  for (int s = 0; s < BADGE_PLACES; ++s) {
    if (Advancement.BadgeNumber[s] == kSwimmingBadge)
      CopyText(SeaScout.RequirementDate[SEA_SCOUT_SWIMMING], Advancement.BadgeDate[s]);
    if (Advancement.BadgeNumber[s] == kLifesavingBadge)
      CopyText(SeaScout.RequirementDate[SEA_SCOUT_LIFESAVING], Advancement.BadgeDate[s]);
  }
}

void CheckWorldConservationAward(int record) {
  for (const auto& name : Advancement.AwardName)
    if (CompareNoCase1252(name, "World Conserv", 13) == 0) return;
  const CString world = EarnedDate(kWorldBadge);
  const CString environment = EarnedDate(kEnvironmentBadge);
  // Either of the two conservation badges will do; the earlier one counts.
  const CString conservation = EarlierDate(EarnedDate(kWildlifeBadge), EarnedDate(kSoilBadge));
  if (world.IsEmpty() || environment.IsEmpty() || conservation.IsEmpty()) return;
  const CString date = LaterDate(LaterDate(world, environment), conservation);

  CScoutData scout;
  scout.Read(record);
  CString text;
  text.Format("%s %s has completed the World Conservation award on %s.\n\nYou can generate an award application "
              "for him through the Reports>Awards/Advancement menu.",
              scout.Name.First, scout.Name.Last, CDate.Display(date, false, 0).GetString());
  if (!Advancement.AddAward("World Conservation", date, 0))
    text += "\n\nThis scout's special awards file is currently full. Unable to add World Conservation.";
  Message(text, "Info");
}

void SetDefaultPrograms(bool force) {
  CScoutData& scout = ScoutData;
  if (scout.Sex == 1) {
    scout.BoyScout = 0;
    scout.Varsity = 0;
    if (!scout.SeaScout) scout.Venturer = 1;
    return;
  }
  if (!force && (scout.BoyScout || scout.Varsity || scout.Venturer || scout.SeaScout)) return;
  scout.BoyScout = 1;
  if (UnitInfo.LDSUnit) {
    int age = CDate.ComputeYears(scout.BirthDate, GetTodaysDate(false));
    if (age >= 16)
      scout.Venturer = 1;
    else if (age >= 14)
      scout.Varsity = 1;
    return;
  }
  switch (UnitInfo.UnitLevel) {
    case 1: scout.Varsity = 1; break;
    case 3: scout.Venturer = 1; break;
    case 4: scout.SeaScout = 1; break;
    default: break;
  }
}
