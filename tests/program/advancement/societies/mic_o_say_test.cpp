// The Mic-O-Say dialog: the level the index gets by the first rule that
// holds, the Honored Woman date by sex, the read-only camps and grade, the
// old paint moved into the history by a choice or by typing, the history
// stored by date, and a full history reported rather than dropped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/advancement/mic_o_say_dlg.h"
#include "tests/program/advancement/societies/societies_fixture.h"
#include "tests/support/test_support.h"

namespace {

using namespace society_ids;
using namespace society_layout;

// Each test writes a record file, lets a scripted user work the dialog without a window, and then
// looks at the controls or at what was stored. Pat Green, an adult, is the usual subject, and
// StoredAdult reads his record back.
class MicOSayTest : public SocietiesTest {
 protected:
  static INT_PTR RunMOS(int kind, DialogScript script) { return RunDialog<CMicOSayDlg>(kind, std::move(script)); }
  std::string StoredAdult() { return StoredRecord("AdultMOS.qv4", kMOSBytes, green); }
  // Pat Green painted as Runner since 1 July 2019, with `history` earlier
  // paints.
  void PutRunner(int history) {
    RecordImage pat(kMOSBytes);
    pat.Text(kPaint, "Runner").Text(kPaintDate, "20190701");
    // The history entries get names numbered from 0, such as "Paint 0", so a test can tell which
    // of them stayed and where a new one went.
    FillHistory(pat, kPaintHistory, "Paint", history, "0701", {kPaintHistoryDate});
    PutMOS(false, {{green, pat}});
  }
};

// Each case starts from an empty adult file, enters only the values it lists, and checks both the
// level in the index and the stored record.
TEST_F(MicOSayTest, TheIndexGetsTheLevelOfTheFirstRuleThatHolds) {
  struct Case {
    const char* paint;
    bool council;
    const char* fox;
    const char* brave;
    const char* warrior;
    const char* honored;
    int level;
  };
  // The rows show that order matters. A council member whose paint is "chief of stuff" gets 6, not
  // 7. The warrior date does not settle the level by itself: with the fox and brave dates and no
  // paint it gives 5, but with Runner and an honored date it gives 4.
  const Case cases[] = {
      {"Presiding Chieftain", false, "", "", "", "", 7},
      {"chief of stuff", true, "", "", "", "", 6},  // "Chief" only as written
      {"", false, "7/1/18", "7/1/19", "7/1/20", "", 5},
      {"Runner", false, "", "", "7/1/20", "7/1/20", 4},
      {"", false, "7/1/18", "", "", "7/1/20", 3},
      {"", false, "7/1/18", "7/1/19", "", "", 2},
      {"", false, "7/1/18", "", "", "", 1},
      {"", false, "", "", "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    PutMOS(false, {});
    // Current is a position in the index, while MOSLevel is kept by record slot, so the slot is
    // converted for the first and used as it is for the second.
    AdultIndex.Current = AdultIndex.GetIndex(white);
    // No case expects -1, so a dialog that left the index alone would fail even where the level
    // should be 0.
    AdultIndex.MOSLevel[white] = -1;
    EXPECT_EQ(RunMOS(SOCIETY_ADULT,
                     [&](CHeadlessUser& user) {
                       if (*c.paint) user.Type(IDC_PAINT, c.paint);
                       if (c.council) user.Click(IDC_TRIBAL_COUNCIL);
                       const std::pair<int, const char*> dates[] = {
                           {IDC_FOXMAN, c.fox}, {IDC_BRAVE, c.brave}, {IDC_WARRIOR, c.warrior},
                           {IDC_HONORED_WOMAN, c.honored}};
                       // Empty dates are not typed at all, so those fields stay untouched.
                       for (const auto& [id, date] : dates)
                         if (*date) user.Type(id, date);
                       user.Click(IDOK);
                     }),
              IDOK);
    // The index is read again before the check, so the level has to have been saved and not merely
    // set in memory.
    ASSERT_TRUE(AdultIndex.Read());
    EXPECT_EQ(AdultIndex.MOSLevel[white], c.level);
    const std::string record = StoredRecord("AdultMOS.qv4", kMOSBytes, white);
    EXPECT_EQ(TextAt(record, kPaint, 30), c.paint);
    EXPECT_EQ(IntAt(record, kTribalCouncil), c.council ? 1 : 0);
  }
  EXPECT_TRUE(MessageBoxLines().empty());
}

TEST_F(MicOSayTest, HonoredWomanIsOpenToWomenAndToADateAlreadyThere) {
  // Baden is a scout with a stored date, which is what opens the field for him. Adams has none and
  // finds it closed.
  RecordImage robert(kMOSBytes);
  robert.Text(kHonoredWoman, "20200701");
  PutMOS(true, {{baden, robert}});
  struct Case {
    int kind;
    int slot;
    bool enabled;
  };
  for (const Case& c : {Case{SOCIETY_ADULT, green, false}, Case{SOCIETY_ADULT, white, true},
                        Case{SOCIETY_SCOUT, adams, false}, Case{SOCIETY_SCOUT, baden, true}}) {
    SCOPED_TRACE(c.slot);
    // Adults and scouts have separate indexes, so the case's slot is looked up in the one that
    // fits the dialog.
    if (c.kind == SOCIETY_ADULT)
      AdultIndex.Current = AdultIndex.GetIndex(c.slot);
    else
      ScoutIndex.Current = ScoutIndex.GetIndex(c.slot);
    RunMOS(c.kind, [&](CHeadlessUser& user) {
      EXPECT_EQ(user.IsEnabled(IDC_HONORED_WOMAN), c.enabled);
      user.Click(IDCANCEL);
    });
  }
}

// The same dialog serves both kinds. The grade and its label are for scouts, and an adult must see
// neither.
TEST_F(MicOSayTest, CampsAndTheScoutsGradeAreShownReadOnly) {
  RunMOS(SOCIETY_SCOUT, [](CHeadlessUser& user) {
    // A result of 0 means the caption begins with these words; the name may follow.
    EXPECT_EQ(user.Caption().Find("Scout MOS"), 0);
    EXPECT_EQ(user.Text(IDC_SUMMER_CAMPS), "3");
    EXPECT_TRUE(user.IsVisible(IDC_GRADE));
    EXPECT_EQ(user.Text(IDC_GRADE), "7");
    EXPECT_EQ(user.Items(IDC_PAINT).size(), 13u);
    EXPECT_EQ(user.Items(IDC_ENTRY_PAINT).front(), "Chief");
    user.Click(IDCANCEL);
  });
  RunMOS(SOCIETY_ADULT, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption().Find("Adult MOS"), 0);
    EXPECT_EQ(user.Text(IDC_SUMMER_CAMPS), "5");
    EXPECT_FALSE(user.IsVisible(IDC_GRADE));
    EXPECT_FALSE(user.IsVisible(IDC_GRADE_LABEL));
    user.Click(IDCANCEL);
  });
}

// Both ways of entering a paint must end in the same history: "Paint 0" stays first and Runner
// comes second, 30 bytes on among the names and 9 bytes on among the dates.
TEST_F(MicOSayTest, ANewPaintChosenOrTypedMovesTheOldOneIntoTheHistory) {
  for (bool typed : {false, true}) {
    SCOPED_TRACE(typed ? "typed" : "chosen");
    PutRunner(1);
    EXPECT_EQ(RunMOS(SOCIETY_ADULT,
                     [&](CHeadlessUser& user) {
                       if (typed)
                         user.Type(IDC_PAINT, "Keeper of the Fire");
                       else
                         user.Choose(IDC_PAINT, "Sagamore");
                       EXPECT_EQ(user.Text(IDC_ENTRY_PAINT), "Runner");
                       // At first the entry shows the date Runner was painted. Once the new
                       // paint's date is entered, it takes that date instead.
                       EXPECT_EQ(user.Text(IDC_ENTRY_DATE), "07/01/19");
                       user.Type(IDC_PAINT_DATE, "7/1/21");
                       // Leaving the field makes the dialog take over the typed date.
                       user.Tab();
                       EXPECT_EQ(user.Text(IDC_ENTRY_DATE), "07/01/21");
                       user.Click(IDOK);
                     }),
              IDOK);
    const std::string record = StoredAdult();
    EXPECT_EQ(TextAt(record, kPaint, 30), typed ? "Keeper of the Fire" : "Sagamore");
    EXPECT_EQ(TextAt(record, kPaintDate, 9), "20210701");
    EXPECT_EQ(TextAt(record, kPaintHistory, 30), "Paint 0");
    EXPECT_EQ(TextAt(record, kPaintHistory + 30, 30), "Runner");
    // A history date tells when the paint was given up: Runner, painted on 7/1/19, is stored with
    // 7/1/21, the date of the paint that followed.
    EXPECT_EQ(TextAt(record, kPaintHistoryDate + 9, 9), "20210701");
  }
  EXPECT_TRUE(MessageBoxLines().empty());
}

// Firebuilder of 2018 is added before Shaman of 2016, yet the list and the record both put Shaman
// first.
TEST_F(MicOSayTest, PaintsAreListedAndStoredByDate) {
  PutRunner(0);
  EXPECT_EQ(RunMOS(SOCIETY_ADULT,
                   [](CHeadlessUser& user) {
                     // The answer is set before the click, because the box opens while the click
                     // is being handled.
                     user.AnswerNextBox(IDOK);
                     user.Click(IDC_ADD);  // no paint
                     // A refused entry puts the focus on the field that is missing.
                     EXPECT_EQ(user.FocusId(), static_cast<UINT>(IDC_ENTRY_PAINT));
                     user.Choose(IDC_ENTRY_PAINT, "Firebuilder");
                     user.Type(IDC_ENTRY_DATE, "7/1/18");
                     user.Click(IDC_ADD);
                     user.Type(IDC_ENTRY_PAINT, "Shaman");
                     user.Type(IDC_ENTRY_DATE, "7/1/16");
                     user.Click(IDC_ADD);
                     EXPECT_EQ(user.Items(IDC_HISTORY),
                               (std::vector<CString>{"Shaman\t07/01/16", "Firebuilder\t07/01/18"}));
                     user.Click(IDOK);
                   }),
            IDOK);
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: Level required"}));
  const std::string record = StoredAdult();
  EXPECT_EQ(TextAt(record, kPaintHistory, 30), "Shaman");
  EXPECT_EQ(TextAt(record, kPaintHistoryDate, 9), "20160701");
  EXPECT_EQ(TextAt(record, kPaintHistory + 30, 30), "Firebuilder");
  EXPECT_EQ(TextAt(record, kPaintHistoryDate + 9, 9), "20180701");
}

// With every history place taken, Runner has nowhere to go. OK must report this and stay open, and
// since the changes are then declined on Cancel, the stored paint is still Runner.
TEST_F(MicOSayTest, AnOldPaintThatAFullHistoryCannotTakeKeepsTheDialogOpen) {
  PutRunner(MOS_PAINT_HISTORY);
  RunMOS(SOCIETY_ADULT, [](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsEnabled(IDC_ADD));
    user.Choose(IDC_PAINT, "Sachem");
    user.Type(IDC_PAINT_DATE, "7/1/21");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    // The refused OK left the changes unsaved, so Cancel asks about them. No drops them.
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(),
            (std::vector<std::string>{
                "Info: \"Runner\" cannot be moved into the full history. Remove an older entry first.",
                "Data Changed: Save changes?"}));
  EXPECT_EQ(TextAt(StoredAdult(), kPaint, 30), "Runner");
}

}  // namespace
