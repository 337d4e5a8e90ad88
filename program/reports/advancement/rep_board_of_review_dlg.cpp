/*
 * Prints a signature sheet for a scout's next rank and for each rank directly after it that is
 * ready too. The dialog turns the selected names, or the whole list in ready-only mode, into
 * record slots; BuildBoardOfReviewReport opens the report and handles the scouts one after
 * another. The scout at hand lives in shared state such as Advancement, NextSlot and Header, so
 * his record is read and his dates derived before anything of his is printed.
 */
#include "program/reports/advancement/rep_board_of_review_dlg.h"

#include <memory>
#include <vector>

#include "library/foundation/date8.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/reporting/page_composition.h"
#include "program/advancement/rules/advancement_texts.h"
#include "program/advancement/rules/derived_dates.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/advancement_services.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/reports/advancement/individual_report_dialog.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_SCOUT_LIST = 1711, IDC_SPECIFIC = 1713, IDC_READY = 1714, IDC_AS_OF = 1730;

// Sheets of one scout; false when none was printed or the user declined.
bool PrintBoardOfReviewSheet(int slot, bool readyOnly, bool single, const CString& asOf) {
  if (!Advancement.Read(slot)) return false;
  FillDerivedRankDates(slot, true, asOf, CString());
  // Read only after the record and its dates are in place, and copied once so that the loop counts
  // from a fixed start. A value past LAST_SLOT gives no pass and no sheet.
  const int next = NextSlot;
  bool printed = false;
  auto items = NewStatusLines();
  auto unused = NewStatusLines();
  for (int k = 0; next + k <= LAST_SLOT; ++k) {
    const int rank = next + k;
    // Declared inside the loop so that each rank starts with an empty map and zero counts.
    int map[201] = {}, count = 0, unusedCount = 0;
    if (BuildNextRankStatus(rank, map, &count, items.get(), &unusedCount, unused.get(), 1, slot) == 0) {
      // A result of 0 means not ready. In ready-only mode that ends the scout, and for a later
      // rank it ends the walk: ranks 3 and 4 ready and 5 not give two sheets. A first rank that is
      // not ready is still printed for scouts picked by name, with a question only when there is
      // just one.
      if (readyOnly || k > 0) break;
      if (single) {
        CString question;
        question.Format("%s is not ready to meet board as of %s.\n\nPrint report anyway?",
                        ScoutIndex.GetName(slot, true).GetString(), CDate8().Display(asOf).GetString());
        if (!YesNo(question, "BOR Report", true)) return false;
      }
    }
    const CString rankName = FieldText(AdvancementDefinitions().RankName[rank]);
    // The header fields have to be filled before PrintTitle and PrintSubtitle use them.
    CopyText(Header.Continued, ScoutIndex.GetName(slot, true));
    CopyText(Header.Title, UnitTitle("Board of Review"));
    CString subtitle;
    subtitle.Format("Rank of %s", rankName.GetString());
    CopyText(Header.Subtitle, subtitle);
    PrintTitle();
    PrintSubtitle();
    if (!BuildScoutIdentityBlock(slot, true, 1, CString())) return printed;
    PrintAdvancementSummary();
    SetScoutPageRecipients(slot);
    PrintAdvancementRemarks();
    PrintPartialBadgeBlock(false, true, false);
    CString caption;
    caption.Format("Progress toward %s", rankName.GetString());
    std::vector<const char*> entries;
    for (int i = 0; i < count; ++i) entries.push_back(items[i]);
    PrintStatusEntries(caption, entries, 9);
    BlankLine(1);
    CReportBlock signatures(5);
    signatures.Add("Board Members\tSignatures\tRank Status\n", {2035, 2035, 22020});
    signatures.Add("______________________________\t______________________________\tAwarded\n", {1035, 1035, 21020});
    signatures.Add("______________________________\t______________________________\tNot Awarded\n",
                   {1035, 1035, 21020});
    signatures.Add("______________________________\t______________________________\t__/__/__", {1035, 1035, 21020});
    signatures.Add("\t\t(Date)", {1035, 1035, 21020});
    signatures.Print(false);
    // The next sheet, for another rank or scout, sets its own title and subtitle.
    ResetTitle();
    ResetSubtitle();
    FormFeed(1, false, false);
    printed = true;
  }
  return printed;
}

}  // namespace

bool BuildBoardOfReviewReport(const BOARD_OF_REVIEW_CHOICES& choices) {
  if (!BeginReport(true, 0, 0)) return false;
  StartPerMemberReport("BOR");
  StartPage(0, true);
  const CString asOf = choices.asOf.IsEmpty() ? GetTodaysDate(false) : choices.asOf;
  // Only a lone scout is asked about, so a longer selection prints without stopping at each name.
  const bool single = choices.scouts.size() == 1;
  for (int slot : choices.scouts) {
    const bool printed = PrintBoardOfReviewSheet(slot, choices.readyOnly, single, asOf);
    // Only a lone scout ends the report; among several, one without a
    // sheet (past the last palm) is skipped.
    if (!printed && single && !choices.readyOnly) return false;
  }
  return FinishReport();
}

CRepBoardOfReview::CRepBoardOfReview(CWnd* parent) : CReportDialog(IDD, parent, "12.03b") {
  AttachDate(IDC_AS_OF, m_asOf);
}

void CRepBoardOfReview::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_SPECIFIC, m_choice);
}

BOOL CRepBoardOfReview::OnInitDialog() {
  // Both members are set before the base call, whose exchange shows them in the controls.
  m_choice = 0;
  m_asOf = GetTodaysDate(false);
  CReportDialog::OnInitDialog();
  auto* list = static_cast<CListBox*>(GetDlgItem(IDC_SCOUT_LIST));
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.SlotAt(p);
    // Scouts outside the Boy Scout program or with a rank below 1 are not listed, and so are left
    // out of the ready-only run as well.
    if (!ScoutIndex.BoyScout[slot] || ScoutIndex.Rank[slot] < 1) continue;
    list->SetItemData(list->AddString(ScoutIndex.GetName(slot, true)), static_cast<DWORD_PTR>(slot));
  }
  ApplyChoiceRule();
  return TRUE;
}

void CRepBoardOfReview::ApplyChoiceRule() {
  auto* list = static_cast<CListBox*>(GetDlgItem(IDC_SCOUT_LIST));
  // Index -1 clears the whole selection. In ready-only mode the list is then disabled, since
  // BuildReport takes each line; otherwise the current scout is picked as a start.
  list->SetSel(-1, FALSE);
  list->EnableWindow(m_choice == 0);
  if (m_choice == 0 && list->GetCount() > 0)
    SelectItemData(*list, static_cast<UINT>(ScoutIndex.CurRec()), true);
}

BOOL CRepBoardOfReview::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (id == IDC_SCOUT_LIST && code == LBN_DBLCLK) {
    OnOK();
    return TRUE;
  }
  if ((id == IDC_SPECIFIC || id == IDC_READY) && code == BN_CLICKED) {
    // m_choice is set straight from the button clicked, so no data exchange is needed before the
    // rule is applied.
    m_choice = id == IDC_READY ? 1 : 0;
    ApplyChoiceRule();
    return TRUE;
  }
  return CReportDialog::OnCommand(wParam, lParam);
}

bool CRepBoardOfReview::BuildReport() {
  BOARD_OF_REVIEW_CHOICES choices;
  choices.readyOnly = m_choice == 1;
  choices.asOf = m_asOf;
  const auto* list = static_cast<const CListBox*>(GetDlgItem(IDC_SCOUT_LIST));
  // Walking the list from top to bottom keeps the scouts in list order.
  for (int line = 0; line < list->GetCount(); ++line)
    if (choices.readyOnly || list->GetSel(line) > 0)
      choices.scouts.push_back(static_cast<int>(list->GetItemData(line)));
  return BuildBoardOfReviewReport(choices);
}
