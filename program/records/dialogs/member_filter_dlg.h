// What the four filter dialogs share: "Activate filter", "Reset Filter",
// "Select Member Groups", the counts of the selection lists, the tool tips,
// Help, and storing on OK straight into the kind's global filter.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/afxwin.h"
#include "platform/commctl.h"
#include "program/records/record_text.h"

// Controls every filter dialog has.
constexpr int IDC_FILTER_ACTIVE = 1001;
constexpr int IDC_FILTER_RESET = 1002;
constexpr int IDC_FILTER_GROUPS = 1003;
constexpr int IDC_FILTER_REMARKS = 1004;
// The selection lists and their "(%d selected)" counts.
constexpr int IDC_FILTER_LIST1 = 1010, IDC_FILTER_COUNT1 = 1011;
constexpr int IDC_FILTER_LIST2 = 1012, IDC_FILTER_COUNT2 = 1013;
// The Help command of every dialog.
constexpr int IDC_DIALOG_HELP = 16000;

class CMemberFilterDlg : public CDialog {
 public:
  // groupKind: the member kind the "Select Member Groups" dialog is run for.
  CMemberFilterDlg(UINT templateId, int groupKind, CWnd* parent);

 protected:
  // The kind's filter.
  virtual void FillLists() = 0;
  virtual void LoadControls() = 0;
  // Checks that must pass before anything is stored; they report themselves.
  virtual bool ValidateControls() { return true; }
  virtual void StoreControls() = 0;
  virtual void ResetFilter() = 0;
  virtual int32_t& ActiveFlag() = 0;
  virtual CString GroupNames() const = 0;
  virtual int GroupMode() const = 0;
  // "Activate filter" was cleared: by default the filter is reset and the box
  // stays clear.
  virtual void OnDeactivate();

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  afx_msg void OnActivateFilter();
  afx_msg void OnResetFilter();
  afx_msg void OnSelectMemberGroups();
  afx_msg void OnListSelChange(UINT id);
  afx_msg void OnHelpTopic();
  DECLARE_MESSAGE_MAP()

  // Helpers for the kinds.
  void AddToolTip(int id, const char* text);
  void CountList(int listId, int countId);
  void ShowCount(int listId);
  // Selects the items whose flag is set and scrolls to the first of them.
  void SelectFlagged(int listId, const int32_t* flags, int count);
  // Every item's flag by its number: selected 1, not selected 0.
  void StoreFlags(int listId, int32_t* flags, int count);
  // Resets the filter, loads the controls again and shows the groups.
  void ReloadFromReset();
  CListBox* List(int id) { return static_cast<CListBox*>(GetDlgItem(id)); }
  // Lists the first count names that are not empty, each with its number as
  // item data.
  template <size_t N, size_t W>
  void ListNames(int listId, const char (&names)[N][W], int count) {
    CListBox* list = List(listId);
    for (int i = 0; i < count && i < static_cast<int>(N); ++i) {
      const CString name = FieldText(names[i]);
      if (!name.IsEmpty()) list->SetItemData(list->AddString(name), static_cast<DWORD_PTR>(i));
    }
  }

 private:
  void ShowGroups();

  int m_groupKind;
  CToolTipCtrl m_toolTip;
  std::vector<std::pair<int, int>> m_countedLists;
};
