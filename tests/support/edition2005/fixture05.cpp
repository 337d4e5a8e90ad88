/*
 * Builds record files in memory from a text description of their layouts and writes them to disk.
 * The reader turns the description into files and fields. The fixture finds a field by dotted
 * path, grows files on demand and keeps the bytes plain; scrambling is done on copies when
 * FileBytes or Write puts them out. The unit builder works on a fixture and remembers the names
 * and dates it added. Finish must follow the last addition, because it writes the sorted indexes
 * and their counts.
 */
#include "tests/support/edition2005/fixture05.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "library/foundation/builtin_settings.h"

// Works in two passes: the first collects headings and field lines, the second sets element sizes,
// so a part may be described below the files that use it. A missing file, a stray line or an
// unknown part throws.
std::vector<LAYOUT_FILE05> ReadLayouts05(const std::string& path) {
  std::ifstream in(QV_SOURCE_DIR + path);
  if (!in) throw std::runtime_error(path + " is missing");
  std::vector<LAYOUT_FILE05> files;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w[0] == "@file") {
      LAYOUT_FILE05 file{};
      file.Name = w[1];
      file.RecordBytes = std::stoi(w[2]);
      // A "-" marks a part that lives inside other records; the -1 makes Write pass it over.
      file.LastRecord = w[3] == "-" ? -1 : std::stoi(w[3]);
      size_t next = 4;
      // Eight words mean a paired file, with the adult name and last record at 4 and 5, which
      // moves the scrambled word and the sets to 6 and 7. Otherwise those two stand at 4 and 5.
      if (w.size() == 8) {
        file.AdultName = w[4];
        file.AdultLastRecord = std::stoi(w[5]);
        next = 6;
      }
      file.Scrambled = w[next] == "scrambled";
      file.Sets = w[next + 1];
      files.push_back(file);
      continue;
    }
    // A field line repeats the name of the file it belongs to, so a line that landed under the
    // wrong heading is caught here.
    if (files.empty() || w.size() != 5 || w[0] != files.back().Name)
      throw std::runtime_error(path + ": stray line " + line);
    LAYOUT_FIELD05 field{w[1], std::stoi(w[2]), std::stoi(w[3]), w[4], 0};
    files.back().Fields.push_back(field);
  }
  // Element sizes, parts being known by now.
  for (LAYOUT_FILE05& file : files)
    for (LAYOUT_FIELD05& field : file.Fields) {
      // Types with no size of their own, such as plain text or carried, count as one element that
      // spans the whole width. A date takes 9 bytes: eight digits and a closing zero.
      const std::string& t = field.Type;
      if (t == "int") field.Element = 4;
      else if (t == "int16") field.Element = 2;
      else if (t == "date") field.Element = 9;
      else if (t == "checks") field.Element = 1;
      else if (t.rfind("text*", 0) == 0) field.Element = std::stoi(t.substr(5));
      else if (t[0] == '@') {
        auto part = std::find_if(files.begin(), files.end(), [&](const LAYOUT_FILE05& f) { return f.Name == t.substr(1); });
        if (part == files.end()) throw std::runtime_error(path + ": no part " + t);
        // An array of parts steps by whole parts: a field 30 wide of a part of 10 bytes holds
        // three elements.
        field.Element = part->RecordBytes;
      } else field.Element = field.Width;
    }
  return files;
}

namespace {

// A date of the 2005 program's form made from a number.
std::string DateFrom(unsigned x) {
  // The day stops at 28, so the date exists in every month. For x = 500 the year is 1980 + 20, the
  // month 1 + 12 % 12 = 1 and the day 1 + 1 = 2, which gives "20000102".
  char date[16];
  std::snprintf(date, sizeof date, "%04u%02u%02u", 1980 + x % 40, 1 + x / 40 % 12, 1 + x / 480 % 28);
  return date;
}

// Fills each element of the field according to its type and calls itself for parts. Types without
// a branch here, such as unused and reserved, keep the bytes they had.
void FillField(char* base, const LAYOUT_FIELD05& field, unsigned seed, const std::vector<LAYOUT_FILE05>& set) {
  const int elements = field.Width / field.Element;
  for (int e = 0; e < elements; ++e) {
    char* at = base + field.Offset + e * field.Element;
    // Mixes seed, offset and element so that neighbours differ while the same seed repeats the
    // same bytes; unsigned arithmetic makes an overflow wrap harmlessly. Seed 1, offset 10,
    // element 2 give 7919 + 310 + 34 = 8263.
    const unsigned x = seed * 7919u + static_cast<unsigned>(field.Offset) * 31u + static_cast<unsigned>(e) * 17u;
    const std::string& t = field.Type;
    if (t == "int") {
      // The value lies between 1 and 99991, so a filled int can be told from an untouched zero;
      // 8263 becomes 8264.
      const int32_t value = static_cast<int32_t>(x % 99991u) + 1;
      std::memcpy(at, &value, 4);
    } else if (t == "int16") {
      const int16_t value = static_cast<int16_t>(x % 9u + 1);
      std::memcpy(at, &value, 2);
    } else if (t == "date") {
      std::memcpy(at, DateFrom(x).c_str(), 9);
    } else if (t == "checks") {
      at[0] = static_cast<char>((x >> 3) & 1);
    } else if (t == "text" || t.rfind("text*", 0) == 0) {
      // Letters run on through the alphabet and wrap after Z, filling everything but the last
      // byte, which holds the closing zero.
      for (int i = 0; i + 1 < field.Element; ++i) at[i] = static_cast<char>('A' + (x + static_cast<unsigned>(i)) % 26);
      at[field.Element - 1] = 0;
    } else if (t == "carried") {
      // Values run from 1 to 255: a zero would be left out by the scrambling.
      for (int i = 0; i < field.Element; ++i) at[i] = static_cast<char>(1 + (x + static_cast<unsigned>(i) * 13u) % 255);
    } else if (t[0] == '@') {
      // Offsets inside a part count from the part's start, so the element's address becomes the
      // base. Passing x as the seed gives each element of a part array its own values.
      for (const LAYOUT_FIELD05& inner : LayoutFile05(t.substr(1), set).Fields) FillField(at, inner, x, set);
    }
  }
}

}  // namespace

// Read on the first call and kept for the rest of the run, so fixtures can hold a pointer to it.
// If reading throws, the next call tries again.
const std::vector<LAYOUT_FILE05>& Layouts05() {
  static const std::vector<LAYOUT_FILE05> layouts = ReadLayouts05("/tests/support/edition2005/layouts2005.txt");
  return layouts;
}

const std::vector<LAYOUT_FILE05>& LayoutsKE() {
  static const std::vector<LAYOUT_FILE05> layouts = ReadLayouts05("/tests/support/kestrane/layoutsKE.txt");
  return layouts;
}

// The result refers into the set given, which must therefore outlive it. An unknown name throws,
// so callers need no null check.
const LAYOUT_FILE05& LayoutFile05(const std::string& name, const std::vector<LAYOUT_FILE05>& set) {
  for (const LAYOUT_FILE05& file : set)
    if (file.Name == name) return file;
  throw std::runtime_error("no layout " + name);
}

std::string DefaultKey05() { return BuiltinSetting("RecordKey").GetString(); }

// Adds a key character to each byte, chosen by start plus the byte's position, modulo the key
// length; the key must not be empty. Callers here pass the record number as start, so equal texts
// in neighbouring records meet different key characters.
void ScrambleBytes05(char* record, int length, int start, const std::string& key) {
  const int k = static_cast<int>(key.size());
  for (int i = 0; i < length; ++i) {
    // Zeros stay zero but still use up a key position, so the shift depends on the place alone and
    // not on the bytes before it.
    if (record[i] == 0) continue;
    const auto shift = static_cast<unsigned char>(key[static_cast<size_t>((start + i) % k)]);
    // The sum wraps at 256: byte 200 with shift 56 gives 0 and is stored as 56. This stays
    // reversible, because a nonzero byte plus the shift cannot otherwise come out equal to the
    // shift.
    const auto moved = static_cast<unsigned char>(static_cast<unsigned char>(record[i]) + shift);
    // Nothing becomes zero: such a byte takes the shift itself.
    record[i] = static_cast<char>(moved == 0 ? shift : moved);
  }
}

// The reference holds until the same file grows, since growing may move its records; fetch it
// again after asking for a higher number. An unknown file name throws before any entry is made.
std::vector<char>& CFixture05::Record(const std::string& file, int n, int kind) {
  const LAYOUT_FILE05& layout = Layout(file);
  auto& records = files_[{file, kind}];
  while (static_cast<int>(records.size()) <= n) records.emplace_back(static_cast<size_t>(layout.RecordBytes), 0);
  return records[static_cast<size_t>(n)];
}

CFixture05::SPOT CFixture05::Find(const std::string& file, const std::string& path) const {
  const std::string name = path.substr(0, path.find('.'));
  for (const LAYOUT_FIELD05& field : Layout(file).Fields) {
    if (field.Field != name) continue;
    if (name == path) return {field.Offset, field.Width, field.Element, field.Type};
    // The rest of the path is looked up in the part, whose name follows the "@". Offsets add up on
    // the way back: a part at 100 with a field at 4 gives 104. For an array of parts this leads
    // into its first element.
    SPOT inner = Find(field.Type.substr(1), path.substr(name.size() + 1));
    inner.Offset += field.Offset;
    return inner;
  }
  throw std::runtime_error("no field " + path + " in " + file);
}

// The field must be an int and index must lie inside it, as four bytes are copied unconditionally.
// The copy goes through memcpy because packed offsets need not be aligned.
void CFixture05::SetInt(const std::string& file, int n, const std::string& path, int value, int index, int kind) {
  const SPOT spot = Find(file, path);
  const auto value32 = static_cast<int32_t>(value);
  std::memcpy(Record(file, n, kind).data() + spot.Offset + index * spot.Element, &value32, 4);
}

// Not const, because reading a record past the end creates it, and its ints then read as 0.
// LinkScout counts on that for a new family.
int CFixture05::GetInt(const std::string& file, int n, const std::string& path, int index, int kind) {
  const SPOT spot = Find(file, path);
  int32_t value;
  std::memcpy(&value, Record(file, n, kind).data() + spot.Offset + index * spot.Element, 4);
  return value;
}

void CFixture05::SetText(const std::string& file, int n, const std::string& path, const std::string& text, int index,
                         int kind) {
  const SPOT spot = Find(file, path);
  char* at = Record(file, n, kind).data() + spot.Offset + index * spot.Element;
  // Clearing first removes the tail of a longer earlier text. The copy stops one byte short of the
  // element, so an element of 10 takes 9 characters and keeps its closing zero.
  std::memset(at, 0, static_cast<size_t>(spot.Element));
  std::memcpy(at, text.data(), std::min(text.size(), static_cast<size_t>(spot.Element - 1)));
}

void CFixture05::FillAll(const std::string& file, int n, unsigned seed, int kind) {
  std::vector<char>& record = Record(file, n, kind);
  for (const LAYOUT_FIELD05& field : Layout(file).Fields) FillField(record.data(), field, seed, *layouts_);
}

std::vector<char> CFixture05::FileBytes(const std::string& file, int kind) const {
  const LAYOUT_FILE05& layout = Layout(file);
  std::vector<char> bytes;
  auto found = files_.find({file, kind});
  if (found == files_.end()) return bytes;
  bytes.reserve(found->second.size() * static_cast<size_t>(layout.RecordBytes));
  for (size_t n = 0; n < found->second.size(); ++n) {
    // Marks where this record starts in the output, so the scrambling touches the fresh copy and
    // leaves the fixture's own bytes plain.
    const size_t at = bytes.size();
    bytes.insert(bytes.end(), found->second[n].begin(), found->second[n].end());
    if (layout.Scrambled) ScrambleBytes05(bytes.data() + at, layout.RecordBytes, static_cast<int>(n), key_);
  }
  return bytes;
}

void CFixture05::AddEagle(const std::string& last, const std::string& first, const std::string& date) {
  eagles_.push_back(last + "\t" + first + "\t" + date + "\n");
}

bool CFixture05::Write(const std::string& folder, const std::string& suffix, char set, const std::string& only) {
  // The list goes out with a whole set, not when a single file is asked for.
  if (!eagles_.empty() && only.empty()) {
    std::ofstream out(folder + "/EagleList.qv2", std::ios::binary);
    out << eagles_.size() << "\n";
    for (const std::string& line : eagles_) out << line;
    if (!out) return false;
  }
  for (const LAYOUT_FILE05& layout : *layouts_) {
    if (layout.LastRecord < 0 || layout.Sets.find(set) == std::string::npos) continue;
    if (!only.empty() && layout.Name != only) continue;
    // Both files of a pair are kept under the layout's own name and told apart by kind; AdultName
    // serves just for the output name.
    for (int kind = 0; kind < (layout.AdultName.empty() ? 1 : 2); ++kind) {
      // Called for its effect: it creates a zero record 0 where none was set, and must come before
      // the lookup below.
      if (layout.LastRecord == 0) Record(layout.Name, 0, kind);
      std::ofstream out(folder + "/" + (kind ? layout.AdultName : layout.Name) + suffix, std::ios::binary);
      auto found = files_.find({layout.Name, kind});
      if (found != files_.end())
        for (size_t n = 0; n < found->second.size(); ++n) {
          if (!layout.Scrambled) {
            out.write(found->second[n].data(), layout.RecordBytes);
            continue;
          }
          // Scrambling works in place, so it gets a copy; otherwise a second Write would scramble
          // the record twice.
          std::vector<char> record = found->second[n];
          ScrambleBytes05(record.data(), layout.RecordBytes, static_cast<int>(n), key_);
          out.write(record.data(), layout.RecordBytes);
        }
      if (!out) return false;
    }
  }
  return true;
}

// The unit builder.

CUnitBuilder05::CUnitBuilder05(CFixture05& fixture) : fixture_(fixture) {
  // Sets up the records a unit has before any member is added. Numbering starts at 0 in each
  // builder, so a second builder on the same fixture writes over the first one's records.
  fixture_.Record("ActivityTotals", 0);
  const char* categories[] = {"Camping", "Hiking", "Serv Proj", "Meeting"};
  for (int i = 0; i < 4; ++i) fixture_.SetText("ActivityTotals", 0, "Category", categories[i], i);
  for (int s = 0; s < 250; ++s) fixture_.SetInt("UnitInfo", 0, "Patrol", 24, s);
  fixture_.SetText("UnitInfo", 0, "Country", "US");
  const int fees[] = {700, 100, 1080, 2000};
  const char* feeNames[] = {"RegistrationFee", "TransferFee", "BoysLifeFee", "UnitFee"};
  for (int i = 0; i < 4; ++i) fixture_.SetInt("RecharterInfo", 0, feeNames[i], fees[i]);
  // Sets the first of every 30 elements for rows 0 to 8 and 19 to 24; row 19, for example, sets
  // element 570.
  for (int row = 0; row < 25; ++row)
    if (row <= 8 || row >= 19) fixture_.SetInt("DBAccess", 0, "Rights", 1, row * 30);
}

int CUnitBuilder05::AddScout(const std::string& last, const std::string& first) {
  // The number of scouts so far is the new record number, and the scout has that same number in
  // all the files written below.
  const int n = static_cast<int>(scouts_.size());
  scouts_.push_back({last, first, n});
  fixture_.SetText("ScoutData", n, "Name.Last", last);
  fixture_.SetText("ScoutData", n, "Name.First", first);
  // Means no family until LinkScout sets one; 0 would point at the first family.
  fixture_.SetInt("ScoutData", n, "FamilyRecord", -1);
  fixture_.SetInt("ScoutData", n, "Carried344", 1);
  for (int i = 0; i < 3; ++i) fixture_.SetInt("Advancement", n, "RankRules", 2, i);
  for (const char* versioned : {"Varsity", "Venture", "DutyToGod"}) fixture_.SetInt(versioned, n, "Version", 1);
  // Asked for just to create zero records, so these files are as long as ScoutData.
  fixture_.Record("SeaScout", n);
  fixture_.Record("ScoutOA", n);
  fixture_.Record("ScoutMOS", n);
  fixture_.Record("ScoutFund", n);
  return n;
}

int CUnitBuilder05::AddAdult(const std::string& last, const std::string& first) {
  const int n = static_cast<int>(adults_.size());
  adults_.push_back({last, first, n});
  fixture_.SetText("AdultData", n, "Name.Last", last);
  fixture_.SetText("AdultData", n, "Name.First", first);
  for (const char* link : {"RelativeLink", "POCLink", "MBCLink"}) fixture_.SetInt("AdultData", n, link, -1);
  for (int i = 0; i < 4; ++i) fixture_.SetInt("AdultData", n, "PositionPatrol", 24, i);
  // The last argument picks the adult file of the pair, where numbering runs apart from the
  // scouts'.
  fixture_.SetInt("ScoutOA", n, "Kind", 1, 0, 1);
  fixture_.SetInt("ScoutMOS", n, "Kind", 1, 0, 1);
  fixture_.SetInt("ScoutFund", n, "Kind", 1, 0, 1);
  return n;
}

int CUnitBuilder05::AddCounselor(const std::string& last, const std::string& first) {
  const int n = static_cast<int>(counselors_.size());
  counselors_.push_back({last, first, n});
  fixture_.SetText("MBCData", n, "Name.Last", last);
  fixture_.SetText("MBCData", n, "Name.First", first);
  for (const char* link : {"RelativeLink", "AdultLink", "POCLink"}) fixture_.SetInt("MBCData", n, link, -1);
  return n;
}

int CUnitBuilder05::AddContact(const std::string& last, const std::string& first) {
  const int n = static_cast<int>(contacts_.size());
  contacts_.push_back({last, first, n});
  fixture_.SetText("POCData", n, "Name.Last", last);
  fixture_.SetText("POCData", n, "Name.First", first);
  for (const char* link : {"RelativeLink", "AdultLink", "MBCLink"}) fixture_.SetInt("POCData", n, link, -1);
  return n;
}

int CUnitBuilder05::AddFamily(const std::string& last, const std::string& first) {
  const int n = families_++;
  // All three relatives get a relation and guardian mark, but just the first gets a name.
  const int relation[] = {1, 2, 11};
  const int guardian[] = {1, 1, 0};
  for (int r = 0; r < 3; ++r) {
    const std::string person = "Relative" + std::to_string(r + 1);
    fixture_.SetInt("ParentData", n, person + ".Relation", relation[r]);
    fixture_.SetInt("ParentData", n, person + ".Guardian", guardian[r]);
    for (const char* link : {".AdultLink", ".POCLink", ".MBCLink"}) fixture_.SetInt("ParentData", n, person + link, -1);
  }
  fixture_.SetText("ParentData", n, "Relative1.Name.Last", last);
  fixture_.SetText("ParentData", n, "Relative1.Name.First", first);
  // Empties the ten scout places; LinkScout fills them from the front.
  for (int s = 0; s < 10; ++s) fixture_.SetInt("ParentData", n, "Scouts", -1, s);
  fixture_.SetInt("ParentData", n, "RecordNumber", n);
  fixture_.SetInt("ParentIndex", 0, "InUse", 1, n);
  return n;
}

// Writes the link in both directions. The old count is the next free place: with a count of 1 the
// scout goes to place 1 and the count becomes 2. Callers keep within the ten places AddFamily
// clears, and link a scout once.
void CUnitBuilder05::LinkScout(int scout, int family) {
  fixture_.SetInt("ScoutData", scout, "FamilyRecord", family);
  const int count = fixture_.GetInt("ParentData", family, "ScoutCount");
  fixture_.SetInt("ParentData", family, "Scouts", scout, count);
  fixture_.SetInt("ParentData", family, "ScoutCount", count + 1);
}

void CUnitBuilder05::LinkAdult(int adult, int family, int relative) {
  // Packs family and relative into one number: family 12, relative 1 gives 121, which divides back
  // by 10.
  fixture_.SetInt("AdultData", adult, "RelativeLink", family * 10 + relative);
  fixture_.SetInt("ParentData", family, "Relative" + std::to_string(relative) + ".AdultLink", adult);
}

// Activities are elements of the single record 0 of "Activity", while "Attend" has a record for
// each activity with an element for each scout.
int CUnitBuilder05::AddActivity(const std::string& date, const std::string& type, const std::vector<int>& scouts) {
  const int slot = static_cast<int>(activities_.size());
  activities_.push_back({date, slot});
  fixture_.SetText("Activity", 0, "Date", date, slot);
  fixture_.SetText("Activity", 0, "Type", type, slot);
  for (int scout : scouts) fixture_.SetInt("Attend", slot, "Scout", 1, scout);
  fixture_.Record("ActivityDesc", slot);
  return slot;
}

// Order maps a position, counted from 1, to a record number, while names are stored by record
// number. With record 0 "Young" and record 1 "Adams", Order[1] is 1 and Order[2] is 0. Entries
// come by value, so sorting leaves the builder's list in record order.
void CUnitBuilder05::WriteIndex(const std::string& file, std::vector<ENTRY> entries, int capacity) {
  std::stable_sort(entries.begin(), entries.end(), [](const ENTRY& a, const ENTRY& b) {
    return a.Last != b.Last ? a.Last < b.Last : a.First < b.First;
  });
  fixture_.SetInt(file, 0, "CurrentPosition", 1);
  fixture_.SetInt(file, 0, "Count", static_cast<int>(entries.size()));
  // Positions past the count hold what a reset put there.
  for (int k = 1; k <= capacity; ++k) fixture_.SetInt(file, 0, "Order", k - 1, k);
  for (size_t p = 0; p < entries.size(); ++p) {
    const ENTRY& entry = entries[p];
    fixture_.SetInt(file, 0, "Order", entry.Record, static_cast<int>(p + 1));
    fixture_.SetText(file, 0, "LastName", entry.Last, entry.Record);
    fixture_.SetText(file, 0, "FirstName", entry.First, entry.Record);
  }
}

void CUnitBuilder05::Finish() {
  WriteIndex("ScoutIndex", scouts_, 250);
  WriteIndex("AdultIndex", adults_, 500);
  WriteIndex("MBCIndex", counselors_, 500);
  WriteIndex("POCIndex", contacts_, 500);
  auto dated = activities_;
  // Pairs compare by date and then by slot. Dates written year first sort by time as plain text.
  std::stable_sort(dated.begin(), dated.end());
  fixture_.SetInt("Activity", 0, "CurrentPosition", 1);
  fixture_.SetInt("Activity", 0, "Count", static_cast<int>(dated.size()));
  for (int k = 1; k <= 2000; ++k) fixture_.SetInt("Activity", 0, "Order", k - 1, k);
  for (size_t p = 0; p < dated.size(); ++p) fixture_.SetInt("Activity", 0, "Order", dated[p].second, static_cast<int>(p + 1));
}

void CUnitBuilder05::FullSet(CFixture05& fixture) {
  CUnitBuilder05 unit(fixture);
  for (int f = 0; f < 125; ++f) {
    const std::string last = "Family" + std::to_string(f);
    const int family = unit.AddFamily(last, "Parent");
    // Family f gets scouts 2f and 2f + 1 and adult f; family 3, for example, has scouts 6 and 7.
    unit.LinkScout(unit.AddScout(last, "Elder"), family);
    unit.LinkScout(unit.AddScout(last, "Younger"), family);
    unit.LinkAdult(unit.AddAdult(last, "Parent"), family, 1);
  }
  while (unit.adults_.size() < 500) unit.AddAdult("Leader" + std::to_string(unit.adults_.size()), "Adult");
  for (int i = 0; i < 500; ++i) unit.AddCounselor("Counselor" + std::to_string(i), "Merit");
  for (int i = 0; i < 500; ++i) unit.AddContact("Contact" + std::to_string(i), "Point");
  for (int a = 0; a < 2000; ++a) {
    char date[16];
    // Each activity gets its own day, in rising order, with 28 days to a month and 336 to a year.
    // For a = 1999 that is year 2005, month 12, day 12.
    std::snprintf(date, sizeof date, "%04d%02d%02d", 2000 + a / 336, 1 + a / 28 % 12, 1 + a % 28);
    // Two neighbouring scouts attend, wrapping at the end: activity 249 has scouts 249 and 0.
    unit.AddActivity(date, a % 3 == 0 ? "Camping" : "Meeting", {a % 250, (a + 1) % 250});
  }
  unit.Finish();
}
