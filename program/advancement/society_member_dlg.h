// What the Order of the Arrow and Mic-O-Say dialogs share: the scout or adult
// at the index's current position, the lock for a user without the right,
// the changed and keep-open flags, Cancel's offer to save, Previous and Next
// over the caller's selection, and a history list kept in ascending order of
// each row's date (the row's item data, yyyymmdd as a number).
#pragma once
#include <vector>

#include "platform/afxwin.h"

enum SocietyMemberKind { SOCIETY_ADULT = 0, SOCIETY_SCOUT = 1 };

class CSocietyMemberDlg : public CDialog {
 public:
  // The index's current position names the member the dialog ended on.
  using CDialog::DoModal;

 protected:
  struct HISTORY {
    int capacity;        // rows the record keeps
    const char* rowWord;  // "No %s selected." of Remove
  };
  CSocietyMemberDlg(UINT templateId, int kind, int selection, const HISTORY& history, CWnd* parent);

  bool Scout() const { return m_kind == SOCIETY_SCOUT; }
  // The current member's record number.
  int Slot() const;
  // Locks OK for a user who may not change the societies' records.
  void LockUnlessAllowed();

  // Loads the member at the index's current position into the form.
  virtual void LoadMember() = 0;
  // Checks and stores the form and writes the record and the index; false
  // (after telling the user) keeps the dialog open.
  virtual bool Save() = 0;
  // Puts the pending history entry into the list; false after telling the
  // user what is wrong with it.
  virtual bool AddPendingEntry() = 0;

  CListBox& History();
  bool HistoryFull();
  // Inserts before the first row whose date is not earlier.
  void InsertHistoryRow(const CString& row, const char* storedDate);
  void UpdateHistoryButtons();
  // The rows in list order, each split at its tabs into `fields` texts of at
  // most 29 characters.
  std::vector<std::vector<CString>> HistoryRows(int fields);
  // On saving: a complete pending entry goes into the history, or the save
  // stops with the reason, so a moved position is never dropped unseen.
  bool KeepPendingEntry(bool complete, const CString& name);
  // Starts loading a member: the history emptied, the edits no change.
  void BeginLoad();
  void EndLoad();
  bool Loading() const { return m_loading; }
  void MarkChanged() {
    if (!m_loading) m_changed = true;
  }

  afx_msg void OnOKButton();
  afx_msg void OnCancelButton();
  afx_msg void OnPrevious();
  afx_msg void OnNext();
  afx_msg void OnAdd();
  afx_msg void OnRemove();
  afx_msg void OnEdited();
  afx_msg void OnFieldEdited(UINT id);
  DECLARE_MESSAGE_MAP()

  int m_kind;
  int m_selection;

 private:
  bool Leave();
  void Close(int result);
  void Step(bool forward);

  HISTORY m_history;
  bool m_changed = false;
  bool m_keepOpen = false;
  bool m_loading = false;
};
