/*
 * Keeps scheduled messages as a sorted index over fixed record slots and files new messages with
 * copies of their attachments. Order holds each slot number once: the first Count entries are the
 * taken slots in key order, the rest are free, so adding or removing a message shifts slot numbers
 * while its record stays put. Add and Remove change the index in memory, and Write stores it.
 * Scheduling reads the index, places the message, copies attachments, writes the record and writes
 * the index last.
 */
#include "library/services/mail_database.h"

#include <cstring>

#include "library/foundation/data_file.h"
#include "library/foundation/messages.h"
#include "library/foundation/private_files.h"
#include "library/foundation/time_functions.h"
#include "platform/files.h"

namespace {

// Stores text in a fixed slot, cut to fit, the bytes after it zero.
template <size_t N>
void Store(char (&field)[N], const char* text) {
  // The field is cleared before text is read, so text must not point into the field itself.
  std::memset(field, 0, N);
  std::strncpy(field, text, N - 1);
}

template <size_t N>
CString Text(const char (&field)[N]) {
  // The length is bounded by the field, since bytes read from a file may lack a terminating zero.
  return CString(field, static_cast<int>(strnlen(field, N)));
}

}  // namespace

void CEmailIndex::Reset() {
  std::memset(static_cast<EMAIL_INDEX_LAYOUT*>(this), 0, sizeof(EMAIL_INDEX_LAYOUT));
  SetDefaults();
}

void CEmailIndex::SetDefaults() {
  Current = 1;
  // Position 1 gets slot 0 and position 100 gets slot 99; Order[0] is not used.
  for (int i = 1; i <= kMailSlots; ++i) Order[i] = i - 1;
  AutoStart = 1;
  Marker = 1;
}

// The outside sender writes the index too: its count and order must hold
// before any slot they name is used.
bool CEmailIndex::Sound() const {
  if (Count < 0 || Count > kMailSlots) return false;
  bool seen[kMailSlots] = {};
  for (int position = 1; position <= kMailSlots; ++position) {
    const int slot = Order[position];
    // With 100 positions, 100 possible slots and no repeats, passing this test for every position
    // means no slot is missing either.
    if (slot < 0 || slot >= kMailSlots || seen[slot]) return false;
    seen[slot] = true;
  }
  return true;
}

bool CEmailIndex::Read(CString folder) {
  if (!DataFile(true, true, DATA_READ, folder, FileName, static_cast<EMAIL_INDEX_LAYOUT*>(this),
                sizeof(EMAIL_INDEX_LAYOUT), 0, 0, 0))
    return false;
  if (Sound()) return true;
  // The damaged contents are dropped from memory so that no caller goes on with them; the file is
  // left as it is.
  Reset();
  Error(BuildPath(FileName, folder, -1) + "\n\nThe index of scheduled messages is damaged and cannot be used.",
        "Scheduled Email");
  return false;
}

bool CEmailIndex::Write(CString folder) {
  return DataFile(true, true, DATA_WRITE, folder, FileName, static_cast<EMAIL_INDEX_LAYOUT*>(this),
                  sizeof(EMAIL_INDEX_LAYOUT), 0, 0, 0);
}

bool CEmailIndex::Create(CString folder) {
  Reset();
  return DataFile(true, true, DATA_CREATE, folder, FileName, static_cast<EMAIL_INDEX_LAYOUT*>(this),
                  sizeof(EMAIL_INDEX_LAYOUT), 0, 0, 0);
}

CString CEmailIndex::KeyOf(int slot) const {
  // Year-first dates and 24-hour times make plain text comparison follow sending order, with the
  // subject deciding between equal times.
  return Text(Date[slot]) + GetMilitaryTime(Text(Time[slot])) + Text(Subject[slot]);
}

// The first position whose key is not below key, or an equal key's own.
int CEmailIndex::SearchPosition(const CString& key) const {
  int low = 1, high = Count;
  while (low <= high) {
    const int middle = (low + high) / 2;
    const int order = key.CompareNoCase(KeyOf(Order[middle]));
    if (order == 0) return middle;
    if (order < 0) high = middle - 1;
    else low = middle + 1;
  }
  // Here low is the insertion point: 1 for an empty index, Count + 1 when key is above all others.
  return low;
}

int CEmailIndex::Add(CString date, CString time, CString subject) {
  if (Count >= kMailSlots) {
    Message("The maximum number of scheduled messages has already been reached.", "Info");
    return 0;
  }
  const int position = SearchPosition(date + GetMilitaryTime(time) + subject);
  ++Count;
  // The first free slot must be taken before the shift, which overwrites its entry. With Count
  // going from 3 to 4 and position 2, entries 2 and 3 move to 3 and 4.
  const int slot = Order[Count];
  std::memmove(&Order[position + 1], &Order[position], sizeof(Order[0]) * (Count - position));
  Order[position] = slot;
  Store(Date[slot], date);
  Store(Time[slot], time);
  Store(Subject[slot], subject);
  SlotFlag[slot] = 0;
  return position;
}

int CEmailIndex::Remove(int position, bool eraseAttachments, CString mailFolder) {
  if (position < 1 || position > Count) return -1;
  const int slot = Order[position];
  Store(Date[slot], "");
  Store(Time[slot], "");
  Store(Subject[slot], "");
  if (eraseAttachments) {
    SlotFlag[slot] = 0;
    EraseFolder(MailAttachFolder(mailFolder, slot));
  }
  std::memmove(&Order[position], &Order[position + 1], sizeof(Order[0]) * (Count - position));
  // The freed slot becomes the first free entry, so the next Add reuses it and Order still names
  // every slot once.
  Order[Count] = slot;
  --Count;
  return slot;
}

int CEmailIndex::GetIndex(int slot) const {
  for (int position = 1; position <= Count; ++position)
    if (Order[position] == slot) return position;
  return 0;
}

// Sound does not check Current, so its range is tested here before it indexes Order.
int CEmailIndex::CurRec() const { return Current >= 1 && Current <= kMailSlots ? Order[Current] : -1; }

CString CEmailIndex::AttachFolder(CString folder) const { return MailAttachFolder(folder, CurRec()); }

void CEmailData::Reset() { std::memset(static_cast<EMAIL_DATA_LAYOUT*>(this), 0, sizeof(EMAIL_DATA_LAYOUT)); }

bool CEmailData::Read(int slot, CString folder) {
  return DataFile(true, true, DATA_READ, folder, FileName, static_cast<EMAIL_DATA_LAYOUT*>(this),
                  sizeof(EMAIL_DATA_LAYOUT), slot, 0, kMailSlots - 1);
}

bool CEmailData::Write(int slot, CString folder) {
  return DataFile(true, true, DATA_WRITE, folder, FileName, static_cast<EMAIL_DATA_LAYOUT*>(this),
                  sizeof(EMAIL_DATA_LAYOUT), slot, 0, kMailSlots - 1);
}

bool CEmailData::Create(CString folder) {
  Reset();
  return DataFile(true, true, DATA_CREATE, folder, FileName, static_cast<EMAIL_DATA_LAYOUT*>(this),
                  sizeof(EMAIL_DATA_LAYOUT), 0, 0, kMailSlots - 1);
}

CString MailAttachFolder(const CString& folder, int slot) {
  CString name;
  name.Format("attach%03d", slot + 1);
  return JoinPath(folder, name);
}

namespace {

// Copies each attachment into the slot's folder and stores the copy's path.
bool CopyAttachments(CEmailData& message, const CString& attachFolder) {
  if (!CreateFolder(attachFolder)) {
    Error(attachFolder, "Unable to Create Folder");
    return false;
  }
  for (auto& path : message.Attachments) {
    // Empty entries may lie between used ones, so the loop skips them rather than stopping.
    if (!path[0]) continue;
    const CString copy = JoinPath(attachFolder, PathName(path));
    if (!CopyFileTo(path, copy)) {
      Error(CString(path) + "\n\nThe attachment could not be copied; the message was not scheduled.",
            "Unable to Copy File");
      return false;
    }
    Store(path, copy);
  }
  return true;
}

}  // namespace

int ScheduleEmail(const CString& folder, CEmailData& message) {
  CEmailIndex index;
  if (!index.Read(folder)) return 0;
  const int position = index.Add(Text(message.Date), Text(message.Time), Text(message.Subject));
  if (position == 0) return 0;
  // CurRec and AttachFolder work from Current, so it must be set before either is called.
  index.Current = position;
  const int slot = index.CurRec();
  const CString attachFolder = index.AttachFolder(folder);
  if (!CopyAttachments(message, attachFolder)) {
    EraseFolder(attachFolder);
    // The index was changed only in memory, so returning here leaves the stored one without the
    // new entry.
    return 0;
  }
  // The record before the entry that points at it; the steps let tests look between.
  const bool written = DiskStep("write mail record") && message.Write(slot, folder) &&
                       DiskStep("write mail index") && index.Write(folder);
  return written ? position : 0;
}
