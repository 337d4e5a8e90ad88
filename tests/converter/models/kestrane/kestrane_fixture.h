// Shared by the Kestrane model's tests: a fresh folder for the set, the
// active set's names and flags, and every record object reset.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "converter/models/kestrane/filesKE.h"
#include "converter/models/kestrane/recordsKE.h"
#include "converter/models/kestrane/user_listKE.h"
#include "library/foundation/globals.h"
#include "tests/support/edition2005/fixture05.h"
#include "tests/support/test_support.h"

class KestraneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = MakeTempFolder("setKE");
    FileSet = 1;
    DataFilesDamaged = false;
    SetFileNamesKE(".qv2");
    ResetRecordsKE();
  }
  void TearDown() override {
    FileSet = 0;
    DataFilesDamaged = false;
  }

  static CFixture05 Fixture() { return CFixture05(LayoutsKE(), std::string()); }
  std::string Path(const std::string& name) const { return std::string(folder_.GetString()) + "/" + name; }
  std::string FileOf(const std::string& name) const { return ReadBytes(Path(name).c_str()); }

  CString folder_;
};
