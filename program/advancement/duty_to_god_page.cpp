/*
 * Shows one certificate: a checklist of one category's requirements at a time, and the date
 * fields. Ticks are stored in DutyToGod as they change, while dates stay in m_Dates until SavePage
 * has checked them. A completed category leads to a date prompt, and the requirement dates in turn
 * fill the certificate date. m_bCreated and m_bFilling keep the edit notifications of setup and
 * refills from passing for user input.
 */
#include "program/advancement/duty_to_god_page.h"

#include "library/foundation/date_functions.h"
#include "library/foundation/get_date_dlg.h"
#include "program/records/advancement_records.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"

namespace {

// The message ranges and the subclassing loop count up from IDC_FIRST_DATE, so the date controls
// need consecutive ids.
constexpr UINT kLastRequirementDate = CDutyToGodPage::IDC_FIRST_DATE + DUTY_TO_GOD_REQUIREMENT_DATES - 1;
constexpr UINT kLastDate = CDutyToGodPage::IDC_FIRST_DATE + DUTY_TO_GOD_DATES - 1;

}  // namespace

BEGIN_MESSAGE_MAP(CDutyToGodPage, CPropertyPage)
  ON_CBN_SELCHANGE(IDC_CATEGORY, OnCategory)
  ON_COMMAND(ID_CHECKLIST_CHANGED, OnCheckChanged)
  ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_FIRST_DATE, kLastRequirementDate, OnRequirementDateLeft)
  ON_CONTROL_RANGE(EN_SETFOCUS, IDC_FIRST_DATE, kLastDate, OnDateEntered)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_FIRST_DATE, kLastDate, OnDateChanged)
END_MESSAGE_MAP()

CDutyToGodPage::CDutyToGodPage(UINT templateId, int certificate)
    : CPropertyPage(templateId), m_Certificate(certificate) {}

CDutyToGodPage::~CDutyToGodPage() = default;

// The view points into the global DutyToGod record, so writing through its dates or flags changes
// the record even where the view itself is const.
DUTY_TO_GOD_CERTIFICATE_VIEW CDutyToGodPage::Certificate() const {
  return DutyToGodCertificateOf(DutyToGod, m_Certificate);
}

void CDutyToGodPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  for (int i = 0; i < DUTY_TO_GOD_DATES; ++i) DDX_Date(pDX, m_DateCtrls[i], m_Dates[i]);
  DDX_Text(pDX, IDC_AWARD, m_AwardDate);
  DDX_Text(pDX, IDC_HINT, m_Hint);
  DDX_Text(pDX, IDC_BIRTH_DATE, m_BirthDate);
}

BOOL CDutyToGodPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_List = std::make_unique<CCheckListControl>();
  m_List->Create(this, IDC_CHECKLIST, IDC_FRAME, false, false, true, false, 2);
  for (int i = 0; i < DUTY_TO_GOD_DATES; ++i)
    m_DateCtrls[i].SubclassEdit(IDC_FIRST_DATE + i, this, i < DUTY_TO_GOD_REQUIREMENT_DATES ? "CX" : "", 0);
  auto* categories = static_cast<CComboBox*>(GetDlgItem(IDC_CATEGORY));
  for (const char* name : kDutyToGodCategoryNames) categories->AddString(name);
  categories->SetCurSel(0);
  const DUTY_TO_GOD_CERTIFICATE_VIEW certificate = Certificate();
  for (int i = 0; i < DUTY_TO_GOD_DATES; ++i) m_Dates[i] = FieldText(certificate.dates[i]);
  m_BirthDate.Format("(DOB: %s)", CDate8().Display(GetScoutDOB(nullptr, true)).GetString());
  // Must come before ShowCategory, whose UpdateData(TRUE) would otherwise replace the loaded dates
  // with the still empty fields.
  ShowDates();
  ShowCategory(0);
  // Set last: until then leaving a date field computes nothing and SavePage has nothing to store.
  m_bCreated = true;
  return TRUE;
}

void CDutyToGodPage::ShowDates() {
  // Filling the edits raises EN_CHANGE during the call; without the flag, merely showing the dates
  // would mark the page as changed.
  m_bFilling = true;
  UpdateData(FALSE);
  m_bFilling = false;
}

void CDutyToGodPage::SaveChecks() {
  // A page that was never opened has no list, and before the first category is shown there are no
  // rows to read.
  if (m_Shown < 0 || !m_List) return;
  const DUTY_TO_GOD_CERTIFICATE_VIEW certificate = Certificate();
  for (int line = 0; line < m_List->GetCount(); ++line) {
    // The row's item data is the requirement's number in the whole certificate, because row 0 of a
    // later category is not requirement 0.
    const int number = static_cast<int>(m_List->GetItemData(line));
    const int32_t checked = m_List->GetCheck(line) == 1 ? 1 : 0;
    if (certificate.flags[number] != checked) m_bChanged = true;
    certificate.flags[number] = checked;
  }
}

void CDutyToGodPage::ShowCategory(int category) {
  UpdateData(TRUE);
  // The old category's ticks must be saved before ResetContent removes its rows.
  SaveChecks();
  const DUTY_TO_GOD_CERTIFICATE_VIEW certificate = Certificate();
  m_List->ResetContent();
  for (int n = certificate.first[category]; n <= certificate.last[category]; ++n) {
    const int line = m_List->AddString(certificate.titles[n]);
    m_List->SetItemData(line, static_cast<DWORD_PTR>(n));
    m_List->SetCheck(line, certificate.flags[n] ? 1 : 0);
  }
  m_Shown = category;
  m_Hint = DutyToGodNeeded(category) == 0 ? "Complete all requirements" : "Complete any 8 requirements";
  SetDlgItemText(IDC_HINT, m_Hint);
}

void CDutyToGodPage::OnCategory() {
  const int category = static_cast<CComboBox*>(GetDlgItem(IDC_CATEGORY))->GetCurSel();
  if (category >= 0) ShowCategory(category);
}

void CDutyToGodPage::OnCheckChanged() {
  SaveChecks();
  if (m_Shown < 0) return;
  UpdateData(TRUE);
  // The category number also indexes its date. A category already dated is not asked about again,
  // whereas a declined prompt leaves the date empty, so the next tick change asks once more if the
  // category is still complete.
  if (!m_Dates[m_Shown].IsEmpty()) return;
  const DUTY_TO_GOD_CERTIFICATE_VIEW c = Certificate();
  if (!DutyToGodCategoryComplete(c.titles, c.first[m_Shown], c.last[m_Shown], c.flags, DutyToGodNeeded(m_Shown)))
    return;
  CString date = GetTodaysDate(false);
  if (!GetDate(date, kDutyToGodCategoryNames[m_Shown], "CX", true)) return;
  m_Dates[m_Shown] = date;
  m_bChanged = true;
  ShowDates();
  CompleteCertificateDate();
}

void CDutyToGodPage::CompleteCertificateDate() {
  UpdateData(TRUE);
  // An entered certificate date is never replaced; only an empty one is derived from the
  // requirement dates, and it stays empty if they yield none.
  if (!m_Dates[DUTY_TO_GOD_CERTIFICATE_DATE].IsEmpty()) return;
  char dates[DUTY_TO_GOD_REQUIREMENT_DATES][9] = {};
  for (int i = 0; i < DUTY_TO_GOD_REQUIREMENT_DATES; ++i) CopyText(dates[i], m_Dates[i]);
  m_Dates[DUTY_TO_GOD_CERTIFICATE_DATE] = LatestRequirementDate(dates);
  if (m_Dates[DUTY_TO_GOD_CERTIFICATE_DATE].IsEmpty()) return;
  m_bChanged = true;
  ShowDates();
}

void CDutyToGodPage::OnRequirementDateLeft(UINT) {
  if (m_bCreated) CompleteCertificateDate();
}

void CDutyToGodPage::OnDateEntered(UINT id) {
  if (auto* edit = static_cast<CEdit*>(GetDlgItem(id))) edit->SetSel(0, -1);
}

void CDutyToGodPage::OnDateChanged(UINT) {
  if (!m_bFilling) m_bChanged = true;
}

bool CDutyToGodPage::SavePage() {
  if (!m_bCreated || !m_bChanged) return true;
  UpdateData(TRUE);
  // All fields are checked before the first is copied, so an invalid date leaves the record's
  // dates as they were.
  for (CDate8& field : m_DateCtrls)
    if (!field.Valid(nullptr)) return false;
  const DUTY_TO_GOD_CERTIFICATE_VIEW certificate = Certificate();
  for (int i = 0; i < DUTY_TO_GOD_DATES; ++i) CopyText(certificate.dates[i], m_Dates[i]);
  // Points at the record's own certificate date, so clearing it on a refusal changes the record;
  // the field is emptied to match, and the false return brings the user back to this page.
  char* completion = certificate.dates[DUTY_TO_GOD_CERTIFICATE_DATE];
  if (!CheckDates(DUTY_TO_GOD_REQUIREMENT_DATES, certificate.dates, completion, true)) {
    completion[0] = '\0';
    m_Dates[DUTY_TO_GOD_CERTIFICATE_DATE].Empty();
    ShowDates();
    return false;
  }
  // Crediting anyway filled the missing dates: the page shows them.
  for (int i = 0; i < DUTY_TO_GOD_REQUIREMENT_DATES; ++i) m_Dates[i] = FieldText(certificate.dates[i]);
  ShowDates();
  SaveChecks();
  return true;
}
