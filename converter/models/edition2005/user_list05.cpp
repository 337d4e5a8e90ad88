/*
 * Keeps the user-definable lists as one fixed-size record that is filled from built-in text,
 * loaded and saved whole, and edited in place. The builder clears the record and sends each text
 * line to a table by its first field; Reset wraps it and also runs from the constructor. Related
 * values sit in parallel arrays, so one entry number ties a name to its code, unit or credit, and
 * the editing methods keep that number stable by blanking entries instead of closing gaps. Edits
 * stay in memory until Write is called.
 */
#include "converter/models/edition2005/user_list05.h"

#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "converter/models/edition2005/builtin_text05.h"
#include "converter/models/user_list_entries.h"
#include "library/foundation/data_file.h"
#include "library/foundation/date8.h"
#include "library/foundation/formatters.h"
#include "library/foundation/messages.h"
#include "library/foundation/string_utils.h"
#include "program/records/record_file.h"
#include "program/records/record_text.h"

// The record size is that of the struct itself, so a change to USER_LIST05 changes the file
// format.
DATA_FILE UserListFile05 = {"UserList", nullptr, sizeof(USER_LIST05), 0, 0, {false, true, false, false},
                            false, false, false};

// The constructor calls Reset, so the built-in text is parsed during static initialisation.
CUserList05 UserList05;

namespace {

using user_list_entries::FindEmpty;
using user_list_entries::FindMatching;
using user_list_entries::Matches;
using user_list_entries::ORDERED_LIST;

// With the code, the name "First Aid" and code "D1" give "First Aid   (D1)".
CString CourseText(const CString& name, const CString& code, bool withCode) {
  if (!withCode) return name;
  CString text;
  text.Format("%s   (%s)", name.GetString(), code.GetString());
  return text;
}

}  // namespace

// Stops at the first line that fails, which leaves d holding the entries placed before it.
bool BuildUserList05Defaults(USER_LIST05& d, CString& error) {
  std::memset(static_cast<void*>(&d), 0, sizeof d);
  CBuiltInText05 r("userlist.txt", error);
  std::vector<DEFINITION_LINE> lines;
  if (!r.Read(lines)) return false;
  // Kinds whose lines carry one text and no number. They fill their tables in file order, with
  // next counting each kind separately from 0, so lines of different kinds may be mixed.
  const std::map<std::string, ORDERED_LIST> ordered = {
      {"skill", {d.POCSkill[0], sizeof d.POCSkill[0], std::size(d.POCSkill)}},
      {"adult award", {d.AdultAward[0], sizeof d.AdultAward[0], std::size(d.AdultAward)}},
      {"scout award", {d.ScoutAward[0], sizeof d.ScoutAward[0], std::size(d.ScoutAward)}},
      {"scout training", {d.ScoutTraining[0], sizeof d.ScoutTraining[0], std::size(d.ScoutTraining)}},
      {"level", {d.ActivityLevel[0], sizeof d.ActivityLevel[0], std::size(d.ActivityLevel)}},
  };
  std::map<std::string, int> next;
  int courses = 0, types = 0, fundraiser = -1, products = 0;
  for (const auto& l : lines) {
    const std::string& kind = l.fields[0].str();
    const auto& f = l.fields;
    int entry = 0;
    bool ok = true;
    if (const auto list = ordered.find(kind); list != ordered.end()) {
      ok = r.Expect(l, 1) && r.Put(l, list->second.table, list->second.width, list->second.count, next[kind]++, f[1]);
    } else if (kind == "category") {
      // The line gives its own entry number. Number has to run before Put, which the && order
      // ensures, because it sets entry.
      ok = r.Expect(l, 2) && r.Number(l, f[1], entry) && r.Put(l, d.POCCategory, entry, f[2]);
    } else if (kind == "course") {
      // One counter places both code and name, keeping the two arrays in step. TrainingValidity is
      // not set here, so built-in courses keep 0 and do not expire.
      ok = r.Expect(l, 2) && r.Put(l, d.TrainingCode, courses, f[1]) && r.Put(l, d.TrainingName, courses, f[2]);
      ++courses;
    } else if (kind == "adult position") {
      ok = r.Expect(l, 4) && r.Number(l, f[1], entry) && r.Put(l, d.AdultPosition, entry, f[2]) &&
           r.Put(l, d.AdultPositionCode, entry, f[3]) && r.Put(l, d.CommitteeNumber, entry, f[4]);
    } else if (kind == "scout position") {
      ok = r.Expect(l, 3) && r.Number(l, f[1], entry) && r.Put(l, d.ScoutPosition, entry, f[2]) &&
           r.PutNumber(l, d.ScoutPositionCredit, entry, f[3]);
    } else if (kind == "activity type") {
      ok = r.Expect(l, 5) && r.Put(l, d.ActivityType, types, f[1]) && r.Put(l, d.ActivityUnit, types, f[2]) &&
           r.PutNumber(l, d.ActivityCredit, types, f[3]) && r.PutNumber(l, d.ActivityColor, types, f[4]) &&
           r.PutNumber(l, d.ActivityGoal, types, f[5]);
      ++types;
    } else if (kind == "fundraiser") {
      // Product numbering restarts for each fundraiser, so product lines must follow the
      // fundraiser they belong to.
      products = 0;
      // The counter starts at -1, so the first fundraiser gets entry 0 and a 51st is refused
      // before the table is indexed.
      if (++fundraiser >= FUNDRAISERS05) return r.Fail(l.line, "more entries than the table holds");
      FUNDRAISER05& fund = d.Fundraisers[fundraiser];
      int pricing = 0, returns = 0;
      // Name is a single field, so it is passed as a table of one row, entry 0.
      ok = r.Expect(l, 3) && r.Put(l, fund.Name, sizeof fund.Name, 1, 0, f[1]) && r.Number(l, f[2], pricing) &&
           r.Number(l, f[3], returns);
      fund.WholesalePricing = pricing;
      fund.AllowReturns = returns;
    } else if (kind == "product") {
      if (fundraiser < 0) return r.Fail(l.line, "product outside a fundraiser");
      FUNDRAISER05& fund = d.Fundraisers[fundraiser];
      ok = r.Expect(l, 3) && r.Put(l, fund.ProductName, products, f[1]) &&
           r.PutNumber(l, fund.WholesalePrice, products, f[2]) && r.PutNumber(l, fund.RetailPrice, products, f[3]);
      ++products;
    } else if (kind == "current fundraiser") {
      ok = r.Expect(l, 1) && r.Number(l, f[1], entry);
      d.CurrentFundraiser = entry;
    } else {
      ok = r.Fail(l.line, "unknown record");
    }
    if (!ok) return false;
  }
  return true;
}

// The outcome and error text are dropped; a caller that needs them uses BuildUserList05Defaults.
void CUserList05::Reset() {
  CString error;
  BuildUserList05Defaults(*this, error);
}

// The file holds the layout alone.
bool CUserList05::Read(const CString& folder) {
  return ReadDataRecord(UserListFile05, 0, static_cast<USER_LIST05*>(this), 0, folder);
}

bool CUserList05::Write(const CString& folder) {
  return WriteDataRecord(UserListFile05, 0, static_cast<USER_LIST05*>(this), 0, folder);
}

// The lists in memory are replaced before the file is made, so they are lost even if creating it
// fails.
bool CUserList05::Create(const CString& folder) {
  Reset();
  return CreateDataRecord(UserListFile05, 0, static_cast<USER_LIST05*>(this), folder);
}

CString CUserList05::GetActivityUnit(const CString& type) const {
  return user_list_entries::ActivityUnit(ActivityType, ActivityUnit, type);
}

int CUserList05::FindActivityType(const CString& type) const {
  return user_list_entries::FindExact(ActivityType, type);
}

int CUserList05::AddActivityType(const CString& name, const CString& unit, int color, int goal, int credit) {
  const CString trimmed = RemoveChars(name, " ", " ");
  if (trimmed.IsEmpty()) return -1;
  // An existing entry is preferred to a free one, so adding a known type updates it, including the
  // spelling of its name, and makes no duplicate.
  int entry = FindMatching(ActivityType, trimmed, 0);
  if (entry < 0) entry = FindEmpty(ActivityType, 0);
  if (entry < 0) return -1;
  CopyText(ActivityType[entry], trimmed);
  CopyText(ActivityUnit[entry], unit);
  ActivityColor[entry] = color;
  ActivityGoal[entry] = goal;
  ActivityCredit[entry] = credit;
  return entry;
}

// Blanks the entry where it stands, so the other types keep their numbers. Returns the number
// freed, or -1 when no name matches exactly.
int CUserList05::RemoveActivityType(const CString& type) {
  const int entry = FindActivityType(type);
  if (entry < 0) return -1;
  CopyText(ActivityType[entry], "");
  CopyText(ActivityUnit[entry], "");
  ActivityColor[entry] = 0;
  ActivityGoal[entry] = 0;
  ActivityCredit[entry] = 0;
  return entry;
}

// Changes each matching entry, not just the first; unit, color, goal and credit stay with the
// entry.
void CUserList05::RenameActivityType(const CString& oldName, const CString& newName) {
  for (auto& type : ActivityType)
    if (Matches(type, oldName)) CopyText(type, newName);
}

// The callback stores the credit under the entry number that AddPosition passes it, in the array
// parallel to the names.
int CUserList05::AddScoutPosition(const CString& name, int credit, bool prompt) {
  return user_list_entries::AddPosition(UserList05.ScoutPosition, FIRST_USER_POSITION05, name, prompt,
                                        [credit](int entry) { UserList05.ScoutPositionCredit[entry] = credit; });
}

int CUserList05::AddAdultPosition(const CString& name, bool prompt) {
  return user_list_entries::AddPosition(UserList05.AdultPosition, FIRST_USER_POSITION05, name, prompt,
                                        [](int entry) { CopyText(UserList05.AdultPositionCode[entry], "MC"); });
}

// Works on the object it is called on, unlike AddScoutPosition, and clears the credit along with
// the position.
bool CUserList05::DeleteScoutPosition(int entry) {
  return user_list_entries::DeletePosition(ScoutPosition, FIRST_USER_POSITION05, entry,
                                           [this](int e) { ScoutPositionCredit[e] = 0; });
}

bool CUserList05::DeleteAdultPosition(int entry) {
  return user_list_entries::DeletePosition(AdultPosition, FIRST_USER_POSITION05, entry, [](int) {});
}

CString CUserList05::GetTrainingName(const CString& code, bool withCode) const {
  // Unused entries have an empty code too, so an empty code must not reach the comparison.
  if (code.IsEmpty()) return CString();
  CString text;
  bool found = false;
  // A later entry with the same code wins.
  for (int i = 0; i < TRAINING_COURSES05; ++i)
    if (Matches(TrainingCode[i], code)) {
      // Shows the code as the caller spelled it; GetTrainingNameAt shows the stored spelling.
      text = CourseText(FieldText(TrainingName[i]), code, withCode);
      found = true;
    }
  // An unknown code is still shown, in brackets: "D9" gives "(D9)".
  if (!found) text.Format("(%s)", code.GetString());
  return text;
}

CString CUserList05::GetTrainingNameAt(int entry, bool withCode) const {
  if (entry < 0 || entry >= TRAINING_COURSES05) return CString();
  return CourseText(FieldText(TrainingName[entry]), FieldText(TrainingCode[entry]), withCode);
}

int CUserList05::FindTraining(const CString& code) const {
  if (code.IsEmpty()) return -1;
  return FindMatching(TrainingCode, code, 0);
}

CString CUserList05::GetTrainingExpiryDate(const CString& code) const {
  const int entry = FindTraining(code);
  // The missing entry is tested first, since -1 must not be used as an index.
  if (entry < 0 || TrainingValidity[entry] == 0) return CString();
  // Validity is in years and is turned into months: 2 gives 24, so the result is today's date two
  // years back.
  return CDate.SubtractTime(GetTodaysDate(false), TrainingValidity[entry] * 12, 0);
}
