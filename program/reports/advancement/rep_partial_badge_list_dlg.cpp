/*
 * Lists the merit badges that scouts have started but not finished, grouped by scout or by badge.
 * Both groupings share one pass over the chosen scouts: by scout each group prints as soon as his
 * record is read, while by badge the pass only gathers scouts per badge and the groups print
 * afterwards. The dialog binds its controls directly to the choices struct that the build function
 * receives.
 */
#include "program/reports/advancement/rep_partial_badge_list_dlg.h"

#include <cstddef>

#include "library/reporting/page_composition.h"
#include "program/advancement/rules/advancement_texts.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_SCOUTS = 1510, IDC_SCOUT_LIST = 1800, IDC_SELECT_ALL = 1801, IDC_BY_SCOUT = 1802;
constexpr int IDC_BY_BADGE = 1803, IDC_DATES = 1804, IDC_REQUIREMENTS = 1805, IDC_REMARKS = 1806;
constexpr int IDC_BLANK_LINE = 1807, IDC_SEPARATE_PAGES = 1808;

constexpr int kParagraphLines = 50, kParagraphIndent = 4;
using Defs = CAdvancementDefinitions;

void PrintGroupHeading(const CString& heading) {
  CopyText(Header.Group, heading);
  PrintGroup();
}

// One badge's scouts: each with his details, or all of them in one paragraph.
void PrintBadgeGroup(int badge, const std::vector<int>& scouts, const PARTIAL_BADGE_LIST_CHOICES& c) {
  PrintGroupHeading(FieldText(AdvancementDefinitions().BadgeName[badge], 21));
  // With any detail chosen each scout is printed on his own and names stays empty, so the
  // paragraph below is skipped. Without details the names are joined, as in "A,  B", and printed
  // once.
  const bool details = c.dates || c.requirements || c.remarks;
  CString names;
  for (int slot : scouts) {
    if (details) {
      PrintPartialBadgeOfScout(slot, badge, c.dates, c.requirements, c.remarks, c.blankLine);
      continue;
    }
    names += (names.IsEmpty() ? "" : ",  ") + ScoutIndex.GetName(slot, true);
  }
  if (!names.IsEmpty()) {
    CReportBlock block(kParagraphLines);
    block.AddParagraph(kParagraphLines, names, "", kParagraphIndent);
    block.Print(false);
  }
  // With blank lines chosen the details already bring their own spacing, so one is added here only
  // without them.
  if (c.separatePages) FormFeed(0, false, true);
  else if (!c.blankLine) BlankLine(1);
}

}  // namespace

bool BuildPartialBadgeList(const PARTIAL_BADGE_LIST_CHOICES& c) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, "Partial Merit Badges");
  if (c.requirements) {
    CopyText(Header.Subtitle, "(with Reqt's Remaining)");
    Header.TitleBlanks = 0;
  }
  StartPage(0, true);
  std::vector<std::vector<int>> byBadge(Defs::BADGES);
  for (int slot : c.scouts) {
    // A failed read stops the gathering, yet the scouts collected so far are still printed by
    // badge below.
    if (!Advancement.Read(slot)) break;
    bool started = false;
    for (int32_t badge : Advancement.PartialBadge)
      if (badge > 0 && badge < Defs::BADGES) {
        byBadge[static_cast<size_t>(badge)].push_back(slot);
        started = true;
      }
    // The by-scout printing below passes no slot for the details, so it has to happen now, while
    // Advancement still holds this scout.
    if (c.groupByBadge || !started) continue;
    PrintGroupHeading(ScoutIndex.GetName(slot, true));
    PrintScoutPartialBadges(CString(), c.dates, c.requirements, c.remarks, c.blankLine);
    if (c.separatePages) FormFeed(0, false, true);
  }
  if (c.groupByBadge)
    for (int32_t badge : AdvancementDefinitions().BadgeOrder) {
      // The first number out of range ends the order: 12, 5, 0 prints badges 12 and 5 and stops.
      // Within a badge the scouts keep the order in which they were chosen.
      if (badge <= 0 || badge >= Defs::BADGES) break;
      if (!byBadge[static_cast<size_t>(badge)].empty()) PrintBadgeGroup(badge, byBadge[static_cast<size_t>(badge)], c);
    }
  return FinishReport();
}

BEGIN_MESSAGE_MAP(CRepPartialBadgeList, CReportDialog)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_BY_SCOUT, IDC_BY_BADGE, OnGroupClicked)
END_MESSAGE_MAP()

CRepPartialBadgeList::CRepPartialBadgeList(CWnd* parent) : CReportDialog(IDD, parent, "12.03h") {
  Remember(offsetof(PREFERENCES, PartialBadgeList.OrderChoice), m_choices.groupByBadge, 0, 1);
  Remember(offsetof(PREFERENCES, PartialBadgeList.ProgressDates), m_choices.dates, 1, 1);
  Remember(offsetof(PREFERENCES, PartialBadgeList.RequirementsRemaining), m_choices.requirements, 1, 1);
  Remember(offsetof(PREFERENCES, PartialBadgeList.PartialRemarks), m_choices.remarks, 1, 1);
  Remember(offsetof(PREFERENCES, PartialBadgeList.Setting), m_choices.blankLine, 0, 1);
  Remember(offsetof(PREFERENCES, PartialBadgeList.GroupPerPage), m_choices.separatePages, 0, 1);
}

void CRepPartialBadgeList::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_BY_SCOUT, m_choices.groupByBadge);
  DDX_Check(pDX, IDC_DATES, m_choices.dates);
  DDX_Check(pDX, IDC_REQUIREMENTS, m_choices.requirements);
  DDX_Check(pDX, IDC_REMARKS, m_choices.remarks);
  DDX_Check(pDX, IDC_BLANK_LINE, m_choices.blankLine);
  DDX_Check(pDX, IDC_SEPARATE_PAGES, m_choices.separatePages);
}

BOOL CRepPartialBadgeList::OnInitDialog() {
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  SetupMemberList(IDC_SCOUT_LIST, IDC_SELECT_ALL, "Scouts", [](int) { return true; });
  LabelBlankLine();
  return TRUE;
}

void CRepPartialBadgeList::OnGroupClicked(UINT) {
  UpdateData(TRUE);
  LabelBlankLine();
}

void CRepPartialBadgeList::LabelBlankLine() {
  // The same option separates whatever is listed inside a group, so its label has to change with
  // the grouping.
  SetDlgItemText(IDC_BLANK_LINE, m_choices.groupByBadge ? "Blank line between scouts" : "Blank line between badges");
}

bool CRepPartialBadgeList::BuildReport() {
  // Blank lines separate details; without any there is nothing to separate.
  if (!m_choices.dates && !m_choices.requirements && !m_choices.remarks) {
    // PrintBadgeGroup leaves out its closing blank line when this is set, so a leftover check
    // would run the name paragraphs of successive badges together. The box is cleared as well, so
    // the screen matches what is printed.
    m_choices.blankLine = 0;
    CheckDlgButton(IDC_BLANK_LINE, BST_UNCHECKED);
  }
  m_choices.scouts = ChosenMembers();
  return BuildPartialBadgeList(m_choices);
}
