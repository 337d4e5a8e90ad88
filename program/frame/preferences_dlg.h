// The "Preferences" sheet of File > Preferences...: five pages that edit
// the preferences record of this computer and the unit's shared settings.
// OK checks and stores the pages in order and writes both records; Cancel
// leaves both records in memory exactly as they were before the sheet opened.
#pragma once
#include <memory>

#include "library/foundation/tab_dialog.h"
#include "program/frame/background_page.h"
#include "program/frame/default_settings_page.h"
#include "program/frame/font_selection_page.h"
#include "program/frame/hidden_fields_page.h"
#include "program/frame/page_settings_page.h"

struct PREFERENCES;
struct UNIT_INFO;

class CPreferencesDlg : public CTabDialog {
  DECLARE_DYNAMIC(CPreferencesDlg)
 public:
  CPreferencesDlg(UINT firstPage, const char* caption, CWnd* parent);
  ~CPreferencesDlg() override;

  BOOL OnInitDialog() override;
  bool OnOK() override;
  bool OnCancel() override;
  void OnHelp() override;

  CDefaultSettings m_DefaultSettings;
  CBackground m_Background;
  CPageSettings m_PageSettings;
  CFontSelection m_FontSelection;
  CHiddenFields m_HiddenFields;

 private:
  static constexpr int kPages = 5;
  CPreferencesPage* Page(int index);
  bool AnyPageChanged();
  // Puts both records back as the sheet found them.
  void RestoreRecords();

  // Both records as they were when the sheet opened: a failed OK may have
  // stored the first pages' values into them already, and the preferences
  // hold values kept only in memory between writes (the next tip, offers).
  std::unique_ptr<PREFERENCES> m_preferencesBefore;
  std::unique_ptr<UNIT_INFO> m_unitBefore;
  bool m_bStored = false;
};

// The menu command: runs the sheet and applies the settings that take
// effect at once (toolbar, member indexes, area codes, home page).
void OnPreferences();
