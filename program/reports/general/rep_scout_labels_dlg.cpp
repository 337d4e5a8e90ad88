/*
 * Prints mailing labels for the scouts who pass ScoutFilter, with optional labels for alternate
 * relatives and adults. The dialog handlers keep the adult list, the include choice and the shared
 * AdultFilter in step. BuildReport starts the labels, runs LabelScouts once or once per patrol
 * value, then LabelAdults. LabelScouts reads a scout into the shared ScoutData and ParentData, and
 * the label methods take names and addresses from those records, so the read must come first.
 */
#include "program/reports/general/rep_scout_labels_dlg.h"

#include <cstddef>

#include "library/foundation/record_formatters.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/report_lines.h"

namespace {

constexpr int IDC_SCOUTS = 1512, IDC_ADULTS = 1510, IDC_INCLUDE_SCOUTS = 2581, IDC_SORT_BY_PATROL = 2650,
              IDC_ALTERNATES = 1113, IDC_INCLUDE_ADULTS = 1059, IDC_FIRST_STYLE = 3191, IDC_HOME = 1019,
              IDC_HOUSEHOLD = 2155;
constexpr int kLinesPerLabel = 5;
constexpr int kAdultLeadersItem = 1;
// DDX_Radio stores the index of the chosen button in m_nameStyle, so these values must follow the
// order of the radio buttons that starts at IDC_FIRST_STYLE.
enum { STYLE_SCOUT, STYLE_PARENTS_OF, STYLE_SCOUT_AND_PARENTS, STYLE_FAMILY, STYLE_FAMILY_OF, STYLE_PARENTS };

CString TwoNames(const CString& first, const CString& last) {
  CString text;
  text.Format("%s %s", first.GetString(), last.GetString());
  return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CRepScoutLabels, CLabelDialog)
  ON_BN_CLICKED(IDC_INCLUDE_ADULTS, OnIncludeAdults)
  ON_CBN_SELCHANGE(IDC_ADULTS, OnAdultSelection)
END_MESSAGE_MAP()

CRepScoutLabels::CRepScoutLabels(CWnd* parent) : CLabelDialog(IDD, parent, true) {
  Remember(offsetof(PREFERENCES, ScoutLabels.NameChoice), m_nameStyle, 0, STYLE_PARENTS);
  Remember(offsetof(PREFERENCES, ScoutLabels.AddressChoice), m_address, 0, 1);
  Remember(offsetof(PREFERENCES, ScoutLabels.FormChoice), m_output, 0, 1);
  Remember(offsetof(PREFERENCES, ScoutLabels.SortByPatrol), m_sortByPatrol, 0, 1);
  Remember(offsetof(PREFERENCES, ScoutLabels.OnePerHousehold), m_household, 0, 1);
  Remember(offsetof(PREFERENCES, ScoutLabels.AlternateRelatives), m_alternates, 0, 1);
  Remember(offsetof(PREFERENCES, ScoutLabels.IncludeAdults), m_includeAdults, 0, 1);
}

void CRepScoutLabels::DoDataExchange(CDataExchange* pDX) {
  CLabelDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_INCLUDE_SCOUTS, m_includeScouts);
  DDX_Check(pDX, IDC_SORT_BY_PATROL, m_sortByPatrol);
  DDX_Check(pDX, IDC_ALTERNATES, m_alternates);
  DDX_Check(pDX, IDC_INCLUDE_ADULTS, m_includeAdults);
  DDX_Radio(pDX, IDC_FIRST_STYLE, m_nameStyle);
  DDX_Radio(pDX, IDC_HOME, m_address);
  DDX_Check(pDX, IDC_HOUSEHOLD, m_household);
}

BOOL CRepScoutLabels::OnInitDialog() {
  CLabelDialog::OnInitDialog();
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  ApplyAdultChoice();
  return TRUE;
}

void CRepScoutLabels::OnIncludeAdults() {
  // ApplyAdultChoice looks at m_includeAdults, not at the check box, so the click has to be read
  // into the member first.
  UpdateData(TRUE);
  ApplyAdultChoice();
}

// The adult list counts only while adults are included; it starts at the
// leaders each time.
void CRepScoutLabels::ApplyAdultChoice() {
  auto* adults = static_cast<CComboBox*>(GetDlgItem(IDC_ADULTS));
  adults->ResetContent();
  FillAdultFilterCombo(adults, true);
  if (m_includeAdults) {
    adults->SetCurSel(kAdultLeadersItem);
    // SetCurSel sends no CBN_SELCHANGE, so the handler is called directly to bring AdultFilter to
    // the item just set.
    OnAdultSelection();
  } else {
    AdultFilter.Reset(false);
    adults->SetCurSel(0);
  }
  adults->EnableWindow(m_includeAdults);
}

void CRepScoutLabels::OnAdultSelection() {
  auto* adults = static_cast<CComboBox*>(GetDlgItem(IDC_ADULTS));
  // A selection the filter turns down falls back to the first item, in the list and in the filter
  // alike, so that the two agree.
  if (!AdultFilter.Select(static_cast<int>(adults->GetItemData(adults->GetCurSel())))) {
    adults->SetCurSel(0);
    AdultFilter.Select(static_cast<int>(adults->GetItemData(0)));
  }
}

bool CRepScoutLabels::BuildReport() {
  if (!BeginLabels(kLinesPerLabel)) return false;
  if (m_sortByPatrol) {
    // The bound is inclusive and the loop starts at 0, so scouts whose Patrol entry is 0 get a
    // pass of their own, ahead of patrol 1.
    for (int patrol = 0; patrol <= UNIT_PATROLS; ++patrol) LabelScouts(patrol);
  } else {
    LabelScouts(-1);
  }
  if (m_includeAdults) LabelAdults();
  return FinishReport();
}

void CRepScoutLabels::LabelScouts(int patrol) {
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.SlotAt(p);
    if (patrol >= 0 && UnitInfo.Patrol[slot] != patrol) continue;
    if (!ScoutFilter.Passes(slot, false)) continue;
    // A failed read ends this pass rather than skipping the scout; when sorting by patrol, the
    // next patrol's pass still runs.
    if (!ReadScoutAndFamily(slot)) return;
    // Asked after the patrol and filter tests, so a scout who is not chosen cannot use up the
    // family's one label. The skip also passes over the alternate relative: with two chosen
    // brothers in one family, the relative is labelled beside the first.
    if (m_household && !FirstOfHousehold(ScoutData.FamilyRecord)) continue;
    LabelScout(slot);
    // A relative needs both a first and a last name to get a label.
    if (m_alternates && ParentData.Alternate.Name.First[0] && ParentData.Alternate.Name.Last[0]) LabelAlternate(slot);
  }
}

void CRepScoutLabels::AddScoutNames(CAddressLines& lines, int slot) const {
  const CString scout = TwoNames(GetScoutFirstName(slot), GetScoutLastName(slot));
  // For John Smith, STYLE_PARENTS_OF gives "Parents/Guardian of" above an indented "John Smith",
  // and STYLE_FAMILY_OF gives "The Family of John Smith" on one line. STYLE_SCOUT has no case and
  // takes the default.
  switch (m_nameStyle) {
    case STYLE_PARENTS_OF:
      lines.Add("Parents/Guardian of");
      lines.Add("   " + scout);
      break;
    case STYLE_SCOUT_AND_PARENTS:
      lines.Add(scout + " and");
      lines.Add("   Parents/Guardian");
      break;
    case STYLE_FAMILY: {
      char family[PARENT_LINE_CHARS];
      BuildParentsName(family, ParentData.Parent[0], ParentData.Parent[1], ScoutData.Name, true, true, false, false);
      lines.Add("The " + CString(family) + " Family");
      break;
    }
    case STYLE_FAMILY_OF:
      lines.Add("The Family of " + scout);
      break;
    case STYLE_PARENTS: {
      char parents[2][PARENT_LINE_CHARS];
      BuildParentsName(parents[0], ParentData.Parent[0], ParentData.Parent[1], ScoutData.Name, false, false, false,
                       false);
      lines.Add(parents[0]);
      if (parents[1][0]) lines.Add(parents[1]);
      break;
    }
    default:
      lines.Add(scout);
  }
}

void CRepScoutLabels::LabelScout(int slot) {
  CAddressLines lines(Room());
  AddScoutNames(lines, slot);
  lines.AddAddress(ParentData.HomeAddress, m_address ? &ParentData.MailAddress : nullptr);
  Print(lines);
}

// The relative gets a label of his own, whatever the household rule.
void CRepScoutLabels::LabelAlternate(int slot) {
  CAddressLines lines(Room());
  const CString relativeLast = GetAltRelativeLastName();
  // Three styles name the addressee and so use the relative's own name: with the last name Jones,
  // STYLE_FAMILY gives "The Jones Family". The other three refer to the scout and share his lines,
  // here above the alternate address.
  if (m_nameStyle == STYLE_SCOUT || m_nameStyle == STYLE_PARENTS)
    lines.Add(TwoNames(GetAltRelativeFirstName(Preferences.FormalName != 0), relativeLast));
  else if (m_nameStyle == STYLE_FAMILY)
    lines.Add("The " + relativeLast + " Family");
  else
    AddScoutNames(lines, slot);
  lines.AddAddress(ParentData.AlternateAddress, m_address ? &ParentData.AlternateMailAddress : nullptr);
  Print(lines);
}

// A leader who is a parent of a household already labelled is skipped with
// the household rule.
void CRepScoutLabels::LabelAdults() {
  LabelMembers(MEMBERS_ADULTS, m_household, [this](int slot, CAddressLines& lines, int& household) {
    return AdultLines(slot, m_address != 0, lines, household);
  });
}
