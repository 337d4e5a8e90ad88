// 2005 data sets built byte by byte from the layout description
// (layouts2005.txt), without the converter's record classes: a writer of
// records by field name, with the files' scrambling, and a builder of a
// unit's members, families, links and activities up to a full set.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

struct LAYOUT_FIELD05 {
  std::string Field;  // "-" for a field without a name
  int Offset;
  int Width;
  std::string Type;   // int, int16, text, text*N, date, checks, carried, unused, reserved, @Part
  int Element;        // bytes of one element
};

struct LAYOUT_FILE05 {
  std::string Name;
  int RecordBytes;
  int LastRecord;          // -1 for a part used inside records
  std::string AdultName;   // the adult file of a paired file
  int AdultLastRecord;
  bool Scrambled;
  std::string Sets;        // of "ART"
  std::vector<LAYOUT_FIELD05> Fields;
};

// A description in this format, path from the source tree's root.
std::vector<LAYOUT_FILE05> ReadLayouts05(const std::string& path);
// The descriptions, read once from the source tree: the 2005 edition's and
// the Kestrane edition's (tests/support/kestrane/layoutsKE.txt).
const std::vector<LAYOUT_FILE05>& Layouts05();
const std::vector<LAYOUT_FILE05>& LayoutsKE();
const LAYOUT_FILE05& LayoutFile05(const std::string& name, const std::vector<LAYOUT_FILE05>& set = Layouts05());

// The record key the fixtures scramble with unless given another: the
// built-in setting.
std::string DefaultKey05();
// The scrambling of a personal record, written out here on its own.
void ScrambleBytes05(char* record, int length, int start, const std::string& key);

class CFixture05 {
 public:
  explicit CFixture05(std::string key = DefaultKey05()) : key_(std::move(key)) {}
  // A fixture of another edition's description (LayoutsKE()); its files are
  // scrambled only where the description says so.
  CFixture05(const std::vector<LAYOUT_FILE05>& layouts, std::string key) : key_(std::move(key)), layouts_(&layouts) {}

  // The plain bytes of record n of a file (kind 1 its adult file); the file
  // grows to hold it, with zero records before it.
  std::vector<char>& Record(const std::string& file, int n, int kind = 0);

  // Where a field lies: a path through parts ("Relative1.Name.Last").
  struct SPOT {
    int Offset;
    int Width;
    int Element;
    std::string Type;
  };
  SPOT Find(const std::string& file, const std::string& path) const;

  void SetInt(const std::string& file, int n, const std::string& path, int value, int index = 0, int kind = 0);
  void SetText(const std::string& file, int n, const std::string& path, const std::string& text, int index = 0,
               int kind = 0);
  int GetInt(const std::string& file, int n, const std::string& path, int index = 0, int kind = 0);

  // Gives every field of the record a value made from seed: texts to their
  // full width, dates, ints, check marks, carried bytes; unused and reserved
  // bytes stay zero.
  void FillAll(const std::string& file, int n, unsigned seed, int kind = 0);

  // An entry of the Kestrane Eagle list "EagleList.qv2", a text file that
  // Write puts beside the record files of a Kestrane set (a count line, then
  // "last\tfirst\tdate" lines) whenever an entry was added.
  void AddEagle(const std::string& last, const std::string& first, const std::string& date);

  // The file's bytes as they are stored (scrambled where the file is).
  std::vector<char> FileBytes(const std::string& file, int kind = 0) const;
  // Writes every file of the set (a letter of "ART") into folder, each named
  // base name + suffix; files without records are written empty, one-record
  // files get record 0 at least; with only given, just that file (both of a
  // pair). False when a file cannot be written.
  bool Write(const std::string& folder, const std::string& suffix, char set = 'A', const std::string& only = "");

 private:
  const LAYOUT_FILE05& Layout(const std::string& file) const { return LayoutFile05(file, *layouts_); }

  std::string key_;
  const std::vector<LAYOUT_FILE05>* layouts_ = &Layouts05();
  std::map<std::pair<std::string, int>, std::vector<std::vector<char>>> files_;
  std::vector<std::string> eagles_;
};

// A unit built member by member on a fixture: indexes in name order, each
// member's records as a new record of the 2005 program holds them.
class CUnitBuilder05 {
 public:
  explicit CUnitBuilder05(CFixture05& fixture);

  int AddScout(const std::string& last, const std::string& first);
  int AddAdult(const std::string& last, const std::string& first);
  int AddCounselor(const std::string& last, const std::string& first);
  int AddContact(const std::string& last, const std::string& first);
  // A family with its first parent; the scouts join it through Link.
  int AddFamily(const std::string& last, const std::string& first);
  void LinkScout(int scout, int family);
  // The adult is relative (1 to 3) of the family.
  void LinkAdult(int adult, int family, int relative);
  // An activity on date ("YYYYMMDD") of a type, attended by the scouts given.
  int AddActivity(const std::string& date, const std::string& type, const std::vector<int>& scouts);

  // Writes the indexes and counts into the fixture.
  void Finish();

  // A full unit: 250 scouts in 125 families, 500 adults (the first 125
  // parents), 500 counselors, 500 contacts and 2,000 activities.
  static void FullSet(CFixture05& fixture);

 private:
  struct ENTRY {
    std::string Last;
    std::string First;
    int Record;
  };
  void WriteIndex(const std::string& file, std::vector<ENTRY> entries, int capacity);

  CFixture05& fixture_;
  std::vector<ENTRY> scouts_, adults_, counselors_, contacts_;
  int families_ = 0;
  std::vector<std::pair<std::string, int>> activities_;  // date, slot
};
