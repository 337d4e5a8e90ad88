// An empty active data set for the delimited import, the file of a test
// written as given, and the records read back as the files hold them
// (unscrambled), so the tests look at bytes at the layouts' offsets.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "library/foundation/code_tables.h"
#include "library/foundation/data_file.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/exchange/delimited_import.h"
#include "program/records/data_sets.h"
#include "program/records/preferences.h"
#include "tests/program/records/record_files/record_fixture.h"
#include "tests/support/next_start.h"

// Record sizes of the files the tests read back.
constexpr size_t kActivityBytes = 482044, kAdultRecord = 12900, kScoutRecord = 6104, kFamilyRecord = 3872,
                 kOARecord = 1500, kMOSRecord = 1640, kScoutIndexBytes = 35012, kAdultIndexBytes = 42512,
                 kMBCRecord = 2164, kMBCIndexBytes = 32012, kPOCRecord = 2620, kPOCIndexBytes = 52512,
                 kAdvancementRecord = 43816;

// The zero-terminated text at an offset of a record image.
inline std::string TextAt(const RecordImage& image, size_t offset) {
  return std::string(image.bytes().c_str() + offset);
}

class ImportTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    SetTestClock(CTime(2024, 6, 1, 12, 0, 0).GetTime());
    LoadSystemLists();
    ResetRulesEngine();
    savedPreferences_ = Preferences;
    Preferences.Reset();
    Preferences.IncludeMicOSay = 1;
    ASSERT_TRUE(CreateEmptyDataSet(active));
    ReadOpenSet();
    ASSERT_FALSE(DataFilesDamaged);
    file_ = JoinPath(MakeTempFolder("import-in"), "import.txt");
  }
  void TearDown() override {
    // What the import left opens at the next start.
    if (!IsSkipped() && !HasFatalFailure()) {
      EXPECT_EQ(NextStartDamage(), CString());
    }
    Preferences = savedPreferences_;
    ClearTestClock();
    RecordFileTest::TearDown();
  }

  // Imports the lines (each ended by CR LF) into the area.
  int Import(int area, const std::vector<int>& fields, const std::string& lines, char delimiter = ',',
             IMPORT_LINES_READ* read = nullptr) {
    EXPECT_TRUE(WriteBytes(file_, lines));
    return ImportDelimitedFile(file_, delimiter, area, fields, advancement, nullptr, read);
  }

  // Record n of a data file of the active set as its layout has it.
  RecordImage Stored(const char* name, size_t size, int n, bool scrambled) {
    const std::string bytes = ReadBytes(JoinPath(active, CString(name) + FileExt[1]));
    RecordImage image(size);
    if (bytes.size() < (static_cast<size_t>(n) + 1) * size) {
      ADD_FAILURE() << name << " has no record " << n;
      return image;
    }
    image.bytes() = bytes.substr(static_cast<size_t>(n) * size, size);
    if (scrambled) DecryptRecord(image.bytes().data(), static_cast<int>(size), n);
    return image;
  }

  IMPORTED_ADVANCEMENT advancement;

 private:
  CPreferences savedPreferences_;
  CString file_;
};
