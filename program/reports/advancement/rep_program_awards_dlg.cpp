#include "program/reports/advancement/rep_program_awards_dlg.h"

#include <cstddef>

#include "library/reporting/page_composition.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

// Matrix dialogs.
constexpr int IDC_SCOUTS = 1510, IDC_AWARDS = 1760, IDC_INCLUDE_LEGEND = 1761, IDC_VERTICAL = 1762;
constexpr int IDC_ALPHABETICAL = 1764, IDC_BY_SQUAD = 1765, IDC_SQUADS = 1766, IDC_SEPARATE_PAGES = 1767;
// History dialogs.
constexpr int IDC_SCOUT_LIST = 1770, IDC_SELECT_ALL = 1771, IDC_HISTORY_ALPHABETICAL = 1772;
constexpr int IDC_HISTORY_BY_SQUAD = 1773, IDC_HISTORY_SQUADS = 1774;

enum { SORT_ALPHABETICALLY = 0, SORT_BY_SQUAD = 1 };
enum { APPRENTICE = 1, ORDINARY = 2, ABLE = 3, QUARTERMASTER = 4, VARSITY_LETTER = 1, DENALI_AWARD = 2 };

// The history's columns: entries 0..half-1 on the left, the rest on the right.
constexpr int kSeaScoutHalf = 40;
constexpr int kVarsityHalf = 30;
// The Denali activity requirements and their program fields.
constexpr int kFirstActivityLine = 8, kLastActivityLine = 12;
constexpr const char* kProgramFields[] = {"_________", "Advance", "High Adv", "Pers Dev", "Service", "Events"};

CString ProgramField(int32_t stored) {
  return kProgramFields[stored >= 1 && stored <= 5 ? stored : 0];
}

void AddAward(CAwardHistory& history, const AWARD_PROGRAM& program, int award) {
  history.AddHeading(FieldText(program.names[award], 20));
  for (int line = program.firstLine[award]; line <= program.lastLine[award]; ++line) {
    CString suffix;
    if (&program == &VarsityAwards() && line >= kFirstActivityLine && line <= kLastActivityLine)
      suffix = "  -  " + ProgramField(Varsity.Emphasis[line - kFirstActivityLine]);
    history.AddLine(program.lines[line], suffix, program.date(line));
  }
}

// Pins print from the right-hand column's second entry; the slots it has no
// room for, up to the last stored pin, continue below two across.
void AddPins(CAwardHistory& history) {
  history.PadTo(kVarsityHalf);
  history.AddHeading("Varsity Pins");
  int lastStored = -1;
  for (int pin = 0; pin < VARSITY_PINS; ++pin)
    if (Varsity.PinName[pin][0] != '\0') lastStored = pin;
  const auto add = [](CAwardHistory& list, int pin) {
    const CString name = FieldText(Varsity.PinName[pin], 30);
    list.AddItem(name.IsEmpty() ? CString(" ") : name, FieldText(Varsity.PinDate[pin], 9));
  };
  int pin = 0;
  for (; pin < kVarsityHalf - 1; ++pin) add(history, pin);
  history.Print();
  if (lastStored < pin) return;
  CAwardHistory more;
  for (; pin <= lastStored; ++pin) add(more, pin);
  more.Print();
}

int ChosenItem(const CWnd& dialog, int listId) {
  const auto* list = static_cast<const CListBox*>(dialog.GetDlgItem(listId));
  const int entry = list->GetCurSel();
  return entry < 0 ? 0 : static_cast<int>(list->GetItemData(entry));
}

void FillAwards(CListBox& list, const AWARD_PROGRAM& program) {
  list.ResetContent();
  for (int award = 1; award <= program.awards; ++award) {
    const CString name = program.choiceName ? program.choiceName(award) : FieldText(program.names[award], 20);
    list.SetItemData(list.AddString(name), static_cast<DWORD_PTR>(award));
  }
  list.SetCurSel(0);
}

}  // namespace

const AWARD_PROGRAM& SeaScoutAwards() {
  static const char* const heads[] = {"", "Complete", "Complete", "Complete", "Complete"};
  static const AWARD_PROGRAM program{"Sea Scout Award Matrix",
                                     AdvancementDefinitions().SeaScoutReqTitle,
                                     AdvancementDefinitions().SeaScoutFirstReq,
                                     AdvancementDefinitions().SeaScoutLastReq,
                                     AdvancementDefinitions().SeaScoutRankName,
                                     heads,
                                     ScoutIndex.SeaScout,
                                     [](int slot) { return SeaScout.Read(slot); },
                                     [](int line) { return FieldText(SeaScout.RequirementDate[line], 9); },
                                     QUARTERMASTER,
                                     nullptr,
                                     nullptr};
  return program;
}

const AWARD_PROGRAM& VarsityAwards() {
  static const char* const heads[] = {"", "Complete", "BOR"};
  static const AWARD_PROGRAM program{"Varsity Award Matrix",
                                    AdvancementDefinitions().VarsityReqTitle,
                                    AdvancementDefinitions().VarsityFirstReq,
                                    AdvancementDefinitions().VarsityLastReq,
                                    AdvancementDefinitions().VarsityAwardName,
                                    heads,
                                    ScoutIndex.Varsity,
                                    [](int slot) { return Varsity.Read(slot); },
                                    [](int line) { return FieldText(Varsity.RequirementDate[line], 9); },
                                    DENALI_AWARD,
                                    nullptr,
                                    nullptr};
  return program;
}

bool BuildSeaScoutHistory(const std::vector<int>& scouts) {
  if (!BeginReport(true, 0, 0)) return false;
  StartPerMemberReport("SEA_IHR");
  CopyText(Header.Title, "Sea Scout History Report");
  StartPage(0, true);
  const AWARD_PROGRAM& program = SeaScoutAwards();
  for (int slot : scouts) {
    if (!SeaScout.Read(slot) || !BuildScoutIdentityBlock(slot, false, 3, CString())) break;
    CScoutPages pages(slot);
    CAwardHistory history;
    AddAward(history, program, APPRENTICE);
    history.AddEmpty();
    AddAward(history, program, ORDINARY);
    history.PadTo(kSeaScoutHalf);
    AddAward(history, program, ABLE);
    history.AddEmpty();
    AddAward(history, program, QUARTERMASTER);
    history.PadTo(2 * kSeaScoutHalf);
    history.Print();
  }
  return FinishReport();
}

bool BuildVarsityHistory(const SCOUT_PASSES& passes) {
  if (!BeginReport(true, 0, 0)) return false;
  StartPerMemberReport("VAR_IHR");
  CopyText(Header.Title, "Varsity History Report");
  StartPage(0, true);
  const AWARD_PROGRAM& program = VarsityAwards();
  RunScoutPasses(passes, [&program](int slot) {
    if (!Varsity.Read(slot) || !BuildScoutIdentityBlock(slot, false, 3, "Squad:")) return false;
    CScoutPages pages(slot);
    CAwardHistory history;
    AddAward(history, program, VARSITY_LETTER);
    history.AddEmpty();
    AddAward(history, program, DENALI_AWARD);
    history.AddEmpty();
    AddPins(history);
    return true;
  });
  return FinishReport();
}

CAwardMatrixDialog::CAwardMatrixDialog(UINT templateId, CWnd* parent, const char* helpTopic,
                                       const AWARD_PROGRAM& program)
    : CReportDialog(templateId, parent, helpTopic), m_program(program) {}

void CAwardMatrixDialog::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_INCLUDE_LEGEND, m_includeLegend);
  DDX_Radio(pDX, IDC_VERTICAL, m_heads);
}

BOOL CAwardMatrixDialog::OnInitDialog() {
  m_heads = HEADS_VERTICAL;
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  FillAwards(*static_cast<CListBox*>(GetDlgItem(IDC_AWARDS)), m_program);
  return TRUE;
}

bool CAwardMatrixDialog::BuildReport() {
  AWARD_MATRIX_CHOICES choices;
  choices.award = ChosenItem(*this, IDC_AWARDS);
  choices.sortMode = m_sortMode;
  choices.patrol = m_sortMode == SORT_BY_SQUAD ? ChosenData(IDC_SQUADS) : -1;
  choices.separatePages = m_separatePages;
  choices.includeLegend = m_includeLegend;
  choices.heads = m_heads == HEADS_HORIZONTAL ? HEADS_HORIZONTAL : HEADS_VERTICAL;
  return choices.award > 0 && BuildAwardMatrix(m_program, choices);
}

CRepSeaScoutMatrix::CRepSeaScoutMatrix(CWnd* parent)
    : CAwardMatrixDialog(IDD, parent, "12.14b", SeaScoutAwards()) {
  Remember(offsetof(PREFERENCES, SeaScoutMatrix.IncludeLegend), m_includeLegend, 1, 1);
}

BEGIN_MESSAGE_MAP(CRepVarsityMatrix, CAwardMatrixDialog)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_ALPHABETICAL, IDC_BY_SQUAD, OnSortClicked)
END_MESSAGE_MAP()

// The sort and the separate pages are the Merit Badge Matrix's own choices.
CRepVarsityMatrix::CRepVarsityMatrix(CWnd* parent) : CAwardMatrixDialog(IDD, parent, "12.12b", VarsityAwards()) {
  Remember(offsetof(PREFERENCES, MeritBadgeMatrix.OrderChoice), m_sortMode, 0, SORT_BY_SQUAD);
  Remember(offsetof(PREFERENCES, MeritBadgeMatrix.GroupPerPage), m_separatePages, 0, 1);
  Remember(offsetof(PREFERENCES, VarsityMatrix.IncludeLegend), m_includeLegend, 1, 1);
}

void CRepVarsityMatrix::DoDataExchange(CDataExchange* pDX) {
  CAwardMatrixDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_ALPHABETICAL, m_sortMode);
  DDX_Check(pDX, IDC_SEPARATE_PAGES, m_separatePages);
}

BOOL CRepVarsityMatrix::OnInitDialog() {
  CAwardMatrixDialog::OnInitDialog();
  FillPatrolList(IDC_SQUADS, " All Squads");
  OnSortClicked(IDC_ALPHABETICAL);
  return TRUE;
}

void CRepVarsityMatrix::OnSortClicked(UINT) {
  UpdateData(TRUE);
  OfferPatrolPages(m_sortMode == SORT_BY_SQUAD, IDC_SQUADS, IDC_SEPARATE_PAGES, m_separatePages);
}

CRepSeaScoutHistory::CRepSeaScoutHistory(CWnd* parent) : CReportDialog(IDD, parent, "12.14a") {}

BOOL CRepSeaScoutHistory::OnInitDialog() {
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  SetupMemberList(IDC_SCOUT_LIST, IDC_SELECT_ALL, "Scouts", [](int slot) { return ScoutIndex.SeaScout[slot] != 0; });
  return TRUE;
}

bool CRepSeaScoutHistory::BuildReport() { return BuildSeaScoutHistory(ChosenMembers()); }

BEGIN_MESSAGE_MAP(CRepVarsityHistory, CReportDialog)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_HISTORY_ALPHABETICAL, IDC_HISTORY_BY_SQUAD, OnSortClicked)
END_MESSAGE_MAP()

CRepVarsityHistory::CRepVarsityHistory(CWnd* parent) : CReportDialog(IDD, parent, "12.12a") {
  Remember(offsetof(PREFERENCES, VarsityHistory.OrderChoice), m_sortMode, 0, SORT_BY_SQUAD);
}

void CRepVarsityHistory::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_HISTORY_ALPHABETICAL, m_sortMode);
}

BOOL CRepVarsityHistory::OnInitDialog() {
  CReportDialog::OnInitDialog();
  FillPatrolList(IDC_HISTORY_SQUADS, " All Squads");
  SetupMemberCombo(IDC_SCOUTS, MEMBERS_SCOUTS);
  SetupMemberList(IDC_SCOUT_LIST, IDC_SELECT_ALL, "Scouts", [](int slot) { return ScoutIndex.Varsity[slot] != 0; });
  GetDlgItem(IDC_HISTORY_SQUADS)->EnableWindow(m_sortMode == SORT_BY_SQUAD);
  return TRUE;
}

void CRepVarsityHistory::OnSortClicked(UINT) {
  UpdateData(TRUE);
  if (m_sortMode != SORT_BY_SQUAD) static_cast<CComboBox*>(GetDlgItem(IDC_HISTORY_SQUADS))->SetCurSel(0);
  GetDlgItem(IDC_HISTORY_SQUADS)->EnableWindow(m_sortMode == SORT_BY_SQUAD);
}

bool CRepVarsityHistory::BuildReport() {
  SCOUT_PASSES passes;
  passes.scouts = ChosenMembers();
  passes.sort = m_sortMode == SORT_BY_SQUAD ? SORT_BY_PATROL : SORT_ALPHABETICAL;
  passes.patrol = m_sortMode == SORT_BY_SQUAD ? ChosenData(IDC_HISTORY_SQUADS) : -1;
  return BuildVarsityHistory(passes);
}
