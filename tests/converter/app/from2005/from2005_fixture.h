// Shared by the tests of the 2005 step: a 2005 set built byte by byte in a
// folder of its own, current sets in two more (active data and an archive),
// and the census of field moves: every field a rule names gets a sentinel of
// its own in the 2005 record, and the current record must hold each sentinel
// where the rule puts it and the reset record's bytes everywhere else.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "converter/app/convert2005.h"
#include "converter/models/edition2005/files05.h"
#include "converter/models/edition2005/records05.h"
#include "library/zel.h"
#include "platform/msgbox.h"
#include "tests/support/edition2005/fixture05.h"
#include "tests/support/test_support.h"

// A field move as the layouts describe it: kind 't' text, 'b' block, 'i' int;
// count fields fromStep / toStep apart, rows of them rowStep / toRowStep
// apart. Widths: toWidth 0 means the same as width.
struct FIELD_MOVE {
  int From;
  int To;
  char Kind;
  int Width;
  int Count = 1;
  int FromStep = 0;
  int ToStep = 0;
  int ToWidth = 0;
  int Rows = 1;
  int RowStep = 0;
  int ToRowStep = 0;
};

class CFieldCensus {
 public:
  // Plants a sentinel at every field of the moves in the 2005 record and
  // puts it where the move takes it in expected (the current reset record).
  void Plant(std::vector<char>& old, std::vector<char>& expected, const std::vector<FIELD_MOVE>& moves) {
    for (const FIELD_MOVE& move : moves) {
      const int fromStep = move.FromStep ? move.FromStep : move.Width;
      const int toStep = move.ToStep ? move.ToStep : fromStep;
      const int toRowStep = move.ToRowStep ? move.ToRowStep : move.RowStep;
      const int toWidth = move.ToWidth ? move.ToWidth : move.Width;
      for (int row = 0; row < move.Rows; ++row)
        for (int i = 0; i < move.Count; ++i) {
          const int from = move.From + row * move.RowStep + i * fromStep;
          const int to = move.To + row * toRowStep + i * toStep;
          const std::vector<char>& bytes = SentinelAt(old, from, move.Kind, move.Width, toWidth);
          ASSERT_LE(static_cast<size_t>(to) + bytes.size(), expected.size()) << "move from " << from;
          std::memcpy(expected.data() + to, bytes.data(), bytes.size());
        }
    }
  }

 private:
  // The same 2005 field read by two moves gives both the same sentinel.
  const std::vector<char>& SentinelAt(std::vector<char>& old, int from, char kind, int width, int toWidth) {
    auto found = planted_.find(from);
    if (found != planted_.end()) return found->second;
    ++counter_;
    std::vector<char> bytes;
    if (kind == 'i') {
      const int value = 0x5E000000 + counter_;
      bytes.resize(4);
      std::memcpy(bytes.data(), &value, 4);
      std::memcpy(old.data() + from, bytes.data(), 4);
    } else if (kind == 'b') {
      for (int k = 0; k < width; ++k) bytes.push_back(static_cast<char>(1 + (counter_ * 7 + k) % 250));
      std::memcpy(old.data() + from, bytes.data(), bytes.size());
    } else {
      const int length = std::max(1, std::min({width, toWidth, 8}) - 1);
      static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
      for (int k = 0, rest = counter_; k < length; ++k, rest /= 62) bytes.push_back(digits[(rest + k) % 62]);
      std::memcpy(old.data() + from, bytes.data(), bytes.size());
      old[static_cast<size_t>(from) + bytes.size()] = 0;
      bytes.push_back(0);  // the terminator is copied with the text
    }
    return planted_[from] = bytes;
  }

  std::map<int, std::vector<char>> planted_;
  int counter_ = 0;
};

// The bytes of a record object's layout.
template <class Layout>
std::vector<char> LayoutBytes(const Layout& record) {
  const auto* bytes = reinterpret_cast<const char*>(&record);
  return {bytes, bytes + sizeof(Layout)};
}

// Where two records first differ, for a readable failure.
inline std::string FirstDifference(const std::vector<char>& actual, const std::vector<char>& expected) {
  if (actual.size() != expected.size()) return "sizes " + std::to_string(actual.size());
  for (size_t k = 0; k < actual.size(); ++k)
    if (actual[k] != expected[k])
      return "byte " + std::to_string(k) + ": " + std::to_string(static_cast<unsigned char>(actual[k])) +
             " instead of " + std::to_string(static_cast<unsigned char>(expected[k]));
  return "none";
}

class From2005Test : public ::testing::Test {
 protected:
  void SetUp() override {
    std::snprintf(FileDir[0], sizeof FileDir[0], "%s", TestHome().GetString());
    std::snprintf(FileExt[1], sizeof FileExt[1], ".qv4");
    std::snprintf(FileExt[2], sizeof FileExt[2], ".qv4a");
    source_ = MakeTempFolder("set2005");
    target_ = MakeTempFolder("current");
    archive_ = MakeTempFolder("archive");
    std::snprintf(FileDir[1], sizeof FileDir[1], "%s", target_.GetString());
    std::snprintf(FileDir[2], sizeof FileDir[2], "%s", archive_.GetString());
    FileSet = 1;
    DataFilesDamaged = false;
    EncodeString[0] = '\0';
    SetRecordKey05(CString());
    SetFileNames2005(".qv3");
    ResetRecords05();
    ClearMessageBoxes();
    fixture_ = CFixture05();
  }
  void TearDown() override {
    FileSet = 1;
    DataFilesDamaged = false;
    EncodeString[0] = '\0';
    SetFileNames2005(".qv3");
  }

  // Writes the fixture as the 2005 set of the open kind (active or archive).
  void WriteSource() {
    const bool archive = FileSet == 2;
    ASSERT_TRUE(fixture_.Write(source_.GetString(), archive ? ".qv3a" : ".qv3", archive ? 'R' : 'A'));
  }
  CString SourceFile(const char* base) const { return JoinPath(source_, CString(base) + ".qv3"); }
  CString TargetFile(const char* base) const {
    return JoinPath(FileDir[FileSet], CString(base) + FileExt[FileSet]);
  }

  // An index of the 2005 file listing the records given, in that order, with
  // names; the free places after them in ascending order.
  void WriteIndex05(const std::string& file, int capacity, const std::vector<std::pair<int, std::string>> listed) {
    fixture_.SetInt(file, 0, "CurrentPosition", 1);
    fixture_.SetInt(file, 0, "Count", static_cast<int>(listed.size()));
    std::vector<bool> used(static_cast<size_t>(capacity), false);
    int position = 1;
    for (const auto& [record, last] : listed) {
      fixture_.SetInt(file, 0, "Order", record, position++);
      fixture_.SetText(file, 0, "LastName", last, record);
      fixture_.SetText(file, 0, "FirstName", "F" + last, record);
      used[static_cast<size_t>(record)] = true;
      // An adult has its three society and fundraising records as well.
      if (file == "AdultIndex")
        for (const char* paired : {"ScoutFund", "ScoutOA", "ScoutMOS"}) fixture_.SetInt(paired, record, "Kind", 1, 0, 1);
    }
    for (int record = 0; record < capacity; ++record)
      if (!used[static_cast<size_t>(record)]) fixture_.SetInt(file, 0, "Order", record, position++);
  }

  CFixture05 fixture_;
  CString source_, target_, archive_;
};
