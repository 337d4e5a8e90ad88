/*
 * Edits the twelve labels of one OTHER_FIELD_LABELS block in UnitInfo. LabelSlot maps a single
 * index to the text, check and button arrays, so loading, exchange and storing can share one loop
 * order with kEditIds. The edits live in m_label until OnOK copies them into UnitInfo in memory,
 * and nothing here writes a file.
 */
#include "program/shared/define_field_labels_dlg.h"

#include "library/foundation/program_info.h"
#include "library/foundation/string_utils.h"
#include "program/records/command_guards.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"

namespace {

// Text boxes 1-4, check boxes 1-4, buttons 1-4: the order of the labels in the record.
constexpr int kEditIds[] = {3220, 3221, 3222, 3223, 1284, 1285, 1286, 1287, 1229, 1230, 1231, 1232};
constexpr int IDC_HELP_TOPIC = 16000;
// One less than the 15 bytes of a label, which leaves room for the terminating zero.
constexpr int kLabelChars = 14;

OTHER_FIELD_LABELS& LabelsOf(int kind) {
  return kind == CDefineFieldLabelsDlg::SCOUT_LABELS ? UnitInfo.ScoutFieldLabels : UnitInfo.AdultFieldLabels;
}

// The record's twelve labels in the order of the edits.
char (*LabelSlot(OTHER_FIELD_LABELS& labels, int i))[15] {
  // Index 2 is Text[2], index 6 is Check[2] and index 11 is Button[3].
  if (i < 4) return &labels.Text[i];
  if (i < 8) return &labels.Check[i - 4];
  return &labels.Button[i - 8];
}

}  // namespace

BEGIN_MESSAGE_MAP(CDefineFieldLabelsDlg, CDialog)
  ON_EN_CHANGE(3220, OnChange)
  ON_EN_CHANGE(3221, OnChange)
  ON_EN_CHANGE(3222, OnChange)
  ON_EN_CHANGE(3223, OnChange)
  ON_EN_CHANGE(1284, OnChange)
  ON_EN_CHANGE(1285, OnChange)
  ON_EN_CHANGE(1286, OnChange)
  ON_EN_CHANGE(1287, OnChange)
  ON_EN_CHANGE(1229, OnChange)
  ON_EN_CHANGE(1230, OnChange)
  ON_EN_CHANGE(1231, OnChange)
  ON_EN_CHANGE(1232, OnChange)
  ON_BN_CLICKED(IDC_HELP_TOPIC, OnHelp)
END_MESSAGE_MAP()

CDefineFieldLabelsDlg::CDefineFieldLabelsDlg(int kind, CWnd* parent) : CDialog(IDD, parent), m_kind(kind) {}

void CDefineFieldLabelsDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int i = 0; i < kLabels; ++i) {
    DDX_Text(pDX, kEditIds[i], m_label[i]);
    DDV_MaxChars(pDX, m_label[i], kLabelChars);
  }
}

BOOL CDefineFieldLabelsDlg::OnInitDialog() {
  OTHER_FIELD_LABELS& labels = LabelsOf(m_kind);
  for (int i = 0; i < kLabels; ++i)
    m_label[i] = FieldText(*LabelSlot(labels, i));
  // The base call copies m_label into the edits, so the labels must be loaded before it.
  CDialog::OnInitDialog();
  // The labels belong to every computer sharing the database.
  if (!ConfirmAdministratorChange(false)) {
    SetDlgItemText(IDOK, "Locked");
    GetDlgItem(IDOK)->EnableWindow(FALSE);
  }
  // Filling the edits sends change notifications too; from here on they count as the user's edits.
  m_loading = false;
  return TRUE;
}

void CDefineFieldLabelsDlg::OnChange() {
  if (!m_loading) m_changed = true;
}

void CDefineFieldLabelsDlg::OnOK() {
  // Both tests come before the first copy, so a refusal or a label that is too long leaves the
  // record as it was and the dialog open.
  if (!ConfirmAdministratorChange(false) || !UpdateData(TRUE)) return;
  OTHER_FIELD_LABELS& labels = LabelsOf(m_kind);
  // The pages add their own colon.
  for (int i = 0; i < kLabels; ++i)
    CopyText(*LabelSlot(labels, i), RemoveChars(m_label[i], " :", " "));
  EndDialog(IDOK);
}

void CDefineFieldLabelsDlg::OnCancel() {
  if (m_changed && ConfirmAdministratorChange(true)) {
    // Goes through OnOK so that the length check still applies; if it fails, the dialog stays
    // open.
    OnOK();
    return;
  }
  EndDialog(IDCANCEL);
}

void CDefineFieldLabelsDlg::OnHelp() {
  if (m_kind == SCOUT_LABELS) ViewHelp("05.01");
  if (m_kind == ADULT_LABELS) ViewHelp("08.01a");
}
