// The advancement blocks of the reports, laid out by the report engine.
#include <cstring>
#include <vector>

#include "library/foundation/date8.h"
#include "library/foundation/sorting.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/paragraph.h"
#include "program/advancement/rules/advancement_texts.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"

namespace {

// One builder's lines, as the engine takes them.
struct BlockLines {
  char text[REPORT_PAGE_LINES][REPORT_LINE_CHARS] = {};
  int32_t codes[REPORT_PAGE_LINES][REPORT_LINE_CODES] = {};
  int count = 0;

  // Lines beyond the page limit are dropped. Codes go in field order, and the caller may not pass
  // more than REPORT_LINE_CODES of them, since they are not counted.
  void Add(const CString& line, std::initializer_list<int32_t> fieldCodes) {
    if (count >= REPORT_PAGE_LINES) return;
    CopyText(text[count], REPORT_LINE_CHARS, line);
    int i = 0;
    for (int32_t code : fieldCodes) codes[count][i++] = code;
    ++count;
  }
  void Paragraph(const CString& words, const char* label, int labelWidth, int indent) {
    BuildParagraph(REPORT_PAGE_LINES, count, words, text, codes, label, labelWidth, indent, false, 0);
  }
  // Hands the lines to the page; true when there were any.
  bool Build() {
    if (count == 0) return false;
    BuildReportLines(text, codes, count, true);
    // An emptied block can be filled again, which PrintScoutPartialBadges does badge after badge.
    count = 0;
    return true;
  }
};

CString Shown(const char* date) { return CDate8().Display(date); }

const char* BadgeName(int badge) { return AdvancementDefinitions().BadgeName[badge]; }

// How a partial badge block is laid out: the scout's own list or a list of
// scouts grouped by badge.
struct PartialLayout {
  // This goes with the second field of the dates row, which holds the name; the row starts with a
  // tab, so its first field is empty.
  int32_t dateLabelCode;
  int labelWidth;
  bool sayAllComplete;
};
constexpr PartialLayout kScoutsOwnList{1025, 22, true};
constexpr PartialLayout kListByBadge{1030, 20, false};

// The open requirements of a partial badge as its row shows them.
CString RequirementText(const char* list, const char* flags, const char* year, bool sayAllComplete) {
  // With the list "1,2a,2b,3", the first requirement done and the year 2020, the result is "2ab,
  // 3   (2020 reqts)".
  const CString open = ListRequirementNumbers(list, flags, PARTIAL_FLAGS);
  if (open.IsEmpty()) return sayAllComplete ? CString("All Reqt's Complete") : CString();
  CString text;
  text.Format("%s   (%s reqts)", static_cast<const char*>(open), year);
  return text;
}

// The dates row and the requirements below it, or the requirements
// labelled with the name; the remark follows when asked for.
void AddProgressLines(BlockLines& block, const PartialLayout& layout, const CString& name, const CString& start,
                      const CString& lastProgress, const CString& requirementText, const CString& remark, bool dates,
                      bool requirements, bool remarks) {
  // With dates the name stands in the row and the requirements are indented below it; without them
  // the name becomes the label of the requirement paragraph.
  if (dates) {
    CString row;
    row.Format("\t%s\tStart Date:\t%s\tLast Progress:\t%s", static_cast<const char*>(name),
               static_cast<const char*>(Shown(start)), static_cast<const char*>(Shown(lastProgress)));
    block.Add(row, {4, layout.dateLabelCode, 1012, 15, 1015, 9});
    if (requirements) block.Paragraph(requirementText, "", 0, 4);
  } else if (requirements) {
    block.Paragraph(requirementText, name, layout.labelWidth, 0);
  }
  if (remarks && !remark.IsEmpty()) block.Add("\tRemarks:\t" + remark, {8, 1009, 50});
}

}  // namespace

void PrintAdvancementSummary() {
  // The zero fill matters: cells past the last badge print as empty names in the three columns.
  char names[BADGE_PLACES][21] = {};
  int badges = 0;
  for (int p = 0; p < BADGE_PLACES; ++p)
    if (Advancement.BadgeNumber[p] > 0 && Advancement.BadgeNumber[p] < CAdvancementDefinitions::BADGES)
      CopyText(names[badges++], BadgeName(Advancement.BadgeNumber[p]));
  if (HighestRank == 0 && badges == 0) return;
  ShellSort(StringAscendingCompact, badges, names, sizeof names[0]);
  CopyText(Header.Subtitle, "Advancement Summary");
  PrintSubtitle();
  BlockLines block;
  CString line;
  line.Format("Rank Advancements\t%d Merit Badge%s%s\n", badges, badges == 1 ? "" : "s",
              RequiredCount != 0 ? " (*Eagle Reqd)" : "");
  block.Add(line, {1024, 1060});
  // Rounds up, and the sorted names run down the columns: 7 badges give 3 rows, the first showing
  // names 0, 3 and 6, the second 1, 4 and an empty one.
  const int rows = (badges + 2) / 3;
  // Ranks 1 to NextSlot - 1 stand beside the badges, and the loop runs until the longer side ends.
  // With NextSlot 4 and 14 badges there are 5 rows, the last two without a rank.
  for (int j = 0; j + 1 < NextSlot || j < rows; ++j) {
    // A lone tab keeps the rank and date fields empty, so the badge names stay in their columns.
    CString left = "\t";
    if (j + 1 < NextSlot) {
      const int slot = j + 1;
      left.Format("%s\t%s", AdvancementDefinitions().RankName[slot],
                  static_cast<const char*>(Shown(Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[slot]])));
    }
    if (j < rows)
      line.Format("%s\t%s\t%s\t%s", static_cast<const char*>(left), names[j], names[j + rows], names[j + 2 * rows]);
    else
      line = left;
    block.Add(line, {12, 12, 22, 22, 22});
  }
  block.Build();
  BlankLine(1);
}

void PrintScoutPartialBadges(const CString& title, bool dates, bool requirements, bool remarks, int blankLines) {
  char names[PARTIAL_BADGES][21] = {};
  int slots[PARTIAL_BADGES];
  int count = 0;
  for (int i = 0; i < PARTIAL_BADGES; ++i)
    if (Advancement.PartialBadge[i] > 0 && Advancement.PartialBadge[i] < CAdvancementDefinitions::BADGES) {
      CopyText(names[count], BadgeName(Advancement.PartialBadge[i]));
      slots[count++] = i;
    }
  if (count == 0) return;
  // The slots move along with their names, so slots[n] still leads to the record entry of
  // names[n].
  BubbleSort(StringAscending, count, names, sizeof names[0], slots, sizeof slots[0]);
  // The subtitle is shared with the rest of the report, so it is put back at the end.
  char savedSubtitle[sizeof Header.Subtitle];
  std::memcpy(savedSubtitle, Header.Subtitle, sizeof savedSubtitle);
  CopyText(Header.Subtitle, title);
  // Without an option the badges are gathered into one paragraph of names, printed after the loop.
  const bool anyOption = dates || requirements || remarks;
  bool printed = false;
  CString nameList;
  BlockLines block;
  for (int n = 0; n < count; ++n) {
    const int i = slots[n];
    if (anyOption) PrintSubtitle();
    const CString requirementText =
        requirements ? RequirementText(Advancement.PartialRequirements[i], Advancement.PartialFlags[i],
                                       Advancement.PartialYear[i], kScoutsOwnList.sayAllComplete)
                     : CString();
    const CString remark(Advancement.PartialRemarks[i]);
    if (dates || requirements) {
      AddProgressLines(block, kScoutsOwnList, names[n], Advancement.PartialStart[i], Advancement.PartialProgress[i],
                       requirementText, remark, dates, requirements, remarks);
    } else if (remarks) {
      block.Add(CString("\t") + names[n] + ":\t" + remark, {8, 1020, 50});
    } else {
      nameList = nameList.IsEmpty() ? CString(names[n]) : nameList + ",  " + names[n];
    }
    // Building per badge puts the blank lines after that badge; a name gathered in nameList leaves
    // the block empty.
    if (block.Build()) {
      printed = true;
      BlankLine(blankLines);
    }
  }
  if (!nameList.IsEmpty()) {
    block.Paragraph(nameList, "", 0, 0);
    // Build stands first because the other order would skip it once printed is true.
    printed = block.Build() || printed;
  }
  if (printed && blankLines == 0) BlankLine(1);
  std::memcpy(Header.Subtitle, savedSubtitle, sizeof savedSubtitle);
}

void PrintPartialBadgeOfScout(int scout, int badge, bool dates, bool requirements, bool remarks, int blankLines) {
  // This replaces the scout held in Advancement; if the read fails nothing is printed.
  if (!Advancement.Read(scout)) return;
  char flags[PARTIAL_FLAGS] = {};
  CString list, start, lastProgress, remark, year;
  Advancement.GetPartialBadge(badge, flags, &list, &start, &lastProgress, &remark, &year);
  const CString name = ScoutIndex.GetName(scout, true);
  BlockLines block;
  if (dates || requirements) {
    const CString requirementText =
        requirements ? RequirementText(list, flags, year, kListByBadge.sayAllComplete) : CString();
    AddProgressLines(block, kListByBadge, name, start, lastProgress, requirementText, remark, dates, requirements,
                     remarks);
  } else if (remarks) {
    block.Add("\t" + name + ":\t" + remark, {8, 1020, 50});
  }
  if (block.Build()) BlankLine(blankLines);
}

void PrintEagleBadgeChoices(const int map[201]) {
  if (Advancement.RulesDisabled) return;
  const int epoch = Advancement.EagleRules;
  std::vector<int> candidates;
  // The rule set picks the candidates: 2 gives badges 1 to 11 with 14, 39, 61 and 129, 1 gives 1
  // to 14 with 129, and other values give 1 to 14.
  if (epoch == 2) {
    for (int b = 1; b <= 11; ++b) candidates.push_back(b);
    candidates.insert(candidates.end(), {14, 39, 61, 129});
  } else {
    for (int b = 1; b <= 14; ++b) candidates.push_back(b);
    if (epoch == 1) candidates.push_back(129);
  }
  int used[201];
  // The marks below go into a copy, so the caller's map stays as it is.
  std::memcpy(used, map, sizeof used);
  const bool eagleNext = NextSlot == EAGLE_SLOT;
  // The badges of the either/or choice after its first member.
  const std::vector<int> otherChoice = epoch == 2 ? std::vector<int>{14, 39, 61} : std::vector<int>{10, 13, 14};
  if (eagleNext) {
    // A group whose badge is already chosen needs no other, so its members count as used. The
    // groups matter here only when Eagle is next; for another rank the candidates are listed
    // singly.
    if (EmergencyGroupBadge) used[6] = used[9] = 1;
    if ((epoch == 2 ? SwimmingGroupBadge : FitnessGroupBadge) != 0)
      for (int b : otherChoice) used[b] = 1;
  }
  CString list;
  for (int badge : candidates) {
    if (used[badge]) continue;
    CString item(BadgeName(badge));
    if (eagleNext) {
      std::vector<int> partners;
      // Partners are joined to the first member with OR and marked used, so the loop skips them
      // later. That works because they come after it in candidates: 9 after 6, 39 and 61 after 14,
      // or 13 and 14 after 10.
      if (badge == 6) partners = {9};
      if (badge == otherChoice[0]) partners.assign(otherChoice.begin() + 1, otherChoice.end());
      for (int partner : partners) {
        item += CString("   OR   ") + BadgeName(partner);
        used[partner] = 1;
      }
    }
    list += list.IsEmpty() ? item : ",    " + item;
  }
  BlockLines block;
  block.Add("**Eagle required badges for this rank must come from the following list:", {1080});
  if (!list.IsEmpty()) block.Paragraph(list, "", 0, 5);
  block.Build();
  BlankLine(1);
}
