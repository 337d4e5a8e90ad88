// Shared by the 2000 scout area's tests: a 2000 set built byte by byte in a
// folder of its own, which is also the folder the Kestrane files go to, the
// Kestrane names and objects fresh, and the Kestrane records read back.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "converter/app/convert_scouts2000.h"
#include "converter/app/edition2000/context2000.h"
#include "converter/models/kestrane/filesKE.h"
#include "converter/models/kestrane/recordsKE.h"
#include "converter/models/kestrane/user_listKE.h"
#include "library/foundation/globals.h"
#include "platform/msgbox.h"
#include "tests/support/edition2000/fixture2000.h"
#include "tests/support/test_support.h"

class Scouts2000Test : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = MakeTempFolder("set2000");
    for (int set : {1, 2}) std::snprintf(FileDir[set], sizeof FileDir[set], "%s", folder_.GetString());
    UseSet(1);
    DataFilesDamaged = false;
    ClearMessageBoxes();
    Context2000.Reset();
    ResetRecordsKE();
    // The definitions area, which runs first, leaves the user list's defaults.
    ASSERT_TRUE(UserListKE.Create());
  }
  void TearDown() override {
    FileSet = 0;
    DataFilesDamaged = false;
  }

  static void UseSet(int status) {
    FileSet = status;
    SetFileNamesKE(status == 1 ? ".qv2" : ".qv2a");
  }

  // A scout of the index with his last name and nickname (the index keys).
  void AddScout(int r, const std::string& last, const std::string& nickname) {
    members_.push_back(r);
    for (const char* file : {"SDATAW", "SPERW", "ADVW", "SPECAWW", "LPHISTW", "OASCTW", "VENTURW"})
      fixture_.Record(file, r);
    fixture_.SetText("SPERW", r, "Last", last);
    fixture_.SetText("SPERW", r, "Nickname", nickname);
  }

  // An own position name of 13 bytes, which a name of 13 characters fills
  // without a terminator.
  void SetOwnName(const std::string& file, int n, int index, const std::string& name) {
    const CFixture05::SPOT spot = fixture_.Find(file, "OwnName");
    char* at = fixture_.Record(file, n).data() + spot.Offset + index * spot.Element;
    std::memset(at, 0, static_cast<size_t>(spot.Element));
    std::memcpy(at, name.data(), std::min(name.size(), static_cast<size_t>(spot.Element)));
  }

  // The palm file of scout r, whole or cut to bytes.
  void WritePalm(int r, int status = 1, size_t bytes = 3072) {
    const std::vector<char>& palm = fixture_.Record("PALM2000", r);
    std::ofstream out(Path("PALM" + std::to_string(r) + (status == 1 ? "" : "A") + ".DAT"), std::ios::binary);
    out.write(palm.data(), static_cast<std::streamsize>(std::min(bytes, palm.size())));
  }

  // Writes the set of status and runs the area on it.
  bool Run(int status = 1) {
    fixture_.SetIndex("S_NDXW", members_);
    EXPECT_TRUE(fixture_.WriteSet(folder_.GetString(), status));
    UseSet(status);
    int runStatus = status;
    return ConvertScouts2000(folder_, runStatus);
  }

  std::string Path(const std::string& name) const { return std::string(folder_.GetString()) + "/" + name; }

  // The bytes of record n of a Kestrane file of the active set; empty when
  // the file is shorter.
  std::string RecordKE(const std::string& base, int n, int bytes, const std::string& suffix = ".qv2") const {
    const std::string file = ReadBytes(Path(base + suffix).c_str());
    const size_t at = static_cast<size_t>(n) * static_cast<size_t>(bytes);
    return file.size() >= at + static_cast<size_t>(bytes) ? file.substr(at, static_cast<size_t>(bytes)) : std::string();
  }
  size_t RecordsKE(const std::string& base, int bytes, const std::string& suffix = ".qv2") const {
    return ReadBytes(Path(base + suffix).c_str()).size() / static_cast<size_t>(bytes);
  }

  CString folder_;
  CFixture2000 fixture_;
  std::vector<int> members_;
};
