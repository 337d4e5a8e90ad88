// Shared by the Kestrane step's tests: a Kestrane set built byte by byte in a
// folder of its own, the step run on it, the 2005 records read back, and the
// check of where each Kestrane field went.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "converter/app/convertKE.h"
#include "converter/models/edition2005/files05.h"
#include "converter/models/edition2005/records05.h"
#include "converter/models/edition2005/user_list05.h"
#include "converter/models/kestrane/filesKE.h"
#include "converter/models/kestrane/recordsKE.h"
#include "converter/models/kestrane/user_listKE.h"
#include "library/zel.h"
#include "platform/msgbox.h"
#include "platform/process.h"
#include "program/records/record_text.h"
#include "tests/support/edition2005/fixture05.h"
#include "tests/support/test_support.h"

// Where a Kestrane field lands: kind 'T' a text (cut to the 2005 field, whose
// width the layouts give unless bytes does), 'B' a block of bytes; count
// entries apart by the strides (default: the entry's width).
struct MAP_RULE {
  int to;
  int from;
  char kind;
  int count = 1;
  int bytes = 0;
  int toStride = 0;
  int fromStride = 0;
};
using MapRules = std::vector<MAP_RULE>;

class FromKETest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::snprintf(FileDir[0], sizeof FileDir[0], "%s", TestHome().GetString());
    folder_ = MakeTempFolder("setKE");
    UseSet(1);
    DataFilesDamaged = false;
    SetRecordKey05(CString());
    ResetRecordsKE();
    ResetRecords05();
    UserList05.Reset();
    UserListKE.Reset();
    fixture_ = CFixture05(LayoutsKE(), "");
    fixture_.SetInt("Profile", 0, "IsMaster", 1);
    RecordedMessageBoxes().clear();
    RecordedShellOpens().clear();
    std::remove(LogPath().c_str());
  }
  void TearDown() override {
    FileSet = 1;
    DataFilesDamaged = false;
    SetFileNamesKE(".qv2");
    SetFileNames2005(".qv3");
  }

  // 1 the active data, 2 an archive: names and folder of the set.
  void UseSet(int set) {
    FileSet = set;
    std::snprintf(FileDir[set], sizeof FileDir[set], "%s", folder_.GetString());
    SetFileNamesKE(set == 1 ? ".qv2" : ".qv2a");
    SetFileNames2005(set == 1 ? ".qv3" : ".qv3a");
  }

  // Writes the set and runs the step on it; the status as the step left it.
  bool Convert(int set = 1) {
    UseSet(set);
    EXPECT_TRUE(fixture_.Write(folder_.GetString(), set == 1 ? ".qv2" : ".qv2a", set == 1 ? 'A' : 'R'));
    status_ = set;
    return ConvertKETo2005(folder_, status_, nullptr);
  }

  // Lists records in an index of the fixture, in this order; each member
  // gets a record in every file of its kind, as the edition kept them.
  void SetIndex(const std::string& file, const std::vector<int>& records) {
    fixture_.SetInt(file, 0, "Count", static_cast<int>(records.size()));
    const std::map<std::string, std::vector<std::pair<std::string, int>>> files = {
        {"ScoutIndex", {{"ScoutData", 0}, {"Advancement", 0}, {"Venture", 0}, {"Fundraiser", 0}, {"ScoutOA", 0}}},
        {"AdultIndex", {{"AdultData", 0}, {"ScoutOA", 1}}},
        {"POCIndex", {{"POCData", 0}}},
        {"MBCIndex", {{"MBCData", 0}}},
        {"Activity", {{"ActivityDesc", 0}, {"Attend", 0}}},
    };
    for (size_t i = 0; i < records.size(); ++i) {
      fixture_.SetInt(file, 0, "Order", records[i], static_cast<int>(i + 1));
      for (const auto& [data, kind] : files.at(file)) fixture_.Record(data, records[i], kind);
    }
  }

  // A record of the 2005 model as read back from the new files.
  template <class Object>
  static std::vector<char> Record05(Object& object, int n) {
    EXPECT_TRUE(object.Read(n));
    const char* bytes = reinterpret_cast<const char*>(&object);
    return std::vector<char>(bytes, bytes + RecordSize(object));
  }
  template <class Object>
  static std::vector<char> Record05(Object& object) {
    EXPECT_TRUE(object.Read());
    const char* bytes = reinterpret_cast<const char*>(&object);
    return std::vector<char>(bytes, bytes + RecordSize(object));
  }
  // The record classes add no data to their layouts.
  template <class Object>
  static size_t RecordSize(const Object&) {
    return sizeof(Object);
  }

  static std::string LogPath() { return JoinPath(FileDir[0], kTrainingLogName).GetString(); }

  // The width of one entry of the field at offset (parts looked into).
  static int EntryWidth(const std::vector<LAYOUT_FILE05>& layouts, const std::string& file, int offset) {
    for (const LAYOUT_FIELD05& field : LayoutFile05(file, layouts).Fields) {
      if (offset < field.Offset || offset >= field.Offset + field.Width) continue;
      if (field.Type[0] != '@') return field.Element;
      return EntryWidth(layouts, field.Type.substr(1), (offset - field.Offset) % field.Element);
    }
    ADD_FAILURE() << "no field at " << offset << " in " << file;
    return 1;
  }

  // Checks every rule: target (a 2005 record of file05) against source (a
  // Kestrane record of fileKE), the offsets counted from the bases given.
  static void CheckRules(const std::vector<char>& target, const std::string& file05, const std::vector<char>& source,
                         const std::string& fileKE, const MapRules& rules, int base05 = 0, int baseKE = 0) {
    for (const MAP_RULE& rule : rules) {
      for (int i = 0; i < rule.count; ++i) {
        const bool text = rule.kind == 'T';
        const int room =
            text ? (rule.bytes ? rule.bytes : EntryWidth(Layouts05(), file05, base05 + rule.to)) : rule.bytes;
        const int widthKE = text ? EntryWidth(LayoutsKE(), fileKE, baseKE + rule.from) : rule.bytes;
        const int to = base05 + rule.to + i * (rule.toStride ? rule.toStride : room);
        const int from = baseKE + rule.from + i * (rule.fromStride ? rule.fromStride : widthKE);
        SCOPED_TRACE(file05 + " " + std::to_string(to) + " <- " + fileKE + " " + std::to_string(from));
        ASSERT_LE(static_cast<size_t>(to + room), target.size());
        ASSERT_LE(static_cast<size_t>(from + widthKE), source.size());
        if (!text) {
          EXPECT_EQ(0, std::memcmp(target.data() + to, source.data() + from, static_cast<size_t>(room)));
          continue;
        }
        const size_t length =
            std::min(strnlen(source.data() + from, static_cast<size_t>(widthKE)), static_cast<size_t>(room - 1));
        EXPECT_GT(length, 0u) << "the fixture left the text empty";
        EXPECT_EQ(std::string(target.data() + to, length), std::string(source.data() + from, length));
        EXPECT_EQ(target[static_cast<size_t>(to) + length], 0) << "text not ended at its field";
      }
    }
  }

  CString folder_;
  CFixture05 fixture_{LayoutsKE(), ""};
  int status_ = 1;
};
