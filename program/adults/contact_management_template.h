// The members of CManagementDlg<Kind>, for the file of each kind that
// instantiates it.
#pragma once
#include "program/adults/contact_management_dlg.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"

// BEGIN_MESSAGE_MAP written out: the macro cannot name a template.
template <class Kind>
const AFX_MSGMAP* CManagementDlg<Kind>::GetMessageMap() const {
  return GetThisMessageMap();
}

template <class Kind>
const AFX_MSGMAP* CManagementDlg<Kind>::GetThisMessageMap() {
  using ThisClass = CManagementDlg;
  using TheBaseClass = CContactManagementDlg;
  static const AFX_MSGMAP_ENTRY entries[] = {
  ON_CBN_SELCHANGE(Kind::kSelection, OnSelectDisplay)
  ON_LBN_DBLCLK(Kind::kList, OnOK)
  ON_BN_CLICKED(Kind::kAddNew, OnAddNew)
  ON_BN_CLICKED(Kind::kDeleteListed, OnDelete)
  ON_BN_CLICKED(Kind::kHelp, OnHelp)
END_MESSAGE_MAP()

template <class Kind>
CManagementDlg<Kind>::CManagementDlg(CWnd* parent) : CContactManagementDlg(IDD, Kind::kManagement, parent) {}

template <class Kind>
void CManagementDlg<Kind>::FillDisplay() {
  Kind::FillDisplay(Display());
}

template <class Kind>
bool CManagementDlg<Kind>::SelectFilter(int code) {
  return Kind::Filter().Select(code);
}

template <class Kind>
int& CManagementDlg<Kind>::IndexPosition() {
  return Kind::Index().Current;
}

template <class Kind>
int CManagementDlg<Kind>::Listed() const {
  return Kind::Index().Listed();
}

template <class Kind>
int CManagementDlg<Kind>::SlotAt(int p) const {
  return Kind::Index().Order[p];
}

template <class Kind>
bool CManagementDlg<Kind>::Passes(int slot) const {
  return Kind::Filter().Passes(slot, false);
}

template <class Kind>
CString CManagementDlg<Kind>::SlotName(int slot) const {
  return Kind::Name(slot);
}

template <class Kind>
void CManagementDlg<Kind>::RunRecordDialog(int mode) {
  Kind::RunRecord(mode, DisplayCode());
  if constexpr (Kind::kRecordChangesSelection) {
    const int item = Display().GetCurSel();
    FillDisplay();
    Display().SetCurSel(item < Display().GetCount() ? item : 0);
  }
}

template <class Kind>
bool CManagementDlg<Kind>::DeleteRecord() {
  return Kind::Delete();
}
