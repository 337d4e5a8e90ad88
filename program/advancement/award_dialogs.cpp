#include "program/advancement/award_dialogs.h"

#include <array>
#include <utility>

#include "program/advancement/advancement_remarks_dlg.h"
#include "program/frame/command_registry.h"
#include "program/scouts/leadership_dlg.h"

namespace {

constexpr int kRows = HUB_BUTTONS + 1;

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
constexpr const char* kSharedNames[] = {"Merit Badges - Completed", "Merit Badges - Partial", "Advancement Remarks"};

int OpenRemarks(int) {
  CAdvancementRemarksDlg dlg(nullptr);
  return static_cast<int>(dlg.DoModal());
}

int OpenLeadership(int selection) {
  CLeadershipDlg dlg(LEADERSHIP_SCOUT, selection, nullptr);
  dlg.DoModal();
  return 0;
}

TABLE BuildTable() {
  TABLE table;
  for (int display = 0; display < kRows; ++display) {
    for (int key = 0; key < AWARD_KEYS; ++key) {
      const char* name = kNames[display][key] ? kNames[display][key] : "";
      if (display < AWARD_DISPLAYS && key >= KEY_COMPLETED_BADGES) name = kSharedNames[key - KEY_COMPLETED_BADGES];
      table[display][key].name = name;
    }
    if (display < AWARD_DISPLAYS) table[display][KEY_REMARKS].open = OpenRemarks;
  }
  table[HUB_BUTTONS][BUTTON_LEADERSHIP].open = OpenLeadership;
  return table;
}

TABLE& Table() {
  static TABLE table = BuildTable();
  return table;
}

bool Valid(int display, int key) {
  return display >= 0 && display < kRows && key >= 0 && key < AWARD_KEYS && *Table()[display][key].name;
}

}  // namespace

CString AwardRowName(int display, int key) { return Valid(display, key) ? CString(Table()[display][key].name) : CString(); }

int RunAwardDialog(int display, int key, int selection) {
  if (!Valid(display, key)) return 0;
  // A copy: the dialog may connect other rows while it runs.
  const AWARD_ROW row = Table()[display][key];
  if (!row.open) {
    ShowNotAvailable(row.name);
    return 0;
  }
  return row.open(selection);
}

AwardDialogOpener SetAwardDialog(int display, int key, AwardDialogOpener opener) {
  if (display < 0 || display >= kRows || key < 0 || key >= AWARD_KEYS) return {};
  return std::exchange(Table()[display][key].open, std::move(opener));
}
