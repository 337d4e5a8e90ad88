/*
 * Fills the user-list record with its built-in defaults and lets activity types and positions be
 * added and removed. The defaults come from three texts: the edition's own lists, whose lines are
 * sorted into tables by their first field, then the 2005 requirement lists, and the edition's
 * badge list, which decides what is copied from them. The edits use shared helpers on a table of
 * names, while this class fills the arrays beside it. They stay in memory until the inherited
 * Write stores them.
 */
#include "converter/models/kestrane/user_listKE.h"

#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "converter/models/edition2005/builtin_text05.h"
#include "converter/models/user_list_entries.h"
#include "library/foundation/messages.h"
#include "library/foundation/string_utils.h"
#include "program/records/record_text.h"

CUserListKE UserListKE;

namespace {

using user_list_entries::FindEmpty;
using user_list_entries::FindMatching;
using user_list_entries::ORDERED_LIST;

// The 2005 edition's requirement list of every badge number.
bool Requirements2005(std::map<int, CString>& lists, CString& error) {
  CBuiltInText05 r("badges.txt", error);
  std::vector<DEFINITION_LINE> lines;
  if (!r.Read(lines)) return false;
  for (const auto& l : lines) {
    int number = 0;
    // Lines of another kind or with fewer than six fields are skipped, but an unreadable number on
    // a badge line stops the load.
    if (l.fields[0] != "badge" || l.fields.size() < 6) continue;
    if (!r.Number(l, l.fields[1], number)) return false;
    lists[number] = l.fields[5];
  }
  return true;
}

}  // namespace

bool BuildUserListKEDefaults(USER_LIST_KE& d, CString& error) {
  // Clears just the layout, even when Reset passes a whole CUserListKE, as sizeof d is the size of
  // USER_LIST_KE. Entries that no line names stay zero.
  std::memset(static_cast<void*>(&d), 0, sizeof d);
  CBuiltInText05 r("userlist.txt", error, "kestrane/");
  std::vector<DEFINITION_LINE> lines;
  if (!r.Read(lines)) return false;
  // These kinds carry only a name and are numbered by their order in the text: the third adult
  // award line goes to entry 2. Categories and positions give their entry in the line instead.
  const std::map<std::string, ORDERED_LIST> ordered = {
      {"adult award", {d.AdultAward[0], sizeof d.AdultAward[0], std::size(d.AdultAward)}},
      {"adult course", {d.AdultCourse[0], sizeof d.AdultCourse[0], std::size(d.AdultCourse)}},
      {"scout award", {d.ScoutAward[0], sizeof d.ScoutAward[0], std::size(d.ScoutAward)}},
      {"scout course", {d.ScoutCourse[0], sizeof d.ScoutCourse[0], std::size(d.ScoutCourse)}},
  };
  std::map<std::string, int> next;
  int types = 0, fundraiser = -1, products = 0;
  for (const auto& l : lines) {
    const std::string& kind = l.fields[0].str();
    const auto& f = l.fields;
    int entry = 0;
    bool ok = true;
    if (const auto list = ordered.find(kind); list != ordered.end()) {
      ok = r.Expect(l, 1) && r.Put(l, list->second.table, list->second.width, list->second.count, next[kind]++, f[1]);
    } else if (kind == "category") {
      ok = r.Expect(l, 2) && r.Number(l, f[1], entry) && r.Put(l, d.POCCategory, entry, f[2]);
    } else if (kind == "adult position") {
      ok = r.Expect(l, 4) && r.Number(l, f[1], entry) && r.Put(l, d.AdultPosition, entry, f[2]) &&
           r.Put(l, d.AdultPositionCode, entry, f[3]) && r.Put(l, d.AdultPositionNumber, entry, f[4]);
    } else if (kind == "scout position") {
      ok = r.Expect(l, 3) && r.Number(l, f[1], entry) && r.Put(l, d.ScoutPosition, entry, f[2]) &&
           r.PutNumber(l, d.ScoutPositionCredit, entry, f[3]);
    } else if (kind == "activity type") {
      ok = r.Expect(l, 3) && r.Put(l, d.ActivityType, types, f[1]) && r.Put(l, d.ActivityUnit, types, f[2]) &&
           r.PutNumber(l, d.ActivityCredit, types, f[3]);
      ++types;
    } else if (kind == "fundraiser") {
      products = 0;
      // The counter starts at -1, so the first fundraiser line moves it to 0. The limit is tested
      // before the entry is touched.
      if (++fundraiser >= static_cast<int>(std::size(d.FundraiserDef))) return r.Fail(l.line, "more entries than the table holds");
      FUNDRAISER_DEF_KE& fund = d.FundraiserDef[fundraiser];
      int isDefault = 0;
      ok = r.Expect(l, 2) && r.Put(l, fund.Name, sizeof fund.Name, 1, 0, f[1]) && r.Number(l, f[2], isDefault);
      fund.IsDefault = isDefault;
    } else if (kind == "product") {
      // A product belongs to the fundraiser line last read; before the first one the index would
      // be -1.
      if (fundraiser < 0) return r.Fail(l.line, "product outside a fundraiser");
      FUNDRAISER_DEF_KE& fund = d.FundraiserDef[fundraiser];
      ok = r.Expect(l, 3) && r.Put(l, fund.Product, products, f[1]) && r.PutNumber(l, fund.ProductCost, products, f[2]) &&
           r.PutNumber(l, fund.ProductPrice, products, f[3]);
      ++products;
    } else {
      ok = r.Fail(l.line, "unknown record");
    }
    if (!ok) return false;
  }

  // Requirement lists: the 2005 list of every badge this edition still has.
  std::map<int, CString> lists;
  if (!Requirements2005(lists, error)) return false;
  CBuiltInText05 badges("badges.txt", error, "kestrane/");
  lines.clear();
  if (!badges.Read(lines)) return false;
  for (const auto& l : lines) {
    int number = 0;
    if (!badges.Expect(l, 2) || !badges.Number(l, l.fields[1], number)) return false;
    if (l.fields[2].Right(1) == "#") continue;
    // A badge without a 2005 list gets an empty one here, since lists[number] creates an empty
    // text for a missing number.
    if (!badges.Put(l, d.RequirementList, number, lists[number])) return false;
  }
  return true;
}

void CUserListKE::Reset() {
  CString error;
  // The outcome is dropped; a caller that has to know about bad data calls BuildUserListKEDefaults
  // itself.
  BuildUserListKEDefaults(*this, error);
}

CString CUserListKE::GetActivityUnit(const CString& type) const {
  return user_list_entries::ActivityUnit(ActivityType, ActivityUnit, type);
}

int CUserListKE::FindActivityType(const CString& type) const {
  return user_list_entries::FindExact(ActivityType, type);
}

int CUserListKE::AddActivityType(const CString& name, const CString& unit, int credit) {
  const CString trimmed = RemoveChars(name, " ", " ");
  if (FindMatching(ActivityType, trimmed, 0) >= 0) {
    Message("Duplicate Type", "Info");
    return -1;
  }
  const int entry = FindEmpty(ActivityType, 0);
  if (entry < 0) return -1;
  CopyText(ActivityType[entry], trimmed);
  CopyText(ActivityUnit[entry], unit);
  ActivityCredit[entry] = credit;
  return entry;
}

int CUserListKE::RemoveActivityType(const CString& type) {
  const int entry = FindActivityType(type);
  if (entry < 0) return -1;
  // The entry is blanked, not closed up, so the other types keep their numbers and AddActivityType
  // can use this one again.
  CopyText(ActivityType[entry], "");
  CopyText(ActivityUnit[entry], "");
  return entry;
}

int CUserListKE::AddScoutPosition(const CString& name, int credit, bool tell) {
  // Entries from 41 on are open to the user. The helper picks one and hands it back so that the
  // credit lands beside the name.
  return user_list_entries::AddPosition(ScoutPosition, FIRST_USER_POSITION_KE, name, tell,
                                        [this, credit](int entry) { ScoutPositionCredit[entry] = credit; });
}

int CUserListKE::AddAdultPosition(const CString& name, bool tell) {
  // Adult positions have no credit, so nothing is done with the entry; AdultPositionCode and
  // AdultPositionNumber keep their values.
  return user_list_entries::AddPosition(AdultPosition, FIRST_USER_POSITION_KE, name, tell, [](int) {});
}

// A negative entry is refused without a word, like one past the list.
bool CUserListKE::DeleteScoutPosition(int entry) {
  return entry >= 0 && user_list_entries::DeletePosition(ScoutPosition, FIRST_USER_POSITION_KE, entry,
                                                         [this](int e) { ScoutPositionCredit[e] = 0; });
}

bool CUserListKE::DeleteAdultPosition(int entry) {
  return entry >= 0 && user_list_entries::DeletePosition(AdultPosition, FIRST_USER_POSITION_KE, entry, [](int) {});
}
