/*
 * Writes the comma-separated records of a ScoutNET file and brings names, addresses, numbers and
 * awards into the form they take there. CScoutNetOutput::Open creates the file in a temporary
 * folder, publishes it as ScoutNetFile and fixes the date and time that the records use, so it
 * must come before WriteScoutNetHeader. Records open with a type and a running number from the
 * shared ScoutNetRecordCount and end with a field written as last. After the trailer, Close must
 * precede Keep, which moves the finished file to its folder.
 */
#include "program/exchange/scoutnet_file.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "library/foundation/data_file.h"
#include "library/foundation/date8.h"
#include "library/foundation/globals.h"
#include "library/foundation/time_functions.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/protected_fields.h"
#include "program/records/recharter_info.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/general/member_blocks.h"

// While this is null, WriteScoutNetField drops what it is given, and so do the writers built on
// it.
FILE* ScoutNetFile = nullptr;
int ScoutNetRecordCount = 0;
// Eight characters and the terminator; Open fills both texts.
char ScoutNetDate[9] = {};
char ScoutNetTime[9] = {};
int ScoutNetMode = 0;

namespace {

constexpr int kMaxWords = 10, kMaxWordLength = 49, kMaxFieldLength = 999;
constexpr int kPhonePieces = 7, kPhonePieceLength = 14;
constexpr int kUnitLevels = 5;

const char* const kTitleWords[] = {"mr",  "mrs",  "ms",  "dr",   "rev",   "hon",   "sir",  "gen",
                                   "ltg", "mgen", "bgen", "bg",  "adm",   "vadm",  "radm", "cdr",
                                   "lcdr", "col", "ltc",  "maj", "capt",  "lt",    "cmsgt", "smsgt",
                                   "msgt", "sgt", "cpo",  "jr",  "sr",    "ii",    "iii",  "iv"};
const char* const kAddressAbbreviations[] = {"po", "apo", "fpo", "psc", "cmr", "rfd", "afb", "nw", "ne", "sw", "se"};

// ScoutNetRankCode takes the first thirty rows by position, so new awards belong after them. An
// empty code marks an award that is known but not written.
const struct {
  const char* name;
  const char* code;
} kAdvancementCodes[] = {
    {"Scout", "RN"},
    {"Tenderfoot", "RT"},
    {"2nd Class", "R2"},
    {"1st Class", "R1"},
    {"Star", "RS"},
    {"Life", "RL"},
    {"Eagle", "RE"},
    {"Bronze Palm", "RZ"},
    {"Gold Palm", "RD"},
    {"Silver Palm", "RV"},
    {"2nd Bronze", "RE01"},
    {"2nd Gold", "RE02"},
    {"2nd Silver", "RE03"},
    {"3rd Bronze", "RE04"},
    {"3rd Gold", "RE05"},
    {"3rd Silver", "RE06"},
    {"4th Bronze", "RE07"},
    {"4th Gold", "RE08"},
    {"4th Silver", "RE09"},
    {"5th Bronze", "RE10"},
    {"5th Gold", "RE11"},
    {"5th Silver", "RE12"},
    {"6th Bronze", "RE13"},
    {"6th Gold", "RE14"},
    {"6th Silver", "RE15"},
    {"7th Bronze", "RE16"},
    {"7th Gold", "RE17"},
    {"7th Silver", "RE18"},
    {"8th Bronze", "RE19"},
    {"8th Gold", "RE20"},
    {"Varsity Letter", "VL"},
    {"Denali Award", ""},
    {"Brnz Awd-Arts/Hobby", "RBA"},
    {"Brnz Awd-Relig Life", "RBY"},
    {"Brnz Awd-Outdoor", "RBO"},
    {"Brnz Awd-Sea Scout", "RS4"},
    {"Brnz Awd-Sports", "RBS"},
    {"Venture Quest Award", "RVQ"},
    {"Venture Trust Award", "RV9"},
    {"Venture Gold Award", "RVG"},
    {"Venture Silver Awd", "RVS"},
    {"Venture Ranger Awd", "RVR"},
    {"Apprentice", "RS1"},
    {"Ordinary", "RS2"},
    {"Able", "RS3"},
    {"Quartermaster", "RQ"},
};

// A letter is a character whose upper and lower case differ in code page 1252, which takes in
// accented ones. The cast matters because they are negative where char is signed.
bool IsLetter(char c) {
  const auto u = static_cast<unsigned char>(c);
  return FoldUpper1252(u) != FoldLower1252(u);
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLower(char c) {
  const auto u = static_cast<unsigned char>(c);
  return IsLetter(c) && FoldUpper1252(u) != u;
}
char Upper(char c) { return static_cast<char>(FoldUpper1252(static_cast<unsigned char>(c))); }

CString Keep(const CString& text, bool (*keep)(char)) {
  CString kept;
  for (int i = 0; i < text.GetLength(); ++i)
    if (keep(text[i])) kept += text[i];
  return kept;
}

bool InList(const CString& word, const char* const* list, size_t count) {
  const size_t length = static_cast<size_t>(word.GetLength());
  // Comparing lengths first makes sure the whole word matches, not a part of it.
  for (size_t i = 0; i < count; ++i)
    if (std::strlen(list[i]) == length && SameText(word, list[i])) return true;
  return false;
}

// Up to ten words of up to 49 characters, split at blanks.
std::vector<CString> Words(const CString& text) {
  std::vector<CString> words;
  int start = 0;
  // Words after the tenth are dropped.
  while (start < text.GetLength() && static_cast<int>(words.size()) < kMaxWords) {
    int end = text.Find(' ', start);
    if (end < 0) end = text.GetLength();
    // Blanks in a row make no empty words, as a word is taken only when it has some length.
    if (end > start) words.push_back(text.Mid(start, end - start).Left(kMaxWordLength));
    start = end + 1;
  }
  return words;
}

void AddWord(CString& joined, const CString& word) {
  if (word.IsEmpty()) return;
  if (!joined.IsEmpty()) joined += ' ';
  joined += word;
}

// Most of a family's name and address fields are empty: they stay so.
template <size_t N>
void NormalizeNameField(char (&field)[N], bool dropTitles) {
  if (field[0]) CopyText(field, NormalizeScoutNetNamePart(FieldText(field), dropTitles));
}
template <size_t N>
void NormalizeAddressField(char (&field)[N]) {
  if (field[0]) CopyText(field, NormalizeScoutNetAddressLine(FieldText(field)));
}

}  // namespace

int ScoutNetUnitLevel() {
  // An unknown level counts as 0, so the result can index the tables of unit levels without a
  // further check.
  return RecharterInfo.UnitLevel >= 0 && RecharterInfo.UnitLevel < kUnitLevels ? RecharterInfo.UnitLevel : 0;
}

void BeginScoutNetRecord(const char* type) {
  // Counts before writing, so the first record after a reset is number 1. The count rises even
  // when no file is open.
  ++ScoutNetRecordCount;
  WriteScoutNetField(type, false);
  WriteScoutNetNumber(ScoutNetRecordCount, false);
}

void WriteScoutNetEmptyFields(int count) {
  for (int i = 0; i < count; ++i) WriteScoutNetField("", false);
}

CString ScoutNetFileName(const char* prefix, int unitLevel, const CString& unitNumber) {
  // The letters stand in level order. With prefix "AB", level 3 and unit "42" the name becomes
  // "ABX0042.CSV".
  const char letter = "SVEXP"[unitLevel >= 0 && unitLevel < kUnitLevels ? unitLevel : 0];
  // A unit number that is empty or does not start with a digit gives 0000. Four digits are the
  // least width, so a longer number is not cut.
  const int number = IsDigit(unitNumber.IsEmpty() ? 0 : unitNumber[0]) ? std::atoi(unitNumber) : 0;
  CString name;
  name.Format("%s%c%04d.CSV", prefix, letter, number);
  return name;
}

void WriteScoutNetField(const CString& text, bool last) {
  if (!ScoutNetFile) return;
  // Room for the longest field and the three characters of the line end; no terminator is needed,
  // as fwrite is given the length.
  char field[kMaxFieldLength + 3];
  size_t length = 0;
  for (int i = 0; i < text.GetLength() && i < kMaxFieldLength; ++i) {
    const char c = text[i];
    // The fields are written without quotes, so a comma or line break inside one would shift the
    // columns. "Elm St, Apt 2" goes out with two blanks in place of the comma and its blank.
    field[length++] = c == ',' || c == '\r' || c == '\n' || c == '\t' ? ' ' : c;
  }
  // The last field also has its comma, so a line ends in a comma, carriage return and line feed.
  for (const char* end = last ? ",\r\n" : ","; *end; ++end) field[length++] = *end;
  std::fwrite(field, 1, length, ScoutNetFile);
}

void WriteScoutNetNumber(int value, bool last) {
  CString text;
  text.Format("%d", value);
  WriteScoutNetField(text, last);
}

void WriteScoutNetSSN(const CString& ssn, bool last) {
  const CString digits = Keep(ssn, IsDigit);
  // Nine equal digits or 123456789 are a filler and not a number, so the field goes out empty. The
  // length is tested before digits[0] is read, which keeps an empty text from being indexed.
  const bool placeholder =
      digits == "123456789" || (digits.GetLength() == 9 && digits == CString(digits[0], 9));
  WriteScoutNetField(placeholder ? CString() : digits, last);
}

void WriteScoutNetZip(const CString& zip, bool last) { WriteScoutNetField(Keep(zip, IsDigit), last); }

void WriteScoutNetPhone(const PHONE_NUMBER& phone, bool last) {
  CString pieces[kPhonePieces];
  int count = 0;
  const CString number = FieldText(phone.Number);
  for (int i = 0; i < number.GetLength(); ++i) {
    if (std::strchr("-./ ", number[i])) {
      // Moves on only after a filled piece, so leading or repeated separators make no empty ones.
      // Once the last piece is reached, further digits collect there.
      if (!pieces[count].IsEmpty() && count + 1 < kPhonePieces) ++count;
      continue;
    }
    if (pieces[count].GetLength() < kPhonePieceLength) pieces[count] += number[i];
  }
  CString line;
  // The first piece is one field and the others are joined into the next: "555-1234" gives "555"
  // and "1234", while "5551234" stays whole in the first.
  for (int i = 1; i < kPhonePieces; ++i) line += pieces[i];
  const CString fields[] = {FieldText(phone.AreaCode), pieces[0], line, FieldText(phone.Extension)};
  // The phone takes eight fields either way: a US troop fills the first four, others the last
  // four. The line end must therefore go to the eighth field in both branches.
  if (!USTroop) WriteScoutNetEmptyFields(4);
  for (int i = 0; i < 4; ++i) WriteScoutNetField(fields[i], last && !USTroop && i == 3);
  if (!USTroop) return;
  WriteScoutNetEmptyFields(3);
  WriteScoutNetField("", last);
}

CString CapitalizeScoutNetWord(const CString& word) {
  for (int i = 0; i < word.GetLength(); ++i)
    if (IsDigit(word[i]) || IsLower(word[i])) return word;
  CString lower = word;
  for (int i = 0; i < lower.GetLength(); ++i)
    lower.SetAt(i, static_cast<char>(FoldLower1252(static_cast<unsigned char>(lower[i]))));
  // Roman numerals are settled before the general rule, which would make "III" into "Iii".
  if (lower == "ii" || lower == "iii" || lower == "iv") {
    lower.MakeUpper();
    return lower;
  }
  if (lower.IsEmpty()) return lower;
  lower.SetAt(0, Upper(lower[0]));
  // Must follow the capital on the first letter, as it looks for "Mc": "MCDONALD" becomes
  // "mcdonald", then "Mcdonald", then "McDonald".
  if (lower.GetLength() > 2 && lower.Left(2) == "Mc") lower.SetAt(2, Upper(lower[2]));
  if (lower.GetLength() > 1 && lower[0] == '(') lower.SetAt(1, Upper(lower[1]));
  // Letters after an apostrophe or hyphen are raised as well: "O'BRIEN-SMITH" gives
  // "O'Brien-Smith".
  for (int i = 0; i + 1 < lower.GetLength(); ++i)
    if (lower[i] == '\'' || lower[i] == '-') lower.SetAt(i + 1, Upper(lower[i + 1]));
  return lower;
}

CString NormalizeScoutNetNamePart(const CString& text, bool dropTitles) {
  // Other characters vanish without leaving a blank, so "J. R." becomes "J R".
  CString kept = Keep(text, [](char c) { return IsLetter(c) || IsDigit(c) || c == ' ' || c == '\'' || c == '-'; });
  kept.Trim(" '-");
  CString joined;
  for (const CString& word : Words(kept)) {
    if (dropTitles && InList(word, kTitleWords, std::size(kTitleWords))) continue;
    AddWord(joined, CapitalizeScoutNetWord(word));
  }
  // When the titles were all there was, the text is returned as filtered, so a last name that is
  // also a title does not disappear.
  return joined.IsEmpty() ? kept : joined;
}

void NormalizeScoutNetName(FULL_NAME& name) {
  // Titles go from the first name, last name and nickname: "JOHN JR" becomes "John". Title and
  // Suffix keep them, since such words are their proper content.
  NormalizeNameField(name.Title, false);
  NormalizeNameField(name.First, true);
  NormalizeNameField(name.Middle, false);
  NormalizeNameField(name.Last, true);
  NormalizeNameField(name.Suffix, false);
  NormalizeNameField(name.Nickname, true);
}

CString NormalizeScoutNetAddressLine(const CString& text) {
  const CString kept = Keep(text, [](char c) {
    // The test for 0 is needed because strchr also finds the terminator of its list.
    return IsLetter(c) || IsDigit(c) || c == ' ' || (c != 0 && std::strchr("'.-/()", c) != nullptr);
  });
  CString joined;
  for (CString word : Words(kept)) {
    // An opening bracket survives at the start and a closing one at the end, so "(REAR)" keeps
    // both and becomes "(Rear)". A word of other marks alone ends up empty, and AddWord skips it.
    word.TrimLeft("'.-/)");
    word.TrimRight("'.-/(");
    // Listed abbreviations lose their full stops and keep their case: "P.O." is trimmed to "P.O",
    // becomes "PO" and escapes being turned into "Po".
    CString plain = word;
    plain.Remove('.');
    AddWord(joined, InList(plain, kAddressAbbreviations, std::size(kAddressAbbreviations))
                        ? plain
                        : CapitalizeScoutNetWord(word));
  }
  return joined;
}

void NormalizeScoutNetAddress(ADDRESS& address) {
  NormalizeAddressField(address.Line1);
  NormalizeAddressField(address.Line2);
  NormalizeAddressField(address.City);
  // Read after the normalizing, when "A.P.O." has already become "APO". The whole city must match,
  // not just its beginning.
  const CString city = FieldText(address.City);
  for (const char* military : {"apo", "apo ae", "apo ap", "apo aa"})
    if (SameText(city, military)) CopyText(address.Country, "US");
}

CString ScoutNetAdvancementCode(const CString& award) {
  // The table comes before the badges, so an award listed there with an empty code ends the search
  // without one.
  for (const auto& entry : kAdvancementCodes)
    if (SameText(award, entry.name)) return entry.code;
  // Callers hand over names with or without the Eagle and discontinued marks.
  CString plain = award;
  plain.TrimRight("*#");
  for (int badge = 1; badge < CAdvancementDefinitions::BADGES; ++badge) {
    CString name = FieldText(AdvancementDefinitions().BadgeName[badge]);
    name.TrimRight("*#");
    // Unnamed badge slots are skipped; otherwise an award that is empty without its marks would
    // match one.
    if (name.IsEmpty() || !SameText(plain, name)) continue;
    CString code;
    // The code is the badge's slot number in three digits, 7 giving "007", with slot 199 written
    // as 453.
    code.Format("%03d", badge == 199 ? 453 : badge);
    return code;
  }
  return CString();
}

CString ScoutNetRankCode(int slot) {
  // The rank and palm slots run in the order of the table's first thirty rows.
  constexpr int kRankSlots = 30;
  // Slots count from 1 and rows from 0: slot 7 takes row 6, "RE".
  return slot >= 1 && slot <= kRankSlots ? kAdvancementCodes[slot - 1].code : "";
}

// Writes eight fields, two of them empty after the street lines. It changes no spelling, so the
// caller normalizes the address beforehand.
void WriteScoutNetAddressFields(const ADDRESS& address) {
  WriteScoutNetField(FieldText(address.Line1), false);
  WriteScoutNetField(FieldText(address.Line2), false);
  WriteScoutNetEmptyFields(2);
  WriteScoutNetField(FieldText(address.City), false);
  WriteScoutNetField(FieldText(address.State), false);
  WriteScoutNetZip(FieldText(address.Zip), false);
  WriteScoutNetField(FieldText(address.Country), false);
}

void WriteScoutNetHeader(const char* kind) {
  // Must come before BeginScoutNetRecord, so that the header is record 1 and the numbering starts
  // afresh.
  ScoutNetRecordCount = 0;
  CString time = FieldText(ScoutNetTime);
  time.Remove(':');
  BeginScoutNetRecord("001");
  WriteScoutNetField(kind, false);
  WriteScoutNetField(FieldText(ScoutNetDate), false);
  WriteScoutNetField(time, false);
  WriteScoutNetField("Quorvane KE", false);
  WriteScoutNetField("02.00", true);
}

void WriteScoutNetAdvancementUnit() {
  const int level = ScoutNetUnitLevel();
  ADDRESS charter = UnitInfo.CharterAddress;
  NormalizeScoutNetAddress(charter);
  // No leader: his fields stay empty rather than name whoever was read last.
  if (!AdultNameAndPhone(level, false, false, false)) AdultData.Reset();
  // Name and address are normalized in copies, which leaves the shared AdultData as it was read.
  FULL_NAME leader = AdultData.Name;
  ADDRESS home = AdultData.HomeAddress;
  NormalizeScoutNetName(leader);
  NormalizeScoutNetAddress(home);
  BeginScoutNetRecord("020");
  WriteScoutNetField(FieldText(AdvancementDefinitions().UnitWord[level]), false);
  WriteScoutNetField(FieldText(RecharterInfo.UnitNumber), false);
  WriteScoutNetField(FieldText(UnitInfo.ExpirationDate).Left(6), false);
  WriteScoutNetField(FieldText(UnitInfo.District), false);
  WriteScoutNetField(FieldText(charter.City), false);
  WriteScoutNetField(FieldText(charter.State), false);
  WriteScoutNetZip(FieldText(charter.Zip), false);
  WriteScoutNetField(FieldText(UnitInfo.CharterOrganization), false);
  WriteScoutNetField(FieldText(leader.First), false);
  WriteScoutNetField(FieldText(leader.Middle), false);
  WriteScoutNetField(FieldText(leader.Last), false);
  WriteScoutNetAddressFields(home);
  WriteScoutNetPhone(AdultData.Phone[0], false);
  WriteScoutNetField(FieldText(ScoutNetDate), false);
  WriteScoutNetField(FieldText(RecharterInfo.AwardsNeededDate), false);
  WriteScoutNetField(FieldText(RecharterInfo.BoardOfReviewDate), true);
}

void WriteScoutNetAdvancement(const CString& award, const CString& date) {
  if (!ScoutNetFile) return;
  // The code is looked up before the record begins: BeginScoutNetRecord raises the count and
  // writes at once, so an award without a code must be turned away first.
  const CString code = ScoutNetAdvancementCode(award);
  if (code.IsEmpty()) return;
  // The scout is whoever ScoutData holds, so the caller loads him before passing his awards.
  FULL_NAME name = ScoutData.Name;
  NormalizeScoutNetName(name);
  BeginScoutNetRecord("021");
  WriteScoutNetField(FieldText(name.First), false);
  WriteScoutNetField(FieldText(name.Middle), false);
  WriteScoutNetField(FieldText(name.Last), false);
  WriteScoutNetField(GetScoutDOB(nullptr, true), false);
  WriteScoutNetSSN(GetScoutSSN(nullptr, true), false);
  WriteScoutNetField(date, false);
  WriteScoutNetField(code, true);
}

void WriteScoutNetTrailer() {
  // Counts itself but does not use BeginScoutNetRecord, since here the number ends the line. After
  // a header and three records the trailer carries 5.
  ++ScoutNetRecordCount;
  WriteScoutNetField("900", false);
  WriteScoutNetNumber(ScoutNetRecordCount, true);
}

// Runs before folder_ is destroyed, so the file is closed by the time its folder object goes.
CScoutNetOutput::~CScoutNetOutput() { Close(); }

bool CScoutNetOutput::Open(const CString& fileName) {
  if (!folder_.Create(TempFolder(), "scoutnet-")) return false;
  // Binary mode writes the carriage returns and line feeds as they are given, whatever the
  // platform does to text.
  file_ = OpenPrivateFile(JoinPath(folder_.Path(), fileName), "wb");
  if (!file_) return false;
  // Set once the file exists; Keep takes an empty name to mean that there is nothing to move.
  name_ = fileName;
  ScoutNetFile = file_;
  CopyText(ScoutNetDate, GetTodaysDate(false));
  CopyText(ScoutNetTime, GetCurTime(true));
  return true;
}

bool CScoutNetOutput::Close() {
  if (!file_) return true;
  // As with the error list, the stream's error state is read before fclose, and a failure in
  // either makes the result false.
  const bool written = std::ferror(file_) == 0;
  const bool closed = std::fclose(file_) == 0;
  if (ScoutNetFile == file_) ScoutNetFile = nullptr;
  file_ = nullptr;
  return written && closed;
}

bool CScoutNetOutput::Keep(const CString& folder, CString& kept) {
  struct stat info {};
  // Our own folder, never one a link leads to.
  if (file_ || name_.IsEmpty() || !CreateFolder(folder) || ::lstat(folder, &info) != 0 || !S_ISDIR(info.st_mode) ||
      ::chmod(folder, 0700) != 0)
    return false;
  const CString target = JoinPath(folder, name_);
  // A rename replaces a file of the same name in one step but cannot cross file systems; on
  // failure the file stays where it was and kept is unchanged.
  if (std::rename(JoinPath(Folder(), name_), target) != 0) return false;
  SyncFolderOf(target);
  kept = target;
  return true;
}
