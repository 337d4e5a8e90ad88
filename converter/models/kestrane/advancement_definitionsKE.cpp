/*
 * Fills one in-memory table of advancement definitions from several embedded texts. The builder
 * clears the table, reads this edition's definitions, turns item counts into ranges and adds the
 * merit badge names, then takes rank texts and Venturing titles from the 2005 edition's files. The
 * order matters, because the Venturing step looks up the ranges and award names stored earlier. A
 * failure at any step ends the build and leaves the table partly filled.
 */
#include "converter/models/kestrane/advancement_definitionsKE.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "converter/models/edition2005/builtin_text05.h"
#include "library/foundation/code_tables.h"

CAdvancementDefinitionsKE AdvancementDefinitionsKE;

namespace {

// A full-text block of the ranks: the 2005 set of the same name fills it.
struct TEXT_BLOCK {
  const char* Set;
  // Points into the definitions being built and owns nothing; the rows lie Width bytes apart.
  char* Table;
  size_t Width;
  size_t Count;
};

// The 2005 edition's rank requirement titles and texts, whose sets have this
// edition's numbers of items. A text longer than its field here is cut at
// the field's end.
bool ReadRankTexts(ADVANCEMENT_DEFINITIONS_KE& d, CString& error) {
  const TEXT_BLOCK blocks[] = {
      {"scout", d.ScoutText[0], sizeof d.ScoutText[0], std::size(d.ScoutText)},
      {"tenderfoot", d.TenderfootText[0], sizeof d.TenderfootText[0], std::size(d.TenderfootText)},
      {"second class", d.SecondClassText[0], sizeof d.SecondClassText[0], std::size(d.SecondClassText)},
      {"first class", d.FirstClassText[0], sizeof d.FirstClassText[0], std::size(d.FirstClassText)},
      {"star", d.StarText[0], sizeof d.StarText[0], std::size(d.StarText)},
      {"life", d.LifeText[0], sizeof d.LifeText[0], std::size(d.LifeText)},
      {"eagle", d.EagleText[0], sizeof d.EagleText[0], std::size(d.EagleText)},
      {"palm", d.PalmText[0], sizeof d.PalmText[0], std::size(d.PalmText)},
  };
  // No folder is given, unlike "kestrane/" in the builder, so this reads the 2005 file.
  CBuiltInText05 r("ranks.txt", error);
  std::vector<DEFINITION_LINE> lines;
  if (!r.Read(lines)) return false;
  const TEXT_BLOCK* block = nullptr;
  // title runs on through all sets, while text restarts at 0 with each set because every block is
  // its own table.
  int title = 0, text = 0;
  for (const auto& l : lines) {
    const CString& kind = l.fields[0];
    if (kind == "set") {
      // Cleared first, so that an unknown set cannot add its texts to the block before it.
      block = nullptr;
      for (const TEXT_BLOCK& b : blocks)
        if (l.fields.size() > 1 && l.fields[1] == b.Set) block = &b;
      if (!block) return r.Fail(l.line, "no such block");
      text = 0;
      continue;
    }
    // A "badges" line fills a text row but has no title. That is why Star has 7 texts and 6
    // titles, and the titles come to 10 + 18 + 22 + 24 + 6 + 6 + 6 + 5 = 97.
    if (kind != "req" && kind != "badges") continue;
    if (!block) return r.Fail(l.line, "text outside a set");
    if (kind == "req") {
      if (l.fields.size() < 2 || !r.Put(l, d.RankReqTitle, title++, l.fields[1])) return false;
    }
    // The full text is the last field, if there is one beyond the title. Without it an empty text
    // still takes up a row, so later texts keep their numbers.
    const CString full = l.fields.size() > (kind == "req" ? 2u : 1u) ? l.fields.back() : CString();
    // One byte is left for the terminator: a field of 200 takes 199 characters.
    if (!r.Put(l, block->Table, block->Width, block->Count, text++, full.Left(static_cast<int>(block->Width) - 1)))
      return false;
  }
  if (title != RANK_TITLES_KE) return r.Fail(0, "wrong number of requirement titles");
  return true;
}

// The Venturing titles of every award whose 2005 list has as many items as
// the group here; the others (the Gold award) stay empty. The Quest award's
// items follow the seven groups.
bool ReadVentureTitles(ADVANCEMENT_DEFINITIONS_KE& d, CString& error) {
  CBuiltInText05 r("venturing.txt", error);
  std::vector<DEFINITION_LINE> lines;
  if (!r.Read(lines)) return false;
  // Holds pointers into lines, which must stay unchanged until the titles are copied. The award
  // pointer stays valid as the map grows, since std::map does not move its values.
  std::map<std::string, std::vector<const DEFINITION_LINE*>> titles;
  std::vector<const DEFINITION_LINE*>* award = nullptr;
  for (const auto& l : lines) {
    const auto& f = l.fields;
    if (f[0] == "award" && f.size() > 2) {
      award = &titles[f[2].GetString()];
    } else if (f[0] == "req") {
      if (!award || f.size() < 2) return r.Fail(l.line, "requirement outside an award");
      award->push_back(&l);
    }
  }
  struct GROUP {
    int Award;  // entry of VentureAwardName
    int First;
    int Last;
  };
  std::vector<GROUP> groups;
  // Group 0 means none, so group g takes award name g - 1.
  for (int g = 1; g < VENTURING_GROUPS_KE; ++g) groups.push_back({g - 1, d.VentureItemStart[g], d.VentureItemEnd[g]});
  const int quest = d.VentureItemEnd[VENTURING_GROUPS_KE - 1] + 1;
  // The Quest award is name entry 9 and has no group of its own; it gets what is left up to the
  // last title, 142.
  groups.push_back({9, quest, VENTURING_TITLES_KE - 1});
  for (const GROUP& g : groups) {
    const auto found = titles.find(d.VentureAwardName[g.Award]);
    // Both ends count: items 10 to 14 need exactly 5 titles. With any other number the whole group
    // is skipped without an error, so titles cannot land on the wrong items.
    if (found == titles.end() || static_cast<int>(found->second.size()) != g.Last - g.First + 1) continue;
    for (int i = g.First; i <= g.Last; ++i) {
      const DEFINITION_LINE& t = *found->second[static_cast<size_t>(i - g.First)];
      if (!r.Put(t, d.VentureReqTitle, i, t.fields[1])) return false;
    }
  }
  return true;
}

}  // namespace

bool BuildAdvancementDefinitionsKE(ADVANCEMENT_DEFINITIONS_KE& d, CString& error) {
  std::memset(static_cast<void*>(&d), 0, sizeof d);
  CBuiltInText05 r("definitions.txt", error, "kestrane/");
  std::vector<DEFINITION_LINE> lines;
  if (!r.Read(lines)) return false;
  int words = 0, ranks = 0, groups = 0, awards = 0, courses = 0;
  int rankItems[RANK_GROUPS_KE] = {}, slots[RANK_GROUPS_KE] = {}, ventureItems[VENTURING_GROUPS_KE] = {};
  for (const auto& l : lines) {
    const CString& kind = l.fields[0];
    const auto& f = l.fields;
    bool ok = true;
    if (kind == "unit word") {
      ok = r.Expect(l, 1) && r.Put(l, d.UnitWord, words++, f[1]);
    } else if (kind == "rank") {
      // The item and slot counts go to local arrays and become ranges once all lines are read.
      ok = r.Expect(l, 3) && ranks < RANK_GROUPS_KE && r.Put(l, d.RankName, ranks, f[1]) &&
           r.PutNumber(l, rankItems, ranks, f[2]) && r.PutNumber(l, slots, ranks, f[3]);
      // A 32nd rank arrives with ranks at 31: the test above keeps it out of the tables, and this
      // reports it.
      if (ranks++ >= RANK_GROUPS_KE) return r.Fail(l.line, "more entries than the table holds");
    } else if (kind == "venturing group") {
      ok = r.Expect(l, 1) && r.PutNumber(l, ventureItems, groups++, f[1]);
    } else if (kind == "venturing award") {
      ok = r.Expect(l, 1) && r.Put(l, d.VentureAwardName, awards++, f[1]);
    } else if (kind == "course") {
      ok = r.Expect(l, 2) && r.Put(l, d.CourseCode, courses, f[1]) && r.Put(l, d.CourseName, courses, f[2]);
      ++courses;
    } else {
      ok = r.Fail(l.line, "unknown record");
    }
    if (!ok) return false;
  }
  // Each range follows from the counts before it, so a missing group would shift all later ones.
  if (ranks != RANK_GROUPS_KE || groups != VENTURING_GROUPS_KE) return r.Fail(0, "groups missing");
  SetStartStop(RANK_GROUPS_KE, rankItems, d.RankItemStart, d.RankItemEnd, 0);
  SetStartStop(RANK_GROUPS_KE, slots, d.SlotStart, d.SlotEnd, 0);
  SetStartStop(VENTURING_GROUPS_KE, ventureItems, d.VentureItemStart, d.VentureItemEnd, 0);

  CBuiltInText05 badges("badges.txt", error, "kestrane/");
  lines.clear();
  if (!badges.Read(lines)) return false;
  for (const auto& l : lines) {
    int number = 0;
    // The badge's number comes from the line, so a number left out of the file keeps an empty
    // name.
    if (!badges.Expect(l, 2) || !badges.Number(l, l.fields[1], number) ||
        !badges.Put(l, d.MeritBadgeName, number, l.fields[2]))
      return false;
  }
  // Runs last because the Venturing titles need the ranges and award names from above; the second
  // call is skipped if the first fails.
  return ReadRankTexts(d, error) && ReadVentureTitles(d, error);
}

// Drops the outcome; BuildAdvancementDefinitionsKE reports it.
void CAdvancementDefinitionsKE::Reset() {
  CString error;
  BuildAdvancementDefinitionsKE(*this, error);
}
