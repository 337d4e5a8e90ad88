/*
 * Supplies the Order of the Arrow parts of the individual member sheet to the shared society sheet
 * builder. One table bundles the titles, the membership test, the record read and the print
 * functions, and the adults flag picks the scout or adult side in each. The read fills the shared
 * ScoutOA or AdultOA record that the print functions use, so it must come first. The adult
 * election label also takes the birth date from AdultData, which must hold the same person.
 */
#include "program/reports/members/rep_oa_member_dlg.h"

#include "library/foundation/date8.h"
#include "library/reporting/page_composition.h"
#include "program/records/adult_data.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/record_text.h"

namespace {

constexpr int kAdultAge = 21;

// An adult elected before 21 was elected; otherwise he was recommended.
const char* AdultElectionLabel() {
  const CString born = FieldText(AdultData.BirthDate), elected = FieldText(AdultOA.ElectionDate);
  // Both dates are needed for the age; if either is empty the label falls back to "Recommended". A
  // computed age of 20 gives "Election", 21 gives "Recommended".
  const bool young = !born.IsEmpty() && !elected.IsEmpty() && CDate8().ComputeYears(born, elected) < kAdultAge;
  return young ? "Election" : "Recommended";
}

void NameAndActive(CReportBlock& block, bool adults, const CString& name) {
  const COA& oa = adults ? AdultOA : ScoutOA;
  block.Add(SheetText("Name:\t%s\tActive:\t%s\n\n", name.GetString(), oa.Active ? "Yes" : "No"), {1010, 45, 1012, 15});
}

// Blocks 3 and 4: the honours and the leadership history.
void PrintOABlocks(bool adults) {
  const COA& oa = adults ? AdultOA : ScoutOA;
  PrintBlockSubtitle("Order of the Arrow");
  CReportBlock honours(5);
  // Each line's tabs part it into four cells, matched by the four widths after it; a cell added to
  // the text needs a width too. Only adults have the label worked out.
  honours.Add(SheetText("%s:\t%s\tCallout:\t%s", adults ? AdultElectionLabel() : "Election",
                        SheetDate(oa.ElectionDate).GetString(), SheetDate(oa.CallOutDate).GetString()),
              {1015, 20, 1015, 40});
  honours.Add(SheetText("Ordeal:\t%s\tBrotherhood:\t%s", SheetDate(oa.OrdealDate).GetString(),
                        SheetDate(oa.BrotherhoodDate).GetString()),
              {1015, 20, 1015, 40});
  honours.Add(SheetText("Vigil:\t%s\tVigil Name:\t%s\n\n", SheetDate(oa.VigilDate).GetString(),
                        FieldText(oa.VigilName).GetString()),
              {1015, 20, 1015, 40});
  honours.Add(SheetText("Remarks:\t%s\n\n", FieldText(oa.Remarks).GetString()), {1010, 80});
  honours.Add(SheetText("%s:\t%s\tDate:\t%s", adults ? "O/A Leadership Pos'n" : "O/A Leadership Position",
                        FieldText(oa.Position).GetString(), SheetDate(oa.PositionDate).GetString()),
              {1023, 32, 1006, 10});
  honours.Print(false);
  EndSheetBlock();

  PrintBlockSubtitle("O/A Leadership History");
  PrintHistoryHeads({{"", 10}, {"O/A Position", 30}, {"From", 20015}, {"To", 20010}});
  // The history has a fixed number of places. One without a position is skipped, not taken as the
  // end, so entries after a gap still print.
  for (int k = 0; k < OA_HISTORY; ++k) {
    if (!oa.HistoryPosition[k][0]) continue;
    CReportBlock entry(1);
    // The leading tab leaves the first column empty, and the widths repeat those of the history
    // heads, so position and dates stand under them.
    entry.Add(SheetText("\t%s\t%s\t%s", FieldText(oa.HistoryPosition[k]).GetString(),
                        SheetDate(oa.HistoryFrom[k]).GetString(), SheetDate(oa.HistoryTo[k]).GetString()),
              {10, 30, 20015, 20010});
    entry.Print(false);
  }
}

// Filled by position, so the order must follow SOCIETY_SHEET, with the scout's text first in each
// pair. The index's OAFlag decides who is a member, without reading a record. The 1010 and 45
// repeat the first two widths in NameAndActive.
const SOCIETY_SHEET kOASheet = {
    {"OA_SCT", "OA_ADLT"},
    {"Scout O/A Individual Member", "Adult O/A Individual Member"},
    {"12.09b", "12.09a"},
    [](bool adults, int slot) { return (adults ? AdultIndex.OAFlag[slot] : ScoutIndex.OAFlag[slot]) != 0; },
    [](bool adults, int slot) { return adults ? AdultOA.Read(slot) : ScoutOA.Read(slot); },
    NameAndActive,
    1010,
    45,
    5,
    false,
    PrintOABlocks,
};

}  // namespace

bool BuildOAMemberReport(bool adults, const std::vector<int>& slots) {
  return BuildSocietyMemberReport(kOASheet, adults, slots);
}

// The dialog shares its table with the builder, so a change to the membership test reaches both.
CRepOAMember::CRepOAMember(CWnd* parent, int kind) : CSocietyMemberDialog(IDD, parent, kind, kOASheet) {}
