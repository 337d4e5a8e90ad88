/*
 * Supplies the Mic-O-Say parts of the individual member sheet to the shared society sheet builder.
 * One table bundles the titles, the membership test, the record read and the print functions for
 * both scouts and adults. The read fills the shared ScoutMOS or AdultMOS record, and the print
 * functions take their data from it, so a slot must be read before they run.
 */
#include "program/reports/members/rep_mos_member_dlg.h"

#include "library/reporting/page_composition.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/record_text.h"

namespace {

// Returns a reference to the shared record, not a copy, so its contents change with the next Read
// of that kind.
const CMOS& MemberMOS(bool adults) { return adults ? AdultMOS : ScoutMOS; }

void NameAndTribalName(CReportBlock& block, bool adults, const CString& name) {
  block.Add(SheetText(adults ? "Name:\t%s\n\n" : "Name:\t%s\n", name.GetString()), {1015, 40});
  block.Add(SheetText("Tribal Name:\t%s\n\n", FieldText(MemberMOS(adults).TribalName).GetString()), {1015, 75});
}

// Blocks 3 and 4: the ranks, councils and paint, and the paint history.
void PrintMicOSayBlocks(bool adults) {
  const CMOS& mos = MemberMOS(adults);
  PrintBlockSubtitle("Mic-O-Say");
  CReportBlock ranks(5);
  ranks.Add(SheetText("Foxman:\t%s\tBrave:\t%s\n", SheetDate(mos.FoxmanDate).GetString(),
                      SheetDate(mos.BraveDate).GetString()),
            {1015, 30, 1018, 30});
  ranks.Add(SheetText("Warrior:\t%s\tHonored Woman:\t%s\n", SheetDate(mos.WarriorDate).GetString(),
                      SheetDate(mos.HonoredWomanDate).GetString()),
            {1015, 30, 1018, 30});
  ranks.Add(SheetText("Tribal Council:\t%s\tShe-She-Be Council:\t%s\n\n", mos.TribalCouncil ? "Yes" : "No",
                      mos.SheSheBeCouncil ? "Yes" : "No"),
            {1015, 30, 1018, 30});
  ranks.Add(SheetText("Remarks:\t%s\n\n", FieldText(mos.Remarks).GetString()), {1010, 80});
  ranks.Add(SheetText("MOS Paint Responsibility:\t%s\tDate:\t%s", FieldText(mos.Responsibility).GetString(),
                      SheetDate(mos.ResponsibilityDate).GetString()),
            {1023, 32, 1006, 10});
  ranks.Print(false);
  EndSheetBlock();

  PrintBlockSubtitle("MOS Paint Responsibility History");
  PrintHistoryHeads({{"", 25}, {"MOS Paint", 30}, {"Date", 20010}});
  // An empty paint name skips just that place, so later entries still print after a gap; a date
  // without a name is not shown.
  for (int k = 0; k < MOS_PAINT_HISTORY; ++k) {
    if (!mos.PaintHistory[k][0]) continue;
    CReportBlock entry(1);
    entry.Add(SheetText("\t%s\t%s", FieldText(mos.PaintHistory[k]).GetString(), SheetDate(mos.PaintDate[k]).GetString()),
              {25, 30, 20010});
    entry.Print(false);
  }
}

// Filled by position, so the order must follow SOCIETY_SHEET. In each pair of texts the scout's
// comes first. A MOSLevel other than 0 makes a member, and the 1015 and 40 repeat the widths of
// the name line in NameAndTribalName.
const SOCIETY_SHEET kMicOSaySheet = {
    {"MOS_SCT", "MOS_ADLT"},
    {"Scout MOS Individual Member", "Adult MOS Individual Member"},
    {"12.08b", "12.08a"},
    [](bool adults, int slot) { return (adults ? AdultIndex.MOSLevel[slot] : ScoutIndex.MOSLevel[slot]) != 0; },
    [](bool adults, int slot) { return adults ? AdultMOS.Read(slot) : ScoutMOS.Read(slot); },
    NameAndTribalName,
    1015,
    40,
    4,  // a scout's second e-mail address stays off his sheet
    true,
    PrintMicOSayBlocks,
};

}  // namespace

bool BuildMicOSayMemberReport(bool adults, const std::vector<int>& slots) {
  return BuildSocietyMemberReport(kMicOSaySheet, adults, slots);
}

// The dialog gets the same table as the builder, so both work from one membership test and one set
// of titles.
CRepMicOSayMember::CRepMicOSayMember(CWnd* parent, int kind) : CSocietyMemberDialog(IDD, parent, kind, kMicOSaySheet) {}
