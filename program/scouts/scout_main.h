// The scout record sheet: one scout with the family record shared by the
// scout's siblings, on six pages. Only the sheet reads the two records from
// their files and writes them back; the pages copy between their controls
// and the records in memory.
#pragma once
#include "program/members/member_page.h"
#include "program/scouts/scout_alt_relative_page.h"
#include "program/scouts/scout_parents_page.h"
#include "program/scouts/scout_personal1.h"
#include "program/scouts/scout_personal2.h"
#include "program/scouts/scout_prior_service.h"
#include "program/scouts/scout_remarks.h"

class CScoutMain : public CMemberSheet {
  DECLARE_DYNAMIC(CScoutMain)
 public:
  enum Mode { MODE_ADD = 0, MODE_EDIT = 1 };
  enum Page { PAGE_PERSONAL1 = 0, PAGE_PERSONAL2, PAGE_PARENTS, PAGE_ALT_RELATIVE, PAGE_PRIOR, PAGE_REMARKS };

  // relative: 1 or 2 a parent, 3 the alternate relative through which the
  // caller reached the scout, -1 none.
  CScoutMain(int mode, int selection, bool fromAdvancement, bool fromAdult, bool fromPOC, bool fromMBC, int relative,
             CWnd* parent, UINT firstPage);

  BOOL OnInitDialog() override;
  bool OnOK() override;
  bool OnCancel() override;
  void OnHelp() override;
  void OnDelete() override;
  void OnPrev() override;
  void OnNext() override;
  void OnLeadership() override;
  void OnOA() override;
  void OnAdvancement() override;
  void OnTraining() override;
  void OnDuplicate() override;
  bool ShowsStoredMember() const override { return m_mode == MODE_EDIT; }

  void ClearChangedFlags();
  void ClearScoutPages();
  void LoadScoutPages(bool reread);
  void FillScoutCombo();
  // OK without closing, before a page links a relative to another record.
  bool SaveWithoutClosing();
  void FocusOKButton();
  bool SaveScout();
  bool WriteScout();
  void SwitchToScout(int slot);
  // After LinkSibling made the sibling current: the scout joins the
  // sibling's family; returnPosition is the scout's own.
  void ReloadAfterSiblingLink(int returnPosition);

  int m_mode;
  int m_selection;
  bool m_bFromAdvancement, m_bFromAdult, m_bFromPOC, m_bFromMBC;
  int m_relative;
  bool m_bSaveWithoutClosing = false;
  int m_LoadedFamily = -1;
  CString m_PhotoPath;

  CScoutPersonal1 m_Personal1Page;
  CScoutPersonal2 m_Personal2Page;
  CScoutParentalData m_ParentsPage;
  CScoutAltRelative m_AltRelativePage;
  CScoutPriorService m_PriorPage;
  CScoutRemarks m_RemarksPage;

 protected:
  afx_msg void OnSelectScout();
  DECLARE_MESSAGE_MAP()

 private:
  CMemberPage* Pages(int index);
  bool AnyPageChanged();
  bool StorePages();
  void DefaultEmailReports();
  bool AskScoutNetFields();
  void FocusScoutNetField(int item);
  bool FamilyHasRoom();
  bool MoveFamily();
  void StorePhoto(int slot);
  void SavePatrol(int slot);
  void ResetScoutFiles(int slot);
  void AddArrowOfLight(int slot);
  bool LinkTicked(int relative, int kind);
  void RefreshLinkedRecords(bool fromBoxes);
  // The common start of every switch to another scout: offer to save.
  bool LeaveScout();
  void Step(bool forward);
  void RunFromBar(void (*open)(int));
  void ShowScoutAt(int position);
};

// The entries from the main window: add new scouts, or edit the scout of
// the slot with Prev, Next and the record list walking the selection.
void AddScouts();
void EditScout(int slot, int selection);
