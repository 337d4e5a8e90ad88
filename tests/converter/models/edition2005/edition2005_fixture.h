// Shared by the 2005 model's tests: a fresh folder for the set, the active
// set's names and flags, and every record object reset.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "converter/models/edition2005/files05.h"
#include "converter/models/edition2005/lists_seam05.h"
#include "converter/models/edition2005/records05.h"
#include "library/foundation/globals.h"
#include "tests/support/edition2005/fixture05.h"
#include "tests/support/test_support.h"

class Edition2005Test : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = MakeTempFolder("set2005");
    FileSet = 1;
    DataFilesDamaged = false;
    SetFileNames2005(".qv3");
    SetRecordKey05(CString());
    ResetRecords05();
    Lists05 = LISTS05{};
  }
  void TearDown() override {
    FileSet = 0;
    DataFilesDamaged = false;
    SetRecordKey05(CString());
    ConnectLists05();
  }

  std::string Path(const std::string& name) const { return std::string(folder_.GetString()) + "/" + name; }
  std::string FileOf(const std::string& name) const { return ReadBytes(Path(name).c_str()); }

  CString folder_;
};
