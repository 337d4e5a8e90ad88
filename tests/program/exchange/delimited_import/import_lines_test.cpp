// The one line reader of the text imports, on files held in memory: a
// byte-order mark before the first line only is dropped, a NUL is noted,
// and a reading that stops at a line counts the lines left and says so.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "program/exchange/import_lines.h"

namespace {

using LineReads = std::vector<std::pair<LINE_READ, std::string>>;

// Every read of the text with lines of at most longest characters.
LineReads ReadAllLines(std::string text, int longest) {
  LineReads reads;
  std::FILE* file = fmemopen(text.data(), text.size(), "rb");
  if (text.empty()) file = std::tmpfile();
  CLineReader lines(file);
  CString line;
  for (LINE_READ read; (read = lines.Read(longest, line)) != LINE_READ::End;) reads.emplace_back(read, line.str());
  std::fclose(file);
  return reads;
}

constexpr LINE_READ kLine = LINE_READ::Line, kTooLong = LINE_READ::TooLong;
const std::string kMark = "\xEF\xBB\xBF";

TEST(LineReader, AByteOrderMarkIsNoPartOfTheFirstLineAndOnlyOfIt) {
  const struct {
    const char* what;
    std::string text;
    LineReads reads;
  } cases[] = {
      {"before the first line", kMark + "Bom,Bert\r\nAble,Al\r\n", {{kLine, "Bom,Bert"}, {kLine, "Able,Al"}}},
      {"alone", kMark, {{kLine, ""}}},
      {"before an empty line", kMark + "\r\nAble\n", {{kLine, ""}, {kLine, "Able"}}},
      {"not counted in the length", kMark + "0123456789\n", {{kLine, "0123456789"}}},
      {"a line too long without it", kMark + "0123456789A\nB\n", {{kTooLong, "0123456789"}, {kLine, "B"}}},
      {"before the second line", "Able\n" + kMark + "Bom\n", {{kLine, "Able"}, {kLine, kMark + "Bom"}}},
      {"twice", kMark + kMark + "Bom\n", {{kLine, kMark + "Bom"}}},
      {"half a mark", "\xEF\xBB" "Bom\n", {{kLine, "\xEF\xBB" "Bom"}}},
      {"none", "Able\r\n", {{kLine, "Able"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadAllLines(c.text, 10), c.reads);
  }
}

TEST(LineReader, ANulEndsTheTextAndIsNotedAndTheRestIsCounted) {
  std::string text("Ab\0le,Al\r\nBaker\r\n\r\nlast", 23);
  std::FILE* file = fmemopen(text.data(), text.size(), "rb");
  CLineReader lines(file);
  CString line;
  ASSERT_EQ(lines.Read(100, line), LINE_READ::Line);
  EXPECT_EQ(line, "Ab");
  EXPECT_TRUE(lines.CutAtNul());
  ASSERT_EQ(lines.Read(100, line), LINE_READ::Line);
  EXPECT_FALSE(lines.CutAtNul());
  EXPECT_EQ(lines.CountRest(), 2) << "an empty line and one without its line feed";
  EXPECT_EQ(lines.LineNumber(), 2);
  EXPECT_EQ(lines.Read(100, line), LINE_READ::End);
  std::fclose(file);
}

TEST(ImportStop, TheClosingWordsSayWhereWhyAndWhatWasLeft) {
  const auto stop = [](int line, int empty, bool nul, const char* why, int unread) {
    IMPORT_STOP s;
    s.line = line;
    s.emptyField = empty;
    s.nul = nul;
    s.why = why;
    s.unread = unread;
    return s;
  };
  const struct {
    IMPORT_STOP stop;
    const char* first;
    std::string text;
  } cases[] = {
      {stop(0, 0, false, "", 0), "Last Name", ""},
      {stop(2, 2, false, "", 3), "Last Name",
       "The import stopped at line 2: its second field (First Name) is empty, and a line without its first two "
       "fields ends the import. The 3 lines after it were not read."},
      {stop(1, 1, true, "", 1), "Last Name",
       "The import stopped at line 1: its text ends at a zero byte (NUL) before its first field (Last Name), and a "
       "line without its first two fields ends the import. The line after it was not read."},
      {stop(7, 1, false, "", 0), nullptr,
       "The import stopped at line 7: its first field is empty, and a line without its first two fields ends the "
       "import. It was the last line of the file."},
      {stop(4, 0, false, "what it holds could not be saved", 2), "Last Name",
       "The import stopped at line 4: what it holds could not be saved. The 2 lines after it were not read."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ImportStopText(c.stop, c.first, c.first ? "First Name" : nullptr).str(), c.text);
  }
}

}  // namespace
