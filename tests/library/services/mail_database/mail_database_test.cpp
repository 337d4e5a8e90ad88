// The scheduled-mail files against their layouts, byte for byte, and the
// order in which scheduling writes them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "library/foundation/data_file.h"
#include "library/foundation/globals.h"
#include "library/foundation/private_files.h"
#include "library/services/mail_database.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "tests/support/test_support.h"

namespace {

// Size of the whole index file. The helpers below write the order list, dates, times and subjects
// at fixed offsets inside it, and the bytes they do not touch are expected to be zero.
constexpr size_t kIndexBytes = 22660;
// Size of one record. The data file is a plain row of them, so slot n starts at n times this size.
constexpr size_t kDataBytes = 196558;

// Copies the four bytes in the machine's own order and works at an offset that is not aligned. The
// string must already reach past offset + 4, since nothing is checked here.
void PutInt(std::string& bytes, size_t offset, int32_t value) { std::memcpy(bytes.data() + offset, &value, 4); }

int32_t IntAt(const std::string& bytes, size_t offset) {
  int32_t value = 0;
  std::memcpy(&value, bytes.data() + offset, 4);
  return value;
}

// Leaves out the terminating zero, so the field must be zero beforehand, as it is in a string from
// NewIndex.
void PutText(std::string& bytes, size_t offset, const char* text) {
  std::memcpy(bytes.data() + offset, text, std::strlen(text));
}

// Builds the index of an empty mail folder. Positions count from 1 and slots from 0: position 1
// lies at offset 12 and names slot 0, position 100 lies at 408 and names slot 99. The count at
// offset 4 stays zero.
std::string NewIndex() {
  std::string bytes(kIndexBytes, '\0');
  PutInt(bytes, 0, 1);
  for (int i = 1; i <= 100; ++i) PutInt(bytes, 8 + 4 * i, i - 1);
  PutInt(bytes, 412, 1);
  PutInt(bytes, 416, 1);
  return bytes;
}

// The slot says where the message is stored, counted from 0. Its place in the sending order is a
// separate number, given by where the entry stands in the list.
struct ENTRY {
  int slot;
  const char *date, *time, *subject;
};

// An index listing the entries in order; the free slots follow them.
std::string IndexListing(const std::vector<ENTRY>& entries, const std::vector<int>& freeSlots) {
  // Texts go to the place of their slot, not of their position: the subject of slot 2 starts at
  // 2240 + 200 = 2440 wherever it is listed. Entries and free slots should add up to 100, or the
  // rest of the order list keeps its values from NewIndex.
  std::string bytes = NewIndex();
  PutInt(bytes, 4, static_cast<int32_t>(entries.size()));
  int entry = 1;
  for (const ENTRY& e : entries) {
    PutInt(bytes, 8 + 4 * entry++, e.slot);
    PutText(bytes, 440 + 9 * e.slot, e.date);
    PutText(bytes, 1340 + 9 * e.slot, e.time);
    PutText(bytes, 2240 + 100 * e.slot, e.subject);
  }
  // The counter runs on from the entries, so the first free slot follows the last message in the
  // list.
  for (int slot : freeSlots) PutInt(bytes, 8 + 4 * entry++, slot);
  return bytes;
}

// Gives the slots from first to 99 in rising order: 3 gives 97 slots, and 100 gives none.
std::vector<int> SlotsFrom(int first) {
  std::vector<int> slots;
  for (int slot = first; slot < 100; ++slot) slots.push_back(slot);
  return slots;
}

// Each test gets a folder of its own. DataFilesDamaged is global, so it is cleared before and
// after each test to keep one test's error from reaching another.
class MailDatabase : public ::testing::Test {
protected:
  void SetUp() override {
    ClearMessageBoxes();
    DataFilesDamaged = false;
    folder = MakeTempFolder("mail");
  }
  void TearDown() override { DataFilesDamaged = false; }
  std::string IndexFile() const { return ReadBytes(JoinPath(folder, "index.mailer")); }
  std::string DataBytes() const { return ReadBytes(JoinPath(folder, "data.mailer")); }
  // Cuts one record out of the data file. The slot must lie inside the file, because substr throws
  // when the start is past the end.
  std::string Record(int slot) const { return DataBytes().substr(static_cast<size_t>(slot) * kDataBytes, kDataBytes); }

  CString folder;
};

TEST_F(MailDatabase, NewFilesHoldTheNewIndexAndOneEmptyRecord) {
  CEmailIndex index;
  CEmailData data;
  ASSERT_TRUE(index.Create(folder));
  ASSERT_TRUE(data.Create(folder));
  // Compared as a bool, so that a failure does not print the whole file.
  EXPECT_TRUE(IndexFile() == NewIndex());
  EXPECT_TRUE(DataBytes() == std::string(kDataBytes, '\0'));
  EXPECT_EQ(index.GetIndex(0), 0) << "a free slot has no position";
  EXPECT_EQ(index.Add("20240305", "7:30 PM", "Camp"), 1);
  // Add returned position 1, while the current record is slot 0: the two numbers differ even for
  // the first message.
  EXPECT_EQ(index.CurRec(), 0);
}

// Messages added in turn (each with the position it gets) and the index
// written after them, listed in sending order.
struct ORDER_CASE {
  const char* what;
  std::vector<std::pair<ENTRY, int>> adds;
  std::vector<ENTRY> listed;
};

// Each position is the one a message gets when it is added, and later adds may move it. Camp
// starts at 1, moves to 2 after Hike, to 3 after Dues and to 4 after alpha. Compared as text, 7:30
// PM would come before 9:15 AM, so the list also shows that times are converted.
TEST_F(MailDatabase, MessagesAreListedByDateTwentyFourHourTimeAndSubject) {
  const std::vector<ORDER_CASE> cases = {
      {"added out of order; subjects compare without case",
       {{{0, "20240305", "7:30 PM", "Camp"}, 1},
        {{1, "20240305", "9:15 AM", "Hike"}, 1},
        {{2, "20240101", "10:00 PM", "Dues"}, 1},
        {{3, "20240305", "7:30 PM", "alpha"}, 3}},
       {{2, "20240101", "10:00 PM", "Dues"},
        {1, "20240305", "9:15 AM", "Hike"},
        {3, "20240305", "7:30 PM", "alpha"},
        {0, "20240305", "7:30 PM", "Camp"}}},
      {"an equal key goes before the one listed",
       {{{0, "20240301", "8:00 AM", "Dues"}, 1},
        {{1, "20240305", "7:30 PM", "Camp"}, 2},
        {{2, "20240305", "19:30", "CAMP"}, 2}},
       {{0, "20240301", "8:00 AM", "Dues"}, {2, "20240305", "19:30", "CAMP"}, {1, "20240305", "7:30 PM", "Camp"}}},
  };
  for (const ORDER_CASE& c : cases) {
    SCOPED_TRACE(c.what);
    CEmailIndex index;
    ASSERT_TRUE(index.Create(folder));
    for (const auto& [entry, position] : c.adds) {
      EXPECT_EQ(index.Add(entry.date, entry.time, entry.subject), position) << entry.subject;
      // GetIndex goes from slot to position, so it must agree with what Add has just returned.
      EXPECT_EQ(index.GetIndex(entry.slot), position) << entry.subject;
    }
    ASSERT_TRUE(index.Write(folder));
    // Slots are handed out from 0 upwards, so after n adds the free ones start at n.
    EXPECT_TRUE(IndexFile() == IndexListing(c.listed, SlotsFrom(static_cast<int>(c.listed.size()))));
  }
}

TEST_F(MailDatabase, TheHundredAndFirstMessageIsRefusedAndChangesNothing) {
  CEmailIndex index;
  for (int i = 0; i < 100; ++i) {
    CString subject;
    subject.Format("Message %03d", i);
    ASSERT_EQ(index.Add("20240305", "7:30 PM", subject), i + 1);
  }
  // A full copy is kept so that the refused add can be checked byte by byte, which also covers
  // fields that no method shows.
  const CEmailIndex before = index;
  QueueMessageBoxAnswer(IDOK);
  // The date is earlier than the hundred others, so an accepted message would have gone to
  // position 1. The result 0 means refused, which cannot be mistaken for a position.
  EXPECT_EQ(index.Add("20240101", "7:30 PM", "One more"), 0);
  EXPECT_EQ(std::memcmp(&before, &index, sizeof index), 0);
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].first, "The maximum number of scheduled messages has already been reached.");
  EXPECT_EQ(boxes[0].second, "Info");
}

TEST_F(MailDatabase, RemovingTheMiddleMessageFreesItsSlotForTheNextAdd) {
  CEmailIndex index;
  ASSERT_TRUE(index.Create(folder));
  index.Add("20240301", "8:00 AM", "One");
  index.Add("20240302", "8:00 AM", "Two");
  index.Add("20240303", "8:00 AM", "Three");
  // Remove takes a position and returns the slot it freed: position 2 is the message in slot 1.
  EXPECT_EQ(index.Remove(2, false, folder), 1);
  EXPECT_EQ(index.GetIndex(1), 0);
  EXPECT_EQ(index.GetIndex(2), 2) << "position 3 moved up";
  ASSERT_TRUE(index.Write(folder));
  // The freed slot goes to the front of the free ones, so the whole order reads 0, 2, 1, 3 and
  // onwards. The texts of slot 1 are expected to be zero again.
  std::vector<int> freeSlots = {1};
  for (int slot : SlotsFrom(3)) freeSlots.push_back(slot);
  EXPECT_TRUE(IndexFile() ==
              IndexListing({{0, "20240301", "8:00 AM", "One"}, {2, "20240303", "8:00 AM", "Three"}}, freeSlots));
  EXPECT_EQ(index.Add("20240304", "8:00 AM", "Four"), 3);
  EXPECT_EQ(index.GetIndex(1), 3) << "the freed slot is the next one used";
  EXPECT_EQ(index.Remove(4, false, folder), -1) << "no such position";
}

TEST_F(MailDatabase, TheSendersOwnFieldsStayAsWritten) {
  std::string bytes = NewIndex();
  PutInt(bytes, 12260 + 4 * 7, 9);  // a taken slot's int is the sender's
  PutInt(bytes, 12260, 5);          // slot 0 is taken next: its int becomes 0
  // These three bytes lie outside the fields the helpers fill. They must survive reading, adding
  // and writing, because the sender may keep data of its own there.
  bytes[425] = 'r';
  bytes[12250] = 's';
  bytes[20000] = 't';
  ASSERT_TRUE(WriteBytes(JoinPath(folder, "index.mailer"), bytes));
  CEmailIndex index;
  ASSERT_TRUE(index.Read(folder));
  index.Add("20240301", "8:00 AM", "One");
  ASSERT_TRUE(index.Write(folder));
  std::string expected = IndexListing({{0, "20240301", "8:00 AM", "One"}}, SlotsFrom(1));
  PutInt(expected, 12260 + 4 * 7, 9);
  expected[425] = 'r';
  expected[12250] = 's';
  expected[20000] = 't';
  EXPECT_TRUE(IndexFile() == expected);

  CEmailData data;
  ASSERT_TRUE(data.Create(folder));
  std::string record(kDataBytes, '\0');
  // The last two bytes of the record, low byte first, so 34 and 12 are read as 0x1234.
  record[196556] = 0x34;
  record[196557] = 0x12;
  ASSERT_TRUE(WriteBytes(JoinPath(folder, "data.mailer"), record));
  ASSERT_TRUE(data.Read(0, folder));
  EXPECT_EQ(data.SenderField, 0x1234);
  ASSERT_TRUE(data.Write(0, folder));
  EXPECT_TRUE(DataBytes() == record);
}

// The sender writes the index too: a count or an order that names no slot
// is refused before any slot is used, and the index in memory is empty.
TEST_F(MailDatabase, AnIndexWhoseOrderNamesNoSlotIsRefused) {
  struct Case {
    const char* what;
    size_t offset;
    int32_t value;
  };
  // Each case damages one number in a valid index with one message. 101 is the first count past
  // the 100 slots, and the last case puts slot 0 at position 2 although position 1 names it
  // already.
  for (const Case& c : {Case{"negative count", 4, -5}, Case{"count past the slots", 4, 101},
                        Case{"slot out of range", 8 + 4, 5000}, Case{"a slot twice", 8 + 4 * 2, 0}}) {
    SCOPED_TRACE(c.what);
    ClearMessageBoxes();
    std::string bytes = IndexListing({{0, "20240305", "7:30 PM", "Camp"}}, SlotsFrom(1));
    PutInt(bytes, c.offset, c.value);
    ASSERT_TRUE(WriteBytes(JoinPath(folder, "index.mailer"), bytes));
    CEmailIndex index;
    QueueMessageBoxAnswer(IDOK);
    EXPECT_FALSE(index.Read(folder));
    EXPECT_EQ(MessageBoxPairs(),
              (std::vector<std::pair<std::string, std::string>>{
                  {JoinPath(folder, "index.mailer").str() +
                       "\n\nThe index of scheduled messages is damaged and cannot be used.",
                   "Scheduled Email"}}));
    EXPECT_EQ(index.Count, 0);
    // Shows that the refused index left an empty and usable one in memory, with nothing of the
    // damaged order in it.
    EXPECT_EQ(index.Add("20240306", "8:00 PM", "Hike"), 1);
    EXPECT_FALSE(DataFilesDamaged);
    EXPECT_TRUE(IndexFile() == bytes) << "the file stays as the sender left it";
  }
}

// Slots run from 0 to 99, so 100 is the first number refused. The file must keep its single record
// and not grow.
TEST_F(MailDatabase, RecordHundredIsRefused) {
  CEmailData data;
  ASSERT_TRUE(data.Create(folder));
  QueueMessageBoxAnswer(IDOK);
  QueueMessageBoxAnswer(IDNO);  // the fatal error's question: stay
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(data.Write(100, folder));
  const auto boxes = MessageBoxPairs();
  ASSERT_FALSE(boxes.empty());
  // Several boxes may appear, but only the first is compared, as it names the record number.
  EXPECT_EQ(boxes[0].second, "Record Out of Range: 100");
  EXPECT_EQ(DataBytes().size(), kDataBytes);
}

TEST_F(MailDatabase, ErasingAttachmentsTakesTheRemovedSlotsFolderInTheMailFolder) {
  CEmailIndex index;
  index.Add("20240301", "8:00 AM", "One");
  index.Add("20240302", "8:00 AM", "Two");
  // A folder of the slot's name in the program folder, which must stay.
  const std::string keptProgramFolder = FileDir[0];
  std::snprintf(FileDir[0], sizeof FileDir[0], "%s", TestHome().GetString());
  // The folder's number is the slot plus one, so attach002 belongs to slot 1. The same name is
  // made in both places to show which one is erased.
  const CString programCopy = JoinPath(FileDir[0], "attach002");
  ASSERT_TRUE(CreateFolder(programCopy) && CreateFolder(JoinPath(folder, "attach002")) &&
              CreateFolder(JoinPath(folder, "attach001")));
  ASSERT_TRUE(WriteBytes(JoinPath(programCopy, "keep.txt"), "keep"));
  ASSERT_TRUE(WriteBytes(JoinPath(folder, "attach002/sent.txt"), "sent"));
  // A value other than zero, so that the check after Remove can see it being cleared with the
  // slot.
  index.SlotFlag[1] = 3;
  EXPECT_EQ(index.Remove(2, true, folder), 1);
  EXPECT_EQ(index.SlotFlag[1], 0);
  EXPECT_FALSE(FolderExists(JoinPath(folder, "attach002")));
  EXPECT_TRUE(FolderExists(JoinPath(folder, "attach001"))) << "the current slot's folder stays";
  EXPECT_TRUE(FileExists(JoinPath(programCopy, "keep.txt"))) << "nothing under the program folder";
  EraseFolder(programCopy);
  std::snprintf(FileDir[0], sizeof FileDir[0], "%s", keptProgramFolder.c_str());
}

// What a reader of the two files finds at each step of a scheduling.
std::vector<std::string> seen;
// This and the list above are globals because the hook is a plain function and is handed no object
// of the test.
CString watched;

// Does what a reader of the files would do: take the count, then the slot at position 1, then the
// subject at offset 18 of that record. The size is checked first, so a record that is not there is
// reported and not read.
bool LookBetweenWrites(int, const char* what) {
  const std::string index = ReadBytes(JoinPath(watched, "index.mailer"));
  const std::string data = ReadBytes(JoinPath(watched, "data.mailer"));
  std::string found = std::string(what) + ": ";
  if (IntAt(index, 4) == 0) {
    found += "no entry";
  } else {
    const size_t record = static_cast<size_t>(IntAt(index, 12)) * kDataBytes;
    found += data.size() >= record + kDataBytes ? std::string(data.c_str() + record + 18) : "no record";
  }
  seen.push_back(found);
  return true;
}

// The texts are copied without a length check, so they must fit the fixed fields of the record.
CEmailData Scheduled(const char* subject) {
  CEmailData message;
  std::strcpy(message.Date, "20240305");
  std::strcpy(message.Time, "7:30 PM");
  std::strcpy(message.Subject, subject);
  std::strcpy(message.Addresses[0], "leader@example.org");
  std::strcpy(message.Password, "secret");
  return message;
}

TEST_F(MailDatabase, AReaderBetweenTheWritesNeverPairsTheEntryWithAnOldRecord) {
  CEmailIndex index;
  ASSERT_TRUE(index.Create(folder));
  CEmailData old = Scheduled("Old");
  ASSERT_TRUE(old.Create(folder));
  // Filled again so that the write below stores the old message, whatever Create left in the
  // object.
  old = Scheduled("Old");
  ASSERT_TRUE(old.Write(0, folder));  // left in the free slot 0 by an earlier message

  CEmailData message = Scheduled("New");
  watched = folder;
  seen.clear();
  // Set just around ScheduleEmail, so the list holds the steps of that call and nothing from the
  // preparation above.
  SetDiskStepHook(LookBetweenWrites);
  const int position = ScheduleEmail(folder, message);
  SetDiskStepHook(nullptr);
  EXPECT_EQ(position, 1);
  // The record is written before the index. With the order reversed, the second look would find an
  // entry pointing to slot 0 and read the subject "Old" from it.
  EXPECT_EQ(seen, (std::vector<std::string>{"write mail record: no entry", "write mail index: no entry"}));
  LookBetweenWrites(0, "after");
  EXPECT_EQ(seen.back(), "after: New");
  EXPECT_TRUE(MessageBoxPairs().empty());
}

TEST_F(MailDatabase, FilesAndAttachmentFoldersAreTheOwnersOnly) {
  // With no mask, the modes found below are those the code asks for. A strict mask such as 077
  // would hide a file created too openly.
  const mode_t oldMask = umask(0);
  CEmailIndex index;
  CEmailData data;
  const CString source = JoinPath(MakeTempFolder("mail-source"), "roster.pdf");
  ASSERT_TRUE(WriteBytes(source, "%PDF roster"));
  CEmailData message = Scheduled("Roster");
  std::strcpy(message.Attachments[1], source);
  // The results are kept and tested after the mask is restored, because a failing ASSERT here
  // would leave the test with the mask still at zero.
  const bool made = index.Create(folder) && data.Create(folder);
  const int position = ScheduleEmail(folder, message);
  umask(oldMask);
  ASSERT_TRUE(made);
  ASSERT_EQ(position, 1);
  const CString attachFolder = JoinPath(folder, "attach001");
  const CString copy = JoinPath(attachFolder, "roster.pdf");
  EXPECT_EQ(ReadBytes(copy), "%PDF roster");
  // The attachment paths start at 190118 and take 260 bytes each, so this is the second one. It
  // names the copy in the mail folder, not the source file.
  EXPECT_EQ(std::string(Record(0).c_str() + 190118 + 260), copy.str());
  struct stat st {};
  for (const char* name : {"index.mailer", "data.mailer"}) {
    ASSERT_EQ(stat(JoinPath(folder, name), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
  }
  ASSERT_EQ(stat(attachFolder, &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// The attachment cannot be copied, so ScheduleEmail returns 0, which is no position. Both files
// must match freshly created ones and no attachment folder may remain.
TEST_F(MailDatabase, AMissingAttachmentSchedulesNothing) {
  CEmailIndex index;
  CEmailData data;
  ASSERT_TRUE(index.Create(folder) && data.Create(folder));
  CEmailData message = Scheduled("Roster");
  std::strcpy(message.Attachments[0], JoinPath(folder, "missing.pdf"));
  QueueMessageBoxAnswer(IDOK);
  EXPECT_EQ(ScheduleEmail(folder, message), 0);
  EXPECT_TRUE(IndexFile() == NewIndex());
  EXPECT_TRUE(DataBytes() == std::string(kDataBytes, '\0'));
  EXPECT_FALSE(FolderExists(JoinPath(folder, "attach001")));
  ASSERT_EQ(MessageBoxPairs().size(), 1u);
  EXPECT_EQ(MessageBoxPairs()[0].second, "Unable to Copy File");
}

}  // namespace
