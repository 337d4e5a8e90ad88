// Shared by the 2000 step's tests: a fresh work folder for the 2000 set and
// the Kestrane files made from it, the names and flags of the set converted,
// and every record object and the step's shared values reset.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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

  CFixture2000 fixture_;
  CString folder_;
};
