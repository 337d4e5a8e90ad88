/*
 * Edits the remark in the shared Advancement record of the current scout. Typing sets a changed
 * flag, and both ways of closing depend on it: OK writes only after a change, and Cancel offers to
 * save one.
 */
#include "program/advancement/advancement_remarks_dlg.h"

#include "library/foundation/program_info.h"
#include "program/advancement/award_dialogs.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/command_guards.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"
#include "program/records/kept_records.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"

namespace {

constexpr int IDC_REMARK = 2411, IDC_PARTIAL_BADGES = 2344, IDC_HELP = 16000;
constexpr int kRemarkChars = 399;

}  // namespace

BEGIN_MESSAGE_MAP(CAdvancementRemarksDlg, CDialog)
  ON_BN_CLICKED(IDC_PARTIAL_BADGES, OnPartialBadges)
  ON_EN_CHANGE(IDC_REMARK, OnChangeRemark)
  ON_BN_CLICKED(IDC_HELP, OnHelp)
END_MESSAGE_MAP()

CAdvancementRemarksDlg::CAdvancementRemarksDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CAdvancementRemarksDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDOK, m_OK);
  DDX_Text(pDX, IDC_REMARK, m_Remark);
  DDV_MaxChars(pDX, m_Remark, kRemarkChars);
}

BOOL CAdvancementRemarksDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Remark = FieldText(Advancement.Remarks);
  CString title;
  title.Format("Advancement Remarks - %s", ScoutIndex.GetName(ScoutIndex.CurRec(), false).GetString());
  SetWindowText(title);
  UpdateData(FALSE);
  // Without permission to change advancement the remark can still be read, but OK is disabled.
  if (!ConfirmDataChange(ACCESS_ADVANCEMENT, false)) {
    m_OK.SetWindowText("Locked");
    m_OK.EnableWindow(FALSE);
  }
  m_Changed = false;  // filling the edit is no change
  return TRUE;
}

void CAdvancementRemarksDlg::OnChangeRemark() { m_Changed = true; }

void CAdvancementRemarksDlg::OnPartialBadges() {
  // Leaves by way of OnCancel, so an unsaved remark is asked about before the dialog ends with
  // this result.
  m_Result = AWARD_PREVIOUS;
  OnCancel();
}

void CAdvancementRemarksDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (m_Changed) {
    const int slot = ScoutIndex.CurRec();
    CopyText(Advancement.Remarks, m_Remark);
    // The history is always marked as changed, the progress only when the rank slots agree. The
    // marks belong to the index, so it is written together with the record.
    const auto write = [slot] {
      ScoutIndex.Changed[1][slot] = 1;  // Individual History
      if (NextSlot == CurrentRankSlot) ScoutIndex.Changed[0][slot] = 1;  // Individual Progress
      return Advancement.Write(slot) && ScoutIndex.Write();
    };
    // If saving fails the dialog stays open with the text. Without a current scout nothing is
    // written and it simply closes.
    if (slot >= 0 && !SaveAsOne(write, ScoutIndex)) return;
  }
  EndDialog(m_Result);
}

void CAdvancementRemarksDlg::OnCancel() {
  if (m_Changed) {
    if (ConfirmDataChange(ACCESS_ADVANCEMENT, true)) {
      OnOK();
      return;
    }
    // OnOK puts the new remark into Advancement before saving, so dropping the change means
    // reading the stored record back.
    if (ScoutIndex.CurRec() >= 0) Advancement.Read(ScoutIndex.CurRec());
  }
  EndDialog(m_Result);
}

void CAdvancementRemarksDlg::OnHelp() { ViewHelp("06.11"); }
