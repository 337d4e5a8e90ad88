/*
 * Explains the award card labels and shows how many fit on a sheet before the caller prints them,
 * with a button to change the label settings first. The count is worked out from the preferences
 * when the dialog opens and again after the settings dialog closes. Nothing is printed here; the
 * DoModal result tells the caller whether to go on.
 */
#include "program/reports/advancement/rep_award_card_labels_dlg.h"

#include "library/foundation/program_info.h"
#include "program/records/preferences.h"
#include "program/reports/general/label_settings_dlg.h"

namespace {

constexpr int IDC_EXPLANATION = 3020, IDC_COUNT = 3109, IDC_SETTINGS = 2622, IDC_HELP_BUTTON = 16000;

}  // namespace

BEGIN_MESSAGE_MAP(CRepAwardCardLabels, CDialog)
  ON_BN_CLICKED(IDC_SETTINGS, OnSettings)
  ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelp)
END_MESSAGE_MAP()

CRepAwardCardLabels::CRepAwardCardLabels(CWnd* parent) : CDialog(IDD, parent) {}

void CRepAwardCardLabels::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_EXPLANATION, m_explanation);
  DDX_Text(pDX, IDC_COUNT, m_count);
}

BOOL CRepAwardCardLabels::OnInitDialog() {
  // Must be set before the base call, whose data exchange copies the text into the control.
  m_explanation =
      "Quorvane will now print a set of stick-on labels for the Rank and Merit Badge cards that you will be "
      "presenting at your Court of Honor. These labels can be affixed to the cards so that you don't have to fill out "
      "each card by hand. Before continuing, please load your printer with the labels that you plan to use. By "
      "default, Quorvane will use the same label settings that you use for standard mailing labels, but you can "
      "change those if desired.";
  CDialog::OnInitDialog();
  ShowLabelCount();
  return TRUE;
}

void CRepAwardCardLabels::ShowLabelCount() {
  const LABEL_SETTINGS& labels = Preferences.PageSettings.AwardLabels;
  // Settings of 3 across and 10 down give "(Current labels: 30 per page)".
  m_count.Format("(Current labels: %d per page)", labels.Across * labels.Down);
  SetDlgItemText(IDC_COUNT, m_count);
}

void CRepAwardCardLabels::OnSettings() {
  CLabelSettingsDlg settings(CLabelSettingsDlg::AWARD_CARD_LABELS, this);
  settings.DoModal();
  ShowLabelCount();
}

void CRepAwardCardLabels::OnHelp() { ViewHelp("12.03c"); }
