// Records as a newer edition writes them: the format version that leads a
// record of a versioned file raised in place (scrambled where the file
// scrambles its records), and the record numbers a set's tables list.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "library/foundation/data_file.h"
#include "program/records/record_catalogue.h"
#include "tests/support/test_support.h"

namespace recordversions {

// Record n of the file at path (a file of the catalogue row id) given the
// format version.
inline void SetRecordVersion(const CString& path, DataFileId id, int n, int32_t version) {
  const DATA_FILE& row = CatalogueEntry(id);
  ASSERT_TRUE(row.Versioned) << row.FileName;
  std::string bytes = ReadBytes(path);
  const size_t at = static_cast<size_t>(n) * row.RecordBytes;
  ASSERT_GE(bytes.size(), at + row.RecordBytes) << path.GetString();
  if (row.Scrambled) DecryptRecord(bytes.data() + at, static_cast<int>(row.RecordBytes), n);
  std::memcpy(bytes.data() + at, &version, sizeof version);
  if (row.Scrambled) EncryptRecord(bytes.data() + at, static_cast<int>(row.RecordBytes), n);
  ASSERT_TRUE(WriteBytes(path, bytes));
}

// The record number at position 1 of a member index file (Current, Count,
// then the order from position 0).
inline int FirstListed(const CString& index) {
  const std::string bytes = ReadBytes(index);
  int32_t slot = -1;
  if (bytes.size() >= 12) std::memcpy(&slot, bytes.data() + 12, sizeof slot);
  return slot;
}

// The first family record the family index marks in use; -1 for none.
inline int FirstFamily(const CString& index) {
  const std::string bytes = ReadBytes(index);
  for (size_t record = 0; record * 4 + 4 <= bytes.size(); ++record) {
    int32_t inUse;
    std::memcpy(&inUse, bytes.data() + record * 4, sizeof inUse);
    if (inUse == 1) return static_cast<int>(record);
  }
  return -1;
}

}  // namespace recordversions
