// The Default Settings page: the checks of ZIP and area (or country) code,
// what it stores into both records, the labels that follow U.S. format and
// the reactivated messages.
#include <gtest/gtest.h>

#include "platform/msgbox.h"
#include "program/shared/feature_notes.h"
#include "tests/program/frame/preferences/preferences_fixture.h"

namespace preferences_test {
namespace {

// Checks the sheet's first page: what OK accepts or refuses, and what then stands in the unit and
// preferences records. AreaCodes runs once for each CodeCase with the format set beforehand, while
// the other tests use the fixture directly. Answers are queued before the click that raises the
// box, and the stored records are read after RunSheet has returned.
struct CodeCase {
  bool usFormat;
  const char* typed;
  const char* stored;  // nullptr: refused with the message
  const char* message;
};

class AreaCodes : public PreferencesTest, public testing::WithParamInterface<CodeCase> {};

TEST_P(AreaCodes, AreCheckedByTheFormat) {
  const CodeCase& c = GetParam();
  // Set before the sheet opens, so the page starts in the format under test.
  UnitInfo.USFormat = c.usFormat ? 1 : 0;
  RunSheet([&](CHeadlessUser& user) {
    user.Type(IDC_AREA_CODE, c.typed);
    if (!c.stored) user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    if (!c.stored) {
      EXPECT_FALSE(user.Ended());
      // A refusal puts the focus back on the box to correct.
      EXPECT_EQ(user.FocusId(), IDC_AREA_CODE);
      // The typed code is still an unsaved change, so Cancel asks; IDNO discards it.
      user.AnswerNextBox(IDNO);
      user.Click(IDCANCEL);
    }
  });
  if (c.stored) {
    EXPECT_EQ(FieldText(StoredUnit().AreaCode), c.stored);
    EXPECT_TRUE(MessageBoxLines().empty());
  } else {
    EXPECT_EQ(MessageBoxLines().front(), std::string("Info: ") + c.message);
    EXPECT_EQ(FieldText(StoredUnit().AreaCode), "434");
    // Neither the stored record nor the one in memory may take the refused code.
    EXPECT_EQ(FieldText(UnitInfo.AreaCode), "434");
  }
}

// Blanks around the code are trimmed, so " 434 " is stored as "434". U.S. format takes three
// digits or nothing; without it "1" and "44" pass too.
INSTANTIATE_TEST_SUITE_P(Codes, AreaCodes,
                         testing::Values(CodeCase{true, " 434 ", "434", nullptr}, CodeCase{true, "", "", nullptr},
                                         CodeCase{true, "43", nullptr, "Area code must be 3 digits"},
                                         CodeCase{true, "4345", nullptr, "Area code must be 3 digits"},
                                         CodeCase{false, "44", "44", nullptr}, CodeCase{false, "1", "1", nullptr},
                                         CodeCase{false, "", "", nullptr}));

TEST_F(PreferencesTest, AWrongZipCodeKeepsTheSheetOpenOnThePage) {
  RunSheet([](CHeadlessUser& user) {
    user.SelectPage(1);
    user.SelectPage(0);
    user.Type(IDC_ZIP, "12");
    // No answer is queued yet: leaving the page with a bad ZIP raises no box, the check waits for
    // OK.
    user.SelectPage(1);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    // OK was clicked on page 1; the failed check brings page 0 back to the front.
    EXPECT_EQ(static_cast<CPropertySheet*>(user.Window())->GetActiveIndex(), 0);
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines().front(), "Info: Invalid Zip Code");
  EXPECT_FALSE(UnitWritten());
}

TEST_F(PreferencesTest, LabelsFollowUSFormatAndTheNoteIsDoneWithoutIt) {
  RunSheet([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_AREA_CODE_LABEL), "Area Code:");
    EXPECT_EQ(user.Text(IDC_INCLUDE_AREA_CODE), "Include area code on reports");
    user.Click(IDC_US_FORMAT);
    EXPECT_EQ(user.Text(IDC_AREA_CODE_LABEL), "Country Code:");
    EXPECT_EQ(user.Text(IDC_INCLUDE_AREA_CODE), "Include country code on reports");
    // Two digits pass only because U.S. format has just been switched off.
    user.Type(IDC_AREA_CODE, "44");
    user.Click(IDOK);
  });
  const auto stored = StoredPreferences();
  EXPECT_EQ(StoredUnit().USFormat, 0);
  // Storing with U.S. format off marks the phone format note as already shown.
  EXPECT_EQ(stored.NoteShown[NOTE_US_PHONE_FORMAT], 1);
  EXPECT_TRUE(ShowFeatureNote(NOTE_US_PHONE_FORMAT, false));  // shows nothing
}

TEST_F(PreferencesTest, TheUSFormatBoxAloneIsNoChange) {
  RunSheet([](CHeadlessUser& user) {
    // Toggling these four boxes does not count as a change, so Cancel closes without asking,
    // unlike after a typed code.
    for (UINT id : {IDC_US_FORMAT, IDC_SHOW_TIPS, IDC_FORMAL_NAME, IDC_MIC_O_SAY}) user.Click(id);
    user.Click(IDCANCEL);  // no question
  });
  EXPECT_TRUE(MessageBoxLines().empty());
}

TEST_F(PreferencesTest, ReactivatedMessagesAreClearedOnlyByOK) {
  for (int32_t& shown : Preferences.NoteShown) shown = 1;
  // Memory and file both start with every note shown, so the cancelled run has something to
  // preserve in each.
  ASSERT_TRUE(Preferences.Write(FileDir[0]));
  // Cancel has to run first: after OK the flags are 0, and nothing would be left to show that
  // Cancel keeps them.
  for (bool ok : {false, true}) {
    RunSheet([ok](CHeadlessUser& user) {
      // Answers the box that the click on reactivate raises at once, whichever way the sheet ends.
      user.AnswerNextBox(IDOK);
      user.Click(IDC_REACTIVATE);
      user.Click(IDC_US_FORMAT);  // off: note 4 is set first, then cleared with the rest
      user.Type(IDC_AREA_CODE, "44");
      // Cancel asks about the typed code, while OK has no such question.
      if (!ok) user.AnswerNextBox(IDNO);
      user.Click(ok ? IDOK : IDCANCEL);
    });
    EXPECT_EQ(MessageBoxPairs().front(),
              (std::pair<std::string, std::string>{
                  "This option will reactivate all disabled system warnings and FYI messages.", "Reset System Messages"}));
    RecordedMessageBoxes().clear();
    const auto stored = StoredPreferences();
    for (int note = 0; note < FEATURE_NOTES; ++note) {
      EXPECT_EQ(stored.NoteShown[note], ok ? 0 : 1) << note;
      EXPECT_EQ(Preferences.NoteShown[note], ok ? 0 : 1) << note;
    }
  }
}

TEST_F(PreferencesTest, HighlightStoresGreenOrNothing) {
  // A colour other than the page's own green still shows as a checked box.
  Preferences.HighlightColor = 0x123456;
  RunSheet([](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_HIGHLIGHT), 1);
    user.Click(IDC_HIGHLIGHT);
    user.Click(IDOK);
  });
  EXPECT_EQ(StoredPreferences().HighlightColor, 0);
  RunSheet([](CHeadlessUser& user) {
    user.Click(IDC_HIGHLIGHT);
    user.Click(IDOK);
  });
  // Checking the box again stores the fixed green; the earlier 0x123456 does not return.
  EXPECT_EQ(StoredPreferences().HighlightColor, 0x007F00);
}

TEST_F(PreferencesTest, TheLDSBoxShowsOnlyForAnLDSUnitAndKeepsItsValue) {
  Preferences.MonitorLDSGroups = 1;
  for (int lds : {0, 1}) {
    UnitInfo.LDSUnit = lds;
    RunSheet([lds](CHeadlessUser& user) {
      EXPECT_EQ(user.IsVisible(IDC_MONITOR_LDS), lds == 1);
      user.Click(IDOK);
    });
    // With LDSUnit 0 the box is hidden, yet OK must not overwrite the stored 1.
    EXPECT_EQ(StoredPreferences().MonitorLDSGroups, 1);
  }
}

TEST_F(PreferencesTest, StoresThePhoneTypesAndTheCountryChosen) {
  RunSheet([](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_SCOUT_PHONE1), "Cellular");
    user.Choose(IDC_SCOUT_PHONE1, "Voice Mail");
    user.Choose(1409, "CA");
    user.Click(IDOK);
  });
  const auto unit = StoredUnit();
  // The record keeps a number instead of the text: "Voice Mail" is stored as 5, in element 0 for
  // the first phone box.
  EXPECT_EQ(unit.ScoutPhoneType[0], 5);
  EXPECT_EQ(FieldText(unit.Country), "CA");
}

}  // namespace
}  // namespace preferences_test
