/*
 * Keeps one table of rows, each pairing a name with a function that runs a modal dialog, and looks
 * them up by display and key. The table is built on first use and shared by the public functions:
 * AwardRowName reads a row's text, RunAwardDialog runs its opener and hands back the result, and
 * SetAwardDialog swaps the opener. The first two treat a row with an empty name as nonexistent.
 * The rank openers create their dialog on the stack, so no dialog object outlives its run.
 */
#include "program/advancement/award_dialogs.h"

#include <array>
#include <iterator>
#include <utility>

#include "program/advancement/advancement_remarks_dlg.h"
#include "program/advancement/awards_training_dlg.h"
#include "program/advancement/completed_badges_dlg.h"
#include "program/advancement/denali_award_dlg.h"
#include "program/advancement/duty_to_god_dlg.h"
#include "program/advancement/eagle_dlg.h"
#include "program/advancement/first_class_dlg.h"
#include "program/advancement/life_dlg.h"
#include "program/advancement/palms_dlg.h"
#include "program/advancement/partial_mb_dlg.h"
#include "program/advancement/scout_rank_dlg.h"
#include "program/advancement/sea_scout_able_dlg.h"
#include "program/advancement/sea_scout_apprentice_dlg.h"
#include "program/advancement/sea_scout_ordinary_dlg.h"
#include "program/advancement/sea_scout_quartermaster_dlg.h"
#include "program/advancement/second_class_dlg.h"
#include "program/advancement/star_dlg.h"
#include "program/advancement/tenderfoot_dlg.h"
#include "program/advancement/varsity_letter_dlg.h"
#include "program/advancement/venturing_bronze_arts_dlg.h"
#include "program/advancement/venturing_bronze_outdoor_dlg.h"
#include "program/advancement/venturing_bronze_religious_dlg.h"
#include "program/advancement/venturing_bronze_sea_scout_dlg.h"
#include "program/advancement/venturing_bronze_sports_dlg.h"
#include "program/advancement/venturing_gold_dlg.h"
#include "program/advancement/venturing_quest_dlg.h"
#include "program/advancement/venturing_silver_dlg.h"
#include "program/advancement/venturing_trust_dlg.h"

namespace {

constexpr int kRows = HUB_BUTTONS + 1;
// Position of "Varsity Pins" in the Varsity line of kNames. The two must move together, because
// BuildTable connects the pins dialog by this number.
constexpr int kVarsityPinsKey = 2;

struct AWARD_ROW {
  const char* name = "";
  AwardDialogOpener open;
};
using TABLE = std::array<std::array<AWARD_ROW, AWARD_KEYS>, kRows>;

// The award list of each display in key order, then the hub's buttons.
constexpr const char* kNames[kRows][AWARD_KEYS] = {
    {"Scout", "Tenderfoot", "Second Class", "First Class", "Star", "Life", "Eagle", "Palms", ""},
    {"Varsity Letter", "Denali Award", "Varsity Pins", "", "", "", "", "", ""},
    {"Bronze - Arts and Hobbies", "Bronze - Religious Life", "Bronze - Outdoor/Ranger", "Bronze - Sea Scout",
     "Bronze - Sports", "Venturing Quest", "Venturing Trust", "Venturing Gold", "Venturing Silver"},
    {"Apprentice", "Ordinary", "Able", "Quartermaster", "", "", "", "", ""},
    {"Personal Data", "Special Awards", "Leadership", "Training", "Duty To God Award"},
};
// Indexed by key minus KEY_COMPLETED_BADGES, so the order must follow keys 9, 10 and 11: key 10
// takes entry 1, "Merit Badges - Partial".
constexpr const char* kSharedNames[] = {"Merit Badges - Completed", "Merit Badges - Partial", "Advancement Remarks"};
// The completed badges' "Previous" names the display's award before them.
constexpr const char* kBeforeCompletedBadges[AWARD_DISPLAYS] = {"Palms", "V. Pins", "V. Silver", "Quartermaster"};

int OpenRemarks(int) {
  CAdvancementRemarksDlg dlg(nullptr);
  return static_cast<int>(dlg.DoModal());
}

// The lambda keeps only the pointer, so previous must outlive the table; the string literals in
// kBeforeCompletedBadges do.
AwardDialogOpener CompletedBadgesOpener(const char* previous) {
  return [previous](int) {
    CCompletedBadgesDlg dlg(previous, nullptr);
    return static_cast<int>(dlg.DoModal());
  };
}

// The hub's selection is ignored, and DoModal's value is passed on unchanged so that 10 and 11 can
// move along the award list.
template <class Dialog>
int OpenRank(int) {
  Dialog dlg(nullptr);
  return static_cast<int>(dlg.DoModal());
}

// Only the pins dialog belongs to a display's award list, so only its result is passed on, where
// 10 or 11 moves to a neighbouring entry. The other modes return 0, which keeps IDOK or IDCANCEL
// from reaching the caller.
AwardDialogOpener AwardsTrainingOpener(int mode) {
  return [mode](int selection) {
    CAwardsTrainingDlg dlg(mode, mode == VARSITY_PINS_MODE ? -1 : selection, nullptr);
    const int result = static_cast<int>(dlg.DoModal());
    return mode == VARSITY_PINS_MODE ? result : 0;
  };
}

int OpenDutyToGodSheet(int) {
  OpenDutyToGod();
  return 0;
}

// Names and the shared openers are set in one pass, then each display's own openers are laid over
// it by position. The opener arrays must therefore keep the order of kNames: ranks[3] is
// CFirstClassDlg because kNames[0][3] is "First Class".
TABLE BuildTable() {
  TABLE table;
  for (int display = 0; display < kRows; ++display) {
    for (int key = 0; key < AWARD_KEYS; ++key) {
      // Each line of kNames gives fewer than AWARD_KEYS entries, so the rest are null pointers and
      // become empty text here. Valid dereferences the name and relies on it not being null.
      const char* name = kNames[display][key] ? kNames[display][key] : "";
      if (display < AWARD_DISPLAYS && key >= KEY_COMPLETED_BADGES) name = kSharedNames[key - KEY_COMPLETED_BADGES];
      table[display][key].name = name;
    }
    if (display < AWARD_DISPLAYS) {
      table[display][KEY_COMPLETED_BADGES].open = CompletedBadgesOpener(kBeforeCompletedBadges[display]);
      table[display][KEY_PARTIAL_BADGES].open = OpenRank<CPartialMBDlg>;
      table[display][KEY_REMARKS].open = OpenRemarks;
    }
  }
  const AwardDialogOpener ranks[] = {OpenRank<CScoutRankDlg>,  OpenRank<CTenderfootDlg>, OpenRank<CSecondClassDlg>,
                                     OpenRank<CFirstClassDlg>, OpenRank<CStarDlg>,       OpenRank<CLifeDlg>,
                                     OpenRank<CEagleDlg>,      OpenRank<CPalmsDlg>};
  for (int key = 0; key < static_cast<int>(std::size(ranks)); ++key) table[DISPLAY_BOY_SCOUTS][key].open = ranks[key];
  const AwardDialogOpener seaScoutRanks[] = {OpenRank<CSeaScoutApprenticeDlg>, OpenRank<CSeaScoutOrdinaryDlg>,
                                             OpenRank<CSeaScoutAbleDlg>, OpenRank<CSeaScoutQuartermasterDlg>};
  for (int key = 0; key < static_cast<int>(std::size(seaScoutRanks)); ++key)
    table[DISPLAY_SEA_SCOUT][key].open = seaScoutRanks[key];
  const AwardDialogOpener venturing[] = {
      OpenRank<CVenturingBronzeArtsDlg>,   OpenRank<CVenturingBronzeReligiousDlg>, OpenRank<CVenturingBronzeOutdoorDlg>,
      OpenRank<CVenturingBronzeSeaScoutDlg>, OpenRank<CVenturingBronzeSportsDlg>,  OpenRank<CVenturingQuestDlg>,
      OpenRank<CVenturingTrustDlg>,        OpenRank<CVenturingGoldDlg>,            OpenRank<CVenturingSilverDlg>};
  for (int key = 0; key < static_cast<int>(std::size(venturing)); ++key)
    table[DISPLAY_VENTURING][key].open = venturing[key];
  table[DISPLAY_VARSITY][0].open = OpenRank<CVarsityLetterDlg>;
  table[DISPLAY_VARSITY][1].open = OpenRank<CDenaliAwardDlg>;
  // Personal Data and Leadership are the scout sheet's: ConnectProgramParts hands them in.
  table[HUB_BUTTONS][BUTTON_SPECIAL_AWARDS].open = AwardsTrainingOpener(SCOUT_AWARDS_MODE);
  table[HUB_BUTTONS][BUTTON_TRAINING].open = AwardsTrainingOpener(SCOUT_TRAINING_MODE);
  table[DISPLAY_VARSITY][kVarsityPinsKey].open = AwardsTrainingOpener(VARSITY_PINS_MODE);
  table[HUB_BUTTONS][BUTTON_DUTY_TO_GOD].open = OpenDutyToGodSheet;
  return table;
}

// Returned by reference because SetAwardDialog changes it in place.
TABLE& Table() {
  static TABLE table = BuildTable();
  return table;
}

// The range tests must come first, since the last test indexes the table. Display 0, key 8 is in
// range but nameless and is refused; display 2, key 8 is "Venturing Silver" and passes.
bool Valid(int display, int key) {
  return display >= 0 && display < kRows && key >= 0 && key < AWARD_KEYS && *Table()[display][key].name;
}

}  // namespace

CString AwardRowName(int display, int key) { return Valid(display, key) ? CString(Table()[display][key].name) : CString(); }

int RunAwardDialog(int display, int key, int selection) {
  if (!Valid(display, key)) return 0;
  // A copy: the dialog may connect other rows while it runs.
  const AWARD_ROW row = Table()[display][key];
  // A named row may have no opener yet; calling an empty std::function would throw, so it gives 0
  // like an unknown key.
  return row.open ? row.open(selection) : 0;
}

AwardDialogOpener SetAwardDialog(int display, int key, AwardDialogOpener opener) {
  if (display < 0 || display >= kRows || key < 0 || key >= AWARD_KEYS) return {};
  // The caller gets the old opener and can put it back later; passing an empty one disconnects the
  // row.
  return std::exchange(Table()[display][key].open, std::move(opener));
}
