// The 2005 chain tests' fixture: a 2005 unit with two archives, as data
// folders or as the edition's backup sets, run through the main dialog into
// a new data folder, and the converted sets opened as Quorvane opens them.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "converter/app/convert_active_dlg.h"
#include "converter/app/convert_archive_dlg.h"
#include "converter/app/convert_dlg.h"
#include "library/foundation/backup_container.h"
#include "library/foundation/dataset_encryption.h"
#include "library/foundation/get_text.h"
#include "platform/headless.h"
#include "program/records/activity.h"
#include "program/records/mbc_data.h"
#include "program/records/poc_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "tests/converter/app/chain_checks.h"

constexpr UINT kChainLocation = 1008;

// The unit of one data set: scouts (two brothers in one family, one scout
// without a family, one whose history names a position the lists lack),
// adults who are parents, a counselor, a contact, activities and Eagles.
inline void BuildUnit(CFixture05& fixture, const std::string& tag) {
  CUnitBuilder05 unit(fixture);
  const int baker = unit.AddFamily("Baker" + tag, "Bob");
  const int cole = unit.AddFamily("Cole" + tag, "Cy");
  const int ann = unit.AddScout("Baker" + tag, "Ann"), al = unit.AddScout("Baker" + tag, "Al");
  const int dan = unit.AddScout("Cole" + tag, "Dan");
  const int eve = unit.AddScout("Evans" + tag, "Eve");  // no family
  unit.LinkScout(ann, baker);
  unit.LinkScout(al, baker);
  unit.LinkScout(dan, cole);
  unit.LinkAdult(unit.AddAdult("Baker" + tag, "Bob"), baker, 1);
  unit.LinkAdult(unit.AddAdult("Cole" + tag, "Cy"), cole, 1);
  unit.AddAdult("Young" + tag, "Yan");
  unit.AddCounselor("Mills" + tag, "Mo");
  unit.AddContact("Parks" + tag, "Pat");
  unit.AddActivity("20050301", "Camping", {ann, dan});
  unit.AddActivity("20050102", "Hiking", {al, eve});
  unit.Finish();
  fixture.SetText("ScoutData", eve, "LeaderPosition", "Camp Cook", 0);
  fixture.SetText("ScoutData", eve, "LeaderStart", "20040101", 0);
  const char* eagles[][3] = {{"Zed", "Zack", "19990101"}, {"", "Nobody", "20000101"}, {"Able", "Al", "20010101"}};
  for (int i = 0; i < 3; ++i) {
    fixture.SetText("EagleHonorRoll", 0, "LastName", eagles[i][0], i);
    fixture.SetText("EagleHonorRoll", 0, "FirstName", eagles[i][1], i);
    fixture.SetText("EagleHonorRoll", 0, "EagleDate", eagles[i][2], i);
  }
  fixture.SetInt("EagleHonorRoll", 0, "Count", 3);
}

class Chain2005Test : public ChainTest {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    ConversionSteps().from2005 = saved_.from2005;  // the real step
  }

  // The active set (changed by change, where given) and two archives in
  // folders of their own under source_.
  void WriteSets(const std::function<void(CFixture05&)>& change = nullptr) {
    CFixture05 active;
    BuildUnit(active, "");
    if (change) change(active);
    ASSERT_TRUE(active.Write(source_.GetString(), ".qv3", 'A'));
    for (int n = 1; n <= 2; ++n) {
      CFixture05 archive;
      BuildUnit(archive, "A" + std::to_string(n));
      const CString folder = JoinPath(source_, ("Archive " + std::to_string(n)).c_str());
      CreateFolder(folder);
      ASSERT_TRUE(archive.Write(folder.GetString(), ".qv3a", 'R'));
    }
  }

  // The same sets packed as the edition's backup files (the active set's
  // "Photo" folder, in any case, as its photo backup); the loose files go,
  // so only the backups are there to convert.
  void PackSets() {
    char header[ZIP_HEADER_LENGTH + 1];
    GetZipHeader(header, "Quorvane 2005", "");
    const CString packed = MakeTempFolder("packed");
    // The photo backup is not sealed.
    auto pack = [&](const char* container, const std::vector<CString>& entries, bool sealed) {
      bool first = true;
      for (const CString& entry : entries) {
        ASSERT_TRUE(CompressFileToZIP(JoinPath(source_, container), packed, entry, first, header));
        first = false;
      }
      if (sealed) {
        ASSERT_TRUE(EncryptData(JoinPath(source_, container), "", true));
      }
    };
    std::vector<CString> active, photos, archives;
    for (const auto& [path, bytes] : Snapshot(source_)) {
      const CString name = CString(path.c_str()).Mid(source_.GetLength() + 1);
      const int slash = name.Find('/');
      if (slash >= 0)
        std::filesystem::create_directories(JoinPath(packed, name.Left(name.ReverseFind('/'))).GetString());
      WriteBytes(JoinPath(packed, name), bytes);
      (slash < 0 ? active : name.Left(slash).CompareNoCase("Photo") == 0 ? photos : archives).push_back(name);
    }
    EraseFolder(source_);
    CreateFolder(source_);
    pack("QV05Data.bak", active, true);
    pack("QV05Archive.bak", archives, true);
    if (!photos.empty()) pack("QV05DataPhoto.bak", photos, false);
  }

  // The run from the main dialog: the active data, then the archives one
  // after the other (a backup set is unpacked on the first press). The
  // administrator's password, where given, answers the question for it; the
  // old program's online settings, where it has them, are told as carried.
  void Run(bool fromBackup, const char* administrator = nullptr) {
    ExpectDialog(CConvertDlg::IDD, [](CHeadlessUser& user) { user.Click(IDOK); });
    ExpectDialog(129, [&](CHeadlessUser& user) {
      user.Type(kChainLocation, source_);
      user.Click(IDOK);
    });
    if (administrator)
      ExpectDialog(CGetText::IDD, [administrator](CHeadlessUser& user) {
        EXPECT_EQ(user.Caption(), CString("Administrator Password"));
        user.Type(CGetText::IDC_TEXT, administrator);
        user.Click(IDOK);
      });
    ExpectDialog(130, [&](CHeadlessUser& user) {
      if (fromBackup) {
        user.Type(kChainLocation, source_);
        user.Click(IDOK);
        EXPECT_EQ(user.Text(kChainLocation), JoinPath(TempFolder(), "Archive 1"));
        user.Click(IDOK);
        user.Type(kChainLocation, JoinPath(TempFolder(), "Archive 2"));
        user.Click(IDOK);
        return;
      }
      user.Type(kChainLocation, JoinPath(source_, "Archive 1"));
      user.Click(IDOK);
      user.Type(kChainLocation, JoinPath(source_, "Archive 2"));
      user.Click(IDOK);
    });
    if (fromBackup) QueueMessageBoxAnswer(IDOK);  // the archives were unpacked
    if (FileExists(JoinPath(oldProgram_, "Preferences.zel"))) QueueMessageBoxAnswer(IDOK);  // settings carried
    QueueMessageBoxAnswer(IDOK);                  // active data converted
    QueueMessageBoxAnswer(IDOK);                  // archive 1 converted
    QueueMessageBoxAnswer(IDYES);                 // another archive
    QueueMessageBoxAnswer(IDOK);                  // archive 2 converted
    QueueMessageBoxAnswer(IDNO);                  // no further archive
    QueueMessageBoxAnswer(IDOK);                  // the outcome
    CConvertDlg dialog({NewDataFolder});
    dialog.DoModal();
  }

  // Opens a converted set as Quorvane does and checks what it holds.
  void ExpectOpens(int set, const CString& folder, const std::string& tag) {
    SCOPED_TRACE(folder.GetString());
    ASSERT_NO_FATAL_FAILURE(OpenConverted(set, folder));
    ExpectMemberOrders();
    EXPECT_EQ(ScoutIndex.Count, 4);
    EXPECT_EQ(AdultIndex.Count, 3);

    // Names decrypt with the record key, links lie in range or are -1, and
    // every family a scout names is in use.
    std::vector<SCOUT_DATA> scouts;
    ASSERT_NO_FATAL_FAILURE(ReadListedScouts(folder, set, scouts));
    std::multiset<std::string> names;
    for (const SCOUT_DATA& scout : scouts) {
      names.insert(FieldText(scout.Name.Last).GetString() + std::string(",") + FieldText(scout.Name.First).GetString());
      ExpectFamilyOf(scout.FamilyRecord);
    }
    EXPECT_EQ(names, (std::multiset<std::string>{"Baker" + tag + ",Ann", "Baker" + tag + ",Al", "Cole" + tag + ",Dan",
                                                 "Evans" + tag + ",Eve"}));
    const std::vector<int> families = FamiliesInUse();
    ExpectNoHoles(folder, set);
    ASSERT_FALSE(families.empty());
    EXPECT_EQ(families.back(), 1);
    // The position only the history named is kept there, by name.
    bool campCook = false;
    for (int p = 1; p <= ScoutIndex.Count; ++p) {
      ASSERT_TRUE(ScoutData.Read(ScoutIndex.Order[p]));
      campCook = campCook || FieldText(ScoutData.HistoryTitle[0]) == "Camp Cook";
    }
    EXPECT_TRUE(campCook);
  }

  void ExpectHonorRoll() {
    ASSERT_NO_FATAL_FAILURE(ReadSortedHonorRoll());
    EXPECT_EQ(EagleHonorRoll.Count, 2);
    EXPECT_STREQ(EagleHonorRoll.LastName[0], "Able");
  }
};
