/*
 * Moves the counselor criteria between the dialog's controls and the global MBCFilter. The badge
 * box carries the badge number as item data, and loading and storing go by that number rather than
 * by position. Zip and the two certification dates use special edit controls that must be attached
 * before they are loaded, and ValidateControls checks the dates. The click handlers keep at least
 * one of the active and inactive boxes checked.
 */
#include "program/records/dialogs/mbc_filter_dlg.h"

#include "library/foundation/messages.h"
#include "program/records/advancement_definitions.h"
#include "program/records/member_filters.h"
#include "program/records/member_groups.h"
#include "program/records/record_text.h"

namespace {

constexpr int IDC_BADGE = 1030, IDC_ZIP = 1031, IDC_FROM = 1032, IDC_TO = 1033;
constexpr int IDC_INCLUDE_ACTIVE = 1034, IDC_INCLUDE_INACTIVE = 1035;

CComboBox* BadgeCombo(CWnd* dlg) { return static_cast<CComboBox*>(dlg->GetDlgItem(IDC_BADGE)); }

void AddBadge(CComboBox* combo, const CString& name, int badge) {
  // The number survives the cast to the unsigned item data: -1 is stored with all bits set and
  // comes back as -1 when cast to int.
  combo->SetItemData(combo->AddString(name), static_cast<DWORD_PTR>(badge));
}

}  // namespace

BEGIN_MESSAGE_MAP(CMBCFilterDlg, CMemberFilterDlg)
  ON_BN_CLICKED(IDC_INCLUDE_ACTIVE, OnIncludeActive)
  ON_BN_CLICKED(IDC_INCLUDE_INACTIVE, OnIncludeInactive)
END_MESSAGE_MAP()

CMBCFilterDlg::CMBCFilterDlg(CWnd* parent) : CMemberFilterDlg(IDD, MEMBER_MBC, parent), m_zip(CEditBox::kZip) {}

BOOL CMBCFilterDlg::OnInitDialog() {
  // LoadControls sets data through these three members, so they are attached to their controls
  // before the base class starts its own set-up.
  m_zip.SubclassEdit(IDC_ZIP, this, CEditBox::kZip, 0, 0, 0, "", "");
  m_zip.LimitText(FILTER_ZIP_CHARS);
  m_from.SubclassEdit(IDC_FROM, this, "", 0);
  m_to.SubclassEdit(IDC_TO, this, "", 0);
  return CMemberFilterDlg::OnInitDialog();
}

void CMBCFilterDlg::FillLists() {
  CComboBox* combo = BadgeCombo(this);
  // Number 0 belongs to the blank entry, and StoreControls stores the same 0 when nothing is
  // selected. Real badges therefore start at 1 below.
  AddBadge(combo, "", 0);
  AddBadge(combo, " No Badges Taught", -1);
  for (int badge = 1; badge < CAdvancementDefinitions::BADGES; ++badge) {
    const CString name = FieldText(AdvancementDefinitions().BadgeName[badge]);
    // Numbers without a name are left out, so a position in the box does not tell the badge
    // number.
    if (!name.IsEmpty()) AddBadge(combo, name, badge);
  }
}

void CMBCFilterDlg::LoadControls() {
  CComboBox* combo = BadgeCombo(this);
  // The first entry stays selected when the stored badge is not in the list, for example because
  // it has no name.
  combo->SetCurSel(0);
  for (int i = 0; i < combo->GetCount(); ++i)
    if (static_cast<int>(combo->GetItemData(i)) == MBCFilter.Badge) combo->SetCurSel(i);
  m_zip.SetData(FieldText(MBCFilter.Zip));
  CString from = FieldText(MBCFilter.CertifiedFrom), to = FieldText(MBCFilter.CertifiedTo);
  m_from.SetData(from);
  m_to.SetData(to);
  CheckDlgButton(IDC_INCLUDE_ACTIVE, MBCFilter.IncludeActive ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_INCLUDE_INACTIVE, MBCFilter.IncludeInactive ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemText(IDC_FILTER_REMARKS, FieldText(MBCFilter.Remarks));
}

bool CMBCFilterDlg::ValidateControls() {
  CString date;
  m_from.GetData(date);
  // A bad first date ends the check, so the second is looked at only when the first is valid.
  if (!m_from.Valid(nullptr)) return false;
  m_to.GetData(date);
  return m_to.Valid(nullptr);
}

void CMBCFilterDlg::StoreControls() {
  CComboBox* combo = BadgeCombo(this);
  MBCFilter.Badge = combo->GetCurSel() < 0 ? 0 : static_cast<int>(combo->GetItemData(combo->GetCurSel()));
  CString text;
  m_zip.GetData(text);
  // Blanks around the zip and the remarks are dropped, so a field of blanks alone is stored as
  // empty; the dates are stored as their controls give them.
  CopyText(MBCFilter.Zip, text.Trim());
  m_from.GetData(text);
  CopyText(MBCFilter.CertifiedFrom, text);
  m_to.GetData(text);
  CopyText(MBCFilter.CertifiedTo, text);
  MBCFilter.IncludeActive = IsDlgButtonChecked(IDC_INCLUDE_ACTIVE) ? 1 : 0;
  MBCFilter.IncludeInactive = IsDlgButtonChecked(IDC_INCLUDE_INACTIVE) ? 1 : 0;
  GetDlgItemText(IDC_FILTER_REMARKS, text);
  CopyText(MBCFilter.Remarks, text.Trim());
}

void CMBCFilterDlg::ResetFilter() { MBCFilter.Reset(true); }
int32_t& CMBCFilterDlg::ActiveFlag() { return MBCFilter.Active; }
CString CMBCFilterDlg::GroupNames() const { return FieldText(MBCFilter.GroupNames); }
int CMBCFilterDlg::GroupMode() const { return MBCFilter.GroupMode; }

void CMBCFilterDlg::OnDeactivate() {
  if (YesNo("Deactivating the filter will reset the filter to the default settings.\n\nDo you wish to continue?",
            "Deactivate Filter", true))
    CMemberFilterDlg::OnDeactivate();
  else
    CheckDlgButton(IDC_FILTER_ACTIVE, BST_CHECKED);
}

// Clearing one box checks the other, so clicks can never leave both empty, which would exclude
// active and inactive counselors alike. Both may be checked together.
void CMBCFilterDlg::OnIncludeActive() {
  if (!IsDlgButtonChecked(IDC_INCLUDE_ACTIVE)) CheckDlgButton(IDC_INCLUDE_INACTIVE, BST_CHECKED);
}

void CMBCFilterDlg::OnIncludeInactive() {
  if (!IsDlgButtonChecked(IDC_INCLUDE_INACTIVE)) CheckDlgButton(IDC_INCLUDE_ACTIVE, BST_CHECKED);
}
