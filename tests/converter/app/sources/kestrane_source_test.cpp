// A Kestrane source: looked over once it lies in the work folder, from a
// data folder or a backup set; a damaged set is refused before anything
// reads it, a sound one goes through the Kestrane step. The source's bytes
// never change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "converter/app/convert_active_dlg.h"
#include "converter/models/kestrane/filesKE.h"
#include "platform/msgbox.h"
#include "tests/converter/app/conversion_fixture.h"

namespace {

class KestraneSourceTest : public ConversionTest {
 protected:
  // The set packed as the Kestrane edition's backup "QVData.bak", the data
  // files taken out of the folder.
  void PackBackup() {
    char header[ZIP_HEADER_LENGTH + 1];
    GetZipHeader(header, "Quorvane\xAE Kestrane", "");
    const CString container = JoinPath(source_, "QVData.bak");
    const CString packed = MakeTempFolder("packedKE");
    bool first = true;
    CFileFind find;
    bool more = find.FindFile(JoinPath(source_, "*.qv2"));
    while (more) {
      more = find.FindNextFile();
      CopyFileTo(find.GetFilePath(), JoinPath(packed, find.GetFileName()));
      std::remove(find.GetFilePath().GetString());
    }
    more = find.FindFile(JoinPath(packed, "*.qv2"));
    while (more) {
      more = find.FindNextFile();
      ASSERT_TRUE(CompressFileToZIP(container, packed, find.GetFileName(), first, header));
      first = false;
    }
  }
  // Runs the active conversion of the Kestrane edition; the 2005 step is a
  // stand-in that writes an empty set and says whether it ran, after look
  // saw the folder it converts from.
  bool ConvertActive(bool& laterStepRan, CConvertActiveDlg& active,
                     const std::function<void(const CString&)>& look = nullptr) {
    laterStepRan = false;
    ConversionSteps().from2005 = [&laterStepRan, look](CString folder, int&, CProgressBar*) {
      if (look) look(folder);
      EXPECT_TRUE(CreateEmptyDataSet(FileDir[FileSet]));
      return laterStepRan = true;
    };
    active.m_Edition = 1;
    active.m_SourceLocation = source_;
    CreateFolder(TempFolder());
    return active.ConvertActiveData();
  }
};

TEST_F(KestraneSourceTest, DamagedSetIsRefusedBeforeAnythingReadsIt) {
  const struct {
    const char* name;
    std::function<void()> damage;
    const char* fault;
  } cases[] = {
      {"count 300",
       [this] {
         ke_.SetInt("ScoutIndex", 0, "Count", 300);
         ke_.Write(source_.GetString(), ".qv2", 'A', "ScoutIndex");
       },
       "count 300"},
      {"family link out of range",
       [this] {
         ke_.SetInt("ScoutData", 1, "FamilyRecord", 400);
         ke_.Write(source_.GetString(), ".qv2", 'A', "ScoutData");
       },
       "ScoutData.qv2"},
      {"damaged backup set",
       [this] {
         ke_.SetInt("AdultIndex", 0, "Order", 260, 1);
         ke_.Write(source_.GetString(), ".qv2", 'A', "AdultIndex");
         PackBackup();
       },
       "AdultIndex.qv2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    WriteSetKE();
    c.damage();
    const auto before = Snapshot(oldProgram_);
    QueueMessageBoxAnswer(IDOK);
    CConvertActiveDlg active;
    bool laterStepRan = false;
    EXPECT_FALSE(ConvertActive(laterStepRan, active));
    const Strings boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Info: Unable to convert the data files: they appear to be damaged.", 0), 0u);
    const std::string text = MessageBoxPairs()[0].first;
    EXPECT_NE(text.find(c.fault), std::string::npos) << text;
    EXPECT_FALSE(FileExists(JoinPath(TempFolder(), "ScoutIndex.qv3").GetString())) << "the Kestrane step never ran";
    EXPECT_FALSE(laterStepRan);
    EXPECT_FALSE(active.m_Converted || active.m_HadErrors || active.m_Aborted);
    EXPECT_EQ(Snapshot(NewDataFolder).size(), 0u);
    EXPECT_EQ(Snapshot(oldProgram_), before);
  }
}

TEST_F(KestraneSourceTest, SoundSetGoesThroughTheKestraneStep) {
  for (const bool backup : {false, true}) {
    SCOPED_TRACE(backup ? "backup set" : "data folder");
    TearDown();
    SetUp();
    WriteSetKE();
    if (backup) PackBackup();
    const auto before = Snapshot(oldProgram_);
    QueueMessageBoxAnswer(IDOK);
    CConvertActiveDlg active;
    bool laterStepRan = false;
    EXPECT_TRUE(ConvertActive(laterStepRan, active));
    EXPECT_EQ(Boxes(), Strings{"Info: Active data conversion complete"})
        << (MessageBoxPairs().empty() ? "" : MessageBoxPairs()[0].first);
    EXPECT_TRUE(laterStepRan);
    EXPECT_TRUE(active.m_Converted);
    EXPECT_FALSE(active.m_HadErrors);
    EXPECT_EQ(Snapshot(oldProgram_), before);
  }
}

// A Kestrane set saved by a system that keeps another case: its pictures
// (and their folder) reach the 2005 step by the names Quorvane opens them
// by, and its backup file is found.
TEST_F(KestraneSourceTest, PicturesAndBackupInAnyCaseAreFound) {
  const struct {
    const char* picture;  // below the source; null: none
    const char* opened;   // the name it is opened by
    const char* backup;   // the backup file's name; null: a data folder
  } cases[] = {
      {"PHOTO/SCOUT000.JPG", "Scout000.jpg", nullptr},
      {"photo/scout000.jpg", "Scout000.jpg", nullptr},
      {"pHoTo/sCoUt000.JpG", "Scout000.jpg", nullptr},
      {"ADULT001.GIF", "Adult001.gif", nullptr},
      {nullptr, nullptr, "QVDATA.BAK"},
      {nullptr, nullptr, "qvdata.bak"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture ? c.picture : c.backup);
    TearDown();
    SetUp();
    WriteSetKE();
    if (c.backup) {
      PackBackup();
      ASSERT_EQ(std::rename(JoinPath(source_, "QVData.bak"), JoinPath(source_, c.backup)), 0);
    }
    if (c.picture) {
      CreateFolder(PathFolder(JoinPath(source_, c.picture)));
      WriteBytes(JoinPath(source_, c.picture), "picture");
    }
    std::string carried;
    QueueMessageBoxAnswer(IDOK);
    CConvertActiveDlg active;
    bool laterStepRan = false;
    EXPECT_TRUE(ConvertActive(laterStepRan, active, [&](const CString& folder) {
      if (c.opened) carried = ReadBytes(JoinPath(folder, c.opened));
    }));
    EXPECT_TRUE(laterStepRan);
    EXPECT_EQ(carried, c.picture ? "picture" : "");
    EXPECT_EQ(Boxes(), Strings{"Info: Active data conversion complete"});
  }
}

// A photo backup that cannot be unpacked, passed over at the question: the
// run goes on and the box at its end names the file whose pictures did not
// come.
TEST_F(KestraneSourceTest, APhotoBackupPassedOverIsNamedAtTheEnd) {
  WriteSetKE();
  PackBackup();
  char header[ZIP_HEADER_LENGTH + 1];
  GetZipHeader(header, "Quorvane\xAE Kestrane", "");
  const CString photos = JoinPath(source_, "QVDataPhoto.bak");
  ASSERT_TRUE(WriteBytes(photos, std::string(header) + "cut short"));
  std::vector<std::string> captions;
  SetMessageBoxHandler([&captions](const char*, const char* caption, UINT) {
    captions.emplace_back(caption);
    return std::string(caption) == "Decompress Photos" ? IDYES : IDOK;
  });
  CConvertActiveDlg active;
  bool laterStepRan = false;
  EXPECT_TRUE(ConvertActive(laterStepRan, active));
  SetMessageBoxHandler(nullptr);
  EXPECT_TRUE(laterStepRan);
  EXPECT_NE(std::find(captions.begin(), captions.end(), "Decompress Photos"), captions.end());
  EXPECT_NE(active.m_NotCarried.Find("\n\n" + photos + "\nIts pictures could not be unpacked"), -1)
      << active.m_NotCarried.GetString();
}

}  // namespace
