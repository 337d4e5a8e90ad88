// The text files of the imports: read line by line, each line whole (a
// line longer than its reader takes is passed over whole and counted), the
// line break cut, and split into a table of fields. A file that is no plain
// file (a pipe, a device, a folder) or larger than its import can hold is
// refused by name before anything is read.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/afx.h"

// The file opened for reading only (a read-only file or medium imports as
// well), never waiting on it; null for anything that is not a plain file,
// such as a pipe, a device or a folder, and for a file holding more than
// mostBytes (nothing of it is read).
std::FILE* OpenImportFile(const CString& path, uint64_t mostBytes);

// True, after telling the user by name with the reason (ZEL's
// OutsideFileRefusal) and the outcome, when the file at path may not be
// read as what: it is no plain file (a pipe, a socket, a device, a folder)
// or holds more than mostBytes, as no import reads more than it can use. A
// file that is not there is left to the import's open.
bool RefuseImportFile(const CString& path, uint64_t mostBytes, const char* what, const char* outcome);

enum class LINE_READ { Line, TooLong, End };

enum class TEXT_ENCODING { Windows1252, Utf8, Utf16LE, Utf16BE };

// What a reading of text read otherwise than its file holds it: characters
// Windows-1252 lacks read as '?', bytes of lines holding UTF-8 that form no
// UTF-8 character and were read as Windows-1252, lines whose text ended
// at a NUL byte with more text after it (not read), and the bytes 0x80 to
// 0x9F of a Windows-1252 file whose lines end in a carriage return alone:
// a Macintosh's spreadsheet writes its letters there in its own code page,
// which is not guessed, only told.
struct TEXT_READ {
  int replaced = 0;
  int guessed = 0;
  int cutAtNul = 0;
  int macintosh = 0;
  bool Any() const { return replaced > 0 || guessed > 0 || cutAtNul > 0 || macintosh > 0; }
  TEXT_READ& operator+=(const TEXT_READ& other);
};

// The lines of an open file, numbered from 1 as the file's lines are. Text
// is Windows-1252, the data's code page, unless it is Unicode: after UTF-16's
// mark (FF FE or FE FF) the whole file; after UTF-8's mark (EF BB BF, which
// spreadsheets write first), and without a mark in a file that holds any
// UTF-8 beyond ASCII, each valid UTF-8 character as UTF-8 and each byte that
// forms none as its Windows-1252 character, so a file joined from both
// forms, or a line with one stray byte of Windows-1252, reads right. A UTF-8
// character cut off by the end of a file that is UTF-8 is one '?'. Unicode
// is converted, a character the code page lacks becoming '?' (counted); the
// mark is no part of the first line. A line ends at a line feed, a carriage
// return followed by one, or a carriage return alone, and its text at a NUL.
// The file ends at its last line with text: blank lines after it (blanks,
// tabs, NULs, an end-of-file mark 0x1A, and the delimiters given, as the
// empty rows a spreadsheet leaves) are no lines.
class CLineReader {
 public:
  // Reads the file once from where it stands, for its encoding and where
  // its text ends, and goes back there.
  explicit CLineReader(std::FILE* file, std::string_view delimiters = {});
  // The next line of at most longest characters (Line); a longer one is
  // passed over whole (TooLong, line holding its first longest characters
  // and counted in TooLongLines); End at the end of the file. Characters
  // are counted as converted, not as the bytes read.
  LINE_READ Read(int longest, CString& line);
  // The number of the line last read or passed over.
  int LineNumber() const { return number_; }
  int TooLongLines() const { return tooLong_; }
  // Whether the text of the line last read ended at a NUL byte.
  bool CutAtNul() const { return cutAtNul_; }
  // The lines after the one last read, up to the last line with text.
  int CountRest() const;
  // What the lines read (Line) held that was read otherwise than the file
  // has it; a line's text cut at a NUL counts once the reading went past it
  // (a line that ends the reading tells its NUL itself).
  TEXT_READ Text() const;
  // The form of the file: its mark's, or without one UTF-8 when it holds
  // UTF-8 beyond ASCII.
  TEXT_ENCODING Encoding() const { return encoding_; }

 private:
  void Survey();
  // Whether c leaves a line blank: a blank, a NUL, 0x1A or a delimiter.
  bool Filler(char32_t c) const;
  // Whether c ends a line: a line feed, or a carriage return, the line feed
  // after it taken along. Notes which ends the file uses.
  bool LineEnd(char32_t c);
  // Whether the file has bytes left, with at least bytes of them (all it
  // has, when fewer) in piece_.
  bool Have(size_t bytes);
  // The next character in the form of the file: the Unicode character, or
  // (raw_ set) a byte of Windows-1252 as it is: all of a Windows-1252 file,
  // a byte of UTF-8 that forms no character; kNotACharacter for UTF-16
  // that forms none.
  bool Next(char32_t& c);

  std::FILE* file_;
  std::string delimiters_;
  TEXT_ENCODING encoding_ = TEXT_ENCODING::Windows1252;
  TEXT_ENCODING form_ = TEXT_ENCODING::Windows1252;
  // Whether UTF-8 cut off by the end of the file is one character.
  bool cutIsCharacter_ = true;
  bool raw_ = false;
  bool lineFeeds_ = false;
  bool loneReturns_ = false;
  // Windows-1252 text whose lines all end in a lone carriage return.
  bool macintosh_ = false;
  int number_ = 0;
  int lastText_ = 0;
  int tooLong_ = 0;
  TEXT_READ read_;
  bool cutAtNul_ = false;
  // The line last read lost text after its NUL.
  bool lostAtNul_ = false;
  std::string buffer_;
  std::vector<size_t> replacedAt_;
  std::vector<size_t> guessedAt_;
  std::vector<size_t> macintoshAt_;
  std::vector<char> piece_;
  size_t at_ = 0;
  size_t end_ = 0;
  bool drained_ = false;
};

// Where a reading ended before its file did: the line, why, and how many
// lines after it were left unread.
struct IMPORT_STOP {
  int line = 0;        // 0: the reading went to the end of the file
  int emptyField = 0;  // 1 or 2: the line lacks its first or second field
  bool nul = false;    // ... because its text ends at a NUL byte before it
  CString why;         // otherwise, why the import stopped there
  int unread = 0;
  // Ends the reading at the line last read (text, split at delimiters),
  // which lacks its first or second field (empty 1 or 2), counting the lines
  // after it.
  void At(CLineReader& lines, const CString& text, const char* delimiters, int empty);
  // The same for another reason.
  void At(CLineReader& lines, const CString& reason);
};

// "The import stopped at line 4: its second field (First Name) is empty, and
// a line without its first two fields ends the import. The 2 lines after it
// were not read." first and second name the two fields a line starts with;
// empty when the reading was not stopped.
CString ImportStopText(const IMPORT_STOP& stop, const char* first, const char* second);

class CImportLines {
 public:
  // Opened by OpenImportFile; lines of nothing but blanks and delimiters
  // at the end are no lines.
  CImportLines(const CString& path, uint64_t mostBytes, std::string_view delimiters = {});
  ~CImportLines();
  CImportLines(const CImportLines&) = delete;
  CImportLines& operator=(const CImportLines&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  LINE_READ Read(int longest, CString& line) { return lines_.Read(longest, line); }
  // The next line of at most longest characters, passing over longer ones;
  // false at the end of the file.
  bool Next(int longest, CString& line);
  int LineNumber() const { return lines_.LineNumber(); }
  int TooLongLines() const { return lines_.TooLongLines(); }
  TEXT_READ Text() const { return lines_.Text(); }
  CLineReader& Reader() { return lines_; }

 private:
  std::FILE* file_ = nullptr;
  CLineReader lines_;
};

// "n lines longer than m characters could not be read." (empty for none).
CString LongLinesText(int count, int longest);
// "n characters of the file that Windows-1252 cannot hold were read as
// "?"." (empty for none).
CString ReplacedCharactersText(int count);
// What a closing message tells of the text read: the characters read as
// '?', those read as Windows-1252 inside UTF-8 and the lines cut at a NUL,
// a paragraph each (empty for none).
CString TextReadText(const TEXT_READ& read);

// The line split at any of delimiters into at most maxFields fields of at
// most size - 1 characters each, empty fields kept and trailing blanks
// removed.
std::vector<CString> SplitImportLine(const CString& line, int maxFields, int size, const char* delimiters);
// Field n counted from 1; empty past the fields the line had.
CString ImportField(const std::vector<CString>& fields, int n);
// How many fields the line holds, empty ones counted.
int CountImportFields(const CString& line, const char* delimiters);
// The first count characters.
CString Cut(const CString& text, int count);

// The lines of a delimited import file: lines of up to 19,999 characters
// (a longer line is passed over whole and counted), split at the chosen
// delimiter into at most 300 fields of at most 399 characters, empty fields
// kept and trailing blanks removed. Quotation marks mean nothing: they stay
// part of the text. A line whose first or second field is empty ends the
// file, as its end does; lines of nothing but delimiters and blanks at the
// end (a spreadsheet's empty rows) are no lines.
constexpr int IMPORT_LINE_BUFFER = 20000;
constexpr int IMPORT_FIELDS = 300;
constexpr int IMPORT_FIELD_SIZE = 400;

// How many of the lines or dates a closing box tells of are named; the rest
// are counted.
constexpr int IMPORT_NOTES_NAMED = 10;

// The quotation marks of a delimited file, which are text: a spreadsheet
// quotes a field holding the delimiter or a line break, and such a field
// splits into more fields or more lines. Lines with another number of fields
// than the first are kept by number (the first IMPORT_NOTES_NAMED of them).
struct QUOTED_FIELDS {
  int fields = 0;
  int firstCount = 0;
  int otherLines = 0;
  std::vector<int> named;
  // Notes a line split into count fields, quoted of them holding a quotation mark.
  void Note(int line, int count, int quoted);
};

// How many of the fields hold a quotation mark.
int CountQuotedFields(const std::vector<CString>& fields);

// What a delimited file's reading met: the lines read (the one that ended
// the file not counted), the lines too long to be read, where it stopped
// before the file's end, what of the text was read otherwise, its quotation
// marks, a first line of field names (passed over when it is the export's,
// otherwise told as its first two fields) and the award or requirement dates
// not taken ("line 4: "Mile Swim" 2025-06-15"; all counted, the first
// IMPORT_NOTES_NAMED named).
struct IMPORT_LINES_READ {
  int lines = 0;
  int tooLong = 0;
  IMPORT_STOP stop;
  TEXT_READ text;
  QUOTED_FIELDS quotes;
  bool headingPassed = false;
  CString heading;
  int datesNotTaken = 0;
  std::vector<CString> datesNamed;
  // Whether a closing box has more to tell than the count.
  bool Told() const;
};

// A first line's first two fields as a closing box names them ("\"Last
// Name\", \"First Name\"") when either, compared by its letters and digits
// alone without regard to case, names one of the fields (a heading such as
// "LAST_NAME"); empty otherwise.
CString FieldNamesHeading(const CString& first, const CString& second, const std::vector<CString>& names);

class CDelimitedLines {
 public:
  CDelimitedLines(std::FILE* file, char delimiter);
  // Reads and splits the next line, passing over lines too long; false at
  // the end of the file or at a line whose first or second field is empty
  // (the stop noted with the lines left).
  bool Next();
  // Ends the reading at the line last read, for why (a full list, a record
  // that could not be saved).
  void StopHere(const CString& why);
  // names: every name a row of field names of the area may hold. A first
  // line of only such names is passed over; one whose first or second field
  // names a field otherwise is read and told.
  void ExpectFieldNames(std::vector<CString> names) { names_ = std::move(names); }
  // The date of the column; a column holding text that is no date is noted
  // as not taken, what (the award's name, when given) with it.
  CString DateColumn(int column, const char* what = nullptr);
  // The fields of the line (columns from 0).
  int Count() const { return count_; }
  const char* Column(int column) const;
  const IMPORT_LINES_READ& Read() const { return read_; }

 private:
  CLineReader lines_;
  char delimiter_[2];
  // Whether the line just split is the row of field names the export writes.
  bool FieldNamesLine();
  void NoteQuotes();

  std::vector<char> fields_;
  std::vector<CString> names_;
  int count_ = 0;
  IMPORT_LINES_READ read_;
};

// "n lines longer than ... could not be read." (empty for none).
CString LinesNotReadText(const IMPORT_LINES_READ& read);
// What a closing box tells of a delimited file's text beyond its lines: the
// text read otherwise, quotation marks and the lines whose fields they
// split, a first line that seems to be field names, the dates not taken, a
// paragraph each (empty for none).
CString ReadNotesText(const IMPORT_LINES_READ& read);
// The message for a file of which no line could be read, saying where the
// reading stopped (first and second naming the first two fields) and how
// the lines must look.
CString NoImportLineText(const IMPORT_LINES_READ& read, const char* first, const char* second);
