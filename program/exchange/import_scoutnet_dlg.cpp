/*
 * Takes a roster file and, if the user has one, an advancement file, runs the import over both and
 * reports the outcome. The choices, file checks and questions in OnOK all come before
 * ImportScoutNetRoster, so a return from any of them leaves before the import begins. From then on
 * the result record decides what is shown: the counts, the rank check when advancement was read,
 * and last the list of errors.
 */
#include "program/exchange/import_scoutnet_dlg.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "platform/commdlg.h"
#include "platform/files.h"
#include "program/advancement/rules/import_check.h"
#include "program/exchange/import_lines.h"
#include "program/exchange/scoutnet_roster.h"
#include "program/records/member_indexes.h"
#include "program/records/unit_info.h"

namespace {

constexpr const char* kUnitWords[] = {"Troop", "Team", "Post", "Crew", "Ship"};
constexpr const char* kAllFiles = "All Files (*.*)|*.*||";

// Opens the file only to learn whether that works and closes it at once. The limit of UINT64_MAX
// leaves the size to RefuseImportFile, which OnOK calls first.
bool Readable(const CString& path) {
  std::FILE* file = OpenImportFile(path, UINT64_MAX);
  if (file) std::fclose(file);
  return file != nullptr;
}

// A roster meant for a new unit changes what a unit with members holds: the
// user is told what and asked.
bool ConfirmChanges(bool advancement) {
  // OnOK calls this only when at least one index lists somebody, so the last arm below, "adults",
  // means adults alone.
  const bool scouts = ScoutIndex.Listed() > 0, adults = AdultIndex.Listed() > 0;
  CString text;
  text.Format("Your unit already holds %s. The roster's members will be added beside them, and the unit's type, "
              "charter expiration date, district, chartered organization and country will be taken from the roster",
              scouts && adults ? "scouts and adults" : scouts ? "scouts" : "adults");
  if (advancement && scouts)
    text += "; the advancement file will mark the merit badges of every scout, those already here included, as "
            "reported and presented";
  // The sentence is left without its full stop until here, so that the advancement clause can be
  // joined to it.
  return YesNo(text + ".\n\nDo you wish to continue?", "Warning", false);
}

}  // namespace

BEGIN_MESSAGE_MAP(CImportScoutNetDlg, CDialog)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CImportScoutNetDlg::CImportScoutNetDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CImportScoutNetDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_UNIT_TYPE, m_unitType);
  DDX_Text(pDX, IDC_DESCRIPTION, m_description);
}

BOOL CImportScoutNetDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches m_unitType to its control; the list can be
  // filled only after that.
  CDialog::OnInitDialog();
  for (const char* word : kUnitWords) m_unitType.AddString(word);
  // Clamped to the five entries of kUnitWords: a stored level of 7 selects entry 4.
  m_unitType.SetCurSel(std::clamp(static_cast<int>(UnitInfo.UnitLevel), 0, 4));
  m_description =
      "This operation will transfer scout/adult personal data from ScoutNET into your system. This transfer is "
      "designed to initially populate your system with the data from the ScoutNET system. Since the ScoutNET "
      "system currently contains no awards/advancement information, only personal data will be imported.";
  // The description was set after the base class had filled the controls, so it needs a transfer
  // of its own.
  UpdateData(FALSE);
  return TRUE;
}

void CImportScoutNetDlg::OnHelp() { ViewHelp("03.08"); }

void CImportScoutNetDlg::OnOK() {
  // The unit type serves only to build this proposed name; it is not handed to the import, and the
  // user may pick another file.
  const CString proposed = ScoutNetRosterName(m_unitType.GetCurSel(), UnitInfo.UnitNumber);
  CFileDialog rosterDialog(TRUE, nullptr, proposed, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kAllFiles, this);
  if (rosterDialog.DoModal() != IDOK) return;
  const CString roster = rosterDialog.GetPathName();
  if (RefuseImportFile(roster, SCOUTNET_ROSTER_BYTES, "a ScoutNET roster", "Nothing was imported.")) return;
  if (!Readable(roster)) {
    Message("Unable to open import file", "Error");
    return;
  }
  // Stays empty when the user answers No or cancels the second file dialog; the import then goes
  // on with the roster alone.
  CString advancement;
  if (YesNo("If your council also gave you a separate copy of the advancement file for your unit, we can import "
            "that data as well. Do you have this advancement file?",
            "Import Advancement", true)) {
    CFileDialog advancementDialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kAllFiles, this);
    // lpstrInitialDir keeps only a pointer, so the folder must be a named string that lives until
    // DoModal returns.
    const CString folder = PathFolder(roster);
    advancementDialog.m_ofn.lpstrInitialDir = folder;
    if (advancementDialog.DoModal() == IDOK) advancement = advancementDialog.GetPathName();
  }
  if (!advancement.IsEmpty() && RefuseImportFile(advancement, SCOUTNET_ADVANCEMENT_BYTES,
                                                 "a ScoutNET advancement report", "Nothing was imported."))
    return;
  // Asked last, because the warning depends on whether an advancement file was chosen.
  if ((ScoutIndex.Listed() > 0 || AdultIndex.Listed() > 0) && !ConfirmChanges(!advancement.IsEmpty())) return;
  SCOUTNET_ROSTER_RESULT result;
  bool read = false;
  {
    CWaitCursor wait;
    read = ImportScoutNetRoster(roster, advancement, result);
  }
  if (!read) {
    Message("Unable to open import file", "Error");
    return;
  }
  bool advancementListed = false;
  // A terminated import skips the counts and the rank check, but its errors are still listed below
  // and the dialog closes.
  if (!result.terminated) {
    if (result.scouts == 0 && result.adults == 0) {
      Message("No scouts or adults imported. This does not appear to be a valid ScoutNET import file.", "Info");
    } else {
      CString text;
      text.Format("Data has been imported from ScoutNET.\n\nScouts: %d\nAdults: %d", result.scouts, result.adults);
      if (result.text.Any()) text += "\n\n" + TextReadText(result.text);
      Message(text, "Info");
    }
    if (result.advancement) {
      // Every rank of every scout is checked: the file brought them all.
      static int fromTheStart[SCOUT_SLOTS] = {};
      // The check's result is turned round: false from it becomes true here. The flag stays false
      // when no check was run.
      advancementListed = !CheckImportedAdvancement(fromTheStart);
    }
  }
  ListRosterErrors(result, advancementListed);
  EndDialog(IDOK);
}

void ImportFromScoutNet() {
  CImportScoutNetDlg dialog(nullptr);
  dialog.DoModal();
}
