// Shared by the 2000 step's tests: a fresh work folder for the 2000 set and
// the Kestrane files made from it, the names and flags of the set converted,
// and every record object and the step's shared values reset.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "converter/app/convert2000.h"
#include "converter/app/edition2000/context2000.h"
#include "converter/models/kestrane/filesKE.h"
#include "converter/models/kestrane/recordsKE.h"
#include "converter/models/kestrane/user_listKE.h"
#include "library/foundation/globals.h"
#include "platform/msgbox.h"
#include "tests/support/edition2000/fixture2000.h"
#include "tests/support/test_support.h"

class From2000Test : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = MakeTempFolder("set2000");
    for (int set : {1, 2}) std::snprintf(FileDir[set], sizeof FileDir[set], "%s", folder_.GetString());
    DataFilesDamaged = false;
    UseSet(1);
    ResetRecordsKE();
    Context2000.Reset();
    ClearMessageBoxes();
  }
  void TearDown() override {
    FileSet = 1;
    DataFilesDamaged = false;
  }

  // The Kestrane names and the data set of status (1 active, 2 archive).
  static void UseSet(int status) {
    FileSet = status;
    SetFileNamesKE(status == 1 ? ".qv2" : ".qv2a");
  }

  // Writes the fixture's set of status into the folder.
  void Write(int status = 1) {
    UseSet(status);
    ASSERT_TRUE(fixture_.WriteSet(folder_.GetString(), status));
  }

  std::string Path(const std::string& name) const { return std::string(folder_.GetString()) + "/" + name; }

  // Record n of a Kestrane file of the folder as written.
  std::string KestraneRecord(const std::string& file, int n, size_t bytes) const {
    const std::string all = ReadBytes(Path(file).c_str());
    return all.size() >= (n + 1) * bytes ? all.substr(n * bytes, bytes) : std::string();
  }


 public:
  // One rule of a mapping: a field of a 2000 record and where the Kestrane
  // record holds it. Kinds: 'T' text (cut to the Kestrane width), 'S' short
  // widened to a 32-bit int, 'F' short as a 16-bit phone type.
  struct RULE {
    int From;
    char Kind;
    int To;
    int Width;  // of the Kestrane text
  };

 protected:
  // Checks every rule of a record filled with FillAll.
  void ExpectMapped(const std::string& file2000, int n, const std::string& record, const std::vector<RULE>& rules) {
    ASSERT_FALSE(record.empty());
    const std::vector<char>& from = fixture_.Record(file2000, n);
    for (const RULE& rule : rules) {
      SCOPED_TRACE(file2000 + " " + std::to_string(rule.From) + " -> " + std::to_string(rule.To));
      if (rule.Kind == 'T') {
        const std::string text(from.data() + rule.From, strnlen(from.data() + rule.From, from.size() - rule.From));
        const std::string got(record.data() + rule.To, strnlen(record.data() + rule.To, rule.Width));
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(got, text.substr(0, static_cast<size_t>(rule.Width - 1)));
      } else {
        int16_t value;
        std::memcpy(&value, from.data() + rule.From, 2);
        int32_t got = 0;
        std::memcpy(&got, record.data() + rule.To, rule.Kind == 'F' ? 2 : 4);
        if (rule.Kind == 'F') got = static_cast<int16_t>(got);
        EXPECT_EQ(got, value);
      }
    }
  }
  // The rules of an address block at the Kestrane offset, from six 2000 texts.
  static std::vector<RULE> AddressRules(const std::vector<int>& from, int to) {
    const int at[] = {0, 30, 60, 80, 83, 94}, width[] = {30, 30, 20, 3, 11, 3};
    std::vector<RULE> rules;
    for (int i = 0; i < 6; ++i) rules.push_back({from[static_cast<size_t>(i)], 'T', to + at[i], width[i]});
    return rules;
  }
  // Area code, number and (when given) extension of a phone block.
  static std::vector<RULE> PhoneRules(int areaCode, int number, int extension, int to) {
    std::vector<RULE> rules{{areaCode, 'T', to + 2, 5}, {number, 'T', to + 7, 14}};
    if (extension >= 0) rules.push_back({extension, 'T', to + 21, 7});
    return rules;
  }
  static void Append(std::vector<RULE>& rules, const std::vector<RULE>& more) {
    rules.insert(rules.end(), more.begin(), more.end());
  }

  CFixture2000 fixture_;
  CString folder_;
};
