// A temporary program folder and data set in FileDir, put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "library/foundation/globals.h"
#include "tests/support/test_support.h"

// Gives a test its own folders through the globals FileDir and FileSet. SetUp saves the old values
// before overwriting them, and TearDown restores them for later tests.
class DataSetTest : public testing::Test {
protected:
  void SetUp() override {
    std::memcpy(savedDirs_, FileDir, sizeof savedDirs_);
    savedSet_ = FileSet;
    program_ = MakeTempFolder("program");
    data_ = MakeTempFolder("program/Data");
    archive_ = MakeTempFolder("program/Data/Archive 1");
    std::snprintf(FileDir[0], sizeof FileDir[0], "%s", program_.GetString());
    std::snprintf(FileDir[1], sizeof FileDir[1], "%s", data_.GetString());
    std::snprintf(FileDir[2], sizeof FileDir[2], "%s", archive_.GetString());
    FileSet = 1;
  }
  void TearDown() override {
    std::memcpy(FileDir, savedDirs_, sizeof savedDirs_);
    FileSet = savedSet_;
  }

  CString program_, data_, archive_;

private:
  // Has to match FileDir's layout, since both copies take their byte count from this array.
  char savedDirs_[4][260];
  int savedSet_ = 1;
};
