// The accessors of the record classes. Every class is its record layout plus
// one of the bases below, which read, write and create its file through
// DataFile as its catalogue row says: the flag of the open set as the enabled
// flag, fatal failures, scrambling around the transfer for personal files and
// the format-version test where the catalogue asks for it.
//
//   class CTourPermit : public TOUR_PERMIT_RECORD,
//                       public COneRecordFile<CTourPermit, DataFileId::TourPermit> { ... };
//
// The derived class supplies Reset() (for paired classes Reset(bool keepKind)
// and the Kind field); Create resets it first.
#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "library/foundation/data_file.h"
#include "platform/afx.h"
#include "program/records/record_catalogue.h"

// Whether a folder given to an accessor is the open set's own: empty, or the
// same folder as the open set's.
bool IsOpenSetFolder(const CString& folder);

// kind 0 addresses the file's first name and range, 1 the adult file of a
// paired class. An empty folder means the open set's folder.
bool ReadDataRecord(const DATA_FILE& file, int kind, void* record, int n, const CString& folder);
bool WriteDataRecord(const DATA_FILE& file, int kind, void* record, int n, const CString& folder);
// Truncates the file and writes the (already reset) record as its only record.
bool CreateDataRecord(const DATA_FILE& file, int kind, void* record, const CString& folder);

// Reads the leading bytes of records of one file (the version int at least)
// through one open of it, unscrambled and tested as ReadDataRecord does: for
// a pass over many members that needs only fields near the start of their
// records. kind and folder as for ReadDataRecord.
class CRecordReader {
 public:
  CRecordReader(const DATA_FILE& file, int kind, const CString& folder = CString());
  bool Read(void* record, unsigned bytes, int n);
  // The records (number, bytes) the pass reads next, in its order: they are
  // read a few dozen at a time.
  void ExpectReads(std::vector<std::pair<int, unsigned>> records);

 private:
  const DATA_FILE& file_;
  bool enabled_;
  CDataFileReader reader_;
};

// A record of its own, filled from the active file's records up to the end
// of one field (bytes): for a pass over many members that needs only fields
// near the start of each record. kind as for ReadDataRecord.
template <class Data>
class CLeadingFields {
 public:
  CLeadingFields(const DATA_FILE& file, unsigned bytes, int kind = 0)
      : reader_(file, kind), bytes_(bytes), record_(std::make_unique<Data>()) {}
  bool Read(int n) { return reader_.Read(record_.get(), bytes_, n); }
  // The records the pass reads next, in its order.
  void ExpectReads(const std::vector<int>& records) {
    std::vector<std::pair<int, unsigned>> reads;
    reads.reserve(records.size());
    for (int n : records) reads.emplace_back(n, bytes_);
    reader_.ExpectReads(std::move(reads));
  }
  const Data* operator->() const { return record_.get(); }
  // The record as read, for a pass that fills in what it takes from elsewhere.
  Data& operator*() { return *record_; }

 private:
  CRecordReader reader_;
  unsigned bytes_;
  std::unique_ptr<Data> record_;
};

template <class Record, DataFileId Id>
class CRecordFileStatics {
 public:
  static constexpr const DATA_FILE& Catalogue = CatalogueEntry(Id);
  static constexpr const char* FileName = Catalogue.FileName;
  static constexpr const bool (&InFileSet)[4] = Catalogue.InFileSet;

 protected:
  Record& Self() {
    static_assert(sizeof(Record) == Catalogue.RecordBytes, "record layout and catalogue disagree");
    return static_cast<Record&>(*this);
  }
};

// A file of one record (record 0), rewritten whole on every write.
template <class Record, DataFileId Id>
class COneRecordFile : public CRecordFileStatics<Record, Id> {
  using Base = CRecordFileStatics<Record, Id>;

 public:
  // A record that checks itself once read (the sorted tables) does so here.
  bool Read(const CString& folder = CString()) {
    if (!ReadDataRecord(Base::Catalogue, 0, &Base::Self(), 0, folder))
      return false;
    if constexpr (requires(Record& r) { r.CheckLoaded(); })
      return Base::Self().CheckLoaded();
    return true;
  }
  bool Write(const CString& folder = CString()) {
    SettleTableIdentities(folder);
    return WriteDataRecord(Base::Catalogue, 0, &Base::Self(), 0, folder);
  }
  bool Create(const CString& folder = CString()) {
    Base::Self().Reset();
    SettleTableIdentities(folder);
    return CreateDataRecord(Base::Catalogue, 0, &Base::Self(), folder);
  }

 private:
  // A table that keeps the identities of its places (or the set's) gives and
  // takes them as it is written, so they reach the file with the places.
  void SettleTableIdentities(const CString& folder) {
    if constexpr (requires(Record& r) { r.SettleIdentities(folder); })
      Base::Self().SettleIdentities(folder);
  }
};

// A file of one record per member or activity: record n is slot n.
template <class Record, DataFileId Id>
class CMemberRecordFile : public CRecordFileStatics<Record, Id> {
  using Base = CRecordFileStatics<Record, Id>;

 public:
  bool Read(int record, const CString& folder = CString()) {
    return ReadDataRecord(Base::Catalogue, 0, &Base::Self(), record, folder);
  }
  bool Write(int record, const CString& folder = CString()) {
    return WriteDataRecord(Base::Catalogue, 0, &Base::Self(), record, folder);
  }
  bool Create(const CString& folder = CString()) {
    Base::Self().Reset();
    return CreateDataRecord(Base::Catalogue, 0, &Base::Self(), folder);
  }
};

// One class serving a scout file and an adult file: the Kind int at the end
// of the record (0 scout, 1 adult) chooses the file and its last record.
template <class Record, DataFileId Id>
class CPairedRecordFile : public CRecordFileStatics<Record, Id> {
  using Base = CRecordFileStatics<Record, Id>;

 public:
  static constexpr const char* ScoutFileName = Base::Catalogue.FileName;
  static constexpr const char* AdultFileName = Base::Catalogue.AdultFileName;

  // The record read belongs to the file it came from, whatever kind a record
  // never written there (all zeros) holds, so the next access stays with it.
  bool Read(int record, const CString& folder = CString()) {
    const int kind = FileKind();
    const bool read = ReadDataRecord(Base::Catalogue, kind, &Base::Self(), record, folder);
    Base::Self().Kind = kind;
    return read;
  }
  bool Write(int record, const CString& folder = CString()) {
    return WriteDataRecord(Base::Catalogue, FileKind(), &Base::Self(), record, folder);
  }
  bool Create(const CString& folder = CString()) {
    Base::Self().Reset(true);
    return CreateDataRecord(Base::Catalogue, FileKind(), &Base::Self(), folder);
  }
  // The file the record is read from and written to: 0 the scout file, 1 the adult file.
  int FileKind() { return Base::Self().Kind == 0 ? 0 : 1; }
};
