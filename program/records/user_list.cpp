/*
 * Looks up and edits the unit's activity types, leadership positions and training courses. Each
 * list is a set of parallel fixed arrays sharing a slot index, and an empty name marks a free slot
 * for activity types and positions. Additions reuse a matching or free slot and removals clear one
 * in place, so other entries keep their slot numbers. One helper builds the course texts for both
 * the direct lookups and CTrainingNames, which indexes the codes once, and ParseTrainingCode takes
 * the code back out of such a text.
 */
#include "program/records/user_list.h"

#include <cstring>

#include "library/foundation/formatters.h"
#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "library/foundation/string_utils.h"
#include "platform/codepage.h"
#include "program/records/record_text.h"

// Static storage is already zero, so this constructor just adds the defaults; an object on the
// stack or heap needs the default constructor, which goes through Reset.
CUserList UserList{ZeroStorage};

namespace {

const char kSystemPosition[] = "Cannot delete system defined leadership position.";

// First slot from..last-1 whose name matches, or -1.
template <size_t N, size_t Count>
int FindMatching(const char (&names)[Count][N], const char* name, int from, int last) {
  for (int i = from; i < last; ++i)
    if (SameText(names[i], name)) return i;
  return -1;
}

template <size_t N, size_t Count>
int FindEmptySlot(const char (&names)[Count][N], int from, int last) {
  for (int i = from; i < last; ++i)
    if (!names[i][0]) return i;
  return -1;
}

// Slot of a position already in the list, else a free user slot for it;
// -1 when the user slots are full.
template <size_t N, size_t Count>
int PositionSlot(const char (&names)[Count][N], const char* name, bool showMessages, bool& exists) {
  // The search starts at 1 because the add methods return 0 for failure; a match in slot 0 could
  // not be told from a full list.
  int slot = FindMatching(names, name, 1, POSITION_SLOTS);
  exists = slot >= 0;
  if (exists) {
    if (showMessages) Message("Position is already in the list", "Info");
    return slot;
  }
  slot = FindEmptySlot(names, FIRST_USER_POSITION, POSITION_SLOTS);
  if (slot < 0 && showMessages)
    Message("Leadership position definitions list is full. Unable to add new position.", "Info");
  return slot;
}

// Only the user's own positions may be deleted; a system position is refused
// with a message.
bool DeletablePosition(int slot) {
  // A slot of 100 or more is refused silently, while anything below 50, negative numbers included,
  // gets the message.
  if (slot >= POSITION_SLOTS) return false;
  if (slot < FIRST_USER_POSITION) {
    Message(kSystemPosition, "Info");
    return false;
  }
  return true;
}

// The three spaces between name and code are a separator that ParseTrainingCode searches for, so
// both must change together.
CString TrainingText(const char* name, const char* code, bool withCode, bool codeFirst) {
  CString text;
  if (!withCode)
    text = name;
  else if (codeFirst)
    text.Format("(%s)   %s", code, name);
  else
    text.Format("%s   (%s)", name, code);
  return text;
}

CString UnknownTraining(const CString& code) {
  CString text;
  text.Format("Unknown/Discontinued   (%s)", code.GetString());
  return text;
}

// Folding case lets a hash lookup find codes that differ only in case, as the SameText comparison
// does in GetTrainingName.
std::string FoldedKey(const char* text) {
  std::string key;
  for (; *text; ++text) key += static_cast<char>(FoldLower1252(static_cast<unsigned char>(*text)));
  return key;
}

}  // namespace

CString CUserList::GetActivityUnit(const CString& type) const {
  int slot = FindActivityType(type);
  return slot < 0 ? CString("Amount") : CString(ActivityUnit[slot]);
}

int CUserList::FindActivityType(const CString& type) const {
  for (int i = 0; i < ACTIVITY_TYPES; ++i)
    if (type == ActivityType[i]) return i;
  return -1;
}

int CUserList::AddActivityType(const CString& name, const CString& unit, int color, int minPercent, int credit) {
  CString trimmed = RemoveChars(name, " ", " ");
  if (trimmed.IsEmpty()) return -1;
  // A name already listed keeps its slot and has its unit, colour, percentage and credit
  // overwritten, so adding also serves as updating. Slot 0 is a usable result here, which is why
  // failure is -1 and not 0 as for positions.
  int slot = FindMatching(ActivityType, trimmed, 0, ACTIVITY_TYPES);
  if (slot < 0) slot = FindEmptySlot(ActivityType, 0, ACTIVITY_TYPES);
  if (slot < 0) return -1;
  CopyText(ActivityType[slot], trimmed);
  CopyText(ActivityUnit[slot], unit);
  ActivityColor[slot] = color;
  ActivityMinPercent[slot] = minPercent;
  ActivityCredit[slot] = credit;
  return slot;
}

int CUserList::RemoveActivityType(const CString& name) {
  int slot = FindActivityType(name);
  if (slot < 0) return -1;
  // The empty name is what frees the slot for AddActivityType.
  ActivityType[slot][0] = 0;
  ActivityUnit[slot][0] = 0;
  ActivityColor[slot] = 0;
  ActivityMinPercent[slot] = 0;
  ActivityCredit[slot] = 0;
  return slot;
}

void CUserList::RenameActivityType(const CString& oldName, const CString& newName) {
  for (int i = 0; i < ACTIVITY_TYPES; ++i)
    if (SameText(ActivityType[i], oldName)) CopyText(ActivityType[i], newName);
}

int CUserList::AddScoutPosition(const CString& name, int credit, bool showMessages) {
  bool exists = false;
  int slot = PositionSlot(ScoutPosition, name, showMessages, exists);
  if (slot < 0) return 0;
  // A position already listed keeps its stored credit; the credit passed in is used for a new
  // entry alone.
  if (!exists) {
    CopyText(ScoutPosition[slot], name);
    PositionCredit[slot] = credit;
  }
  return slot;
}

bool CUserList::DeleteScoutPosition(int slot) {
  if (!DeletablePosition(slot)) return false;
  ScoutPosition[slot][0] = 0;
  PositionCredit[slot] = 0;
  return true;
}

int CUserList::AddAdultPosition(const CString& name, bool showMessages) {
  bool exists = false;
  int slot = PositionSlot(AdultPosition, name, showMessages, exists);
  if (slot < 0) return 0;
  if (!exists) {
    CopyText(AdultPosition[slot], name);
    // A new position starts with this code, which also replaces whatever a deleted position left
    // in the slot.
    CopyText(AdultPositionCode[slot], "MC");
  }
  return slot;
}

bool CUserList::DeleteAdultPosition(int slot) {
  if (!DeletablePosition(slot)) return false;
  // AdultPositionCode can stay as it is, since AddAdultPosition writes it again when the slot is
  // reused.
  AdultPosition[slot][0] = 0;
  return true;
}

const char* CUserList::ScoutPositionName(int slot) const {
  return slot >= 0 && slot < POSITION_SLOTS ? ScoutPosition[slot] : "";
}

const char* CUserList::AdultPositionName(int slot) const {
  return slot >= 0 && slot < POSITION_SLOTS ? AdultPosition[slot] : "";
}

CString CUserList::GetTrainingName(const CString& code, bool withCode, bool codeFirst) const {
  CString text;
  if (code.IsEmpty()) return text;
  // A later slot with the same code wins.
  for (int i = 0; i < TRAINING_COURSES; ++i)
    if (SameText(TrainingCode[i], code)) text = TrainingText(TrainingName[i], code, withCode, codeFirst);
  return text.IsEmpty() ? UnknownTraining(code) : text;
}

// The list is held by reference and must outlive this object. The codes are indexed here once, but
// names are read on each call to Of, so a renamed course shows up while a changed code needs a new
// object.
CTrainingNames::CTrainingNames(const CUserList& list, bool withCode, bool codeFirst)
    : list_(list), withCode_(withCode), codeFirst_(codeFirst) {
  // A later slot with the same code wins, as in GetTrainingName.
  for (int i = 0; i < TRAINING_COURSES; ++i)
    if (list.TrainingCode[i][0]) slots_[FoldedKey(list.TrainingCode[i])] = i;
}

CString CTrainingNames::Of(const CString& code) const {
  if (code.IsEmpty()) return CString();
  const auto found = slots_.find(FoldedKey(code));
  if (found == slots_.end()) return UnknownTraining(code);
  return TrainingText(list_.TrainingName[found->second], code, withCode_, codeFirst_);
}

CString CUserList::GetTrainingNameAt(int slot, bool withCode, bool codeFirst) const {
  if (slot < 0 || slot >= TRAINING_COURSES) return CString();
  return TrainingText(TrainingName[slot], TrainingCode[slot], withCode, codeFirst);
}

// With duplicate codes the first slot is returned, whereas GetTrainingName takes the last. An
// empty code is turned away first because it would match an unused slot.
int CUserList::FindTraining(const CString& code) const {
  if (code.IsEmpty()) return -1;
  return FindMatching(TrainingCode, code, 0, TRAINING_COURSES);
}

CString CUserList::GetTrainingExpiryDate(const CString& code) const {
  int slot = FindTraining(code);
  if (slot < 0 || TrainingYears[slot] == 0) return CString();
  // Counts back from today, not forward: a course valid for 3 years gives the date 36 months ago,
  // a cut-off to compare training dates with.
  return CDate.SubtractTime(GetTodaysDate(false), TrainingYears[slot] * 12, 0);
}

CString CUserList::ParseTrainingCode(const CString& entry) {
  CString text = entry.Left(99);
  int start = text.Find("   (");
  // In "First Aid   (FA)" the separator is found at 9, so the code starts at 13, past three spaces
  // and the bracket. "(FA)   First Aid" has no such separator and starts at 1; a bare "FA" is read
  // from 0. Reading then runs to the closing bracket.
  if (start >= 0)
    start += 4;
  else
    start = text.Left(1) == "(" ? 1 : 0;
  char code[10];
  ParseString(1, sizeof code, text.Mid(start), code, ")", false);
  return code;
}

// A slot without a code is not a course, so years left in it do not count.
bool CUserList::AnyTrainingExpires() const {
  for (int i = 0; i < TRAINING_COURSES; ++i)
    if (TrainingCode[i][0] && TrainingYears[i] != 0) return true;
  return false;
}
