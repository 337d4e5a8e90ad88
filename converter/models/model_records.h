// The accessors both older editions' record classes share. Model names the
// edition: its File enum, its Read, Write and Create of one record through
// DataFile (kind 1 the adult file of a paired row), and the upgrade of a
// record after a read and before a write.
#pragma once
#include "platform/afx.h"

// What a one-record file and a member file share: Create writes the reset
// record as the file's only one.
template <class Model, class Class, class Layout, typename Model::File Id>
class CModelRecordFileBase : public Layout {
 public:
  bool Create(const CString& folder = CString()) {
    static_cast<Class*>(this)->Reset();
    return Model::Create(Id, 0, Record(), folder);
  }

 protected:
  Layout* Record() { return static_cast<Layout*>(this); }
};

// A file of one record (record 0).
template <class Model, class Class, class Layout, typename Model::File Id>
class COneModelRecordFile : public CModelRecordFileBase<Model, Class, Layout, Id> {
 public:
  bool Read(const CString& folder = CString()) { return Model::Read(Id, 0, this->Record(), 0, folder); }
  bool Write(const CString& folder = CString()) { return Model::Write(Id, 0, this->Record(), 0, folder); }
};

// A file of one record per member or activity.
template <class Model, class Class, class Layout, typename Model::File Id>
class CMemberModelRecordFile : public CModelRecordFileBase<Model, Class, Layout, Id> {
 public:
  bool Read(int record, const CString& folder = CString()) {
    const bool read = Model::Read(Id, 0, this->Record(), record, folder);
    if (read) Model::Upgrade(*this->Record());
    return read;
  }
  bool Write(int record, const CString& folder = CString()) {
    Model::Upgrade(*this->Record());
    return Model::Write(Id, 0, this->Record(), record, folder);
  }
};

// A scout file and an adult file served by one class: Kind (0 scout, 1
// adult) chooses the file and its range.
template <class Model, class Class, class Layout, typename Model::File Id>
class CPairedModelRecordFile : public Layout {
 public:
  bool Read(int record, const CString& folder = CString()) {
    const int kind = FileKind();
    const bool read = Model::Read(Id, kind, Record(), record, folder);
    // A record never written there reads as zeros; it stays with its file.
    this->Kind = kind;
    return read;
  }
  bool Write(int record, const CString& folder = CString()) {
    return Model::Write(Id, FileKind(), Record(), record, folder);
  }
  bool Create(const CString& folder = CString()) {
    static_cast<Class*>(this)->Reset(true);
    return Model::Create(Id, FileKind(), Record(), folder);
  }

 private:
  int FileKind() const { return this->Kind == 0 ? 0 : 1; }
  Layout* Record() { return static_cast<Layout*>(this); }
};
