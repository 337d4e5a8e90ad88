// Shared by the converter application's tests: a program folder of its own,
// a new data folder, a small 2005 unit to convert, stand-in edition steps
// and the boxes shown, each cut to its caption and first line.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "converter/app/conversion_run.h"
#include "converter/models/edition2005/files05.h"
#include "converter/models/edition2005/lists_seam05.h"
#include "converter/models/edition2005/records05.h"
#include "library/zel.h"
#include "platform/msgbox.h"
#include "program/records/advancement_records.h"
#include "program/records/data_sets.h"
#include "program/records/member_indexes.h"
#include "tests/support/edition2005/fixture05.h"
#include "tests/support/next_start.h"
#include "tests/support/test_support.h"

using Strings = std::vector<std::string>;

class ConversionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::snprintf(FileDir[0], sizeof FileDir[0], "%s", TestHome().GetString());
    std::snprintf(FileExt[1], sizeof FileExt[1], ".qv4");
    std::snprintf(FileExt[2], sizeof FileExt[2], ".qv4a");
    EraseTempFolder();
    EraseTempDecryptFolder();
    std::remove(JoinPath(FileDir[0], "ConvertStatus.zel").GetString());
    std::remove(JoinPath(FileDir[0], "sembrix_settings.txt").GetString());
    oldProgram_ = MakeTempFolder("Quorvane 2005");
    source_ = JoinPath(oldProgram_, "Data");
    CreateFolder(source_);
    NewDataFolder = MakeTempFolder("new");
    FileSet = 1;
    DataFilesDamaged = false;
    SetRecordKey05(CString());
    SetFileNames2005(".qv3");
    ResetRecords05();
    saved_ = ConversionSteps();
    ConversionSteps().from2005 = Step(true, 0);
    RecordedShellOpens().clear();
    RecordedMessageBoxes().clear();
  }
  void TearDown() override {
    ConversionSteps() = saved_;
    FileSet = 1;
    DataFilesDamaged = false;
  }

  // A 2005 unit of two scouts and an adult; the default administrator.
  void WriteUnit(const std::string& folder, const std::string& suffix = ".qv3", char set = 'A') {
    fixture_ = CFixture05();
    CreateFolder(folder.c_str());
    CUnitBuilder05 unit(fixture_);
    unit.LinkScout(unit.AddScout("Baker", "Ann"), unit.AddFamily("Baker", "Bob"));
    unit.AddScout("Cole", "Dan");
    unit.AddAdult("Evans", "Eve");
    unit.Finish();
    ASSERT_TRUE(fixture_.Write(folder, suffix, set));
  }

  // Two scouts of one family and an adult, as the Kestrane edition keeps them,
  // the active set in the source folder.
  void WriteSetKE() { WriteSetKE(source_, ".qv2", 'A'); }
  // The same set in folder, with the suffix and set letter of the active data
  // (".qv2", 'A') or an archive (".qv2a", 'R').
  void WriteSetKE(const CString& folder, const std::string& suffix, char set) {
    ke_ = CFixture05(LayoutsKE(), "");
    ke_.SetInt("ScoutIndex", 0, "Count", 2);
    for (int r : {0, 1}) {
      ke_.SetInt("ScoutIndex", 0, "Order", r, r + 1);
      ke_.SetInt("ScoutData", r, "FamilyRecord", 0);
      for (const char* file : {"Advancement", "Venture", "Fundraiser", "ScoutOA"}) ke_.Record(file, r);
    }
    ke_.SetText("ScoutData", 0, "Name.Last", "Baker");
    ke_.SetText("ScoutData", 1, "Name.Last", "Cole");
    ke_.SetText("ScoutIndex", 0, "LastName", "Baker", 0);
    ke_.SetText("ScoutIndex", 0, "LastName", "Cole", 1);
    ke_.SetText("AdultIndex", 0, "LastName", "Evans", 0);
    // No activity: every place free, as a new Kestrane set has them.
    for (int k = 1; k <= 1000; ++k) ke_.SetInt("Activity", 0, "Order", k - 1, k);
    ke_.SetInt("ParentIndex", 0, "InUse", 1, 0);
    for (const char* relative : {"Relative1", "Relative2", "Relative3"})
      for (const char* link : {"AdultLink", "POCLink", "MBCLink"})
        ke_.SetInt("ParentData", 0, std::string(relative) + "." + link, -1);
    ke_.SetInt("ParentData", 0, "ScoutCount", 2);
    for (int i = 0; i < 10; ++i) ke_.SetInt("ParentData", 0, "Scouts", i < 2 ? i : -1, i);
    ke_.SetInt("AdultIndex", 0, "Count", 1);
    ke_.SetInt("AdultIndex", 0, "Order", 0, 1);
    for (const char* link : {"RelativeLink", "POCLink", "MBCLink"}) ke_.SetInt("AdultData", 0, link, -1);
    ke_.Record("ScoutOA", 0, 1);
    ke_.SetInt("Profile", 0, "IsMaster", 1);
    CreateFolder(folder);
    ASSERT_TRUE(ke_.Write(folder.GetString(), suffix, set));
  }
  // The stand-in for the 2005 step: creates an empty set of the run's kind
  // in the target; failing sets the status to stop (-1) or leaves it.
  static EditionStep Step(bool succeed, int stopStatus) {
    return [succeed, stopStatus](CString, int& status, CProgressBar*) {
      EXPECT_TRUE(CreateEmptyDataSet(FileDir[FileSet]));
      if (!succeed && stopStatus) status = stopStatus;
      return succeed;
    };
  }

  // The small unit converted into target (the new data folder, or an
  // archive folder for kind 2) by the real 2005 step, as an earlier run
  // left it.
  void ConvertEarlierUnit(int kind = 1, const CString& target = CString()) {
    const CString earlier = MakeTempFolder(kind == 1 ? "earlier" : "earlier-archive");
    SetFileNames2005(kind == 1 ? ".qv3" : ".qv3a");
    WriteUnit(earlier.GetString(), kind == 1 ? ".qv3" : ".qv3a", kind == 1 ? 'A' : 'R');
    const EditionStep standIn = ConversionSteps().from2005;
    ConversionSteps().from2005 = saved_.from2005;
    bool hadErrors = false, aborted = false;
    EXPECT_TRUE(ConvertIntoTarget(earlier, target.IsEmpty() ? NewDataFolder : target, kind, nullptr, "failed",
                                  hadErrors, aborted));
    ConversionSteps().from2005 = standIn;
    SetFileNames2005(".qv3");
    FileSet = 1;
    ExpectSoundAtStart(target.IsEmpty() ? NewDataFolder : target, kind);
  }

  // The 2005 edition's archive backup "QV05Archive.bak" in folder, of the
  // files of packed's "Archive 1", "Archive 2" and so on, encrypted with no
  // password.
  static void PackArchiveBackup05(const CString& packed, const CString& folder) {
    char header[ZIP_HEADER_LENGTH + 1];
    GetZipHeader(header, "Quorvane 2005", "");
    const CString container = JoinPath(folder, "QV05Archive.bak");
    bool first = true;
    for (int number = 1;; ++number) {
      const CString archive = ("Archive " + std::to_string(number)).c_str();
      if (!FolderExists(JoinPath(packed, archive))) break;
      CFileFind find;
      bool more = find.FindFile(JoinPath(JoinPath(packed, archive), "*.qv3a"));
      while (more) {
        more = find.FindNextFile();
        ASSERT_TRUE(CompressFileToZIP(container, packed, archive + "/" + find.GetFileName(), first, header));
        first = false;
      }
    }
    ASSERT_TRUE(EncryptData(container, "", true));
  }

  // What the next start's data check finds in a converted set: nothing.
  static void ExpectSoundAtStart(const CString& folder, int set) {
    EXPECT_EQ(NextStartDamage(folder, set), CString()) << folder;
  }

  // "caption: first line" of every box shown.
  static Strings Boxes() {
    Strings lines;
    for (const auto& [text, caption] : MessageBoxPairs())
      lines.push_back(caption + ": " + text.substr(0, text.find('\n')));
    return lines;
  }
  static std::string Status() {
    const std::string path = JoinPath(FileDir[0], "ConvertStatus.zel").GetString();
    return FileExists(path.c_str()) ? ReadBytes(path.c_str()) : "none";
  }
  // The names of the work folders of switches in folder.
  static std::vector<std::string> SwitchFolders(const CString& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder.GetString(), error))
      if (entry.path().filename().string().rfind(".restore-", 0) == 0) names.push_back(entry.path().string());
    return names;
  }
  // Every file below a folder with its bytes, to see that nothing changed;
  // the lock files a running program claims the folder with hold no data.
  static std::vector<std::pair<std::string, std::string>> Snapshot(const CString& folder) {
    std::vector<std::pair<std::string, std::string>> files;
    CFileFind find;
    bool more = find.FindFile(JoinPath(folder, "*"));
    while (more) {
      more = find.FindNextFile();
      if (find.IsDots() || find.GetFileName() == ".quorvane.lock" || find.GetFileName() == ".convertqv.lock") continue;
      if (find.IsDirectory()) {
        for (auto& f : Snapshot(find.GetFilePath())) files.push_back(f);
      } else {
        files.emplace_back(find.GetFilePath().GetString(), ReadBytes(find.GetFilePath()));
      }
    }
    std::sort(files.begin(), files.end());
    return files;
  }

  CFixture05 fixture_;
  CFixture05 ke_{LayoutsKE(), ""};
  CString oldProgram_, source_;
  EditionSteps saved_;
};
