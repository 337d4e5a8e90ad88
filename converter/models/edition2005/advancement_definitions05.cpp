// The 2005 advancement definitions, built from the embedded files under
// edition2005/ (line format: see builtin_text05.h):
//
//   words.txt      validity|<6 words>  unit|<5 words>  swimming|<3 levels>
//   ranks.txt      rank|slot|name|catalogue|requirement set|merit badge slots
//                  (one line per slot 0-30), then per set: set|name, its
//                  req|title|text lines and, for ranks that ask for merit
//                  badges, one badges|text line
//   badges.txt     badge|slot|name|catalogue|year|requirement items
//   varsity.txt,   award|number|name|catalogue (numbers from 1, in order),
//   venturing.txt, then the award's req|title[|text] lines; list|entry|items
//   seascout.txt   for the item lists
//   dutytogod.txt  certificate|name, category|name, title|item
//
// Every range (rank requirements and badge slots, award requirements, Duty
// to God categories) follows from the number of lines of its group.
#include "converter/models/edition2005/advancement_definitions05.h"

#include <cstring>
#include <vector>

#include "converter/models/edition2005/builtin_text05.h"
#include "library/foundation/code_tables.h"
#include "program/records/advancement_tables.h"

CAdvancementDefinitions05 AdvancementDefinitions05;

namespace {

using D = CAdvancementDefinitions05;

bool LoadWords(D& d, CString& error) { return LoadWordTables(CBuiltInText05("words.txt", error), d); }

bool LoadRanks(D& d, CString& error) { return LoadRankTables(CBuiltInText05("ranks.txt", error), d); }

bool LoadBadges(D& d, CString& error) { return LoadBadgeTables(CBuiltInText05("badges.txt", error), d); }

// The tables of one award block (Varsity, Venturing or Sea Scout).
struct AWARD_TABLES05 {
  int32_t* first;
  int32_t* last;
  int ranges;  // awards 0 to ranges-1 have a range of requirements
  char (*name)[20];
  char (*catalog)[20];
  size_t awards;
  char (*title)[40];
  char (*text)[600];
  size_t requirements;
  char (*lists)[100];
  size_t listCount;
};

bool LoadAwards(const char* file, const AWARD_TABLES05& t, CString& error) {
  CBuiltInText05 r(file, error);
  std::vector<DEFINITION_LINE> lines;
  if (!r.Read(lines)) return false;
  std::vector<int> length(static_cast<size_t>(t.ranges), 0);
  int award = 0, reqs = 0;
  for (const auto& l : lines) {
    const CString& kind = l.fields[0];
    const auto& f = l.fields;
    bool ok = true;
    if (kind == "award") {
      int n = 0;
      ok = r.Expect(l, 3) && r.Number(l, f[1], n);
      if (ok && n != ++award) return r.Fail(l.line, "awards out of order");
      ok = ok && r.Put(l, t.name[0], 20, t.awards, award, f[2]) && r.Put(l, t.catalog[0], 20, t.awards, award, f[3]);
    } else if (kind == "req") {
      if (award == 0) return r.Fail(l.line, "requirement outside an award");
      if (award >= t.ranges) return r.Fail(l.line, "this award has no range of its own");
      if (f.size() < 2 || f.size() > 3) return r.Fail(l.line, "wrong number of fields");
      ok = r.Put(l, t.title[0], 40, t.requirements, reqs, f[1]) &&
           r.Put(l, t.text[0], 600, t.requirements, reqs, f.size() > 2 ? f[2] : CString());
      ++reqs;
      ++length[static_cast<size_t>(award)];
    } else if (kind == "list") {
      if (!t.lists) return r.Fail(l.line, "this block has no lists");
      int entry = 0;
      ok = r.Expect(l, 2) && r.Number(l, f[1], entry) && r.Put(l, t.lists[0], 100, t.listCount, entry, f[2]);
    } else {
      ok = r.Fail(l.line, "unknown record");
    }
    if (!ok) return false;
  }
  SetStartStop(t.ranges, length.data(), t.first, t.last, 0);
  return true;
}

bool LoadDutyToGod(D& d, CString& error) {
  CBuiltInText05 r("dutytogod.txt", error);
  std::vector<DEFINITION_LINE> lines;
  if (!r.Read(lines)) return false;
  int length[D::DUTY_TO_GOD_GROUPS][D::DUTY_TO_GOD_CATEGORIES] = {};
  int group = -1, category = -1, items = 0;
  for (const auto& l : lines) {
    const CString& kind = l.fields[0];
    if (!r.Expect(l, 1)) return false;
    if (kind == "certificate") {
      if (++group == D::DUTY_TO_GOD_GROUPS) return r.Fail(l.line, "more than three groups");
      category = -1;
    } else if (kind == "category") {
      if (group < 0 || ++category == D::DUTY_TO_GOD_CATEGORIES) return r.Fail(l.line, "category out of place");
    } else if (kind == "title") {
      if (category < 0) return r.Fail(l.line, "item outside a category");
      if (!r.Put(l, d.DutyToGodItem, items++, l.fields[1])) return false;
      ++length[group][category];
    } else {
      return r.Fail(l.line, "unknown record");
    }
  }
  for (int g = 0; g < D::DUTY_TO_GOD_GROUPS; ++g)
    SetStartStop(D::DUTY_TO_GOD_CATEGORIES, length[g], d.DutyToGodFirst[g], d.DutyToGodLast[g], 0);
  return true;
}

}  // namespace

bool BuildAdvancementDefinitions05(D& d, CString& error) {
  std::memset(static_cast<void*>(&d), 0, sizeof d);
  const AWARD_TABLES05 varsity{d.VarsityFirstReq,   d.VarsityLastReq,  D::VARSITY_AWARDS,
                               d.VarsityAwardName,  d.VarsityCatalog,  D::VARSITY_AWARDS,
                               d.VarsityReqTitle,   d.VarsityReqText,  D::VARSITY_REQUIREMENTS,
                               nullptr,             0};
  const AWARD_TABLES05 venture{d.VentureFirstReq,  d.VentureLastReq, D::VENTURE_RANGES,
                               d.VentureAwardName, d.VentureCatalog, D::VENTURE_AWARDS,
                               d.VentureReqTitle,  d.VentureReqText, D::VENTURE_REQUIREMENTS,
                               d.VentureList,      D::VENTURE_LISTS};
  const AWARD_TABLES05 sea{d.SeaScoutFirstReq, d.SeaScoutLastReq, D::SEA_SCOUT_RANKS,
                           d.SeaScoutRankName, d.SeaScoutCatalog, D::SEA_SCOUT_RANKS,
                           d.SeaScoutReqTitle, d.SeaScoutReqText, D::SEA_SCOUT_REQUIREMENTS,
                           d.SeaScoutList,     D::SEA_SCOUT_LISTS};
  return LoadWords(d, error) && LoadRanks(d, error) && LoadAwards("varsity.txt", varsity, error) &&
         LoadAwards("venturing.txt", venture, error) && LoadAwards("seascout.txt", sea, error) &&
         LoadDutyToGod(d, error) && LoadBadges(d, error);
}

void CAdvancementDefinitions05::Reset() {
  CString error;
  BuildAdvancementDefinitions05(*this, error);
}

void CAdvancementDefinitions05::LoadMeritBadges() {
  CString error;
  LoadBadges(*this, error);
}
