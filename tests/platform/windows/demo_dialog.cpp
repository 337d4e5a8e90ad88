/*
 * Implements the dialogs and property pages the tests drive: an entry dialog, a small nested one
 * and a three-page options sheet. Values move between controls and members through DoDataExchange,
 * and several handlers add a line to m_log so a test can check what ran and in what order. The
 * sheet's pages append to that same log by reference, so the entry dialog must outlive its sheet.
 * Remarks, nickname and years are handed in before the inner window opens and copied back only
 * after OK.
 */
#include "tests/platform/windows/demo_dialog.h"

#include <cctype>

#include "tests/support/test_support.h"

void LoadDemoTemplates() {
  // A function-local static runs its initializer once, so the templates are registered on the
  // first call however many tests ask for them.
  static bool loaded = [] {
    CString path = JoinPath(QV_SOURCE_DIR, "tests/platform/windows/fixtures/demo.dlg");
    return RegisterDialogTemplates(ReadBytes(path), path);
  }();
  (void)loaded;
}

void CDemoDetails::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, 2001, m_remarks);
  DDV_MaxChars(pDX, m_remarks, 20);
}

BEGIN_MESSAGE_MAP(CDemoDlg, CDialog)
  ON_EN_KILLFOCUS(1003, OnKillFocusDate)
  ON_EN_CHANGE(1001, OnChangeName)
  ON_CBN_SELCHANGE(1004, OnSelChangeUnit)
  ON_WM_TIMER()
  ON_BN_CLICKED(1011, OnDetails)
  ON_BN_CLICKED(1012, OnOptions)
  ON_COMMAND(ID_DEMO_POSTED, OnPosted)
END_MESSAGE_MAP()

void CDemoDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, 1009, m_list);
  DDX_Text(pDX, 1001, m_name);
  DDV_MaxChars(pDX, m_name, 10);
  DDX_Text(pDX, 1002, m_age);
  // Each DDV call follows the DDX call of its own field, because a failed check puts the focus on
  // the control exchanged last.
  DDV_MinMaxInt(pDX, m_age, 0, 120);
  DDX_Text(pDX, 1003, m_date);
  DDX_CBIndex(pDX, 1004, m_unit);
  DDX_Check(pDX, 1005, m_active);
  DDX_Radio(pDX, 1006, m_kind);
}

BOOL CDemoDlg::OnInitDialog() {
  auto* unit = static_cast<CComboBox*>(GetDlgItem(1004));
  for (const char* u : {"Troop", "Team", "Crew"}) unit->AddString(u);
  // The base call runs DoDataExchange. The combo box needs its strings before that, so an index in
  // m_unit can be selected; m_list is attached to its control during it, so its items can only be
  // added afterwards.
  CDialog::OnInitDialog();
  for (const char* item : {"Camping", "Hiking", "Service", "Swimming"}) m_list.AddString(item);
  SetTimer(1, 500);
  PostMessage(WM_COMMAND, ID_DEMO_POSTED);
  m_log.push_back("init");
  // Filling the name field above already sends change notifications; OnChangeName ignores them
  // until this is set.
  m_ready = true;
  return TRUE;
}

void CDemoDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  for (int i = 0; i < m_list.GetCount(); ++i)
    if (m_list.GetSel(i) > 0) {
      CString item;
      m_list.GetText(i, item);
      m_chosen.push_back(item);
    }
  EndDialog(IDOK);
}

void CDemoDlg::OnKillFocusDate() {
  m_log.push_back("killfocus date");
  CString text;
  GetDlgItemText(1003, text);
  // Any other character drops the count to -100, so "soon" fails the test for three digits, while
  // "12/5/2024" passes with 7 digits and 2 slashes. An empty field is accepted.
  int digits = 0, slashes = 0;
  for (int i = 0; i < text.GetLength(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(text[i]))) ++digits;
    else if (text[i] == '/') ++slashes;
    else digits = -100;
  }
  if (!text.IsEmpty() && (digits < 3 || slashes != 2)) {
    MessageBoxEx("Invalid date.", "Info", MB_OK | MB_ICONINFORMATION);
    GotoDlgCtrl(GetDlgItem(1003));
  }
}

void CDemoDlg::OnChangeName() {
  if (m_ready) m_log.push_back("change name");
}

void CDemoDlg::OnSelChangeUnit() {
  CString unit;
  GetDlgItemText(1004, unit);
  m_log.push_back("unit " + unit);
}

void CDemoDlg::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == 1) {
    CString text;
    text.Format("Tick %d", ++m_ticks);
    SetDlgItemText(1010, text);
    if (m_ticks == 3) KillTimer(1);
  }
  CDialog::OnTimer(nIDEvent);
}

void CDemoDlg::OnDetails() {
  CDemoDetails details(this);
  details.m_remarks = m_remarks;
  if (details.DoModal() == IDOK) m_remarks = details.m_remarks;
  m_log.push_back("details closed");
}

void CDemoDlg::OnPosted() { m_log.push_back("posted"); }

BOOL CDemoPage::OnInitDialog() {
  m_log.push_back("init " + GetCaption());
  return CPropertyPage::OnInitDialog();
}

BOOL CDemoPage::OnSetActive() {
  m_log.push_back("active " + GetCaption());
  return CPropertyPage::OnSetActive();
}

BOOL CDemoPage::OnApply() {
  m_log.push_back("apply " + GetCaption());
  return CPropertyPage::OnApply();
}

void CDemoGeneral::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, 3001, m_nickname);
  DDX_Check(pDX, 3002, m_camps);
}

BOOL CDemoDetailsPage::OnInitDialog() {
  BOOL result = CDemoPage::OnInitDialog();
  auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(3102));
  // The buddy and the range come before the position, since setting the position writes it into
  // the buddy field.
  spin->SetBuddy(GetDlgItem(3101));
  spin->SetRange(0, 99);
  spin->SetPos(m_years);
  return result;
}

void CDemoDetailsPage::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, 3101, m_years);
  DDV_MinMaxInt(pDX, m_years, 0, 99);
}

void CDemoNotes::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, 3201, m_notes); }

CDemoSheet::CDemoSheet(CWnd* parent, std::vector<CString>& log)
    : CPropertySheet("Options", parent), m_general(log), m_details(log), m_notes(log) {
  m_psh.dwFlags |= PSH_NOAPPLYNOW;
  AddPage(&m_general);
  AddPage(&m_details);
  AddPage(&m_notes);
}

void CDemoDlg::OnOptions() {
  CDemoSheet sheet(this, m_log);
  sheet.m_general.m_nickname = m_nickname;
  sheet.m_details.m_years = m_years;
  if (sheet.DoModal() != IDOK) return;
  m_nickname = sheet.m_general.m_nickname;
  m_years = sheet.m_details.m_years;
  // A page never shown has no window and nothing to give back.
  m_log.push_back(IsWindow(sheet.m_notes.m_hWnd) ? "notes had a window" : "notes never loaded");
}
