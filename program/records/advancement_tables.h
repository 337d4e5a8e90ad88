// The word, rank and merit badge tables of a set of advancement definitions,
// read from definition files of one format into tables of the same names.
// The current definitions and the converter's copy of the 2005 edition's are
// both built this way, each from its own files.
//
// Defs holds ValidityWord, UnitWord, SwimmingLevel, the Rank* and Badge*
// tables and RANK_SLOTS. Reader reads one file of the caller's (Read, Fail,
// Expect, Number, Put(line, table, index, text)).
#pragma once
#include <map>
#include <string>
#include <vector>

#include "library/foundation/code_tables.h"
#include "platform/cstring.h"
#include "program/records/advancement_definitions.h"

// words.txt: validity|<6 words>  unit|<5 words>  swimming|<3 levels>
template <class Reader, class Defs>
bool LoadWordTables(Reader&& r, Defs& d) {
  std::vector<DEFINITION_LINE> lines;
  if (!r.Read(lines)) return false;
  for (const auto& l : lines) {
    const CString& kind = l.fields[0];
    for (size_t i = 1; i < l.fields.size(); ++i) {
      const int at = static_cast<int>(i - 1);
      const bool ok = kind == "validity"   ? r.Put(l, d.ValidityWord, at, l.fields[i])
                      : kind == "unit"     ? r.Put(l, d.UnitWord, at, l.fields[i])
                      : kind == "swimming" ? r.Put(l, d.SwimmingLevel, at, l.fields[i])
                                           : r.Fail(l.line, "unknown record");
      if (!ok) return false;
    }
  }
  return true;
}

// ranks.txt: rank|slot|name|catalogue|requirement set|merit badge slots (one
// line per slot, in order), then per set: set|name, its req|title|text lines
// and, for ranks that ask for merit badges, one badges|text line. The ranges
// of requirements and badge slots follow from the lines of each group.
template <class Reader, class Defs>
bool LoadRankTables(Reader&& r, Defs& d) {
  std::vector<DEFINITION_LINE> lines;
  if (!r.Read(lines)) return false;
  std::map<std::string, int> setLength;
  std::vector<const DEFINITION_LINE*> ranks;
  std::string set;
  int titles = 0, texts = 0;
  for (const auto& l : lines) {
    const CString& kind = l.fields[0];
    if (kind == "rank") {
      if (!r.Expect(l, 5)) return false;
      ranks.push_back(&l);
    } else if (kind == "set") {
      if (!r.Expect(l, 1)) return false;
      set = l.fields[1].str();
      if (set.empty() || setLength.count(set)) return r.Fail(l.line, "set named twice or not at all");
      setLength[set] = 0;
    } else if (kind == "req") {
      if (set.empty()) return r.Fail(l.line, "requirement outside a set");
      if (!r.Expect(l, 2) || !r.Put(l, d.RankReqTitle, titles++, l.fields[1]) ||
          !r.Put(l, d.RankReqText, texts++, l.fields[2]))
        return false;
      ++setLength[set];
    } else if (kind == "badges") {
      if (set.empty()) return r.Fail(l.line, "merit badge text outside a set");
      if (!r.Expect(l, 1) || !r.Put(l, d.RankReqText, texts++, l.fields[1])) return false;
    } else {
      return r.Fail(l.line, "unknown record");
    }
  }
  if (ranks.size() != Defs::RANK_SLOTS) return r.Fail(0, "not one rank line per slot");
  int reqLength[Defs::RANK_SLOTS];
  int badgeLength[Defs::RANK_SLOTS];
  for (int slot = 0; slot < Defs::RANK_SLOTS; ++slot) {
    const DEFINITION_LINE& l = *ranks[static_cast<size_t>(slot)];
    int number = 0;
    if (!r.Number(l, l.fields[1], number) || !r.Number(l, l.fields[5], badgeLength[slot])) return false;
    if (number != slot) return r.Fail(l.line, "rank slots out of order");
    const std::string& name = l.fields[4].str();
    if (!name.empty() && !setLength.count(name)) return r.Fail(l.line, "unknown requirement set");
    reqLength[slot] = name.empty() ? 0 : setLength[name];
    if (!r.Put(l, d.RankName, slot, l.fields[2]) || !r.Put(l, d.RankCatalog, slot, l.fields[3])) return false;
  }
  SetStartStop(Defs::RANK_SLOTS, reqLength, d.RankFirstReq, d.RankLastReq, 0);
  SetStartStop(Defs::RANK_SLOTS, badgeLength, d.RankFirstSlot, d.RankLastSlot, 0);
  return true;
}

// badges.txt: badge|number|name|catalogue|year|requirement items, numbers
// from 1. Only the entries named are written.
template <class Reader, class Defs>
bool LoadBadgeTables(Reader&& r, Defs& d) {
  std::vector<DEFINITION_LINE> lines;
  if (!r.Read(lines)) return false;
  for (const auto& l : lines) {
    if (l.fields[0] != "badge") return r.Fail(l.line, "unknown record");
    int n = 0;
    if (!r.Expect(l, 5) || !r.Number(l, l.fields[1], n)) return false;
    if (n < 1) return r.Fail(l.line, "badge numbers begin at 1");
    if (!r.Put(l, d.BadgeName, n, l.fields[2]) || !r.Put(l, d.BadgeCatalog, n, l.fields[3]) ||
        !r.Put(l, d.BadgeYear, n, l.fields[4]) || !r.Put(l, d.BadgeRequirements, n, l.fields[5]))
      return false;
  }
  return true;
}
