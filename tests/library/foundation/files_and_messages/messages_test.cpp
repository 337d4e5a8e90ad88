/*
 * Checks the text, caption, buttons and icon of each message box helper and what it makes of the
 * user's answer. Boxes are recorded, so a test queues an answer, calls the helper and then
 * compares ShownBoxes with the list it expects, in order. The record grows through a test, which
 * is why the loop over the canned messages clears it for each case. The FatalError tests also
 * depend on the global flags for damage, repair and an aborted report, which their fixture resets
 * before and after.
 */
#include <gtest/gtest.h>

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_layouts.h"

namespace {

// A recorded box reduced to plain strings and its flags, so that whole lists of boxes can be
// compared and printed by the test library.
struct Shown {
  std::string text, caption;
  UINT type;
};

// Returns copies, so a list that was taken stays as it is when the record is cleared or grows.
std::vector<Shown> ShownBoxes() {
  std::vector<Shown> out;
  for (const auto& b : RecordedMessageBoxes()) out.push_back({b.text.str(), b.caption.str(), b.type});
  return out;
}

// Comparing two vectors of Shown needs this. It stands in the same namespace as the type so that
// the library's templates find it by argument-dependent lookup.
bool operator==(const Shown& a, const Shown& b) { return a.text == b.text && a.caption == b.caption && a.type == b.type; }

// GoogleTest looks for a function of this name when a comparison fails; without it the box would
// be printed as raw bytes. The flags appear as one number.
void PrintTo(const Shown& s, std::ostream* os) { *os << "{\"" << s.text << "\", \"" << s.caption << "\", " << s.type << "}"; }

constexpr UINT kInfo = MB_OK | MB_ICONINFORMATION;
constexpr UINT kExclaim = MB_OK | MB_ICONEXCLAMATION;

TEST(MessageBoxes, ButtonsIconsDefaultsAndResults) {
  QueueMessageBoxAnswer(IDOK);
  Message("hello", "Info");
  QueueMessageBoxAnswer(IDOK);
  Error("bad", "Oops");
  QueueMessageBoxAnswer(IDYES);
  // The last argument picks the button that is the default, the first for true and the second for
  // false. It has no part in the result, which is true for Yes or OK.
  EXPECT_TRUE(YesNo("q1", "c", true));
  QueueMessageBoxAnswer(IDNO);
  EXPECT_FALSE(YesNo("q2", "c", false));
  QueueMessageBoxAnswer(IDOK);
  EXPECT_TRUE(OKCancel("q3", "c", true));
  QueueMessageBoxAnswer(IDCANCEL);
  EXPECT_FALSE(OKCancel("q4", "c", false));
  QueueMessageBoxAnswer(IDNO);
  // With three answers a bool is not enough, so the button's own code comes back, and the last
  // argument is a set of flags added to the box as given.
  EXPECT_EQ(YesNoCancel("q5", "c", 0), IDNO);
  QueueMessageBoxAnswer(IDCANCEL);
  EXPECT_EQ(YesNoCancel("q6", "c", MB_DEFBUTTON2), IDCANCEL);
  QueueMessageBoxAnswer(IDYES);
  // Asks Yes or No without naming a default button, unlike YesNo, so its flags are just the
  // buttons and the icon.
  EXPECT_TRUE(SaveChanges("Save changes?", "Info"));
  QueueMessageBoxAnswer(IDNO);
  EXPECT_FALSE(SaveChanges("Save changes?", "Info"));

  const UINT q = MB_ICONQUESTION;
  EXPECT_EQ(ShownBoxes(), (std::vector<Shown>{
                         {"hello", "Info", kInfo},
                         {"bad", "Oops", kExclaim},
                         {"q1", "c", MB_YESNO | q | MB_DEFBUTTON1},
                         {"q2", "c", MB_YESNO | q | MB_DEFBUTTON2},
                         {"q3", "c", MB_OKCANCEL | q | MB_DEFBUTTON1},
                         {"q4", "c", MB_OKCANCEL | q | MB_DEFBUTTON2},
                         {"q5", "c", MB_YESNOCANCEL | q},
                         {"q6", "c", MB_YESNOCANCEL | q | MB_DEFBUTTON2},
                         {"Save changes?", "Info", MB_YESNO | q},
                         {"Save changes?", "Info", MB_YESNO | q},
                     }));
}

TEST(MessageBoxes, FormattedMessageIsCutAtItsBuffer) {
  QueueMessageBoxAnswer(IDOK);
  FormatMessageA("%d scouts in %s", "Count", 12, CString("Troop 7"));
  QueueMessageBoxAnswer(IDOK);
  // Of 1500 characters 999 are shown, which fits a buffer of 1000 with its closing zero. Longer
  // text is cut without any sign, so the end of a long message can be lost.
  FormatMessageA("%s", "Long", CString('x', 1500));
  auto boxes = ShownBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], (Shown{"12 scouts in Troop 7", "Count", kInfo}));
  EXPECT_EQ(boxes[1].text, std::string(999, 'x'));
}

// Each case: what is called, whether it reports a bad entry, the box it shows (none when text is empty).
struct Canned {
  const char* name;
  std::function<bool()> call;
  // Means something only for the helpers that return a bool. The others are wrapped in a lambda
  // that returns false, and their cases check the box alone.
  bool result;
  const char* text;
  const char* caption;
};

TEST(CannedMessages, TextsCaptionsAndResults) {
  const std::vector<Canned> cases = {
      {"BadDate", [] { BadDate(); return false; }, false, "Invalid Date", "Info"},
      {"order: empty start, optional", [] { return BadDateOrder("", "20240101", false); }, false, "", ""},
      {"order: empty start, required", [] { return BadDateOrder("", "20240101", true); }, true,
       "Both 'Starting' and 'Ending' dates must be entered", "Info"},
      {"order: empty end, required", [] { return BadDateOrder("20240101", "", true); }, true,
       "Both 'Starting' and 'Ending' dates must be entered", "Info"},
      {"order: start later", [] { return BadDateOrder("20240102", "20240101", false); }, true,
       "Ending date earlier than starting date", "Info"},
      {"order: equal", [] { return BadDateOrder("20240101", "20240101", true); }, false, "", ""},
      {"FileEmpty scouts", [] { return FileEmpty(0, 0); }, true, "Scouts file is empty", "Info"},
      {"FileEmpty adults", [] { return FileEmpty(0, 1); }, true, "Adults file is empty", "Info"},
      {"FileEmpty activities", [] { return FileEmpty(0, 2); }, true, "Activities file is empty", "Info"},
      {"FileEmpty contacts", [] { return FileEmpty(0, 3); }, true, "POCs file is empty", "Info"},
      {"FileEmpty not empty", [] { return FileEmpty(5, 2); }, false, "", ""},
      {"MissingField", [] { MissingField("Last Name", false); return false; }, false, "Last Name required", "Info"},
      {"MissingField ScoutNET", [] { MissingField("Birth Date", true); return false; }, false,
       "Birth Date - Required by BSA for ScoutNET 2000 interface.", "Info"},
      {"OutOfBounds both", [] { OutOfBounds("Age", "1", "99"); return false; }, false, "Age must be between 1 and 99",
       "Out of Range"},
      {"OutOfBounds low", [] { OutOfBounds("Age", "1", ""); return false; }, false, "Age must be at least 1",
       "Out of Range"},
      {"OutOfBounds high", [] { OutOfBounds("Age", "", "99"); return false; }, false,
       "Age cannot be greater than 99", "Out of Range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearMessageBoxes();
    // An answer is queued only where a box is due, so the list expected below is empty for the
    // cases without text.
    if (*c.text) QueueMessageBoxAnswer(IDOK);
    EXPECT_EQ(c.call(), c.result);
    std::vector<Shown> want;
    if (*c.text) want.push_back({c.text, c.caption, kInfo});
    EXPECT_EQ(ShownBoxes(), want);
  }
}

TEST(CannedMessages, BadEmailCleansAndCounts) {
  // The text is cleaned in place: outer blanks and separators go, and the caller's variable holds
  // the result. The return value is true for a bad entry, so false is the good outcome here.
  CString text = "  jo@example.org ;";
  EXPECT_FALSE(BadEmail(text, 1));
  EXPECT_EQ(text, CString("jo@example.org"));

  // Nothing but separators and a lone "@" is cleaned down to an empty text, and an empty entry is
  // not an error.
  CString empty = " ;, @";
  EXPECT_FALSE(BadEmail(empty, 1));
  EXPECT_TRUE(empty.IsEmpty());

  CString two = "a@b.org; c@d.org";
  QueueMessageBoxAnswer(IDOK);
  EXPECT_TRUE(BadEmail(two, 1));
  // Four addresses against a limit of two. Commas separate addresses as semicolons do, and the
  // limit also chooses the wording: "in this field" for 1, "for an individual" for 2.
  char buffer[60] = "a@b.org,c@d.org,e@f.org,g@h.org";
  QueueMessageBoxAnswer(IDOK);
  EXPECT_TRUE(BadEmail(buffer, 2));
  // Cleaning happens even when the entry is refused: the leading dot and the blanks are gone from
  // the buffer although the address is bad for want of an "@".
  char bad[60] = " .no-at-sign.org ";
  QueueMessageBoxAnswer(IDOK);
  EXPECT_TRUE(BadEmail(bad, 1));
  EXPECT_STREQ(bad, "no-at-sign.org");
  EXPECT_EQ(ShownBoxes(), (std::vector<Shown>{
                         {"You cannot enter more than 1 email address in this field.", "Info", kInfo},
                         {"You cannot enter more than 2 email addresses for an individual.", "Info", kInfo},
                         {"Invalid email address.", "Info", kInfo},
                     }));
}

TEST(CannedMessages, GotoWrapsAroundWithAMessage) {
  // The index is changed in place, and 5 is the last valid index, not a count. From 4 the step to
  // 5 is silent; from 5 it wraps to 0 with a box, and GotoPrev does the same from 0 back to 5.
  int index = 4;
  GotoNext("scout", index, 5, 0);
  EXPECT_EQ(index, 5);
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  QueueMessageBoxAnswer(IDOK);
  GotoNext("scout", index, 5, 0);
  EXPECT_EQ(index, 0);
  QueueMessageBoxAnswer(IDOK);
  GotoPrev("adult", index, 5, 0);
  EXPECT_EQ(index, 5);
  GotoPrev("adult", index, 5, 0);
  EXPECT_EQ(index, 4);
  EXPECT_EQ(ShownBoxes(), (std::vector<Shown>{{"End of file - wrapping around to first scout", "Info", kInfo},
                                         {"Beginning of file - wrapping around to last adult", "Info", kInfo}}));
}

// Gives each FatalError test the same start, with the three global flags off, and puts a counter
// where the program's exit would be, so that a Yes can be tested without ending the test run.
class FatalErrorTest : public testing::Test {
protected:
  void SetUp() override {
    DataFilesDamaged = false;
    RepairDataFiles = false;
    Report.Aborted = false;
    SetExitProgramHandler([this] { ++exits; });
  }
  void TearDown() override {
    // The handler holds a pointer to this fixture, so it has to be taken out before the fixture is
    // destroyed.
    SetExitProgramHandler(nullptr);
    DataFilesDamaged = false;
    RepairDataFiles = false;
    Report.Aborted = false;
  }
  int exits = 0;
  // The box FatalError opens with, shared by the tests that expect it. Yes is the default button.
  const Shown question{"A problem has occurred that is preventing you from working with these data files. Would you "
                       "like to exit the program at this time?",
                       "Fatal Error", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON1};
};

TEST_F(FatalErrorTest, YesEndsTheProgram) {
  QueueMessageBoxAnswer(IDYES);
  FatalError();
  EXPECT_EQ(exits, 1);
  // The damage flag and the aborted report are set although the user chose to leave, so code that
  // still runs before the exit sees them.
  EXPECT_TRUE(DataFilesDamaged);
  EXPECT_TRUE(ReportAborted());
  EXPECT_EQ(ShownBoxes(), std::vector<Shown>{question});
}

TEST_F(FatalErrorTest, NoLeavesOnlyRestoreAndRepair) {
  QueueMessageBoxAnswer(IDNO);
  // After a No there is a second box to acknowledge, so a second answer is queued, in the order
  // the boxes appear.
  QueueMessageBoxAnswer(IDOK);
  FatalError();
  EXPECT_EQ(exits, 0);
  EXPECT_TRUE(DataFilesDamaged);
  EXPECT_EQ(ShownBoxes(), (std::vector<Shown>{question,
                                         {"You will only have access to the 'File/Restore' and 'File/Repair' menu "
                                          "items until this problem is resolved.",
                                          "Database Error", kInfo}}));
}

TEST_F(FatalErrorTest, NothingWhileARepairRuns) {
  // A running repair turns FatalError into a call without effect: no flag changes and no box
  // appears, so no answer is queued.
  RepairDataFiles = true;
  FatalError();
  EXPECT_FALSE(DataFilesDamaged);
  EXPECT_FALSE(ReportAborted());
  EXPECT_TRUE(RecordedMessageBoxes().empty());
}

}  // namespace
