// The one line reader of the text imports, on files held in memory: a
// byte-order mark before the first line only is dropped, UTF-8 and UTF-16
// read as the same Windows-1252 text, a line ends at CR LF, LF or CR alone,
// a NUL is noted, blank lines at the end are the end, and a reading that
// stops at a line counts the lines left and says so.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "program/exchange/import_lines.h"
#include "tests/support/test_support.h"

namespace {

using LineReads = std::vector<std::pair<LINE_READ, std::string>>;

// Every read of the text with lines of at most longest characters, and the
// characters read as '?'.
LineReads ReadAllLines(std::string text, int longest, int* replaced = nullptr, const char* delimiters = "",
                       TEXT_READ* read = nullptr) {
  LineReads reads;
  std::FILE* file = text.empty() ? std::tmpfile() : fmemopen(text.data(), text.size(), "rb");
  CLineReader lines(file, delimiters);
  CString line;
  for (LINE_READ read; (read = lines.Read(longest, line)) != LINE_READ::End;) reads.emplace_back(read, line.str());
  if (replaced) *replaced = lines.Text().replaced;
  if (read) *read = lines.Text();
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
      {"alone", kMark, {}},
      {"before an empty line", kMark + "\r\nAble\n", {{kLine, ""}, {kLine, "Able"}}},
      {"not counted in the length", kMark + "0123456789\n", {{kLine, "0123456789"}}},
      {"a line too long without it", kMark + "0123456789A\nB\n", {{kTooLong, "0123456789"}, {kLine, "B"}}},
      // Elsewhere it is a character of UTF-8 that Windows-1252 lacks.
      {"before the second line", "Able\n" + kMark + "Bom\n", {{kLine, "Able"}, {kLine, "?Bom"}}},
      {"twice", kMark + kMark + "Bom\n", {{kLine, "?Bom"}}},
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
  // Counting moves the reading on by no line.
  EXPECT_EQ(lines.Read(100, line), LINE_READ::Line);
  EXPECT_EQ(lines.Read(100, line), LINE_READ::Line);
  EXPECT_EQ(line, "last");
  EXPECT_EQ(lines.Read(100, line), LINE_READ::End);
  std::fclose(file);
}

// The same names in every form a file comes in read as the same
// Windows-1252 text, and a line's length counts its characters, not the
// bytes that hold them.
TEST(LineReader, UnicodeTextReadsAsTheSameWindows1252Text) {
  // Sixteen letters, twice as many bytes in UTF-8: a line of sixteen
  // characters fits, one of seventeen does not.
  const std::u32string sixteen =
      U"\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC\u00DF\u00E9\u00F1\u00E7\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC";
  const std::string sixteenBytes = "\xC4\xD6\xDC\xE4\xF6\xFC\xDF\xE9\xF1\xE7\xC4\xD6\xDC\xE4\xF6\xFC";
  const std::u32string text =
      U"M\u00FCller,J\u00FCrgen\r\nZo\u00EB,Ren\u00E9e\r\n" + sixteen + U"\r\n" + sixteen + U"\u00E5\nPlain,Al";
  const LineReads expected = {{kLine, "M\xFCller,J\xFCrgen"},
                              {kLine, "Zo\xEB,Ren\xE9" "e"},
                              {kLine, sixteenBytes},
                              {kTooLong, sixteenBytes},
                              {kLine, "Plain,Al"}};
  for (const TEXT_FORM form : kTextForms) {
    SCOPED_TRACE(TextFormName(form));
    int replaced = -1;
    EXPECT_EQ(ReadAllLines(TextInForm(text, form), 16, &replaced), expected);
    EXPECT_EQ(replaced, 0);
  }
}

// A character Windows-1252 lacks, or bytes that form no character in text
// that is Unicode, becomes '?' and is counted; a '?' of the text is not,
// nor one in a line passed over or after a NUL.
TEST(LineReader, WhatWindows1252LacksBecomesAQuestionMarkAndIsCounted) {
  const auto in = [](TEXT_FORM form, std::u32string_view text) { return TextInForm(text, form); };
  const struct {
    const char* what;
    std::string text;
    LineReads reads;
    int replaced;
    int longest = 16;
  } cases[] = {
      {"a letter beyond 1252 in UTF-8", in(TEXT_FORM::Utf8Marked, U"\u0141ukasz,Ann?\n"), {{kLine, "?ukasz,Ann?"}}, 1},
      {"the same without a mark", in(TEXT_FORM::Utf8, U"\u0141ukasz,\u0104nna\n"), {{kLine, "?ukasz,?nna"}}, 2},
      {"a pair of UTF-16 surrogates is one character", in(TEXT_FORM::Utf16LEMarked, U"Al\U0001F600,Bo"),
       {{kLine, "Al?,Bo"}}, 1},
      {"1252's letters of 0x80-0x9F", in(TEXT_FORM::Utf16BEMarked, U"\u0152\u0160\u20AC\u2019\u0178"),
       {{kLine, "\x8C\x8A\x80\x92\x9F"}}, 0},
      {"a lone surrogate", std::string("\xFE\xFF\xD8\x00\x00" "A", 6), {{kLine, "?A"}}, 1},
      {"an odd last byte", std::string("\xFF\xFE" "A\0" "B", 5), {{kLine, "A?"}}, 1},
      {"bytes of no character after UTF-8's mark are Windows-1252", kMark + "Caf\xE9,\xC3\n", {{kLine, "Caf\xE9,\xC3"}},
       0},
      {"a line of 1252 after UTF-8's mark", kMark + "Zo\xC3\xAB\n\xD8rsted,Ren\xE9" "e\n",
       {{kLine, "Zo\xEB"}, {kLine, "\xD8rsted,Ren\xE9" "e"}}, 0},
      {"a character cut off by the end after the mark", kMark + "Caf\xC3\xA9,\xE2\x82", {{kLine, "Caf\xE9,?"}}, 1},
      {"a line passed over", in(TEXT_FORM::Utf8, U"\u0141ukasz,Annabelle\nOk\n"), {{kTooLong, "?ukasz"}, {kLine, "Ok"}},
       0, 6},
      {"after a NUL", in(TEXT_FORM::Utf8, U"Ann\u0141\n\u0141a\0\u0141\n"), {{kLine, "Ann?"}, {kLine, "?a"}}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int replaced = -1;
    EXPECT_EQ(ReadAllLines(c.text, c.longest, &replaced), c.reads);
    EXPECT_EQ(replaced, c.replaced);
  }
}

// Without a mark each valid UTF-8 character is UTF-8 and each byte that
// forms none Windows-1252 as it stands: a file joined from both, or a line
// with a stray byte of Windows-1252, reads right; such a byte in a line that
// holds UTF-8 is counted. A character cut off by the end of a file that is
// UTF-8 is one '?', counted; the last letter of a Windows-1252 file is
// itself.
TEST(LineReader, UnmarkedTextIsReadAsUtf8CharacterByCharacter) {
  // A character across the reader's pieces of the file.
  const std::string across = std::string(65535, 'a') + "\xC3\xA9\n";
  const struct {
    const char* what;
    std::string text;
    LineReads reads;
    TEXT_ENCODING encoding;
    int replaced = 0;
    int guessed = 0;
  } cases[] = {
      {"valid UTF-8", "Caf\xC3\xA9\nNa\xC3\xAFve\n", {{kLine, "Caf\xE9"}, {kLine, "Na\xEFve"}}, TEXT_ENCODING::Utf8},
      {"one line of 1252 further on", "Caf\xC3\xA9\nM\xFCller\n", {{kLine, "Caf\xE9"}, {kLine, "M\xFCller"}},
       TEXT_ENCODING::Utf8},
      {"a line of 1252 between UTF-8 ones", "J\xC3\xBCrgen\nRen\xE9" "e,Zo\xEB\nZo\xC3\xAB\n",
       {{kLine, "J\xFCrgen"}, {kLine, "Ren\xE9" "e,Zo\xEB"}, {kLine, "Zo\xEB"}}, TEXT_ENCODING::Utf8},
      {"a stray byte of 1252 in a UTF-8 line is itself", "Caf\xC3\xA9 M\xFCller\n", {{kLine, "Caf\xE9 M\xFCller"}},
       TEXT_ENCODING::Utf8, 0, 1},
      {"an apostrophe of 1252 among UTF-8", "N\xC3\xBA\xC3\xB1" "ez O\x92" "Brien,Zo\xC3\xAB\n",
       {{kLine, "N\xFA\xF1" "ez O\x92" "Brien,Zo\xEB"}}, TEXT_ENCODING::Utf8, 0, 1},
      {"an overlong form", "Caf\xC3\xA9 \xC0\xAF\n", {{kLine, "Caf\xE9 \xC0\xAF"}}, TEXT_ENCODING::Utf8, 0, 2},
      {"a surrogate written in UTF-8", "\xED\xA0\x80\xC3\xA9\n", {{kLine, "\xED\xA0\x80\xE9"}},
       TEXT_ENCODING::Utf8, 0, 3},
      {"cut short at the end", "Caf\xC3\xA9\xC3", {{kLine, "Caf\xE9?"}}, TEXT_ENCODING::Utf8, 1},
      {"cut inside a character of three bytes, alone on its line", "Zo\xC3\xAB\n\xE2\x82",
       {{kLine, "Zo\xEB"}, {kLine, "?"}}, TEXT_ENCODING::Utf8, 1},
      {"cut inside one of four", "Zo\xC3\xAB,\xF0\x9F\x98", {{kLine, "Zo\xEB,?"}}, TEXT_ENCODING::Utf8, 1},
      {"a last letter of 1252 in a file otherwise ASCII", "Garcia,Jos\xE9", {{kLine, "Garcia,Jos\xE9"}},
       TEXT_ENCODING::Windows1252},
      {"a lead byte before a line feed is no cut", "Zo\xC3\xAB\nJos\xC3\n", {{kLine, "Zo\xEB"}, {kLine, "Jos\xC3"}},
       TEXT_ENCODING::Utf8},
      {"ASCII only", "Able,Al\n", {{kLine, "Able,Al"}}, TEXT_ENCODING::Windows1252},
      {"a character across pieces", across, {{kLine, std::string(65535, 'a') + "\xE9"}}, TEXT_ENCODING::Utf8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TEXT_READ read;
    EXPECT_EQ(ReadAllLines(c.text, 70000, nullptr, "", &read), c.reads);
    EXPECT_EQ(read.replaced, c.replaced);
    EXPECT_EQ(read.guessed, c.guessed);
    std::string text = c.text;
    std::FILE* file = fmemopen(text.data(), text.size(), "rb");
    EXPECT_EQ(CLineReader(file).Encoding(), c.encoding);
    std::fclose(file);
  }
}

// A line ends at a line feed, a carriage return and a line feed (one end,
// not two) or a carriage return alone, in every form of text, also where
// the end falls across the reader's pieces of the file.
TEST(LineReader, ALineEndsAtCrLfLfOrACarriageReturnAlone) {
  const LineReads three = {{kLine, "M\xFCller,J\xFCrgen"}, {kLine, "N\xFA\xF1" "ez,Zo\xEB"}, {kLine, "\xD6hm,\xD6tzi"}};
  const std::u32string names = U"M\u00FCller,J\u00FCrgen\nN\u00FA\u00F1ez,Zo\u00EB\n\u00D6hm,\u00D6tzi\n";
  for (const TEXT_FORM form : kTextForms) {
    for (const LINE_END end : kLineEnds) {
      SCOPED_TRACE(std::string(TextFormName(form)) + ", " + LineEndName(end));
      int replaced = -1;
      EXPECT_EQ(ReadAllLines(TextInForm(names, form, end), 100, &replaced), three);
      EXPECT_EQ(replaced, 0);
    }
  }
  const std::string across = std::string(65535, 'a');
  const struct {
    const char* what;
    std::string text;
    LineReads reads;
  } cases[] = {
      {"ends mixed", "A\rB\nC\r\nD", {{kLine, "A"}, {kLine, "B"}, {kLine, "C"}, {kLine, "D"}}},
      {"a carriage return last", "A\r", {{kLine, "A"}}},
      {"an empty line between carriage returns", "A\r\rB\r", {{kLine, "A"}, {kLine, ""}, {kLine, "B"}}},
      {"a carriage return before CR LF", "A\r\r\nB", {{kLine, "A"}, {kLine, ""}, {kLine, "B"}}},
      {"CR LF across pieces", across + "\r\nB\n", {{kLine, across}, {kLine, "B"}}},
      {"a carriage return alone across pieces", across + "\rB\r", {{kLine, across}, {kLine, "B"}}},
      {"blank lines of carriage returns at the end", "A\rB\r\r \r\r", {{kLine, "A"}, {kLine, "B"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadAllLines(c.text, 70000), c.reads);
  }
}

// A byte of Windows-1252 or a NUL inside a line of UTF-8 costs only
// itself: the rest of the line reads right, and the character is counted,
// the NUL once the reading went past its line (the import that stops at a
// line tells that line's NUL itself); NULs that only pad a line out are
// nothing.
TEST(LineReader, AStrayByteOrANulInsideAUtf8LineIsCountedAndCostsOnlyItself) {
  for (const std::string& mark : {std::string(), kMark}) {
    SCOPED_TRACE(mark.empty() ? "without a mark" : "with the mark");
    std::string text = mark + std::string("N\xC3\xBA\xC3\xB1" "ez O\x92" "Brien,Zo\0\xC3\xAB,Rest\r"
                                          "Next,Ned\rPad,Pat\0\0\r\0",
                                          47);
    std::FILE* file = fmemopen(text.data(), text.size(), "rb");
    CLineReader lines(file);
    CString line;
    ASSERT_EQ(lines.Read(100, line), LINE_READ::Line);
    EXPECT_EQ(line, "N\xFA\xF1" "ez O\x92" "Brien,Zo");
    EXPECT_TRUE(lines.CutAtNul());
    EXPECT_EQ(lines.Text().guessed, 1);
    EXPECT_EQ(lines.Text().cutAtNul, 0) << "not yet gone past";
    ASSERT_EQ(lines.Read(100, line), LINE_READ::Line);
    EXPECT_EQ(line, "Next,Ned");
    EXPECT_EQ(lines.Text().cutAtNul, 1);
    ASSERT_EQ(lines.Read(100, line), LINE_READ::Line);
    EXPECT_EQ(line, "Pad,Pat");
    EXPECT_TRUE(lines.CutAtNul());
    EXPECT_EQ(lines.Read(100, line), LINE_READ::End);
    const TEXT_READ read = lines.Text();
    EXPECT_EQ(read.replaced, 0);
    EXPECT_EQ(read.guessed, 1);
    EXPECT_EQ(read.cutAtNul, 1);
    std::fclose(file);
  }
}

// Blank lines at the end of a file (empty, blanks and tabs, NULs, the
// end-of-file mark 0x1A, the delimiters of a spreadsheet's empty rows) are
// its end: no lines of their own, none left unread. A blank line with text
// after it is a line.
TEST(LineReader, BlankLinesAtTheEndAreTheEndOfTheFile) {
  const LineReads two = {{kLine, "One,Ona"}, {kLine, "Two,Tom"}};
  const struct {
    const char* what;
    std::string text;
    LineReads reads;
    const char* delimiters = "";
  } cases[] = {
      {"an empty last line", "One,Ona\r\nTwo,Tom\r\n\r\n", two},
      {"several", "One,Ona\r\nTwo,Tom\r\n\r\n\n\r\n", two},
      {"a line of blanks and tabs", "One,Ona\nTwo,Tom\n  \t \r\n", two},
      {"the end-of-file mark", "One,Ona\r\nTwo,Tom\r\n\x1A", two},
      {"a NUL", std::string("One,Ona\nTwo,Tom\n\0", 17), two},
      {"in UTF-16", TextInForm(U"One,Ona\r\nTwo,Tom\r\n\r\n \r\n", TEXT_FORM::Utf16LEMarked), two},
      {"a blank line inside", "One,Ona\n\nTwo,Tom\n\n", {{kLine, "One,Ona"}, {kLine, ""}, {kLine, "Two,Tom"}}},
      {"only blank lines", "\r\n \r\n", {}},
      {"a spreadsheet's empty rows", "One,Ona\r\nTwo,Tom\r\n,,\r\n, ,\t,\r\n,", two, ","},
      {"empty rows in UTF-16", TextInForm(U"One,Ona\r\nTwo,Tom\r\n,,,\r\n", TEXT_FORM::Utf16BEMarked), two, ","},
      {"empty rows of tabs", "One\tOna\nTwo\tTom\n\t\t\n", {{kLine, "One\tOna"}, {kLine, "Two\tTom"}}, "\t"},
      {"an empty row inside", "One,Ona\n,,\nTwo,Tom\n,,\n", {{kLine, "One,Ona"}, {kLine, ",,"}, {kLine, "Two,Tom"}},
       ","},
      {"commas that are no delimiter", "One;Ona\nTwo;Tom\n;,\n",
       {{kLine, "One;Ona"}, {kLine, "Two;Tom"}, {kLine, ";,"}}, ";"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadAllLines(c.text, 100, nullptr, c.delimiters), c.reads);
  }
}

// The lines left after a stop are the lines of the file after it: a last
// line feed or NUL is none, nor are blank lines at the end.
TEST(LineReader, TheLinesLeftAreLinesOfTheFile) {
  const struct {
    const char* what;
    std::string text;
    int read;  // lines read before counting
    int left;
    const char* delimiters = "";
  } cases[] = {
      {"ended by a line feed", "A\nB\nC\n", 1, 2},
      {"ended by carriage returns", "A\rB\rC\r", 1, 2},
      {"the last without one", "A\nB\nC", 1, 2},
      {"a NUL after the last", std::string("A\nB\n\0", 5), 1, 1},
      {"blank lines at the end", "A\nB\n\n \n", 1, 1},
      {"a blank line inside", "A\n\nB\n", 1, 2},
      {"UTF-16", TextInForm(U"A\r\nB\r\n", TEXT_FORM::Utf16LEMarked), 1, 1},
      {"UTF-16, nothing read", TextInForm(U"A\r\nB\r\n", TEXT_FORM::Utf16BEMarked), 0, 2},
      {"at the end", "A\nB\n", 2, 0},
      {"empty rows at the end", "A\nB\n,,\n, \n", 1, 1, ","},
      {"an empty row inside", "A\n,,\nB\n", 1, 2, ","},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = c.text;
    std::FILE* file = fmemopen(text.data(), text.size(), "rb");
    CLineReader lines(file, c.delimiters);
    CString line;
    for (int i = 0; i < c.read; ++i) EXPECT_EQ(lines.Read(100, line), LINE_READ::Line);
    EXPECT_EQ(lines.CountRest(), c.left);
    std::fclose(file);
  }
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

TEST(ImportStop, TheCharactersReadAsAQuestionMarkAreToldOnlyWhenThereAreAny) {
  EXPECT_EQ(ReplacedCharactersText(0), "");
  EXPECT_EQ(ReplacedCharactersText(1), "1 character of the file that Windows-1252 cannot hold was read as \"?\".");
  EXPECT_EQ(ReplacedCharactersText(3), "3 characters of the file that Windows-1252 cannot hold were read as \"?\".");
}

TEST(ImportStop, TextReadOtherwiseIsToldAParagraphEach) {
  const auto read = [](int replaced, int guessed, int cut) {
    TEXT_READ r;
    r.replaced = replaced;
    r.guessed = guessed;
    r.cutAtNul = cut;
    return r;
  };
  const struct {
    TEXT_READ read;
    std::string text;
  } cases[] = {
      {read(0, 0, 0), ""},
      {read(0, 1, 0), "1 character of the file that is no UTF-8, in a line of UTF-8, was read as Windows-1252."},
      {read(0, 0, 1), "The text of 1 line ended at a zero byte (NUL): the rest of the line was not read."},
      {read(2, 3, 4),
       "2 characters of the file that Windows-1252 cannot hold were read as \"?\".\n\n3 characters of the file that "
       "are no UTF-8, in lines of UTF-8, were read as Windows-1252.\n\nThe text of 4 lines ended at a zero byte "
       "(NUL): the rest of each of them was not read."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextReadText(c.read).str(), c.text);
    EXPECT_EQ(c.read.Any(), !c.text.empty());
  }
}

}  // namespace
