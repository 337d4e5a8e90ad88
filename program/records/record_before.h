// A record's bytes as they stood before a rebuild of what it derives from
// other files: a record rebuilt to what it held is not written again, so a
// start on an unchanged set writes nothing.
#pragma once
#include <cstring>
#include <memory>

template <class Record>
class CRecordBefore {
 public:
  explicit CRecordBefore(const Record& record) : bytes_(std::make_unique<char[]>(sizeof(Record))) {
    std::memcpy(bytes_.get(), &record, sizeof(Record));
  }
  bool Changed(const Record& record) const { return std::memcmp(bytes_.get(), &record, sizeof(Record)) != 0; }
  // Writes the record when the rebuild changed it.
  bool WriteIfChanged(Record& record) const { return !Changed(record) || record.Write(); }

 private:
  std::unique_ptr<char[]> bytes_;
};
