/*
 * Runs the five-page sheet over two global records, Preferences and UnitInfo, and then applies
 * what changed to the running program. The constructor copies both records before any page can
 * touch them. OnOK has the pages store themselves one by one and then writes to disk; OnCancel
 * closes, saves through OnOK or puts the copies back. OnPreferences keeps a few old values and
 * compares them after the sheet closes, so that costly follow-up work runs only for a real change.
 */
#include "program/frame/preferences_dlg.h"

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "program/records/command_guards.h"
#include "program/shared/feature_notes.h"
#include "program/shared/frame_ids.h"
#include "program/frame/main_frame.h"
#include "program/records/db_access.h"
#include "program/records/index_rebuild.h"
#include "program/records/preferences.h"
#include "program/records/record_passes.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"

IMPLEMENT_DYNAMIC(CPreferencesDlg, CTabDialog)

CPreferencesDlg::CPreferencesDlg(UINT firstPage, const char* caption, CWnd* parent)
    : CTabDialog(caption, false, false, parent, firstPage),
      m_preferencesBefore(std::make_unique<PREFERENCES>(static_cast<const PREFERENCES&>(Preferences))),
      m_unitBefore(std::make_unique<UNIT_INFO>(static_cast<const UNIT_INFO&>(UnitInfo))) {
  // Pages are added in the order of Page, so an index there is also the tab number that OnOK gives
  // to ReturnToPage.
  for (int i = 0; i < kPages; ++i) AddPage(Page(i));
}

// Defined here because the header only declares PREFERENCES and UNIT_INFO, and unique_ptr needs
// the full types to delete them.
CPreferencesDlg::~CPreferencesDlg() = default;

CPreferencesPage* CPreferencesDlg::Page(int index) {
  CPreferencesPage* pages[kPages] = {&m_DefaultSettings, &m_Background, &m_PageSettings, &m_FontSelection,
                                     &m_HiddenFields};
  return pages[index];
}

bool CPreferencesDlg::AnyPageChanged() {
  for (int i = 0; i < kPages; ++i)
    if (Page(i)->m_bChanged) return true;
  return false;
}

BOOL CPreferencesDlg::OnInitDialog() {
  AddButton("OK", IDOK);
  AddButton("Cancel", IDCANCEL);
  AddButton("Help", IDC_TAB_HELP);
  if (!DBAccess.IsAdministrator()) ShowFeatureNote(NOTE_ADMINISTRATOR_SETTINGS, false);
  return CTabDialog::OnInitDialog();
}

bool CPreferencesDlg::OnOK() {
  // The Hidden Fields page has nothing to check and comes last.
  for (int i = 0; i < kPages - 1; ++i) {
    if (!Page(i)->SaveSettings()) {
      ReturnToPage(i);
      return false;
    }
    // If page 2 fails its check, pages 0 and 1 are already in the records; this flag tells a later
    // Cancel to undo them.
    m_bStored = true;
  }
  m_HiddenFields.SaveSettings();
  Preferences.Write(FileDir[0]);
  if (DBAccess.IsAdministrator()) UnitInfo.Write();
  EndDialog(IDOK);
  return true;
}

bool CPreferencesDlg::OnCancel() {
  UpdateData(TRUE);
  if (!AnyPageChanged()) {
    if (m_bStored) RestoreRecords();
    EndDialog(IDCANCEL);
    return true;
  }
  // A yes takes the whole OK path, so a page that fails its check keeps the sheet open here too.
  if (SaveChanges("Save changes?", "Data Changed")) return OnOK();
  RestoreRecords();
  EndDialog(IDCANCEL);
  return true;
}

// Both records take back their state from before the sheet, which also undoes
// what page buttons wrote straight into them. Reading the preferences file
// instead would lose what memory holds between writes.
void CPreferencesDlg::RestoreRecords() {
  static_cast<PREFERENCES&>(Preferences) = *m_preferencesBefore;
  static_cast<UNIT_INFO&>(UnitInfo) = *m_unitBefore;
}

void CPreferencesDlg::OnHelp() { ViewHelp("03.17"); }

void OnPreferences() {
  if (!CommandAllowed(true, true, false)) return;
  const int largeToolbar = Preferences.LargeToolbar, formalName = Preferences.FormalName,
            micOSay = Preferences.IncludeMicOSay;
  const CString oldAreaCode = FieldText(UnitInfo.AreaCode);
  bool backgroundChanged = false;
  {
    CPreferencesDlg sheet(0, "Preferences", nullptr);
    sheet.DoModal();
    // Copied out because the sheet and its pages are gone at the end of this block.
    backgroundChanged = sheet.m_Background.m_bChanged;
  }
  USTroop = UnitInfo.USFormat;
  FormalNameOnReports = Preferences.FormalName;
  IncludeAreaCode = UnitInfo.IncludeAreaCode;
  DefaultAreaCode = FieldText(UnitInfo.AreaCode);
  CMainFrame* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
  if (backgroundChanged && frame) frame->PostMessage(WM_COMMAND, ID_REFRESH_BACKGROUND, 0);
  if (Preferences.LargeToolbar != largeToolbar && frame) frame->SetToolbarImages(true);
  if (Preferences.FormalName != formalName) {
    CWaitCursor wait;
    RebuildScoutIndex(false, nullptr);
    RebuildAdultIndex(nullptr);
  }
  // Both codes must be filled in and differ: going from 816 to 913 asks, while going from an empty
  // code to 913 does not, as there is no old code to look for.
  if (!oldAreaCode.IsEmpty() && !DefaultAreaCode.IsEmpty() && oldAreaCode != DefaultAreaCode &&
      YesNo("You have changed the default area code for the system. Would you like update the phone numbers for "
            "everyone who had the old area code?",
            "New Area Code", true))
    ChangeDefaultAreaCode(oldAreaCode, DefaultAreaCode);
  // The inserted text completes the word: an empty string gives "active", "in" gives "inactive".
  if (Preferences.IncludeMicOSay != micOSay)
    FormatMessageA("The Mic-O-Say menus will become %sactive the next time you start the program.", "Info",
                   Preferences.IncludeMicOSay ? "" : "in");
}
