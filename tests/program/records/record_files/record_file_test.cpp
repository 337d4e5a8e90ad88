// The accessor bases: what every record class inherits, shown on small
// classes over rows of the catalogue.
#include <gtest/gtest.h>

#include <filesystem>

#include "program/records/record_file.h"
#include "record_fixture.h"

namespace {

// A versioned, version-tested per-scout file.
struct VERSIONED_RECORD {
  int32_t Version;
  // With the four bytes of Version this makes 4936, the size of the images used below.
  char Rest[4932];
};
class CVersioned : public VERSIONED_RECORD, public CMemberRecordFile<CVersioned, DataFileId::Varsity> {
 public:
  // Assigns through the data struct, so the reset covers the stored fields and leaves the accessor
  // base alone.
  void Reset() { *static_cast<VERSIONED_RECORD*>(this) = {}; }
};

// A scrambled file that only the active set holds.
struct CONTACT_RECORD {
  int32_t Version;
  char Name[2616];
};
class CContact : public CONTACT_RECORD, public CMemberRecordFile<CContact, DataFileId::POCData> {
 public:
  void Reset() { *static_cast<CONTACT_RECORD*>(this) = {}; }
};

class RecordFileBaseTest : public RecordFileTest {};

// Both records share one file: number 0 has version 0 and is read normally, number 1 has version 1
// and is refused. The version is therefore judged record by record, and a refusal sets the global
// damage flag.
TEST_F(RecordFileBaseTest, ANewerRecordFormatIsRefusedAndMarksTheDataDamaged) {
  RecordImage older(4936), newer(4936);
  older.Text(4, "ok");
  newer.Int(0, 1).Text(4, "new");
  ASSERT_TRUE(WriteBytes(Path(active, "Varsity.qv4"), older.bytes() + newer.bytes()));
  CVersioned record;
  ASSERT_TRUE(record.Read(0, ""));
  EXPECT_STREQ(record.Rest, "ok");

  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(record.Read(1, ""));
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, CString("Info"));
  EXPECT_NE(RecordedMessageBoxes()[0].text.Find("does not recognize this newer file format"), -1);
  EXPECT_TRUE(DataFilesDamaged);
}

// Read, Write and Create report success without doing anything, so callers need no special case
// for a set that lacks the file; the archive folder must still be empty at the end.
TEST_F(RecordFileBaseTest, ASetWithoutTheFileLeavesTheRecordInMemoryAlone) {
  CContact contact;
  std::strcpy(contact.Name, "Parks Department");
  FileSet = 2;
  EXPECT_TRUE(contact.Read(4, ""));
  EXPECT_STREQ(contact.Name, "Parks Department");
  EXPECT_TRUE(contact.Write(4, ""));
  EXPECT_STREQ(contact.Name, "Parks Department");
  EXPECT_TRUE(contact.Create(""));
  EXPECT_TRUE(std::filesystem::is_empty(archive.GetString()));
}

TEST_F(RecordFileBaseTest, AFailedReadLeavesTheRecordInMemoryAlone) {
  CContact contact;
  std::strcpy(contact.Name, "Parks Department");
  // The active folder is empty, so opening fails, and the failure asks for three answers in this
  // order.
  ExpectFatalError();
  EXPECT_FALSE(contact.Read(0, ""));
  EXPECT_EQ(RecordedMessageBoxes().at(0).caption, CString("Unable to Open File"));
  EXPECT_STREQ(contact.Name, "Parks Department");
}

// The folder comes from the argument, but the extension still follows FileSet, which is 1 here.
// Create also resets the record in memory, hence the empty name at the end.
TEST_F(RecordFileBaseTest, AnExplicitFolderReachesAnotherSetsFileWithTheOpenSetsExtension) {
  CString other = MakeTempFolder("record-files-other");
  CContact contact;
  std::strcpy(contact.Name, "Library");
  ASSERT_TRUE(contact.Create(other));
  EXPECT_TRUE(FileExists(Path(other, "POCData.qv4")));
  EXPECT_FALSE(FileExists(Path(active, "POCData.qv4")));
  EXPECT_STREQ(contact.Name, "");
}

}  // namespace
