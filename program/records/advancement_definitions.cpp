// The advancement definitions, built from the embedded files under advancement/.
//
// Format of those files: one record a line, its fields separated by "|", the
// first field naming the kind of record. Blank lines and lines that begin with
// "#" are comments. Inside a field "\t" is a tab, "\n" a line feed, "\|" a bar,
// "\\" a backslash and "\xHH" the byte HH (the Windows-1252 quotes \x91 and \x92),
// so the files stay plain ASCII while the loaded texts are the exact bytes.
//
//   words.txt      validity|<6 words>  unit|<5 words>  swimming|<3 levels>
//   ranks.txt      rank|slot|name|catalogue|requirement set|merit badge slots
//                  (one line per slot 0-30, in order), then for each set in
//                  title order: set|name, its req|title|text lines and, for the
//                  ranks that ask for merit badges, one badges|text line
//   badges.txt     badge|number|name|catalogue|year|labels joined by commas
//   varsity.txt,   award|number|name|catalogue[|sub-items] (numbers from 1, in
//   venturing.txt, order), then the award's req|title|text[|sub-item list]
//   seascout.txt   lines; "sub-items" on the award line keeps one sub-item list
//                  per requirement; pin|name lines list the Varsity pins
//   dutytogod.txt  certificate|name, category|name, title|text
//
// The ranges (first and last index of each rank, badge placement, award and
// category) follow from the number of lines of each group.
#include "program/records/advancement_definitions.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "library/foundation/code_tables.h"
#include "platform/process.h"
#include "platform/resources.h"
#include "program/records/advancement_tables.h"

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Splits one line at its unescaped bars and resolves the escapes.
bool ParseFields(std::string_view text, std::vector<CString>& fields) {
  std::string field;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '|') {
      fields.emplace_back(field);
      field.clear();
      continue;
    }
    if (c != '\\') {
      field += c;
      continue;
    }
    if (++i == text.size()) return false;
    switch (text[i]) {
      case 't': field += '\t'; break;
      case 'n': field += '\n'; break;
      case '|': field += '|'; break;
      case '\\': field += '\\'; break;
      case 'x': {
        int high = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
        int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
        if (low < 0) return false;
        field += static_cast<char>(high * 16 + low);
        i += 2;
        break;
      }
      default: return false;
    }
  }
  fields.emplace_back(field);
  return true;
}

// Reads one definition file and reports faults as "<file> line <n>: <what>".
class CDefinitionReader {
public:
  CDefinitionReader(const char* file, CString& error) : file_(file), error_(error) {}

  bool Read(std::vector<DEFINITION_LINE>& lines) {
    const EmbeddedResource* res = FindResource((CString("advancement/") + file_).str());
    if (!res) return Fail(0, "missing");
    CString why;
    if (ParseDefinitionText(res->data, lines, why)) return true;
    error_.Format("%s %s", file_, why.GetString());
    return false;
  }

  bool Fail(int line, const char* what) {
    error_.Format("%s line %d: %s", file_, line, what);
    return false;
  }

  // Copies text into entry index of a table of count fields of width bytes;
  // refuses an entry past the table and a text that does not fit.
  bool PutIn(const DEFINITION_LINE& l, char* table, size_t width, size_t count, int index, const CString& text) {
    if (!table || index < 0 || static_cast<size_t>(index) >= count)
      return Fail(l.line, "more entries than the table holds");
    if (static_cast<size_t>(text.GetLength()) >= width) return Fail(l.line, "text too long for its field");
    char* field = table + static_cast<size_t>(index) * width;
    std::memset(field, 0, width);
    std::memcpy(field, text.GetString(), static_cast<size_t>(text.GetLength()));
    return true;
  }

  template <size_t N, size_t W>
  bool Put(const DEFINITION_LINE& l, char (&table)[N][W], int index, const CString& text) {
    return PutIn(l, table[0], W, N, index, text);
  }

  // The fields after the kind must number exactly count (at least count when
  // more are optional).
  bool Expect(const DEFINITION_LINE& l, size_t count, size_t optional = 0) {
    size_t have = l.fields.size() - 1;
    if (have < count || have > count + optional) return Fail(l.line, "wrong number of fields");
    return true;
  }

  bool Number(const DEFINITION_LINE& l, const CString& text, int& value) {
    if (text.IsEmpty() || text.SpanIncluding("0123456789") != text) return Fail(l.line, "not a number");
    value = std::atoi(text);
    return true;
  }

private:
  const char* file_;
  CString& error_;
};

bool LoadWords(CAdvancementDefinitions& d, CString& error) {
  return LoadWordTables(CDefinitionReader("words.txt", error), d);
}

bool LoadRanks(CAdvancementDefinitions& d, CString& error) {
  return LoadRankTables(CDefinitionReader("ranks.txt", error), d);
}

bool LoadBadges(CAdvancementDefinitions& d, CString& error) {
  std::memset(d.BadgeName[0], 0, sizeof d.BadgeName[0]);
  return LoadBadgeTables(CDefinitionReader("badges.txt", error), d);
}

// The tables of one award block (Varsity, Venturing or Sea Scout).
struct AWARD_TABLES {
  int32_t* first;
  int32_t* last;
  size_t ranges;
  char (*name)[20];
  char (*catalog)[20];
  size_t awards;
  char (*title)[40];
  char (*text)[600];
  size_t requirements;
  char (*subItems)[100];
  size_t subItemCount;
  char (*pins)[30];
  size_t pinCount;
};

bool LoadAwards(const char* file, const AWARD_TABLES& t, CString& error) {
  CDefinitionReader r(file, error);
  std::vector<DEFINITION_LINE> lines;
  if (!r.Read(lines)) return false;
  std::vector<int> length(t.ranges, 0);
  int award = 0, reqs = 0, subs = 0, pins = 0;
  bool withSubItems = false;
  for (const auto& l : lines) {
    const CString& kind = l.fields[0];
    if (kind == "award") {
      int n = 0;
      if (!r.Expect(l, 3, 1) || !r.Number(l, l.fields[1], n)) return false;
      if (n != ++award) return r.Fail(l.line, "awards out of order");
      withSubItems = l.fields.size() == 5;
      if (withSubItems && l.fields[4] != "sub-items") return r.Fail(l.line, "unknown award option");
      if (!r.PutIn(l, t.name[0], 20, t.awards, award, l.fields[2]) ||
          !r.PutIn(l, t.catalog[0], 20, t.awards, award, l.fields[3]))
        return false;
    } else if (kind == "req") {
      if (award == 0) return r.Fail(l.line, "requirement outside an award");
      if (static_cast<size_t>(award) >= t.ranges) return r.Fail(l.line, "this award has no range of its own");
      if (!r.Expect(l, 2, withSubItems ? 1 : 0) || !r.PutIn(l, t.title[0], 40, t.requirements, reqs, l.fields[1]) ||
          !r.PutIn(l, t.text[0], 600, t.requirements, reqs, l.fields[2]))
        return false;
      CString subItems = l.fields.size() > 3 ? l.fields[3] : CString();
      if (withSubItems && !r.PutIn(l, t.subItems ? t.subItems[0] : nullptr, 100, t.subItemCount, subs++, subItems))
        return false;
      ++reqs;
      ++length[static_cast<size_t>(award)];
    } else if (kind == "pin") {
      if (!r.Expect(l, 1) || !r.PutIn(l, t.pins ? t.pins[0] : nullptr, 30, t.pinCount, pins++, l.fields[1]))
        return false;
    } else {
      return r.Fail(l.line, "unknown record");
    }
  }
  SetStartStop(static_cast<int>(t.ranges), length.data(), t.first, t.last, 0);
  return true;
}

bool LoadDutyToGod(CAdvancementDefinitions& d, CString& error) {
  CDefinitionReader r("dutytogod.txt", error);
  std::vector<DEFINITION_LINE> lines;
  if (!r.Read(lines)) return false;
  int32_t* firsts[] = {d.DeaconFirst, d.TeacherFirst, d.PriestFirst};
  int32_t* lasts[] = {d.DeaconLast, d.TeacherLast, d.PriestLast};
  const int categories = CAdvancementDefinitions::DUTY_TO_GOD_CATEGORIES;
  int length[3][categories] = {};
  int certificate = -1, category = -1, titles = 0;
  for (const auto& l : lines) {
    const CString& kind = l.fields[0];
    if (!r.Expect(l, 1)) return false;
    if (kind == "certificate") {
      if (++certificate == 3) return r.Fail(l.line, "more than three certificates");
      category = -1;
    } else if (kind == "category") {
      if (certificate < 0 || ++category == categories) return r.Fail(l.line, "category out of place");
    } else if (kind == "title") {
      if (category < 0) return r.Fail(l.line, "title outside a category");
      if (!r.Put(l, d.DutyToGodTitle, titles++, l.fields[1])) return false;
      ++length[certificate][category];
    } else {
      return r.Fail(l.line, "unknown record");
    }
  }
  for (int c = 0; c < 3; ++c) SetStartStop(categories, length[c], firsts[c], lasts[c], 0);
  return true;
}

}  // namespace

bool ParseDefinitionText(std::string_view text, std::vector<DEFINITION_LINE>& lines, CString& error) {
  int number = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#') continue;
    DEFINITION_LINE parsed{number, {}};
    if (!ParseFields(line, parsed.fields)) {
      error.Format("line %d: malformed escape", number);
      return false;
    }
    lines.push_back(std::move(parsed));
  }
  return true;
}

bool BuildAdvancementDefinitions(CAdvancementDefinitions& d, CString& error) {
  std::memset(static_cast<void*>(&d), 0, sizeof d);
  using D = CAdvancementDefinitions;
  AWARD_TABLES varsity{d.VarsityFirstReq, d.VarsityLastReq, D::VARSITY_AWARDS,
                       d.VarsityAwardName, d.VarsityCatalog, D::VARSITY_AWARDS,
                       d.VarsityReqTitle, d.VarsityReqText, D::VARSITY_REQUIREMENTS,
                       nullptr, 0, d.VarsityPin, D::VARSITY_PINS};
  AWARD_TABLES venture{d.VentureFirstReq, d.VentureLastReq, D::VENTURE_RANGES,
                       d.VentureAwardName, d.VentureCatalog, D::VENTURE_AWARDS,
                       d.VentureReqTitle, d.VentureReqText, D::VENTURE_REQUIREMENTS,
                       d.VentureSubItems, D::VENTURE_SUB_ITEMS, nullptr, 0};
  AWARD_TABLES sea{d.SeaScoutFirstReq, d.SeaScoutLastReq, D::SEA_SCOUT_RANKS,
                   d.SeaScoutRankName, d.SeaScoutCatalog, D::SEA_SCOUT_RANKS,
                   d.SeaScoutReqTitle, d.SeaScoutReqText, D::SEA_SCOUT_REQUIREMENTS,
                   d.SeaScoutSubItems, D::SEA_SCOUT_REQUIREMENTS, nullptr, 0};
  return LoadWords(d, error) && LoadRanks(d, error) && LoadBadges(d, error) &&
         LoadAwards("varsity.txt", varsity, error) && LoadAwards("venturing.txt", venture, error) &&
         LoadAwards("seascout.txt", sea, error) && LoadDutyToGod(d, error);
}

CAdvancementDefinitions::CAdvancementDefinitions() {
  // Filled whole: mapped at once, not a page at a time.
  MapStorageAtOnce(this, this + 1);
  Reset();
}

void CAdvancementDefinitions::Reset() {
  CString error;
  BuildAdvancementDefinitions(*this, error);
}

void CAdvancementDefinitions::LoadMeritBadges() {
  CString error;
  LoadBadges(*this, error);
}
