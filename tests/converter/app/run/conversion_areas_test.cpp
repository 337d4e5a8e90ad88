// The frame of every edition step: which areas run, how far the bar moves,
// and what the failure question does with the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converter/app/conversion_areas.h"
#include "platform/msgbox.h"

namespace {

struct AreasCase {
  const char* name;
  int status;                // 1 active, 2 archive, -1 refused before
  // Each letter is looked up on its own, so "ac" fails both a and c.
  std::string fails;         // areas that fail, by letter
  std::vector<int> answers;  // to the failure questions
  std::string ran;           // areas run, by letter
  bool result;
  int statusAfter;
  int questions;
  // Areas that fail or are passed over count as well: the archive case runs only a and c yet
  // expects 3, while stopping at a expects 1.
  int bar;  // steps the bar moved
};

TEST(ConversionAreas, RunOrderBarAndFailureQuestion) {
  // A failure makes the result false even when the user goes on. IDNO keeps the status as it was
  // and lets later areas run; IDYES sets it to -1 and ends the run.
  const AreasCase cases[] = {
      {"all succeed", 1, "", {}, "abc", true, 1, 0, 3},
      {"archive passes over active-only b", 2, "", {}, "ac", true, 2, 0, 3},
      {"failed a, go on", 1, "a", {IDNO}, "abc", false, 1, 1, 3},
      {"failed a, stop", 1, "a", {IDYES}, "a", false, -1, 1, 1},
      {"archive: failed c, stop", 2, "c", {IDYES}, "ac", false, -1, 1, 3},
      {"failed a and c, go on twice", 1, "ac", {IDNO, IDNO}, "abc", false, 1, 2, 3},
  };
  for (const AreasCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorded boxes are shared by all cases, so without this the question count would include
    // those of earlier cases.
    ClearMessageBoxes();
    for (int answer : c.answers) QueueMessageBoxAnswer(answer);
    std::string ran;
    auto area = [&](char letter) {
      // The letter is copied because the parameter is gone once area returns; ran and c outlive
      // the call and can be held by reference.
      return [&ran, &c, letter] {
        ran += letter;
        return c.fails.find(letter) == std::string::npos;
      };
    };
    CProgressBar bar;
    bar.m_nMaximum = 100;
    int status = c.status;
    // The extra true marks Area B as active-only, which is why status 2 gives "ac".
    const bool result = RunConversionAreas({{"Area A", area('a')}, {"Area B", area('b'), true}, {"Area C", area('c')}},
                                           status, &bar, kCaption2005);
    EXPECT_EQ(ran, c.ran);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(status, c.statusAfter);
    EXPECT_EQ(static_cast<int>(RecordedMessageBoxes().size()), c.questions);
    EXPECT_EQ(bar.m_nCurrent, c.bar);
    for (const MessageBoxRecord& box : RecordedMessageBoxes()) {
      EXPECT_TRUE(box.expected);
      // Chosen by the status the case began with, since a stopped run has already turned the local
      // one into -1.
      EXPECT_EQ(box.caption, c.status == 1 ? "Quorvane 2005 ACTIVE FILES" : "Quorvane 2005 ARCHIVE FILES");
    }
  }
}

TEST(ConversionAreas, RefusingCheckStopsWithoutAQuestion) {
  ClearMessageBoxes();
  int status = 1;
  bool laterRan = false;
  // The first step sets the same status variable that the run was handed, and then returns false.
  // That -1 separates a refusal from an ordinary failure, which would have asked the question. The
  // null bar shows that a run can go without one.
  const bool result = RunConversionAreas({{"", [&] { status = -1; return false; }},
                                          {"Unit General Information", [&] { return laterRan = true; }}},
                                         status, nullptr, kCaptionKE);
  EXPECT_FALSE(result);
  EXPECT_FALSE(laterRan);
  EXPECT_EQ(status, -1);
  EXPECT_TRUE(RecordedMessageBoxes().empty());
}

TEST(ConversionAreas, QuestionNamesTheArea) {
  ClearMessageBoxes();
  QueueMessageBoxAnswer(IDNO);
  int status = 2;
  // The name carries its own line break and tab, so both parts stand indented on lines of their
  // own in the box.
  AskSkipArea("Adult Data\n\tAdult O/A", status, kCaption2000);
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  const MessageBoxRecord& box = RecordedMessageBoxes()[0];
  EXPECT_EQ(box.caption, "Quorvane 2000 ARCHIVE FILES");
  // Finding the text at position 0 makes this a prefix check; whatever follows "Conversion" is
  // left open.
  EXPECT_EQ(std::string(box.text.GetString()).rfind("Unable to convert:\n\n\tAdult Data\n\tAdult O/A\n\nConversion", 0), 0u);
  // Masked so that other style flags in the type do not matter.
  EXPECT_EQ(box.type & MB_YESNO, static_cast<UINT>(MB_YESNO));
  EXPECT_EQ(status, 2);
}

}  // namespace
