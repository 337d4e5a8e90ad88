// The shape every report dialog shares: its remembered choices in the
// preferences record, the member combo and member list, the patrol and rank
// lists, OK that builds and shows the report and stays open, and Help.
//
//   class CRepX : public CReportDialog {
//     CRepX(CWnd* parent) : CReportDialog(IDD, parent, "12.03x") {
//       Remember(offsetof(PREFERENCES, X.DoubleSpace), m_doubleSpace, 0, 1);
//     }
//     BOOL OnInitDialog() override {
//       CReportDialog::OnInitDialog();           // choices restored and shown
//       SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
//       return TRUE;
//     }
//     bool BuildReport() override;               // BeginReport ... EndReport(true)
//   };
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "library/foundation/date8.h"
#include "platform/afxwin.h"

enum REPORT_MEMBERS { MEMBERS_SCOUTS, MEMBERS_ADULTS, MEMBERS_POCS, MEMBERS_MBCS };

class CReportDialog : public CDialog {
 public:
  CReportDialog(UINT templateId, CWnd* parent, const char* helpTopic);

  // Lays the report out with the dialog's choices; false when it did not
  // start or nothing qualified (the user was told).
  virtual bool BuildReport() = 0;

 protected:
  // A choice kept in the 32-bit field at offset of the preferences record;
  // a stored value outside 0..highest gives the default.
  void Remember(size_t offset, int& member, int defaultValue, int highest);
  // A date edit bound to a text member: attached when the dialog opens, its
  // date checked on OK ("Invalid date.").
  void AttachDate(int editId, CString& value);
  // The viewer of a report that holds pictures offers no saving or e-mailing.
  void RefuseFileOutput() { m_fileOutput = false; }
  // A report whose settings the dialog itself sets cannot be rebuilt from
  // the viewer's settings.
  void RefuseRebuild() { m_rebuildCommand = 0; }
  // The help topic of dialogs that serve more than one kind of member.
  void SetHelpTopic(const char* topic) { m_helpTopic = topic; }

  void DoDataExchange(CDataExchange* pDX) override;
  // Restores the remembered choices, then shows them.
  BOOL OnInitDialog() override;
  // Reads the controls, validates, builds, keeps the choices and shows the
  // report; the dialog stays open for the next one.
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

  // Checks of what is chosen, made before the dates; false after telling.
  virtual bool CheckSelection() { return true; }
  // Checks beyond the member list (dates, ranges); false after telling.
  virtual bool ValidateChoices() { return true; }
  // Keeps what outlives the dialog besides the remembered choices; runs
  // only after a report with pages.
  virtual void KeepChoices() {}
  // The member selection changed (a member list refills itself).
  virtual void OnMembersChanged();

  // Fills the combo with the kind's selections and "Filtered Selection",
  // chooses the entry and applies it.
  void SetupMemberCombo(int comboId, REPORT_MEMBERS kind, int entry = 0);
  // A list of the members that pass the selection and the condition, in
  // index order, item data the slot; the current member is selected. word
  // names the members in "No %s selected.".
  void SetupMemberList(int listId, int selectAllId, const char* word, std::function<bool(int slot)> condition);
  // Before SetupMemberList: the list shows the names as stored instead of
  // through the hidden-field rules.
  void ListStoredNames() { m_storedNames = true; }
  // The slots chosen in the member list, in its order.
  std::vector<int> ChosenMembers() const;
  // The selection code of the member combo.
  int MemberSelection() const;
  // A combo of the kind's selections: filled with its entries, or its entry
  // applied to the kind's filter (a refused one falls back to the first).
  static void FillMemberCombo(CComboBox& combo, REPORT_MEMBERS kind);
  static void ApplyMemberChoice(CComboBox& combo, REPORT_MEMBERS kind);
  // The kind's filter lets every member pass.
  static void SwitchOffFilter(REPORT_MEMBERS kind);

  // " All Patrols" and the unit's patrols; " All Ranks", "Eagle" .. "Scout"
  // and the empty name of scouts without a rank. Item data -1 for all.
  void FillPatrolList(int comboId, const char* allPatrols = " All Patrols");
  void FillRankList(int comboId);
  // The item data of the combo's entry.
  int ChosenData(int comboId) const;
  // Patrols are chosen, and put on pages of their own, only when grouping by
  // them; otherwise all patrols and no separate pages.
  void OfferPatrolPages(bool byPatrol, int patrolsId, int separatePagesId, int& separatePages);

 private:
  struct REMEMBERED_OPTION {
    size_t offset;
    int* member;
    int defaultValue;
    int highest;
  };
  struct DATE_EDIT {
    int id;
    CString* value;
    std::unique_ptr<CDate8> edit;
  };
  void ApplyMemberSelection();
  void FillMemberList();
  void SaveChoices() const;

  const char* m_helpTopic;
  bool m_fileOutput = true;
  int m_rebuildCommand = IDOK;
  std::vector<REMEMBERED_OPTION> m_remembered;
  std::vector<DATE_EDIT> m_dates;
  int m_memberCombo = 0;
  REPORT_MEMBERS m_kind = MEMBERS_SCOUTS;
  int m_memberList = 0;
  int m_selectAll = 0;
  const char* m_memberWord = "";
  std::function<bool(int)> m_listCondition;
  bool m_storedNames = false;
};

// The report title's start: the unit word and number, "%s %s ".
CString UnitTitle(const char* words);
