// Shared by the scout area's tests: a 2005 set written byte by byte by the
// fixture writer, a current data set of new files for the area to fill, and
// the current records read back raw (unscrambled, no rules run on them).
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "converter/app/convert_scouts05.h"
#include "converter/models/edition2005/files05.h"
#include "converter/models/edition2005/records05.h"
#include "library/zel.h"
#include "platform/msgbox.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/record_file.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/user_list.h"
#include "tests/support/edition2005/fixture05.h"
#include "tests/support/test_support.h"

class Scouts05Test : public ::testing::Test {
 protected:
  void SetUp() override {
    source_ = MakeTempFolder("scouts2005");
    target_ = MakeTempFolder("current");
    UseSet(1);
    SetRecordKey05(CString());
    ResetRecords05();
    RecordedMessageBoxes().clear();
  }
  void TearDown() override {
    FileSet = 1;
    DataFilesDamaged = false;
  }

  // The data set the area works on: 1 active (".qv3" to ".qv4"), 2 an
  // archive (".qv3a" to ".qv4a"); its current files are created new, as the
  // step does before its areas, and the user lists hold their defaults.
  void UseSet(int set) {
    FileSet = set;
    DataFilesDamaged = false;
    std::snprintf(FileDir[set], sizeof FileDir[set], "%s", target_.GetString());
    std::snprintf(FileExt[set], sizeof FileExt[set], set == 1 ? ".qv4" : ".qv4a");
    SetFileNames2005(set == 1 ? ".qv3" : ".qv3a");
    ScoutIndex.Create();
    ScoutData.Create();
    Advancement.Create();
    Varsity.Create();
    Venture.Create();
    SeaScout.Create();
    DutyToGod.Create();
    EagleHonorRoll.Create();
    ScoutFund.Create();
    ScoutOA.Create();
    ScoutMOS.Create();
    ParentIndex.Create();
    ParentData.Create();
    UserList.Create();
  }

  bool WriteSource() {
    return fixture_.Write(source_.GetString(), FileSet == 1 ? ".qv3" : ".qv3a", FileSet == 1 ? 'A' : 'R');
  }
  bool Convert() { return ConvertScouts05(source_); }

  // Record n of a current file, read raw from the target.
  template <class Layout>
  std::unique_ptr<Layout> Current(const DATA_FILE& file, int n = 0, int kind = 0) {
    auto record = std::make_unique<Layout>();
    std::memset(static_cast<void*>(record.get()), 0, sizeof(Layout));
    EXPECT_TRUE(ReadDataRecord(file, kind, record.get(), n, target_)) << file.FileName << " " << n;
    return record;
  }
  // How many records a current file holds.
  long Records(const DATA_FILE& file) const {
    const std::string bytes = ReadBytes(JoinPath(target_, CString(file.FileName) + FileExt[FileSet]).GetString());
    return static_cast<long>(bytes.size() / file.RecordBytes);
  }

  CFixture05 fixture_;
  CString source_, target_;
};

// The plain bytes of a record object or layout.
template <class T>
std::string BytesOf(const T& record) {
  return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}
