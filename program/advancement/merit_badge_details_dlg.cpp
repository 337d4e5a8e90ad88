/*
 * Edits one badge's completion date and counselor in local copies and hands them back through
 * three raw buffers when the user confirms. The constructor copies the buffers in, the data
 * exchange moves the copies to and from the controls, and OnOK writes them out. The counselor list
 * is filled from the index, with the record slot kept behind each row so that a choice can fetch
 * the counselor's ID. The buffers must outlive the dialog.
 */
#include "program/advancement/merit_badge_details_dlg.h"

#include <cstring>
#include <vector>

#include "library/foundation/string_utils.h"
#include "program/records/advancement_definitions.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"

namespace {

constexpr int IDC_DATE = 1001, IDC_NAME = 1002, IDC_ID = 1003, IDC_TAUGHT_ONLY = 1004;
constexpr int kNameChars = 39, kIDChars = 10;

bool Teaches(const CMBCData& counselor, int badge) {
  for (int32_t taught : counselor.BadgeTaught)
    if (taught == badge) return true;
  return false;
}

// Copies into a caller's buffer of n bytes, zero-filling the rest.
void CopyToBuffer(char* buffer, size_t n, const CString& text) {
  // Copying at most n - 1 characters after the fill leaves the last byte zero, so text that is too
  // long is cut but still terminated: a 9-byte buffer takes 8 characters.
  std::memset(buffer, 0, n);
  std::strncpy(buffer, text, n - 1);
}

}  // namespace

BEGIN_MESSAGE_MAP(CMeritBadgeDetailsDlg, CDialog)
  ON_BN_CLICKED(IDC_TAUGHT_ONLY, OnTaughtOnly)
  ON_CBN_SELCHANGE(IDC_NAME, OnCounselorChosen)
END_MESSAGE_MAP()

CMeritBadgeDetailsDlg::CMeritBadgeDetailsDlg(int badge, char* date, char* counselorName, char* counselorID,
                                             CWnd* parent)
    : CDialog(IDD, parent), m_Badge(badge), m_DateBuffer(date), m_NameBuffer(counselorName), m_IDBuffer(counselorID) {
  // The strnlen bounds keep the reads inside the fixed fields even when one has no terminating
  // zero. A date that is all digits is taken as it stands; other text goes through GetDate first.
  const CString given(date, static_cast<int>(strnlen(date, 9)));
  m_Date = AllDigits(given, false) ? given : CDate8().GetDate(given);
  m_Name = CString(counselorName, static_cast<int>(strnlen(counselorName, 40)));
  m_ID = CString(counselorID, static_cast<int>(strnlen(counselorID, 20)));
}

void CMeritBadgeDetailsDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_NAME, m_Counselors);
  DDX_Date(pDX, m_DateCtrl, m_Date);
  DDX_CBString(pDX, IDC_NAME, m_Name);
  DDX_Text(pDX, IDC_ID, m_ID);
  DDX_Check(pDX, IDC_TAUGHT_ONLY, m_TaughtOnly);
}

BOOL CMeritBadgeDetailsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_DateCtrl.SubclassEdit(IDC_DATE, this, "", 0);
  if (m_Badge > 0 && m_Badge < CAdvancementDefinitions::BADGES) SetWindowText(AdvancementDefinitions().BadgeName[m_Badge]);
  // The base class already ran the exchange once, before the date box was subclassed, so the
  // values are sent to the controls again.
  UpdateData(FALSE);
  m_Counselors.LimitText(kNameChars);
  static_cast<CEdit*>(GetDlgItem(IDC_ID))->LimitText(kIDChars);
  FillCounselors();
  m_Counselors.SetWindowText(m_Name);
  return TRUE;
}

// Counselors in the index's order; when none teaches the badge, all of them,
// and the filter box goes away.
void CMeritBadgeDetailsDlg::FillCounselors() {
  struct LISTED {
    int slot;
    bool teaches;
  };
  std::vector<LISTED> counselors;
  counselors.reserve(static_cast<size_t>(MBCIndex.Listed()));
  CMBCData counselor;  // the caller's counselor record stays as it is
  for (int p = 1; p <= MBCIndex.Listed(); ++p) {
    const int slot = MBCIndex.SlotAt(p);
    if (!counselor.Read(slot, CString(), false)) break;
    counselors.push_back({slot, Teaches(counselor, m_Badge)});
  }
  bool filter = m_TaughtOnly != 0;
  if (filter) {
    bool any = false;
    for (const LISTED& c : counselors) any = any || c.teaches;
    if (!any) {
      // Only this fill drops the filter; m_TaughtOnly keeps its value.
      filter = false;
      GetDlgItem(IDC_TAUGHT_ONLY)->ShowWindow(SW_HIDE);
    }
  }
  m_Counselors.ResetContent();
  for (const LISTED& c : counselors) {
    if (filter && !c.teaches) continue;
    // AddString returns the row where the name landed, which in a sorted box need not be the last
    // one. The slot is tied to that row, so the order shown does not matter.
    const int index = m_Counselors.AddString(MBCIndex.GetName(c.slot));
    if (index >= 0) m_Counselors.SetItemData(index, static_cast<DWORD_PTR>(c.slot));
  }
}

void CMeritBadgeDetailsDlg::OnTaughtOnly() {
  m_TaughtOnly = IsDlgButtonChecked(IDC_TAUGHT_ONLY);
  // Refilling the box also clears its edit part, so the typed text is saved first and put back
  // afterwards.
  CString typed;
  m_Counselors.GetWindowText(typed);
  FillCounselors();
  m_Counselors.SetWindowText(typed);
}

void CMeritBadgeDetailsDlg::OnCounselorChosen() {
  const int index = m_Counselors.GetCurSel();
  if (index < 0) return;
  const int slot = static_cast<int>(m_Counselors.GetItemData(index));
  CMBCData counselor;
  if (!counselor.Read(slot, CString(), false)) return;
  CString name;
  // The selection message arrives before the edit part shows the new choice, so the name is
  // fetched from the list by its index.
  m_Counselors.GetLBText(index, name);
  m_Counselors.SetWindowText(name);
  // The length bound lets an ID that fills all ten characters without a terminator be read
  // correctly.
  SetDlgItemText(IDC_ID, CString(counselor.BSAID, static_cast<int>(strnlen(counselor.BSAID, kIDChars))));
}

// The date is required; then the three buffers take the entries.
void CMeritBadgeDetailsDlg::OnOK() {
  if (!UpdateData(TRUE) || !m_DateCtrl.Valid("Date")) return;
  CopyToBuffer(m_DateBuffer, 9, m_Date);
  CopyToBuffer(m_NameBuffer, 40, m_Name);
  CopyToBuffer(m_IDBuffer, 20, m_ID);
  EndDialog(IDOK);
}
