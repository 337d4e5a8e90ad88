// A record's bytes as they stood before a rebuild of what it derives from
// other files: a record rebuilt to what it held is not written again, so a
// start on an unchanged set writes nothing.
#pragma once
#include <cstring>
#include <memory>

// How a rebuild writes its record. Only a record in memory as its file holds
// it (just read, as at the start) may skip the write when the rebuild left it
// alone; a caller that changed it before the rebuild needs it written.
enum class DerivedWrite { Always, OnlyIfChanged };

template <class Record>
class CRecordBefore {
 public:
  explicit CRecordBefore(const Record& record) : bytes_(std::make_unique<char[]>(sizeof(Record))) {
    std::memcpy(bytes_.get(), &record, sizeof(Record));
  }
  bool Changed(const Record& record) const { return std::memcmp(bytes_.get(), &record, sizeof(Record)) != 0; }
  // Writes the record, or with OnlyIfChanged only when the rebuild changed it.
  bool Write(Record& record, DerivedWrite mode) const {
    return (mode == DerivedWrite::OnlyIfChanged && !Changed(record)) || record.Write();
  }

 private:
  std::unique_ptr<char[]> bytes_;
};
