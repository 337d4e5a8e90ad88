// The scheduled-mail database: "index.mailer" (the order, dates, times and
// subjects of up to 100 scheduled messages) and "data.mailer" (one record per
// slot with everything needed to send it), in the mail folder. An outside
// sender program reads both files and sends what is due, so their layouts
// are fixed byte for byte, and the fields it keeps are written as read.
#pragma once
#include <cstddef>
#include <cstdint>

#include "library/foundation/zero_storage.h"
#include "platform/afx.h"

constexpr int kMailSlots = 100;

struct EMAIL_INDEX_LAYOUT {
  int32_t Current;                  // 1-based position being worked on
  int32_t Count;                    // scheduled messages, 0-100
  int32_t Order[kMailSlots + 1];    // [1..Count] slots in sending order, then the free slots
  int32_t AutoStart;                // the sender starts with the computer
  int32_t Marker;                   // 1 in a new index; the sender's own
  char Reserved1[20];
  char Date[kMailSlots][9];         // yyyymmdd
  char Time[kMailSlots][9];         // "7:30 PM"
  char Subject[kMailSlots][100];
  char Reserved2[20];
  int32_t SlotFlag[kMailSlots];     // 0 when the slot is taken; the sender's own otherwise
  char Reserved3[10000];
};
static_assert(offsetof(EMAIL_INDEX_LAYOUT, Count) == 4);
static_assert(offsetof(EMAIL_INDEX_LAYOUT, Order) == 8);
static_assert(offsetof(EMAIL_INDEX_LAYOUT, AutoStart) == 412);
static_assert(offsetof(EMAIL_INDEX_LAYOUT, Marker) == 416);
static_assert(offsetof(EMAIL_INDEX_LAYOUT, Reserved1) == 420);
static_assert(offsetof(EMAIL_INDEX_LAYOUT, Date) == 440);
static_assert(offsetof(EMAIL_INDEX_LAYOUT, Time) == 1340);
static_assert(offsetof(EMAIL_INDEX_LAYOUT, Subject) == 2240);
static_assert(offsetof(EMAIL_INDEX_LAYOUT, Reserved2) == 12240);
static_assert(offsetof(EMAIL_INDEX_LAYOUT, SlotFlag) == 12260);
static_assert(offsetof(EMAIL_INDEX_LAYOUT, Reserved3) == 12660);
static_assert(sizeof(EMAIL_INDEX_LAYOUT) == 22660);

struct EMAIL_DATA_LAYOUT {
  char Date[9];
  char Time[9];
  char Subject[100];
  char Text[10000];
  char Names[1000][60];
  char Addresses[1000][120];        // same order as the names; empty entries are skipped
  char Attachments[20][260];        // the copies in the slot's attachment folder
  char Server[60];
  char User[60];
  char Password[60];                // in clear: the sender reads it so; never shown or logged
  char Sender[60];
  char Port[995];
  char SecureAuth;                  // 1: log in with secure password authentication
  char Reserved[2];
  int16_t SenderField;              // the sender's own
};
static_assert(offsetof(EMAIL_DATA_LAYOUT, Time) == 9);
static_assert(offsetof(EMAIL_DATA_LAYOUT, Subject) == 18);
static_assert(offsetof(EMAIL_DATA_LAYOUT, Text) == 118);
static_assert(offsetof(EMAIL_DATA_LAYOUT, Names) == 10118);
static_assert(offsetof(EMAIL_DATA_LAYOUT, Addresses) == 70118);
static_assert(offsetof(EMAIL_DATA_LAYOUT, Attachments) == 190118);
static_assert(offsetof(EMAIL_DATA_LAYOUT, Server) == 195318);
static_assert(offsetof(EMAIL_DATA_LAYOUT, User) == 195378);
static_assert(offsetof(EMAIL_DATA_LAYOUT, Password) == 195438);
static_assert(offsetof(EMAIL_DATA_LAYOUT, Sender) == 195498);
static_assert(offsetof(EMAIL_DATA_LAYOUT, Port) == 195558);
static_assert(offsetof(EMAIL_DATA_LAYOUT, SecureAuth) == 196553);
static_assert(offsetof(EMAIL_DATA_LAYOUT, Reserved) == 196554);
static_assert(offsetof(EMAIL_DATA_LAYOUT, SenderField) == 196556);
static_assert(sizeof(EMAIL_DATA_LAYOUT) == 196558);

class CEmailIndex : public EMAIL_INDEX_LAYOUT {
public:
  static constexpr const char* FileName = "index.mailer";

  CEmailIndex() { Reset(); }
  explicit CEmailIndex(ZERO_STORAGE) { SetDefaults(); }
  // No message; every slot free, slot 0 first.
  void Reset();
  // The index of the mail folder; file errors are fatal.
  bool Read(CString folder);
  bool Write(CString folder);
  bool Create(CString folder);
  // Places a message by date, 24-hour time and subject (an equal one goes
  // before); its 1-based position, or 0 when 100 are scheduled already.
  int Add(CString date, CString time, CString subject);
  // Takes the message at position out of the order and returns its freed
  // slot (-1 for no such position). With eraseAttachments its attachment
  // folder in mailFolder goes too. The data record stays for the caller.
  int Remove(int position, bool eraseAttachments, CString mailFolder);
  // The position holding slot; 0 when the slot is free.
  int GetIndex(int slot) const;
  // The slot at the current position.
  int CurRec() const;
  // The attachment folder of the current slot.
  CString AttachFolder(CString folder) const;

private:
  // What Reset sets other than zero.
  void SetDefaults();
  bool Sound() const;
  CString KeyOf(int slot) const;
  int SearchPosition(const CString& key) const;
};
static_assert(sizeof(CEmailIndex) == sizeof(EMAIL_INDEX_LAYOUT));

class CEmailData : public EMAIL_DATA_LAYOUT {
public:
  static constexpr const char* FileName = "data.mailer";

  // All zero, as Reset leaves it; the global one is then zero storage that
  // no constructor touches before a message is written.
  constexpr CEmailData() : EMAIL_DATA_LAYOUT{} {}
  // All zero: a free slot.
  void Reset();
  // Record slot (0-99) of the mail folder; file errors are fatal.
  bool Read(int slot, CString folder);
  bool Write(int slot, CString folder);
  // A new file holding the empty record 0.
  bool Create(CString folder);
};
static_assert(sizeof(CEmailData) == sizeof(EMAIL_DATA_LAYOUT));

// The attachment folder of a slot: "attach001" to "attach100" in the mail folder.
CString MailAttachFolder(const CString& folder, int slot);

// Schedules message (its date, time and subject placed by CEmailIndex::Add):
// its attachment paths are copied into the slot's attachment folder (0700)
// and replaced by the copies, the data record is written, and only then the
// index, so the sender never pairs the new entry with the slot's previous
// record. The position, or 0 when nothing was scheduled (after telling why).
int ScheduleEmail(const CString& folder, CEmailData& message);
