#include "program/reports/advancement/rep_partial_badge_matrix_dlg.h"

#include <cstddef>
#include <vector>

#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "library/reporting/page_composition.h"
#include "program/advancement/rules/advancement_texts.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/advancement/badge_choices.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/members/scouts_adults_dialog.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_SCOUTS = 1510, IDC_BADGES = 1810, IDC_PHONE = 1811, IDC_EMAIL = 1812, IDC_VERTICAL = 1813;
constexpr int IDC_PORTRAIT = 1815;

constexpr int kIds = 50, kIdBytes = 6, kLabelChars = 30, kDefaultColumnChars = 1;
constexpr const char* kOtherListNote =
    "The following scouts are working on this badge using a different set of requirements. The list below "
    "includes reqts remaining.\n";

CString HomePhone() { return PhoneNumberOnly(ParentData.HomePhone, Preferences.HiddenFields.HidePhones); }

// The scout's contact lines: home phone, then each stored e-mail address
// (a hidden one as the hiding rules give it).
std::vector<CString> ContactLines(const PARTIAL_BADGE_MATRIX_CHOICES& c) {
  std::vector<CString> lines;
  if (c.phone) lines.push_back(HomePhone());
  if (c.email) {
    if (ScoutData.Email1[0] != '\0') lines.push_back(GetScoutEmail(0));
    if (ScoutData.Email2[0] != '\0') lines.push_back(GetScoutEmail(1));
  }
  return lines;
}

void PrintOtherList(const std::vector<int>& scouts, const PARTIAL_BADGE_MATRIX_CHOICES& c) {
  if (LinesOnPage(0, -1, 0) < 5) BreakPage();
  CReportBlock note(1);
  note.Add(kOtherListNote, {90});
  note.Print(false);
  for (int slot : scouts) {
    if (!ReadScoutAndFamily(slot)) break;
    PrintPartialBadgeOfScout(slot, c.badge, false, true, false, 0);
    const std::vector<CString> contacts = ContactLines(c);
    CReportBlock block(static_cast<int>(contacts.size()));
    for (const CString& line : contacts) block.Add("\t" + line, {6, 30});
    block.Print(false);
  }
}

}  // namespace

bool BuildPartialBadgeMatrix(const PARTIAL_BADGE_MATRIX_CHOICES& c) {
  const CString list = FieldText(AdvancementDefinitions().BadgeRequirements[c.badge], 300);
  char ids[kIds][kIdBytes] = {};
  const int count = ParseString(kIds, kIdBytes, list, ids, ",", false);
  if (!BeginReport(true, 0, MatrixPaper(count, c.portraitOnly != 0))) return false;
  CString title;
  title.Format("%s Partial MB Progress Matrix (%s reqts)",
               FieldText(AdvancementDefinitions().BadgeName[c.badge], 21).GetString(),
               FieldText(AdvancementDefinitions().BadgeYear[c.badge], 5).GetString());
  CopyText(Header.Title, title);
  Header.TitleBlanks = 2;
  StartPage(0, true);
  SetupMatrixTable(kLabelChars, count, kDefaultColumnChars, c.heads);
  for (int k = 0; k < count; ++k) SetMatrixHead(k, ids[k]);
  PrintMatrixHead(CString());

  std::vector<int> otherList;
  CMatrixRows rows(4);
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.SlotAt(p);
    if (!ScoutFilter.Passes(slot, false)) continue;
    if (!ReadScoutAndFamily(slot) || !Advancement.Read(slot)) break;
    char flags[PARTIAL_FLAGS] = {};
    CString requirements;
    if (!Advancement.GetPartialBadge(c.badge, flags, &requirements, nullptr, nullptr, nullptr, nullptr)) continue;
    if (requirements != list) {
      otherList.push_back(slot);
      continue;
    }
    rows.AddRow(ScoutIndex.GetName(slot, true));
    for (int k = 0; k < count; ++k)
      if (flags[k]) rows.SetCell(k, "X");
    for (const CString& line : ContactLines(c)) rows.AddRow(line);
    rows.Print();
  }
  if (!otherList.empty()) PrintOtherList(otherList, c);
  return FinishReport();
}

CRepPartialBadgeMatrix::CRepPartialBadgeMatrix(CWnd* parent) : CReportDialog(IDD, parent, "12.03i") {
  Remember(offsetof(PREFERENCES, PartialBadgeMatrix.IncludePhone), m_choices.phone, 1, 1);
  Remember(offsetof(PREFERENCES, PartialBadgeMatrix.IncludeEmail), m_choices.email, 0, 1);
  Remember(offsetof(PREFERENCES, PartialBadgeMatrix.Setting), m_choices.portraitOnly, 0, 1);
}

void CRepPartialBadgeMatrix::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_PHONE, m_choices.phone);
  DDX_Check(pDX, IDC_EMAIL, m_choices.email);
  DDX_Radio(pDX, IDC_VERTICAL, m_heads);
  DDX_Check(pDX, IDC_PORTRAIT, m_choices.portraitOnly);
}

BOOL CRepPartialBadgeMatrix::OnInitDialog() {
  m_heads = HEADS_VERTICAL;
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  auto* badges = static_cast<CListBox*>(GetDlgItem(IDC_BADGES));
  FillMeritBadgeChoices(*badges);
  badges->SetCurSel(0);
  return TRUE;
}

bool CRepPartialBadgeMatrix::CheckSelection() {
  return !NoneSelected("Merit Badge", *static_cast<CListBox*>(GetDlgItem(IDC_BADGES)));
}

bool CRepPartialBadgeMatrix::BuildReport() {
  const auto* badges = static_cast<const CListBox*>(GetDlgItem(IDC_BADGES));
  m_choices.badge = static_cast<int>(badges->GetItemData(badges->GetCurSel()));
  m_choices.heads = m_heads == HEADS_HORIZONTAL ? HEADS_HORIZONTAL : HEADS_VERTICAL;
  return BuildPartialBadgeMatrix(m_choices);
}
