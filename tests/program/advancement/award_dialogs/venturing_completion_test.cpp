// The completion checks of the Venturing awards at their thresholds, with the
// user's answers scripted: how many requirements each award counts (groups
// counting once, alternatives once, electives apart), which questions come
// and how often, and which completion field a refusal empties.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "program/advancement/venturing_bronze_arts_dlg.h"
#include "program/advancement/venturing_bronze_outdoor_dlg.h"
#include "program/advancement/venturing_bronze_religious_dlg.h"
#include "program/advancement/venturing_bronze_sea_scout_dlg.h"
#include "program/advancement/venturing_bronze_sports_dlg.h"
#include "program/advancement/venturing_gold_dlg.h"
#include "program/advancement/venturing_quest_dlg.h"
#include "program/advancement/venturing_trust_dlg.h"
#include "tests/program/advancement/award_dialog_fixture.h"
#include "tests/support/test_support.h"

namespace {

using namespace award_ids;
using namespace award_layout;

// Both texts are compared whole with the recorded boxes, so the double spaces count.
constexpr const char* kIncomplete = "Some reqt(s) are incomplete.  Credit anyway?";
constexpr const char* kEarly = "Completion date earlier than other date(s). Credit anyway?";

// Row numbers are the dialog's own, counted from 1. The members with defaults let an accepted case
// that asks nothing stop after its completions. The question that Cancel raises is not listed in
// asked or answers; the test adds it for refused cases.
struct COMPLETION_CASE {
  const char* name;
  int (*run)(DialogScript);
  int award;
  std::vector<int> dated;        // rows dated 1 February 2026 in the record
  std::vector<int> late;         // rows dated 1 April 2026, after the completion
  std::vector<int> completions;  // completion rows the user dates 1 March 2026
  std::vector<int> answers = {};      // to the questions, in order
  std::vector<const char*> asked = {};
  std::vector<int> emptied = {};  // completion rows a refusal emptied; none: OK ended the dialog
  std::vector<int> complete = {};  // rows holding "Complete" after crediting anyway
};

// Both ends are included, so Span(1, 8) gives eight rows; a first above last gives none.
std::vector<int> Span(int first, int last) {
  std::vector<int> rows;
  for (int row = first; row <= last; ++row) rows.push_back(row);
  return rows;
}
// The first list is taken by value, so joining to kArtsSingles or kReligiousSingles leaves those
// shared lists unchanged.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Each instance is a plain function with the one signature that COMPLETION_CASE::run holds, so one
// table can mix dialog types.
template <class Dialog>
int RunDialog(DialogScript script) {
  return AwardDialogTest::Run<Dialog>(std::move(script));
}

// Arts and Hobbies: the single requirements 1 and 8-12, groups 2 and 3.
const std::vector<int> kArtsSingles = {1, 19, 20, 21, 22, 23};
// Religious Life: the single requirements 1, 5-9, 11 and 12.
const std::vector<int> kReligiousSingles = {1, 11, 12, 13, 14, 15, 19, 20};

// Cases sit in pairs around a threshold. Arts passes with nine: six singles, group 2 (rows 2-4),
// group 3 (rows 5 and 6) and row 11. Without row 4 group 2 counts nothing, which leaves eight;
// rows 11 and 12 together add one, so without group 3 it is eight again. In the Outdoor dialog row
// 27 needs 4 core and 2 electives and row 28 needs 8 and 4, so with both typed on 4 + 2 only row
// 28 raises the question.
const COMPLETION_CASE kCases[] = {
    {"Outdoor: 4 core and 2 electives", RunDialog<CVenturingBronzeOutdoorDlg>, 3, {1, 2, 3, 4, 9, 10}, {}, {27}},
    {"Outdoor: 3 core refused", RunDialog<CVenturingBronzeOutdoorDlg>, 3, {1, 2, 3, 9, 10}, {}, {27}, {IDNO},
     {kIncomplete}, {27}},
    {"Outdoor refused first: Ranger never asked", RunDialog<CVenturingBronzeOutdoorDlg>, 3, {1, 2, 3, 9, 10}, {},
     {27, 28}, {IDNO}, {kIncomplete}, {27}},
    {"Ranger on 4 + 2 asks once", RunDialog<CVenturingBronzeOutdoorDlg>, 3, {1, 2, 3, 4, 9, 10}, {}, {27, 28},
     {IDYES}, {kIncomplete}},
    {"Ranger on 4 + 2, No empties only Ranger", RunDialog<CVenturingBronzeOutdoorDlg>, 3, {1, 2, 3, 4, 9, 10}, {},
     {27, 28}, {IDNO}, {kIncomplete}, {28}},
    {"Ranger on 8 + 4", RunDialog<CVenturingBronzeOutdoorDlg>, 3, Join(Span(1, 8), Span(9, 12)), {}, {28}},
    {"Ranger with an elective dated late, asked once", RunDialog<CVenturingBronzeOutdoorDlg>, 3,
     Join(Span(1, 8), Span(9, 11)), {12, 13}, {28}, {IDYES}, {kEarly}},
    {"Arts: groups 2 and 3 whole, 5a alone", RunDialog<CVenturingBronzeArtsDlg>, 1,
     Join(kArtsSingles, {2, 3, 4, 5, 6, 11}), {}, {24}},
    {"Arts: group 2 partly dated", RunDialog<CVenturingBronzeArtsDlg>, 1, Join(kArtsSingles, {2, 3, 5, 6, 11}), {},
     {24}, {IDNO}, {kIncomplete}, {24}},
    {"Arts: 5a and 5b count once", RunDialog<CVenturingBronzeArtsDlg>, 1, Join(kArtsSingles, {2, 3, 4, 11, 12}), {},
     {24}, {IDNO}, {kIncomplete}, {24}},
    {"Religious: 4a alone counts missing", RunDialog<CVenturingBronzeReligiousDlg>, 2, Join(kReligiousSingles, {8}),
     {}, {21}, {IDNO}, {kIncomplete}, {21}},
    {"Religious: 4a with 4c counts twice", RunDialog<CVenturingBronzeReligiousDlg>, 2,
     {1, 11, 12, 13, 14, 15, 19, 8, 10}, {}, {21}},
    {"Religious: 4b and 4c without 4a count nothing", RunDialog<CVenturingBronzeReligiousDlg>, 2,
     Join(kReligiousSingles, {9, 10}), {}, {21}, {IDNO}, {kIncomplete}, {21}},
    {"Sports: 9 without requirement 2", RunDialog<CVenturingBronzeSportsDlg>, 5, Join({1}, Span(4, 11)), {}, {14}},
    {"Sports: 2b with 7 others needs 10", RunDialog<CVenturingBronzeSportsDlg>, 5, Join({3, 1}, Span(4, 9)), {},
     {14}, {IDNO}, {kIncomplete}, {14}},
    {"Sports: 2a with 8 others makes 10", RunDialog<CVenturingBronzeSportsDlg>, 5, Join({2, 1}, Span(4, 11)), {},
     {14}},
    {"Quest: 5 core and 1 elective", RunDialog<CVenturingQuestDlg>, 6, Span(1, 6), {}, {11}},
    {"Quest: 4 core and no elective asks once", RunDialog<CVenturingQuestDlg>, 6, Span(1, 4), {}, {11}, {IDYES},
     {kIncomplete}},
    {"Quest: an elective after the completion", RunDialog<CVenturingQuestDlg>, 6, Span(1, 5), {6}, {11}, {IDNO},
     {kEarly}, {11}},
    {"Sea Scout: one row empty, credited", RunDialog<CVenturingBronzeSeaScoutDlg>, 4, Span(1, 23), {}, {25},
     {IDYES}, {kIncomplete}, {}, {24}},
    {"Trust: Crew Review and more empty, credited", RunDialog<CVenturingTrustDlg>, 7, Span(1, 10), {}, {20},
     {IDYES}, {kIncomplete}, {}, Span(11, 19)},
    {"Trust: Crew Review empty, refused", RunDialog<CVenturingTrustDlg>, 7, Span(1, 18), {}, {20}, {IDNO},
     {kIncomplete}, {20}},
    {"Gold: every requirement", RunDialog<CVenturingGoldDlg>, 8, Span(1, 10), {}, {11}},
};

class VenturingCompletionTest : public AwardDialogTest {};

// Each case writes a record, types the completions, presses OK with scripted answers, then checks
// the boxes and the file. A refused case also cancels, since OK has left its dialog open.
TEST_F(VenturingCompletionTest, EachAwardCountsItsRequirementsAndAsksAtMostOnce) {
  for (const COMPLETION_CASE& c : kCases) {
    SCOPED_TRACE(c.name);
    // Accepted cases save into the record and several cases share an award, so dates left from one
    // would change the count of the next.
    Able().venture = RecordImage(hub_layout::kVentureBytes);
    for (int row : c.dated) SetVentureDate(c.award, row, "20260201");
    // These dates lie after the typed 1 March 2026, which is what raises kEarly. Such a row still
    // counts as done: Quest with rows 1-5 and a late row 6 is asked about the date, not about
    // missing requirements.
    for (int row : c.late) SetVentureDate(c.award, row, "20260401");
    Load();
    // The comparison below covers the whole list of boxes, so it must start empty for each case.
    RecordedMessageBoxes().clear();
    for (int answer : c.answers) QueueMessageBoxAnswer(answer);
    // A No always empties a completion row in this table, so a filled emptied list marks a
    // refusal. Cases credited with Yes leave it empty and must end the dialog.
    const bool refused = !c.emptied.empty();
    c.run([&](CHeadlessUser& user) {
      for (int row : c.completions) user.Type(Date(row), "3/1/26");
      user.Click(IDOK);
      EXPECT_EQ(user.Ended(), !refused);
      if (!refused) return;
      for (int row : c.completions) {
        // With rows 27 and 28 both typed, only the refused one is emptied: No to Ranger clears 28
        // and keeps 27, while No to Outdoor clears 27 and keeps 28.
        const bool emptied = std::find(c.emptied.begin(), c.emptied.end(), row) != c.emptied.end();
        EXPECT_EQ(user.Text(Date(row)), emptied ? "" : "03/01/26") << row;
      }
      // Queued only after OK has taken the case's own answers, so this No goes to the question
      // raised by Cancel.
      QueueMessageBoxAnswer(IDNO);
      user.Click(IDCANCEL);
    });
    // The full list is compared in order, so a repeated or extra question fails the case, as does
    // any box at all where asked is empty and OK is accepted.
    std::vector<std::pair<std::string, std::string>> expected;
    for (const char* text : c.asked) expected.emplace_back(text, "Info");
    if (refused) expected.emplace_back("Save changes?", "Data Changed");
    EXPECT_EQ(MessageBoxPairs(), expected);
    if (refused) {
      // Comparing inside EXPECT_TRUE keeps a mismatch from printing both binary records.
      EXPECT_TRUE(VentureRecord() == ventureBefore_);
      // Nothing was stored for a refused case, so the checks of saved dates below do not apply.
      continue;
    }
    // The typed 3/1/26 is stored with year, month and day as digits.
    for (int row : c.completions) EXPECT_EQ(VentureText(c.award, row), "20260301") << row;
    // For Trust with rows 1-10 dated, a Yes must have stored "Complete" in rows 11 to 19. A
    // credited case with an empty list, such as Quest on 4 core, makes no claim about its undated
    // rows.
    for (int row : c.complete) EXPECT_EQ(VentureText(c.award, row), "Complete") << row;
  }
}

}  // namespace
