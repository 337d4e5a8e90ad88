/*
 * Reads text files from outside the program, whose encoding, line ends and quality are unknown,
 * and turns them into Windows-1252 lines and fields. CLineReader goes through the whole file once
 * to settle its encoding and its last line with text, then rewinds and hands out lines.
 * CImportLines adds opening, closing and skipping of long lines; CDelimitedLines splits each line
 * into columns and decides where an import stops. What was replaced, cut, skipped or refused is
 * counted on the way, and the text functions turn those counts into messages for the user.
 */
#include "program/exchange/import_lines.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include <sys/stat.h>

#include "library/foundation/file_utils.h"
#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "program/exchange/import_conversions.h"

// The size is asked of the stream already open, so the file measured is the file that is read.
// Null stands for a file that cannot be opened, cannot be measured or is larger than mostBytes.
// Otherwise the caller owns the stream and must close it, as CLineReader does not.
std::FILE* OpenImportFile(const CString& path, uint64_t mostBytes) {
  std::FILE* file = OpenPlainFileStream(path.GetString(), "rb");
  struct stat info {};
  if (file && (::fstat(::fileno(file), &info) != 0 || static_cast<uint64_t>(info.st_size) > mostBytes)) {
    std::fclose(file);
    return nullptr;
  }
  return file;
}

// True means that the file was refused and the user has been told; an empty refusal text means
// that it may be read. The limit is capped before the cast, because a value above INT64_MAX would
// turn negative.
bool RefuseImportFile(const CString& path, uint64_t mostBytes, const char* what, const char* outcome) {
  const CString refusal =
      OutsideFileRefusal(path, static_cast<int64_t>(std::min<uint64_t>(mostBytes, INT64_MAX)), what);
  if (refusal.IsEmpty()) return false;
  Error(refusal + "\n\n" + outcome, "Error");
  return true;
}

namespace {

// What a last line may hold and still be the end of the file.
bool Blank(char32_t c) { return c == ' ' || c == '\t' || c == '\0' || c == 0x1A; }

// What the end of the file cut off inside a UTF-8 character reads as: one
// character that is none.
constexpr char32_t kCutCharacter = 0xFFFFFFFE;

// Whether the last bytes of the file begin a UTF-8 character that was cut
// off: completed by continuation bytes they would be one.
bool CutUtf8(std::string_view tail) {
  // The tail must not be empty. The lead byte gives the full length of the character: for the two
  // bytes E2 82 it is 3, so one is lacking, and E2 82 80 decodes, which makes the tail a cut
  // character. Bytes below C2 or above F4 begin no multi-byte character, and a tail that has its
  // full length is not cut.
  const auto lead = static_cast<unsigned char>(tail[0]);
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (lead < 0xC2 || lead > 0xF4 || tail.size() >= length) return false;
  // The lowest and the highest continuation, as some leads allow only part
  // of the range after them.
  for (const char fill : {'\x80', '\xBF'}) {
    // After E0 the next byte must be at least A0, so only the fill BF succeeds; after F4 it must
    // be at most 8F, so only 80 does. Trying both ends covers such leads.
    std::string whole(tail);
    whole.resize(length, fill);
    size_t at = 0;
    if (NextUtf8(whole, at) != kNotACharacter) return true;
  }
  return false;
}

}  // namespace

TEXT_READ& TEXT_READ::operator+=(const TEXT_READ& other) {
  replaced += other.replaced;
  guessed += other.guessed;
  cutAtNul += other.cutAtNul;
  macintosh += other.macintosh;
  return *this;
}

// The survey runs here, so the whole file has been read once before the first line is asked for,
// and the stream must allow seeking back.
CLineReader::CLineReader(std::FILE* file, std::string_view delimiters) : file_(file), delimiters_(delimiters) {
  if (!file_) return;
  piece_.resize(size_t{1} << 16);
  Survey();
}

// A line made up only of these characters holds no text. The test against 0x80 comes before the
// cast, since cutting a wide character down to one byte could turn it into a delimiter: U+012C
// would become a comma.
bool CLineReader::Filler(char32_t c) const {
  return Blank(c) || (c < 0x80 && delimiters_.find(static_cast<char>(c)) != std::string::npos);
}

// Settles before the first Read what can be known only from the whole file: the encoding, the kind
// of line ends and the number of the last line with text. With a comma as delimiter, a file of
// "a,b", ",," and a lone 0x1A gives lastText_ 1, so the two trailing lines are never handed out.
void CLineReader::Survey() {
  const long start = std::ftell(file_);
  if (start < 0) return;
  // Without a mark the file is read as UTF-8 until it is known to hold
  // none beyond ASCII; its lines end at the same bytes in Windows-1252.
  encoding_ = form_ = TEXT_ENCODING::Utf8;
  size_t mark = 0;
  // Have is true as soon as one byte is there, so the head may be shorter than three bytes;
  // starts_with then simply fails for the longer marks.
  if (Have(3)) {
    const std::string_view head(piece_.data(), end_);
    if (head.starts_with("\xEF\xBB\xBF")) {
      mark = 3;
    } else if (head.starts_with("\xFF\xFE")) {
      mark = 2;
      encoding_ = form_ = TEXT_ENCODING::Utf16LE;
    } else if (head.starts_with("\xFE\xFF")) {
      mark = 2;
      encoding_ = form_ = TEXT_ENCODING::Utf16BE;
    }
  }
  at_ = mark;
  bool open = false, anyUtf8 = false;
  int line = 0;
  for (char32_t c; Next(c);) {
    // A line is counted at its first character, be that its line end. Empty lines therefore count,
    // while a line break at the very end of the file adds none.
    if (!open) ++line;
    open = !LineEnd(c);
    if (open && !Filler(c)) lastText_ = line;
    // One valid character beyond ASCII is enough to take the file as UTF-8. LineEnd may have
    // changed raw_ by looking ahead, but it does so only for a carriage return, which is below
    // 0x80 and does not matter here.
    anyUtf8 = anyUtf8 || (!raw_ && c >= 0x80 && c != kCutCharacter);
  }
  // A cut character alone makes no file UTF-8: the last letter of a
  // Windows-1252 file otherwise plain ASCII stays itself.
  if (mark == 0 && !anyUtf8) encoding_ = form_ = TEXT_ENCODING::Windows1252;
  cutIsCharacter_ = mark > 0 || anyUtf8;
  macintosh_ = encoding_ == TEXT_ENCODING::Windows1252 && loneReturns_ && !lineFeeds_;
  // The buffer, the drained mark and the stream position go back together; with drained_ left set,
  // Have would read nothing more.
  at_ = end_ = 0;
  drained_ = false;
  if (std::fseek(file_, start, SEEK_SET) != 0) {
    // The stream cannot be rewound, so no lines are announced and Read reports the end at once.
    lastText_ = 0;
    return;
  }
  // Steps over the byte order mark, which would otherwise become part of the first field.
  if (Have(mark)) at_ = mark;
}

// Tries to have the given number of bytes unread in piece_, but returns true when there is even
// one, so callers near the end must look at how many they got. Unread bytes slide to the front
// before more are read, which makes earlier views into piece_ invalid. The number asked for must
// not exceed the size of piece_.
bool CLineReader::Have(size_t bytes) {
  if (end_ - at_ < bytes && !drained_) {
    std::memmove(piece_.data(), piece_.data() + at_, end_ - at_);
    end_ -= at_;
    at_ = 0;
    while (end_ < bytes && !drained_) {
      const size_t n = std::fread(piece_.data() + end_, 1, piece_.size() - end_, file_);
      drained_ = n == 0;
      end_ += n;
    }
  }
  return end_ > at_;
}

// Takes one character off the buffer in the form settled by Survey. Four bytes are asked for
// because no character of these encodings is longer. raw_ tells the caller that the value is a
// plain Windows-1252 byte, and it holds only until the next call.
bool CLineReader::Next(char32_t& c) {
  if (!Have(4)) return false;
  const std::string_view rest(piece_.data() + at_, end_ - at_);
  size_t used = 0;
  raw_ = false;
  switch (form_) {
    case TEXT_ENCODING::Windows1252:
      c = static_cast<unsigned char>(rest[0]);
      used = 1;
      raw_ = true;
      break;
    case TEXT_ENCODING::Utf8:
      // Fewer than four bytes are left only at the end of the file.
      if (cutIsCharacter_ && CutUtf8(rest)) {
        c = kCutCharacter;
        used = rest.size();
      } else if ((c = NextUtf8(rest, used)) == kNotACharacter) {
        c = static_cast<unsigned char>(rest[0]);
        raw_ = true;
      }
      break;
    case TEXT_ENCODING::Utf16LE:
    case TEXT_ENCODING::Utf16BE: c = NextUtf16(rest, used, form_ == TEXT_ENCODING::Utf16BE); break;
  }
  at_ += used;
  return true;
}

// Treats a line feed, a carriage return and the pair of both as one line end each. After a
// carriage return the next character is taken; if it is a line feed it stays consumed, otherwise
// at_ goes back. Both flags are kept for the whole file, as Survey uses them to recognize files
// with carriage returns alone.
bool CLineReader::LineEnd(char32_t c) {
  if (c == '\n') {
    lineFeeds_ = true;
    return true;
  }
  if (c != '\r') return false;
  // With the next bytes at hand the look ahead moves nothing in piece_.
  bool alone = true;
  if (Have(4)) {
    const size_t at = at_;
    char32_t next = 0;
    alone = !Next(next) || next != '\n';
    if (alone) at_ = at;
  }
  loneReturns_ = loneReturns_ || alone;
  lineFeeds_ = lineFeeds_ || !alone;
  return true;
}

// Hands out the next line and adds to the counts in read_. A line too long is still consumed to
// its end, so the following call starts on a fresh line; its first characters are returned, but
// its replaced and guessed characters are not counted.
LINE_READ CLineReader::Read(int longest, CString& line) {
  line.Empty();
  cutAtNul_ = false;
  // The reading went past the line before.
  if (lostAtNul_) ++read_.cutAtNul;
  lostAtNul_ = false;
  // Lines after the last one with text are not handed out, so trailing blank lines cannot end an
  // import as faulty records.
  if (number_ >= lastText_) return LINE_READ::End;
  ++number_;
  // One character more than the line may hold: the sign that it is too long.
  const size_t most = static_cast<size_t>(std::max(longest, 0));
  // The three lists hold positions rather than counts, so that characters behind a NUL, which
  // never reach the caller, can be left out of the totals below.
  buffer_.clear();
  replacedAt_.clear();
  guessedAt_.clear();
  macintoshAt_.clear();
  bool utf8 = false;
  size_t length = 0;
  for (char32_t c; Next(c) && !LineEnd(c); ++length) {
    // The buffer stops at one character past the limit while length goes on counting. With a limit
    // of 5 and a line of 8, six are stored, length reaches 8, the buffer is cut back to 5 and the
    // line is reported as too long.
    if (buffer_.size() > most) continue;
    char byte = static_cast<char>(c);
    if (raw_) {
      if (c >= 0x80) guessedAt_.push_back(buffer_.size());
      if (macintosh_ && c >= 0x80 && c <= 0x9F) macintoshAt_.push_back(buffer_.size());
    } else {
      utf8 = utf8 || (c >= 0x80 && c != kCutCharacter);
      if (!CharacterTo1252(c, byte)) replacedAt_.push_back(buffer_.size());
    }
    buffer_.push_back(byte);
  }
  const bool tooLong = length > most;
  if (tooLong) buffer_.resize(most);
  // Without a NUL, find gives npos and the minimum makes text the full length. The CString is
  // built from a C string, so it ends at the same place.
  const size_t text = std::min(buffer_.find('\0'), buffer_.size());
  cutAtNul_ = text < buffer_.size();
  line = CString(buffer_.c_str());
  if (tooLong) {
    ++tooLong_;
    return LINE_READ::TooLong;
  }
  const auto inText = [text](size_t at) { return at < text; };
  read_.replaced += static_cast<int>(std::count_if(replacedAt_.begin(), replacedAt_.end(), inText));
  read_.macintosh += static_cast<int>(std::count_if(macintoshAt_.begin(), macintoshAt_.end(), inText));
  // Bytes of Windows-1252 in a line without UTF-8 are the line's form, not
  // a guess.
  if (utf8) read_.guessed += static_cast<int>(std::count_if(guessedAt_.begin(), guessedAt_.end(), inText));
  // A NUL followed only by padding loses nothing: "Smith" with NULs and blanks behind it is
  // complete, while letters after the NUL count as lost. The length 4 is given because the set
  // itself begins with a NUL and would otherwise be empty.
  lostAtNul_ = cutAtNul_ && buffer_.find_first_not_of(std::string_view("\0 \t\x1A", 4), text) != std::string::npos;
  return LINE_READ::Line;
}

TEXT_READ CLineReader::Text() const { return read_; }

// Counts up to the last line with text, so trailing blank lines are not reported as unread.
int CLineReader::CountRest() const { return std::max(0, lastText_ - number_); }

// Must be called while the reader still stands on the offending line, since line number, NUL state
// and remaining lines all come from it.
void IMPORT_STOP::At(CLineReader& lines, const CString& text, const char* delimiters, int empty) {
  line = lines.LineNumber();
  emptyField = empty;
  // The NUL ended the text within that field or before it: it is the last.
  nul = lines.CutAtNul() && CountImportFields(text, delimiters) <= empty;
  why.Empty();
  unread = lines.CountRest();
}

void IMPORT_STOP::At(CLineReader& lines, const CString& reason) {
  line = lines.LineNumber();
  emptyField = 0;
  nul = false;
  why = reason;
  unread = lines.CountRest();
}

CString ImportStopText(const IMPORT_STOP& stop, const char* first, const char* second) {
  CString text;
  if (stop.line <= 0) return text;
  CString why = stop.why;
  if (stop.emptyField > 0) {
    const char* name = stop.emptyField == 1 ? first : second;
    CString field;
    // The field's name is added in brackets only when it is known; first and second may be null or
    // empty.
    field.Format("its %s field%s%s%s", stop.emptyField == 1 ? "first" : "second", name && *name ? " (" : "",
                 name && *name ? name : "", name && *name ? ")" : "");
    why = stop.nul ? "its text ends at a zero byte (NUL) before " + field : field + " is empty";
    why += ", and a line without its first two fields ends the import";
  }
  CString unread;
  if (stop.unread == 0)
    unread = "It was the last line of the file.";
  else if (stop.unread == 1)
    unread = "The line after it was not read.";
  else
    unread.Format("The %d lines after it were not read.", stop.unread);
  text.Format("The import stopped at line %d: %s. %s", stop.line, why.GetString(), unread.GetString());
  return text;
}

// The reader is built from file_, so file_ must stay declared before lines_ in the class, whatever
// the order written here.
CImportLines::CImportLines(const CString& path, uint64_t mostBytes, std::string_view delimiters)
    : file_(OpenImportFile(path, mostBytes)), lines_(file_, delimiters) {}

CImportLines::~CImportLines() {
  if (file_) std::fclose(file_);
}

// Lines that are too long are passed over, so false means only that the end was reached.
bool CImportLines::Next(int longest, CString& line) {
  for (;;) {
    const LINE_READ read = lines_.Read(longest, line);
    if (read != LINE_READ::TooLong) return read == LINE_READ::Line;
  }
}

CString LongLinesText(int count, int longest) {
  CString text;
  if (count > 0)
    text.Format("%d line%s longer than %d characters could not be read.", count, count == 1 ? "" : "s", longest);
  return text;
}

CString ReplacedCharactersText(int count) {
  CString text;
  if (count > 0)
    text.Format("%d character%s of the file that Windows-1252 cannot hold %s read as \"?\".", count,
                count == 1 ? "" : "s", count == 1 ? "was" : "were");
  return text;
}

CString TextReadText(const TEXT_READ& read) {
  CString text = ReplacedCharactersText(read.replaced);
  const auto add = [&text](const CString& words) {
    if (!words.IsEmpty()) text += (text.IsEmpty() ? "" : "\n\n") + words;
  };
  CString words;
  if (read.guessed > 0)
    words.Format("%d character%s of the file that %s no UTF-8, in %s of UTF-8, %s read as Windows-1252.",
                 read.guessed, read.guessed == 1 ? "" : "s", read.guessed == 1 ? "is" : "are",
                 read.guessed == 1 ? "a line" : "lines", read.guessed == 1 ? "was" : "were");
  add(words);
  // Each sentence is formatted only when its count is above zero. Without emptying words first,
  // the sentence before would be added a second time.
  words.Empty();
  if (read.cutAtNul > 0)
    words.Format("The text of %d line%s ended at a zero byte (NUL): the rest of %s was not read.", read.cutAtNul,
                 read.cutAtNul == 1 ? "" : "s", read.cutAtNul == 1 ? "the line" : "each of them");
  add(words);
  words.Empty();
  if (read.macintosh > 0)
    words.Format("The lines of the file end in a carriage return alone, as a Macintosh ends them, and %d "
                 "character%s of it %s read as Windows-1252, where a Macintosh may have meant other letters. If "
                 "names look wrong (such as \"M\x9Fller\"), save the file as \"CSV UTF-8\" and import it again.",
                 read.macintosh, read.macintosh == 1 ? "" : "s", read.macintosh == 1 ? "was" : "were");
  add(words);
  return text;
}

// The result has maxFields entries however few the line holds, so a caller may index up to that
// number.
std::vector<CString> SplitImportLine(const CString& line, int maxFields, int size, const char* delimiters) {
  std::vector<CString> fields(static_cast<size_t>(maxFields));
  ParseCString(maxFields, size, line, fields.data(), delimiters, true);
  return fields;
}

// Counts fields from 1; a number out of range gives an empty text.
CString ImportField(const std::vector<CString>& fields, int n) {
  return n >= 1 && n <= static_cast<int>(fields.size()) ? fields[n - 1] : CString();
}

int CountImportFields(const CString& line, const char* delimiters) {
  int count = 1;
  for (int i = 0; i < line.GetLength(); ++i)
    if (std::strchr(delimiters, line[i]) && line[i] != '\0') ++count;
  return count;
}

CString Cut(const CString& text, int count) { return text.GetLength() > count ? text.Left(count) : text; }

CDelimitedLines::CDelimitedLines(std::FILE* file, char delimiter)
    : lines_(file, std::string_view(&delimiter, 1)),
      delimiter_{delimiter, '\0'},
      fields_(IMPORT_FIELDS * IMPORT_FIELD_SIZE) {}

// Moves on to the next record whose first two fields are filled. False means either the end of the
// file or a line that ended the import; read_.stop tells the two apart.
bool CDelimitedLines::Next() {
  count_ = 0;
  CString line;
  for (;;) {
    const LINE_READ read = lines_.Read(IMPORT_LINE_BUFFER - 1, line);
    // Copied before the test for the end, because the last call to Read may still add the text
    // lost at a NUL in the line before.
    read_.text = lines_.Text();
    if (read == LINE_READ::End) return false;
    if (read == LINE_READ::TooLong) {
      ++read_.tooLong;
      continue;
    }
    count_ = ParseString(IMPORT_FIELDS, IMPORT_FIELD_SIZE, line, fields_.data(), delimiter_, true);
    if (lines_.LineNumber() == 1 && FieldNamesLine()) {
      read_.headingPassed = true;
      continue;
    }
    break;
  }
  // Noted before the check for empty fields, so the line that ends the import is included.
  NoteQuotes();
  const int empty = Column(0)[0] == '\0' ? 1 : Column(1)[0] == '\0' ? 2 : 0;
  if (empty > 0) {
    read_.stop.At(lines_, line, delimiter_, empty);
    return false;
  }
  ++read_.lines;
  return true;
}

bool CDelimitedLines::FieldNamesLine() {
  if (names_.empty()) return false;
  // At least two columns must match exactly. "Last Name,First Name" passes as a heading if both
  // are in names_; "last_name,first_name" does not, but FieldNamesHeading sees the likeness and
  // read_.heading lets the user be warned.
  bool all = count_ >= 2;
  for (int c = 0; c < count_ && all; ++c)
    all = std::find(names_.begin(), names_.end(), CString(Column(c))) != names_.end();
  if (all) return true;
  read_.heading = FieldNamesHeading(Column(0), Column(1), names_);
  return false;
}

void CDelimitedLines::NoteQuotes() {
  int quoted = 0;
  for (int c = 0; c < count_; ++c)
    if (std::strchr(Column(c), '"')) ++quoted;
  read_.quotes.Note(lines_.LineNumber(), count_, quoted);
}

CString CDelimitedLines::DateColumn(int column, const char* what) {
  const char* text = Column(column);
  const CString date = ConvertImportDate(text, false);
  if (!date.IsEmpty() || text[0] == '\0') return date;
  // The count goes up for each refused date, while only the first IMPORT_NOTES_NAMED are kept with
  // their line and text. An empty column is no refusal and returned above.
  if (read_.datesNotTaken++ < IMPORT_NOTES_NAMED) {
    CString named;
    if (what && *what)
      named.Format("line %d: \"%s\" %s", lines_.LineNumber(), what, text);
    else
      named.Format("line %d: %s", lines_.LineNumber(), text);
    read_.datesNamed.push_back(named);
  }
  return date;
}

void CDelimitedLines::StopHere(const CString& why) { read_.stop.At(lines_, why); }

CString LinesNotReadText(const IMPORT_LINES_READ& read) { return LongLinesText(read.tooLong, IMPORT_LINE_BUFFER - 1); }

void QUOTED_FIELDS::Note(int line, int count, int quoted) {
  fields += quoted;
  // The first line noted sets the number of fields the others are measured by. If it had 12, a
  // later line with 13 is counted and, while there is room, named.
  if (firstCount == 0) firstCount = count;
  if (count == firstCount) return;
  if (otherLines++ < IMPORT_NOTES_NAMED) named.push_back(line);
}

int CountQuotedFields(const std::vector<CString>& fields) {
  return static_cast<int>(
      std::count_if(fields.begin(), fields.end(), [](const CString& field) { return field.Find('"') >= 0; }));
}

// Long lines and an early stop are not included; callers have to look at tooLong and stop
// themselves.
bool IMPORT_LINES_READ::Told() const {
  return text.Any() || quotes.fields > 0 || !heading.IsEmpty() || datesNotTaken > 0;
}

namespace {

CString LettersAndDigits(const CString& text) {
  CString kept;
  for (int i = 0; i < text.GetLength(); ++i)
    if (std::isalnum(static_cast<unsigned char>(text[i]))) kept += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
  return kept;
}

// "Lines 3, 4 and 7" of the numbers given, "and n more" past them.
CString LineList(const std::vector<int>& named, int all) {
  CString text = named.size() == 1 ? "Line " : "Lines ";
  for (size_t i = 0; i < named.size(); ++i) {
    CString number;
    number.Format("%d", named[i]);
    text += (i == 0 ? "" : i + 1 == named.size() && all == static_cast<int>(named.size()) ? " and " : ", ") + number;
  }
  if (all > static_cast<int>(named.size())) {
    CString more;
    more.Format(" and %d more", all - static_cast<int>(named.size()));
    text += more;
  }
  return text;
}

CString QuotesText(const QUOTED_FIELDS& quotes) {
  CString text;
  if (quotes.fields == 0) return text;
  text.Format("%d field%s of the file held quotation marks, which are read as part of the text.", quotes.fields,
              quotes.fields == 1 ? "" : "s");
  // Quotation marks alone do not split a record; the warning about wrong records is added only
  // when field counts differ between lines.
  if (quotes.otherLines > 0) {
    CString split;
    split.Format(" %s %s another number of fields than line 1: a delimiter or a line break inside quotation marks "
                 "splits a field, so the records of %s may be wrong.",
                 LineList(quotes.named, quotes.otherLines).GetString(), quotes.otherLines == 1 ? "has" : "have",
                 quotes.otherLines == 1 ? "that line" : "those lines");
    text += split;
  }
  return text + " Save the file without quotation marks (with a delimiter that no field holds) and check the "
                "records imported.";
}

}  // namespace

CString FieldNamesHeading(const CString& first, const CString& second, const std::vector<CString>& names) {
  const auto namesAField = [&names](const CString& text) {
    // Compared without case, blanks and punctuation, so "last_name" and "Last Name" both become
    // "lastname". A text without letters or digits matches nothing.
    const CString key = LettersAndDigits(text);
    return !key.IsEmpty() && std::any_of(names.begin(), names.end(),
                                         [&key](const CString& name) { return LettersAndDigits(name) == key; });
  };
  CString heading;
  if (namesAField(first) || namesAField(second)) heading = "\"" + first + "\", \"" + second + "\"";
  return heading;
}

CString ReadNotesText(const IMPORT_LINES_READ& read) {
  CString text = TextReadText(read.text);
  const auto add = [&text](const CString& words) {
    if (!words.IsEmpty()) text += (text.IsEmpty() ? "" : "\n\n") + words;
  };
  add(QuotesText(read.quotes));
  if (!read.heading.IsEmpty())
    add("Line 1 (" + read.heading +
        ") seems to hold field names, not a record: it was imported as one. Delete that record if it is none.");
  if (read.datesNotTaken > 0) {
    CString words;
    words.Format("%d date%s %s not taken, as %s no date in the form month/day/year (such as 6/15/2025):",
                 read.datesNotTaken, read.datesNotTaken == 1 ? "" : "s", read.datesNotTaken == 1 ? "was" : "were",
                 read.datesNotTaken == 1 ? "it is" : "they are");
    for (const CString& named : read.datesNamed) words += "\n" + named;
    // Names the dates kept by DateColumn and gives the others as a number only.
    if (read.datesNotTaken > static_cast<int>(read.datesNamed.size())) {
      CString more;
      more.Format("\nand %d more", read.datesNotTaken - static_cast<int>(read.datesNamed.size()));
      words += more;
    }
    add(words);
  }
  return text;
}

CString NoImportLineText(const IMPORT_LINES_READ& read, const char* first, const char* second) {
  CString text = "No line could be read from the import file.";
  if (read.stop.line > 0) text += " " + ImportStopText(read.stop, first, second);
  if (read.tooLong > 0) text += " " + LinesNotReadText(read);
  return text +
         "\n\nEach line must hold one record: its fields in the order of \"Fields to Import\", separated by the "
         "chosen delimiter, with the first two fields filled in, and end with a line break.";
}

// A column the line does not have reads as empty, so short lines need no special care from
// callers. Column c starts at c times IMPORT_FIELD_SIZE in the one shared buffer, which the next
// call of Next fills again; a pointer kept beyond that shows another line's text.
const char* CDelimitedLines::Column(int column) const {
  if (column < 0 || column >= count_) return "";
  return fields_.data() + static_cast<size_t>(column) * IMPORT_FIELD_SIZE;
}
