/*
 * Prints the same few typed lines over and over, on labels or envelopes. OnInitDialog fills the
 * lines from the unit's name and address in return address mode, and ValidateChoices cleans them
 * and refuses an empty set. BuildReport opens the label run, asks Items how many copies are due
 * and prints them one by one.
 */
#include "program/reports/general/rep_custom_address_labels_dlg.h"

#include <algorithm>
#include <cstddef>

#include "library/foundation/messages.h"
#include "library/foundation/record_formatters.h"
#include "library/foundation/string_utils.h"
#include "library/reporting/page_file.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/reports/report_lines.h"

namespace {

constexpr int IDC_LINE1 = 1949, IDC_BY_PAGES = 2385, IDC_BY_LABELS = 2386, IDC_QUANTITY = 2384;
constexpr int kLineChars = 35;
constexpr int kMostItems = 9999;

}  // namespace

CRepCustomAddressLabels::CRepCustomAddressLabels(CWnd* parent, int mode)
    : CLabelDialog(IDD, parent, true), m_mode(mode) {
  // The mode picks the preference that holds the output kind, so each of the two uses of the
  // dialog remembers its own.
  Remember(mode == RETURN_ADDRESS_LABELS ? offsetof(PREFERENCES, CustomLabels2.Setting)
                                         : offsetof(PREFERENCES, CustomLabels1.Setting),
           m_output, 0, 1);
}

void CRepCustomAddressLabels::DoDataExchange(CDataExchange* pDX) {
  CLabelDialog::DoDataExchange(pDX);
  for (int i = 0; i < 5; ++i) {
    DDX_Text(pDX, IDC_LINE1 + i, m_lines[i]);
    DDV_MaxChars(pDX, m_lines[i], kLineChars);
  }
  DDX_Radio(pDX, IDC_BY_PAGES, m_byLabels);
  DDX_EditBox(pDX, m_quantityBox, m_quantity);
}

BOOL CRepCustomAddressLabels::OnInitDialog() {
  // The quantity box is attached and the lines are filled before the base call, because the data
  // exchange at dialog start needs both.
  m_quantityBox.SubclassEdit(IDC_QUANTITY, this, CEditBox::kNumber, 1, kMostItems, 0, "", "");
  for (int i = 0; i < 5; ++i) static_cast<CEdit*>(GetDlgItem(IDC_LINE1 + i))->LimitText(kLineChars);
  if (m_mode == RETURN_ADDRESS_LABELS) {
    SetWindowText("Return Address Labels");
    m_lines[0].Format("%s %s", UnitTypeWord(UnitInfo.UnitLevel).GetString(), UnitInfo.UnitNumber);
    char packed[5][60] = {};
    const int count = PackAddress(1, packed, UnitInfo.MailAddress, "", "");
    // The address goes to the second to fourth lines, after the unit name. With a count of 5, only
    // the first three are taken and the last line stays free.
    for (int i = 0; i < std::min(count, 3); ++i) m_lines[1 + i] = packed[i];
  }
  return CLabelDialog::OnInitDialog();
}

// Envelopes are counted one by one.
void CRepCustomAddressLabels::ShowOutputKind() {
  CLabelDialog::ShowOutputKind();
  const bool envelopes = m_output == OUTPUT_ENVELOPES;
  SetDlgItemText(IDC_BY_PAGES, envelopes ? "Number of Envelopes" : "Number of Pages");
  SetDlgItemText(IDC_BY_LABELS, "Number of Labels");
  GetDlgItem(IDC_BY_LABELS)->EnableWindow(!envelopes);
  if (envelopes) {
    // The labels button is disabled for envelopes, so the choice moves back to the first button,
    // in the member as well as on screen. Otherwise the quantity would still be marked as labels.
    m_byLabels = 0;
    CheckRadioButton(IDC_BY_PAGES, IDC_BY_LABELS, IDC_BY_PAGES);
  }
}

bool CRepCustomAddressLabels::ValidateChoices() {
  bool any = false;
  for (CString& line : m_lines) {
    line = RemoveChars(line, " ", " ");
    any = any || !line.IsEmpty();
  }
  // Writes the cleaned lines back to the boxes, even when the check below then refuses them.
  UpdateData(FALSE);
  if (!any) {
    Message("No data to print on labels.", "Info");
    return false;
  }
  return m_quantityBox.Valid("Quantity", true);
}

int CRepCustomAddressLabels::Items() const {
  if (m_output == OUTPUT_ENVELOPES || m_byLabels) return m_quantity;
  // A start position below 1 counts as 1. Labels skipped on the first sheet are taken off: 2 pages
  // of 3 across by 10 down, starting at label 4, give 2 * 30 - 3 = 57 labels.
  const int start = std::max<int>(Report.FirstLabel, 1);
  return m_quantity * Report.LabelsAcross * Report.LabelsDown - (start - 1);
}

bool CRepCustomAddressLabels::BuildReport() {
  int count = 0;
  for (const CString& line : m_lines) count += line.IsEmpty() ? 0 : 1;
  // Only filled lines count, so blank ones take no room on a label. Items is called after this,
  // once the label start and the grid are settled.
  if (!BeginLabels(count)) return false;
  CopyText(Report.Name, "Custom Labels");
  for (int item = Items(); item > 0; --item) {
    if (m_output == OUTPUT_ENVELOPES) {
      char none[1][LABEL_LINE_CHARS] = {};
      PrintEnvelope(m_lines[0], m_lines[1], m_lines[2], m_lines[3], m_lines[4], none, 0);
      continue;
    }
    CAddressLines lines(count);
    for (const CString& line : m_lines)
      if (!line.IsEmpty()) lines.Add(line);
    Print(lines);
  }
  return FinishReport();
}
