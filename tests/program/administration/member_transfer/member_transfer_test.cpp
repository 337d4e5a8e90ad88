// Members sent to another unit and taken back: the transfer dialog packs
// chosen members without touching the sending unit, the receiving unit
// retrieves them into new slots and families with their totals folded, an
// archived scout comes back onto the activities that still exist, and a
// package holding anything but a transfer set changes nothing.
#include <algorithm>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "library/foundation/backup_container.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/selection_dialog.h"
#include "platform/commdlg.h"
#include "platform/msgbox.h"
#include "program/administration/member_archiving.h"
#include "program/administration/member_retrieval.h"
#include "program/administration/transfer_members_dlg.h"
#include "program/database/backup_set.h"
#include "program/records/index_rebuild.h"
#include "program/records/place_identities.h"
#include "program/records/record_catalogue.h"
#include "tests/library/services/burn_cd/iso_reader.h"
#include "tests/program/administration/member_deletion/deletion_fixture.h"
#include "tests/program/records/killed_saves.h"
#include "tests/program/records/record_versions.h"
#include "tests/support/folder_files.h"
#include "tests/support/next_start.h"
#include "tests/support/small_disk.h"
#include "tests/support/test_support.h"

namespace {

class MemberTransfer : public DeletionTest {
protected:
  void SetUp() override {
    DeletionTest::SetUp();
    package = MakeTempFolder("package");
    camping = AddActivity("20250510", "Camping", 20);
    service = AddActivity("20250701", "Serv Proj", 40);
    ASSERT_TRUE(Activity.Write());
  }
  void TearDown() override {
    // What the receive or the retrieval left opens at the next start, the
    // archive as its next opening checks it.
    if (!IsSkipped() && !HasFatalFailure()) {
      EXPECT_EQ(NextStartDamage(), CString());
    }
    DeletionTest::TearDown();
  }

  int AddActivity(const char* date, const char* type, int amount) {
    const int slot = Activity.Order[Activity.Add(date, "", type)];
    CopyText(Activity.Date[slot], date);
    CopyText(Activity.Type[slot], type);
    Activity.Amount[slot] = amount;
    Attend.Reset();
    EXPECT_TRUE(Attend.Write(slot));
    CActivityDesc description;
    EXPECT_TRUE(description.Write(slot));
    return slot;
  }
  static void Attended(int activity, int element, int value) {
    ASSERT_TRUE(Attend.Read(activity));
    Attend.Value[element] = value;
    ASSERT_TRUE(Attend.Write(activity));
  }
  // Two scouts of two families and an adult; the first scout went camping
  // (30) and served (marker: the standard 40), and has prior totals.
  void PutUnit() {
    PutScout(Scout("Robert", "Baden", 0), 2);
    PutFamilyRecord(FamilyOf(0, {2}), 0);
    PutScout(Scout("Olave", "Soames", 1), 3);
    PutFamilyRecord(FamilyOf(1, {3}), 1);
    RecordImage adult = Adult();
    Name(adult, kAdultName, "Agnes", "Baden", "Agnes");
    PutAdult(adult, 4, "Baden", "Agnes");
    AdultFund.Reset(true);
    AdultOA.Reset(true);
    AdultMOS.Reset(true);
    ASSERT_TRUE(AdultFund.Write(4) && AdultOA.Write(4) && AdultMOS.Write(4));
    Attended(camping, 2, 30);
    Attended(service, 2, -'X');
    ActivityTotals.ScoutPrior[2][1] = 40;  // Hiking
    ASSERT_TRUE(ActivityTotals.Write());
    ReadOpenSet();
    // As every start gives them: the places written above in pieces.
    GiveMissingIdentities();
  }
  // The dialog: the scouts chosen by list position, then Transfer Members.
  static void Transfer(CHeadlessUser& user, const CString& target, std::vector<int> scouts,
                       std::vector<int> adults) {
    user.Type(CTransferMembersDlg::IDC_TARGET, target + "/");
    for (int item : scouts) user.ToggleItem(CTransferMembersDlg::IDC_SCOUTS, item);
    for (int item : adults) user.ToggleItem(CTransferMembersDlg::IDC_ADULTS, item);
    user.Click(IDOK);
  }
  // Archive 1, empty, as the archive set a retrieval chooses.
  void OpenNumberedArchive() {
    archive = BuildArchivePath(1);
    ASSERT_TRUE(MakeDirectory(archive));
    FileSet = 2;
    ASSERT_TRUE(CreateEmptyDataSet(archive));
    FileSet = 1;
    CopyText(FileDir[2], archive);
  }
  // A new empty unit in its own folder, open.
  CString OpenOtherUnit() {
    const CString other = MakeTempFolder("other-unit");
    CopyText(FileDir[1], other);
    FileSet = 1;
    EXPECT_TRUE(CreateEmptyDataSet(other));
    ReadOpenSet();
    return other;
  }
  // The receive command: the package's folder, then the pick list taking
  // the first member count times before it is closed.
  void Receive(bool scouts, int count) {
    ExpectFolderDialog([this](FolderDialogRequest& request) {
      request.chosen = package;
      return true;
    });
    for (int i = 0; i <= count; ++i)
      ExpectDialog(CGetSelection::IDD, [i, count](CHeadlessUser& user) {
        if (i == count) {
          user.Click(CGetSelection::IDC_SECOND);  // Close
          return;
        }
        user.ChooseIndex(CGetSelection::IDC_LIST, 0);
        user.Click(IDOK);
      });
    scouts ? ReceiveScouts() : ReceiveAdults();
  }

  // A transfer set in the active folder holding Robert, as the transfer
  // dialog makes it before packing; its folder.
  CString TransferSetOfRobert() {
    const CString transfer = JoinPath(active, "Transfer");
    EXPECT_TRUE(MakeDirectory(transfer));
    CopyText(FileDir[3], transfer);
    FileSet = 3;
    EXPECT_TRUE(CreateEmptyDataSet(transfer));
    FileSet = 1;
    ReadOpenSet();
    EXPECT_TRUE(ReadScoutRecords(2));
    EXPECT_TRUE(CopyScoutToFileSet(3, 2, {"20260520", "Troop", "42", "0123"}, false));
    return transfer;
  }
  // The receive command on a package that is refused: one box, answered.
  static void ReceiveRefused(const CString& folder) {
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDOK);
    ExpectFolderDialog([folder](FolderDialogRequest& request) {
      request.chosen = folder;
      return true;
    });
    ReceiveScouts();
  }

  // Receive from the folder into a transfer folder of its own, every box
  // answered OK and kept as "caption: text"; that folder, empty when the
  // package was not received.
  static CString ReceiveApart(const CString& folder, std::vector<std::string>& boxes) {
    const CString kept = FileDir[3];
    const CString transfer = JoinPath(MakeTempFolder("received"), "Transfer");
    EXPECT_TRUE(MakeDirectory(transfer));
    CopyText(FileDir[3], transfer);
    boxes.clear();
    SetMessageBoxHandler([&boxes](const char* text, const char* caption, UINT) {
      boxes.push_back(std::string(caption) + ": " + text);
      return IDOK;
    });
    const bool received = ReceiveTransferPackage(folder);
    SetMessageBoxHandler(nullptr);
    CopyText(FileDir[3], kept);
    return received ? transfer : CString();
  }

  CString package;
  int camping = 0, service = 0;
};

TEST_F(MemberTransfer, TwoScoutsThenAnAdultReachAnotherUnitWithFamiliesAndFoldedTotals) {
  PutUnit();
  const auto before = killed_saves::Read(active);
  ExpectDialog(CTransferMembersDlg::IDD, [this](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Transfer Scouts/Adults");
    Transfer(user, package, {0, 1}, {});
    EXPECT_EQ(user.Text(CTransferMembersDlg::IDC_SCOUT_COUNT), "Total scouts in transfer file: 2");
    EXPECT_EQ(user.Text(CTransferMembersDlg::IDC_ADULT_COUNT), "Total adults in transfer file: 0");
    EXPECT_TRUE(user.Items(CTransferMembersDlg::IDC_SCOUTS).empty()) << "the transferred leave the list";
    Transfer(user, package, {}, {0});
    EXPECT_EQ(user.Text(CTransferMembersDlg::IDC_SCOUT_COUNT), "Total scouts in transfer file: 2");
    EXPECT_EQ(user.Text(CTransferMembersDlg::IDC_ADULT_COUNT), "Total adults in transfer file: 1");
    user.Click(IDCANCEL);
  });
  CTransferMembersDlg(0).DoModal();
  EXPECT_TRUE(FileExists(JoinPath(package, "QV4Transfer.bak")));
  EXPECT_FALSE(FolderExists(JoinPath(active, "Transfer"))) << "Close removes the transfer set";
  const auto after = killed_saves::Read(active);
  EXPECT_TRUE(after == before) << killed_saves::Differing(after, before);

  OpenOtherUnit();
  QueueMessageBoxAnswer(IDOK);  // "may also contain adult records"
  Receive(true, 2);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: These transfer files may also contain adult records."});
  ASSERT_EQ(ScoutIndex.Listed(), 2);
  for (int p = 1; p <= 2; ++p) {
    const int slot = ScoutIndex.Order[p];
    ASSERT_TRUE(ScoutData.Read(slot));
    EXPECT_EQ(FieldText(ScoutData.PriorUnit[0]), FieldText(RecharterInfo.UnitNumber));
    const int family = ScoutData.FamilyRecord;
    ASSERT_TRUE(ParentData.Read(family));
    EXPECT_EQ(ParentIndex.InUse[family], 1);
    EXPECT_EQ(ParentData.ScoutCount, 1);
    EXPECT_EQ(ParentData.Scouts[0], slot);
    EXPECT_EQ(UnitInfo.Patrol[slot], UNIT_NO_PATROL);
  }
  // Robert's lines carry "Transfer" as their date: they fold into the
  // categories here (30 camping, the standard 40 of service), on top of
  // the totals his header brought.
  const int robert = ScoutIndex.Order[1];
  ASSERT_TRUE(ScoutData.Read(robert));
  EXPECT_EQ(FieldText(ScoutData.Name.First), "Robert");
  EXPECT_EQ(ActivityTotals.ScoutPrior[robert][ActivityTotals.FindCategory("Camping")], 30);
  EXPECT_EQ(ActivityTotals.ScoutPrior[robert][ActivityTotals.FindCategory("Hiking")], 40);
  EXPECT_EQ(ActivityTotals.ScoutPrior[robert][ActivityTotals.FindCategory("Serv Proj")], 40);
  EXPECT_FALSE(FolderExists(FileDir[3])) << "the work folder goes with the command";

  ClearMessageBoxes();
  QueueMessageBoxAnswer(IDOK);  // "may also contain scout records"
  Receive(false, 1);
  ASSERT_EQ(AdultIndex.Listed(), 1);
  ASSERT_TRUE(AdultData.Read(AdultIndex.Order[1], CString(), false));
  EXPECT_EQ(FieldText(AdultData.Name.First), "Agnes");
}

TEST_F(MemberTransfer, NothingChosenOrNoPackageIsToldAndChangesNothing) {
  PutUnit();
  ExpectDialog(CTransferMembersDlg::IDD, [this](CHeadlessUser& user) {
    QueueMessageBoxAnswer(IDOK);
    Transfer(user, package, {}, {});
    user.Click(IDCANCEL);
  });
  CTransferMembersDlg(1).DoModal();
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No members selected for transfer."});
  const auto before = killed_saves::Read(active);
  ClearMessageBoxes();
  QueueMessageBoxAnswer(IDOK);
  ExpectFolderDialog([this](FolderDialogRequest& request) {
    request.chosen = package;
    return true;
  });
  ReceiveScouts();
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Unable to locate file: QV4Transfer.bak."});
  const auto after = killed_saves::Read(active);
  EXPECT_TRUE(after == before) << killed_saves::Differing(after, before);
}

// A package written without pictures into a folder holding an earlier one
// with pictures takes those pictures away with it: the package and its
// pictures go in as one, so a receive never pairs these members with
// another package's pictures (their names are the other set's slots).
TEST_F(MemberTransfer, APackageWithoutPicturesTakesTheEarlierPackagesPicturesAway) {
  PutUnit();
  Preferences.BackupIncludePhotos = 0;
  ASSERT_TRUE(WriteBytes(JoinPath(package, "QV4Transfer.bak"), "an earlier package"));
  ASSERT_TRUE(WriteBytes(JoinPath(package, "QV4TransferPhoto.bak"), "the earlier package's pictures"));
  ASSERT_TRUE(WriteBytes(JoinPath(package, "mine.txt"), "the leader's own"));
  ExpectDialog(CTransferMembersDlg::IDD, [this](CHeadlessUser& user) {
    Transfer(user, package, {0}, {});
    user.Click(IDCANCEL);
  });
  CTransferMembersDlg(0).DoModal();
  const auto left = EveryEntryBelow(package);
  EXPECT_EQ(left.size(), 2u) << testing::PrintToString(left);
  EXPECT_NE(left.at("QV4Transfer.bak"), "an earlier package");
  EXPECT_EQ(left.at("mine.txt"), "the leader's own");
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
}

// An earlier package whose files are spelled in another case (copied
// through another system) goes whole when a package without pictures is
// written over it: the folder holds the new package alone, and a receive,
// which finds the names in any case, takes none of the earlier pictures.
TEST_F(MemberTransfer, AnEarlierPackageSpelledInAnotherCaseGoesWithANewOneWithoutPictures) {
  PutUnit();
  const CString photos = JoinPath(TransferSetOfRobert(), "Photo");
  ASSERT_TRUE(MakeDirectory(photos));
  const CString picture = JoinPath(photos, "Scout002.jpg");
  const auto write = [](const CString& folder) {
    CBackupSetSwitch set;
    return set.Begin(folder, TransferPackageFiles, TRANSFER_PACKAGE_FILES) && BackupTransferData(folder, nullptr) &&
           BackupTransferPhotos(folder, nullptr) && set.Commit();
  };
  for (const bool upper : {true, false}) {
    SCOPED_TRACE(upper ? "in upper case" : "in lower case");
    const CString folder = MakeTempFolder("spelled-package");
    ASSERT_TRUE(WriteBytes(picture, "the earlier package's picture"));
    ASSERT_TRUE(write(folder));
    for (const char* name : TransferPackageFiles) {
      CString spelled = name;
      upper ? spelled.MakeUpper() : spelled.MakeLower();
      ASSERT_EQ(std::rename(JoinPath(folder, name), JoinPath(folder, spelled)), 0);
    }
    ASSERT_EQ(std::remove(picture), 0);
    ASSERT_TRUE(write(folder));
    const auto left = EveryEntryBelow(folder);
    EXPECT_EQ(left.size(), 1u) << testing::PrintToString(left);
    EXPECT_EQ(left.count("QV4Transfer.bak"), 1u);
    std::vector<std::string> boxes;
    const CString received = ReceiveApart(folder, boxes);
    ASSERT_FALSE(received.IsEmpty()) << testing::PrintToString(boxes);
    EXPECT_EQ(boxes, std::vector<std::string>{});
    for (const auto& [name, bytes] : EveryEntryBelow(received)) EXPECT_NE(name.rfind("Photo", 0), 0u) << name;
  }
}

// A package's picture file comes in only with the package it was packed
// with: one saved beside a later package without pictures is left out, one
// box says so, and no received member gets another child's picture.
TEST_F(MemberTransfer, AnEarlierPackagesPictureFileBesideALaterPackageIsLeftOut) {
  PutUnit();
  const CString photos = JoinPath(TransferSetOfRobert(), "Photo");
  ASSERT_TRUE(MakeDirectory(photos));
  const CString picture = JoinPath(photos, "Scout000.jpg");
  ASSERT_TRUE(WriteBytes(picture, "the earlier package's picture"));
  const auto write = [](const CString& folder) {
    CBackupSetSwitch set;
    return set.Begin(folder, TransferPackageFiles, TRANSFER_PACKAGE_FILES) && BackupTransferData(folder, nullptr) &&
           BackupTransferPhotos(folder, nullptr) && set.Commit();
  };
  const CString folder = MakeTempFolder("later-package");
  ASSERT_TRUE(write(folder));
  std::vector<std::string> boxes;
  CString received = ReceiveApart(folder, boxes);
  ASSERT_FALSE(received.IsEmpty()) << testing::PrintToString(boxes);
  EXPECT_EQ(boxes, std::vector<std::string>{});
  EXPECT_EQ(ReadBytes(JoinPath(received, "Photo/Scout000.jpg")), "the earlier package's picture");

  // A later package, Olave with Robert and no pictures, saved where the
  // earlier package's picture file is put back.
  const std::string earlier = ReadBytes(JoinPath(folder, "QV4TransferPhoto.bak"));
  ASSERT_EQ(std::remove(picture), 0);
  ASSERT_TRUE(ReadScoutRecords(3));
  ASSERT_TRUE(CopyScoutToFileSet(3, 3, {"20260520", "Troop", "42", "0123"}, false));
  ASSERT_TRUE(write(folder));
  ASSERT_FALSE(FileExists(JoinPath(folder, "QV4TransferPhoto.bak")));
  ASSERT_TRUE(WriteBytes(JoinPath(folder, "QV4TransferPhoto.bak"), earlier));
  received = ReceiveApart(folder, boxes);
  ASSERT_FALSE(received.IsEmpty()) << testing::PrintToString(boxes);
  EXPECT_EQ(boxes, std::vector<std::string>{"Info: The pictures of\n\n" +
                                            std::string(JoinPath(folder, "QV4TransferPhoto.bak")) +
                                            "\n\nhave been left out: that file was not made with\n\n" +
                                            std::string(JoinPath(folder, "QV4Transfer.bak")) +
                                            "\n\nso its pictures may show other members.\n\nThe members are "
                                            "received without pictures."});
  for (const auto& [name, bytes] : EveryEntryBelow(received)) EXPECT_NE(name.rfind("Photo", 0), 0u) << name;
}

// An older package copied in another case beside a newer one, whole or in
// part: the folder holds one file under two spellings, and which pictures
// go with which data cannot be told. The receive refuses the folder by name
// and takes nothing.
TEST_F(MemberTransfer, AFolderHoldingTwoPackagesUnderTwoSpellingsIsRefused) {
  PutUnit();
  const CString photos = JoinPath(TransferSetOfRobert(), "Photo");
  ASSERT_TRUE(MakeDirectory(photos));
  ASSERT_TRUE(WriteBytes(JoinPath(photos, "Scout002.jpg"), "Robert's picture"));
  const CString newer = MakeTempFolder("newer-package");
  CBackupSetSwitch set;
  ASSERT_TRUE(set.Begin(newer, TransferPackageFiles, TRANSFER_PACKAGE_FILES) && BackupTransferData(newer, nullptr) &&
              BackupTransferPhotos(newer, nullptr) && set.Commit());
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> older;  // a file of the package and its spelling beside
  } layouts[] = {
      {"the whole package in lower case",
       {{"QV4Transfer.bak", "qv4transfer.bak"}, {"QV4TransferPhoto.bak", "qv4transferphoto.bak"}}},
      {"its data alone", {{"QV4Transfer.bak", "QV4TRANSFER.BAK"}}},
      {"its pictures alone", {{"QV4TransferPhoto.bak", "qv4transferPhoto.bak"}}},
  };
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.name);
    const CString folder = MakeTempFolder("two-packages");
    for (const char* name : TransferPackageFiles) {
      ASSERT_TRUE(CopyFileTo(JoinPath(newer, name), JoinPath(folder, name)));
    }
    for (const auto& [name, spelled] : layout.older) {
      ASSERT_TRUE(WriteBytes(JoinPath(folder, spelled.c_str()), "another package's " + name));
    }
    const std::string exact = layout.older.front().first, other = layout.older.front().second;
    std::vector<std::string> boxes;
    EXPECT_TRUE(ReceiveApart(folder, boxes).IsEmpty());
    EXPECT_EQ(boxes, std::vector<std::string>{
                         "Info: The folder\n\n" + std::string(folder) + "\n\nholds both " + std::min(exact, other) +
                         " and " + std::max(exact, other) +
                         ": one file under two spellings, so two sets of files were put there. Nothing is read from "
                         "it, so that one set's data never go with the other's pictures.\n\nKeep one set in this "
                         "folder and move the other to a folder of its own."});
  }
}

// On a disc the package is made in a folder of this run and written from
// there; the dialog stays open.
TEST_F(MemberTransfer, OnADiscThePackageIsWrittenFromAWorkFolder) {
  constexpr UINT kBurnDialog = 16270, kDiscSuccessBox = 16172;
  PutUnit();
  const std::string image = std::string(JoinPath(package, "disc.iso"));
  ExpectDialog(CTransferMembersDlg::IDD, [&image](CHeadlessUser& user) {
    user.Type(CTransferMembersDlg::IDC_TARGET, ("stdio:" + image).c_str());
    user.ToggleItem(CTransferMembersDlg::IDC_SCOUTS, 0);
    user.Click(IDOK);
    EXPECT_EQ(user.Text(CTransferMembersDlg::IDC_SCOUT_COUNT), "Total scouts in transfer file: 1");
    user.Click(IDCANCEL);
  });
  ExpectDialog(kBurnDialog, [](CHeadlessUser& user) { isotest::WriteAndWait(user); });
  ExpectDialog(kDiscSuccessBox, [](CHeadlessUser& user) { user.Click(IDOK); });
  CTransferMembersDlg(0).DoModal();
  EXPECT_EQ(isotest::IsoPaths(image), (std::vector<std::string>{"/", "/QV4Transfer.bak"}));
  EXPECT_FALSE(FileExists(JoinPath(package, "QV4Transfer.bak")));
}

// Archived, then one of his activities deleted: the values go back on the
// one that remains, the deleted one's counts into his totals.
TEST_F(MemberTransfer, AnArchivedScoutComesBackOntoTheActivitiesThatRemain) {
  OpenNumberedArchive();
  PutUnit();
  ASSERT_TRUE(ReadScoutRecords(2));
  const LEAVING leaving = {"20260520", "Troop", "42", "0123"};
  ASSERT_TRUE(CopyScoutToFileSet(2, 2, leaving, false));
  ScoutIndex.Remove(ScoutIndex.GetIndex(2), true);
  ASSERT_TRUE(ScoutIndex.Write());
  // The service project is deleted in the active set.
  Activity.Remove(Activity.GetIndex(service), true);
  ASSERT_TRUE(Activity.Write());
  Attended(camping, 2, 0);
  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& user) {  // the archive
    user.ChooseIndex(CGetSelection::IDC_LIST, 0);
    user.Click(IDOK);
  });
  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Retrieve Archived Scout");
    user.ChooseIndex(CGetSelection::IDC_LIST, 0);
    user.Click(IDOK);
  });
  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& user) {
    EXPECT_NE(user.Text(CGetSelection::IDC_LOWER).Find("Total scouts retrieved:  1"), -1);
    user.Click(CGetSelection::IDC_SECOND);
  });
  RetrieveScout(kRetrieveFromArchive);
  EXPECT_EQ(FileSet, 1);
  ASSERT_EQ(ScoutIndex.Listed(), 2);
  const int slot = ScoutIndex.Order[1] == 3 ? ScoutIndex.Order[2] : ScoutIndex.Order[1];
  ASSERT_TRUE(Attend.Read(camping));
  EXPECT_EQ(Attend.Value[slot], 30) << "back on the camping trip that remains";
  EXPECT_EQ(ActivityTotals.ScoutPrior[slot][ActivityTotals.FindCategory("Serv Proj")], 40);
  EXPECT_EQ(ActivityTotals.ScoutPrior[slot][ActivityTotals.FindCategory("Camping")], 0);
  // Gone from the archive, his attendance file consumed.
  FileSet = 2;
  ScoutIndex.Read();
  EXPECT_EQ(ScoutIndex.Listed(), 0);
  FileSet = 1;
  ReadOpenSet();
  EXPECT_FALSE(FileExists(JoinPath(archive, "ScoutAttend000.qv4a")));
}

// A record without a name (its list still naming him) would be an empty
// entry on the active list: he is not retrieved, and the user is told.
TEST_F(MemberTransfer, AnArchivedScoutWhoseRecordHoldsNoNameStaysArchived) {
  OpenNumberedArchive();
  PutUnit();
  ASSERT_TRUE(ReadScoutRecords(2));
  ASSERT_TRUE(CopyScoutToFileSet(2, 2, {"20260520", "Troop", "42", "0123"}, false));
  FileSet = 2;
  ASSERT_TRUE(ScoutIndex.Read());
  ASSERT_EQ(ScoutIndex.Listed(), 1);
  const int archived = ScoutIndex.Order[1];
  ASSERT_TRUE(ScoutData.Read(archived));
  ScoutData.Name = FULL_NAME{};
  ASSERT_TRUE(ScoutData.Write(archived));
  FileSet = 1;
  ReadOpenSet();
  const int before = ScoutIndex.Listed();
  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& user) {  // the archive
    user.ChooseIndex(CGetSelection::IDC_LIST, 0);
    user.Click(IDOK);
  });
  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& user) {
    user.ChooseIndex(CGetSelection::IDC_LIST, 0);
    user.Click(IDOK);
  });
  QueueMessageBoxAnswer(IDOK);
  RetrieveScout(kRetrieveFromArchive);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Error: The record of the scout picked holds no name, so it "
                                                        "cannot be retrieved."});
  EXPECT_EQ(FileSet, 1);
  ASSERT_TRUE(ScoutIndex.Read());
  EXPECT_EQ(ScoutIndex.Listed(), before);
  FileSet = 2;
  ASSERT_TRUE(ScoutIndex.Read());
  EXPECT_EQ(ScoutIndex.Listed(), 1);
  FileSet = 1;
  ReadOpenSet();
}


// An archived scout's attendance file far larger than memory (sparse) is
// refused by name before it is read: he stays in the archive, the unit as it
// was.
TEST_F(MemberTransfer, AnAttendanceFileFarLargerThanMemoryKeepsTheScoutInTheArchive) {
  OpenNumberedArchive();
  PutUnit();
  ASSERT_TRUE(ReadScoutRecords(2));
  ASSERT_TRUE(CopyScoutToFileSet(2, 2, {"20260520", "Troop", "42", "0123"}, false));
  ScoutIndex.Remove(ScoutIndex.GetIndex(2), true);
  ASSERT_TRUE(ScoutIndex.Write());
  const CString attendance = JoinPath(archive, "ScoutAttend000.qv4a");
  ASSERT_TRUE(FileExists(attendance));
  ASSERT_TRUE(MakeSparseFile(attendance, kTebibyte, ReadBytes(attendance)));
  const auto before = killed_saves::Read(active);
  ClearMessageBoxes();
  QueueMessageBoxAnswer(IDOK);
  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& user) {  // the archive
    user.ChooseIndex(CGetSelection::IDC_LIST, 0);
    user.Click(IDOK);
  });
  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& user) {
    user.ChooseIndex(CGetSelection::IDC_LIST, 0);
    user.Click(IDOK);
  });
  RetrieveScout(kRetrieveFromArchive);
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].second, "Info");
  EXPECT_EQ(boxes[0].first.find("The file\n\n" + attendance.str() +
                                "\n\nis too large to be a member's attendance file: it holds 1,099,511,627,776 bytes"),
            0u)
      << boxes[0].first;
  EXPECT_FALSE(DataFilesDamaged);
  EXPECT_EQ(FileSet, 1);
  EXPECT_EQ(ScoutIndex.Listed(), 1);
  const auto after = killed_saves::Read(active);
  EXPECT_TRUE(after == before) << killed_saves::Differing(after, before);
  FileSet = 2;
  ScoutIndex.Read();
  EXPECT_EQ(ScoutIndex.Listed(), 1);
  FileSet = 1;
  ReadOpenSet();
  std::remove(attendance);
}

// Older editions and imports leave nicknames empty: both pickers list such
// a member by the first name, and a nickname where there is one.
TEST_F(MemberTransfer, PickersListMembersWithoutNicknamesByTheirFirstNames) {
  OpenNumberedArchive();
  RecordImage robert = Scout("Robert", "Baden", 0), olave = Scout("Olave", "Soames", 1), agnes = Adult();
  Name(robert, kScoutName, "Robert", "Baden", "");
  Name(olave, kScoutName, "Olave", "Soames", "Ollie");
  Name(agnes, kAdultName, "Agnes", "Baden", "");
  PutScout(robert, 2);
  PutFamilyRecord(FamilyOf(0, {2}), 0);
  PutScout(olave, 3);
  PutFamilyRecord(FamilyOf(1, {3}), 1);
  PutAdult(agnes, 4, "Baden", "");
  AdultFund.Reset(true);
  AdultOA.Reset(true);
  AdultMOS.Reset(true);
  ASSERT_TRUE(AdultFund.Write(4) && AdultOA.Write(4) && AdultMOS.Write(4));
  ReadOpenSet();
  ASSERT_TRUE(ReadScoutRecords(2));
  ASSERT_TRUE(CopyScoutToFileSet(2, 2, {"20260520", "Troop", "42", "0123"}, false));
  ExpectDialog(CTransferMembersDlg::IDD, [this](CHeadlessUser& user) {
    Transfer(user, package, {0, 1}, {0});
    user.Click(IDCANCEL);
  });
  CTransferMembersDlg(0).DoModal();

  // The list a picker shows, closed without a choice.
  const auto listed = [](std::vector<CString>& items) {
    ExpectDialog(CGetSelection::IDD, [&items](CHeadlessUser& user) {
      items = user.Items(CGetSelection::IDC_LIST);
      user.Click(CGetSelection::IDC_SECOND);
    });
  };
  std::vector<CString> archived;
  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& user) {  // the archive
    user.ChooseIndex(CGetSelection::IDC_LIST, 0);
    user.Click(IDOK);
  });
  listed(archived);
  RetrieveScout(kRetrieveFromArchive);
  EXPECT_EQ(archived, std::vector<CString>{"Baden,   Robert\t"});

  OpenOtherUnit();
  std::vector<CString> scouts, adults;
  for (bool scout : {true, false}) {
    ExpectFolderDialog([this](FolderDialogRequest& request) {
      request.chosen = package;
      return true;
    });
    listed(scout ? scouts : adults);
    QueueMessageBoxAnswer(IDOK);  // "may also contain ... records"
    scout ? ReceiveScouts() : ReceiveAdults();
  }
  EXPECT_EQ(scouts, (std::vector<CString>{"Baden,   Robert\t", "Soames,   Ollie\t"}));
  EXPECT_EQ(adults, std::vector<CString>{"Baden,   Agnes\t"});
}

// Packages made by hand: an entry outside the transfer set refuses the
// whole package; attendance lines out of bounds fold or are cut.
TEST_F(MemberTransfer, HostilePackagesChangeNothingAndOddLinesFold) {
  PutUnit();
  // A true transfer set of Robert, packed as the dialog packs it.
  const CString transfer = TransferSetOfRobert();
  const std::string longLine(600, 'x');
  ASSERT_TRUE(WriteBytes(JoinPath(transfer, "ScoutAttend000.qv4t"),
                         "5\tCamping,7\tNoSuchCategory,9\n5000\tTransfer\tCamping\t20\t3\n" + longLine +
                             "\n1\tTransfer\tServ Proj\t40\t-88\n"));
  const CString header = BackupZipHeader();
  struct CASE {
    const char* name;
    const char* extra;  // an entry added to the package
  };
  for (const CASE c : {CASE{"a top-level data file", "ScoutData.qv4"}, CASE{"a name climbing out", "Transfer\\..\\DBAccess.qv4"},
                       CASE{"nothing extra", nullptr}}) {
    SCOPED_TRACE(c.name);
    const CString folder = MakeTempFolder(c.name);
    ASSERT_TRUE(BackupTransferData(folder, nullptr));
    if (c.extra) {
      ASSERT_TRUE(WriteBytes(JoinPath(active, "Extra"), "hostile"));
      const CString container = JoinPath(folder, "QV4Transfer.bak");
      // The entry appended under the hostile name.
      const CString staged = JoinPath(MakeTempFolder("staging"), "more.bak");
      ASSERT_TRUE(CompressFileToZIP(staged, active, "Extra", true, header));
      std::string bytes = ReadBytes(staged).substr(ZIP_HEADER_LENGTH);
      std::memset(bytes.data() + 8, 0, ZIP_NAME_SIZE);
      std::memcpy(bytes.data() + 8, c.extra, std::strlen(c.extra));
      ASSERT_TRUE(WriteBytes(container, ReadBytes(container) + bytes));
    }
    const CString other = OpenOtherUnit();
    const auto before = killed_saves::Read(other);
    package = folder;
    ClearMessageBoxes();
    if (c.extra) {
      QueueMessageBoxAnswer(IDOK);
      ExpectFolderDialog([folder](FolderDialogRequest& request) {
        request.chosen = folder;
        return true;
      });
      ReceiveScouts();
      ASSERT_EQ(MessageBoxLines().size(), 1u);
      const auto after = killed_saves::Read(other);
      EXPECT_TRUE(after == before) << killed_saves::Differing(after, before);
      EXPECT_EQ(ScoutIndex.Listed(), 0);
    } else {
      Receive(true, 1);
      ASSERT_EQ(ScoutIndex.Listed(), 1);
      const int slot = ScoutIndex.Order[1];
      // Header: cabin 5, Camping 7; activity 5000 folds 3 into Camping; the
      // cut line is dropped; the marker folds the standard 40 of service.
      EXPECT_EQ(ActivityTotals.PriorCabinNights[slot], 5);
      EXPECT_EQ(ActivityTotals.ScoutPrior[slot][ActivityTotals.FindCategory("Camping")], 10);
      EXPECT_EQ(ActivityTotals.ScoutPrior[slot][ActivityTotals.FindCategory("Serv Proj")], 40);
    }
    CopyText(FileDir[1], active);
    ReadOpenSet();
  }
}

// A set received whole but damaged inside (its container's checksums
// right), or made by a newer edition (Robert's advancement record of a newer
// format version): refused by name before it is read, the session goes on
// with the unit's own data as they were, not marked damaged.
TEST_F(MemberTransfer, ADamagedOrNewerTransferPackageIsRefusedByNameAndTheSessionGoesOn) {
  const struct {
    const char* what;
    void (*change)(const CString& transfer);
    const char* caption;
    const char* told;  // after the package's path
    const char* words;
  } cases[] = {
      {"the scout index cut partway through",
       [](const CString& transfer) {
         const CString index = JoinPath(transfer, "ScoutIndex.qv4t");
         const std::string whole = ReadBytes(index);
         ASSERT_TRUE(WriteBytes(index, whole.substr(0, whole.size() - 1000)));
       },
       "Damaged Data File", " is damaged: its file \"ScoutIndex.qv4t\"", "cut short"},
      {"an advancement record of a newer version",
       [](const CString& transfer) {
         const int robert = recordversions::FirstListed(JoinPath(transfer, "ScoutIndex.qv4t"));
         ASSERT_GE(robert, 0);
         recordversions::SetRecordVersion(JoinPath(transfer, "Advancement.qv4t"), DataFileId::Advancement, robert, 1);
       },
       "Info", " was made by a newer version of Quorvane: its file \"Advancement.qv4t\"",
       "Nothing has been received: your data files are as they were."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (&c != cases) {
      TearDown();
      SetUp();
    }
    PutUnit();
    c.change(TransferSetOfRobert());
    const CString folder = MakeTempFolder("refused-package");
    ASSERT_TRUE(BackupTransferData(folder, nullptr));
    const CString other = OpenOtherUnit();
    const auto before = killed_saves::Read(other);
    ReceiveRefused(folder);
    const auto boxes = MessageBoxPairs();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second, c.caption);
    EXPECT_EQ(boxes[0].first.find("The transfer package " + std::string(JoinPath(folder, "QV4Transfer.bak")) + c.told),
              0u)
        << boxes[0].first;
    EXPECT_NE(boxes[0].first.find(c.words), std::string::npos) << boxes[0].first;
    EXPECT_FALSE(DataFilesDamaged);
    EXPECT_EQ(FileSet, 1);
    const auto after = killed_saves::Read(other);
    EXPECT_TRUE(after == before) << killed_saves::Differing(after, before);
    EXPECT_EQ(NextStartDamage(), CString());
    // The session is usable: the unit's own data are written again.
    EXPECT_TRUE(ScoutIndex.Write());
  }
}

// An archive damaged inside, or made by a newer edition (its archived
// scout's Duty to God record of a newer format version): refused by name
// when it is to be opened, the unit and the archive as they were.
TEST_F(MemberTransfer, ADamagedOrNewerArchiveIsRefusedByNameBeforeItIsRead) {
  const struct {
    const char* what;
    std::function<void()> make;  // the archive, after the unit is put
    const char* caption;
    const char* told;  // after the archive's folder
    const char* words;
  } cases[] = {
      {"the adult index counting more adults than fit",
       [this] {
         FileSet = 2;
         ASSERT_TRUE(CreateEmptyDataSet(archive));
         FileSet = 1;
         ReadOpenSet();
         const CString index = JoinPath(archive, "AdultIndex.qv4a");
         std::string bytes = ReadBytes(index);
         const int32_t count = 501;
         std::memcpy(bytes.data() + 4, &count, sizeof count);
         ASSERT_TRUE(WriteBytes(index, bytes));
       },
       "Damaged Data File", " is damaged: its file \"AdultIndex.qv4a\"", "at most 500"},
      {"a Duty to God record of a newer version",
       [this] {
         char names[50][50] = {};
         int count = 0;
         DataFileNames(names, &count, 2, "");
         for (int i = 0; i < count; ++i)
           ASSERT_TRUE(WriteBytes(JoinPath(archive, (std::string(names[i]) + ".qv4a").c_str()),
                                  ReadBytes(JoinPath(active, (std::string(names[i]) + ".qv4").c_str()))));
         const int archived = recordversions::FirstListed(JoinPath(archive, "ScoutIndex.qv4a"));
         ASSERT_GE(archived, 0);
         recordversions::SetRecordVersion(JoinPath(archive, "DutyToGod.qv4a"), DataFileId::DutyToGod, archived, 2);
       },
       "Info", " was made by a newer version of Quorvane: its file \"DutyToGod.qv4a\"",
       "You are running an older version of Quorvane"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (&c != cases) {
      TearDown();
      SetUp();
    }
    archive = BuildArchivePath(1);
    ASSERT_TRUE(MakeDirectory(archive));
    PutUnit();
    c.make();
    const auto before = killed_saves::Read(active);
    const auto archived = killed_saves::Read(archive);
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDOK);
    ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& user) {  // the archive
      user.ChooseIndex(CGetSelection::IDC_LIST, 0);
      user.Click(IDOK);
    });
    RetrieveScout(kRetrieveFromArchive);
    const auto boxes = MessageBoxPairs();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second, c.caption);
    EXPECT_EQ(boxes[0].first.find("The archive in " + std::string(archive) + c.told), 0u) << boxes[0].first;
    EXPECT_NE(boxes[0].first.find(c.words), std::string::npos) << boxes[0].first;
    EXPECT_FALSE(DataFilesDamaged);
    EXPECT_EQ(FileSet, 1);
    EXPECT_EQ(ScoutIndex.Listed(), 2);
    EXPECT_TRUE(killed_saves::Read(active) == before);
    EXPECT_TRUE(killed_saves::Read(archive) == archived);
    EXPECT_TRUE(ScoutIndex.Write());
  }
}

// A package far larger than memory (sparse: it takes no room) is refused by
// its size before any of it is read.
TEST_F(MemberTransfer, ATransferPackageFarLargerThanMemoryIsRefusedByName) {
  PutUnit();
  const CString folder = MakeTempFolder("huge-package");
  const CString container = JoinPath(folder, "QV4Transfer.bak");
  ASSERT_TRUE(MakeSparseFile(container, kTebibyte, std::string(BackupZipHeader())));
  const CString other = OpenOtherUnit();
  const auto before = killed_saves::Read(other);
  ReceiveRefused(folder);
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].second, "Info");
  EXPECT_EQ(boxes[0].first.find("The file\n\n" + std::string(container) +
                                "\n\nis too large to be a transfer package: it holds 1,099,511,627,776 bytes"),
            0u)
      << boxes[0].first;
  EXPECT_FALSE(DataFilesDamaged);
  EXPECT_EQ(FileSet, 1);
  const auto after = killed_saves::Read(other);
  EXPECT_TRUE(after == before) << killed_saves::Differing(after, before);
  std::remove(container);
}

// A pipe nobody writes to, a device, a folder or a socket by the package's
// name, or by its pictures' name, is named with its kind at once, never
// called missing: nothing waits on it and nothing is received.
TEST_F(MemberTransfer, NoFileByThePackagesNamesIsReadAndItIsNamedByItsKind) {
  PutUnit();
  TransferSetOfRobert();
  const CString folder = MakeTempFolder("odd-package");
  ASSERT_TRUE(BackupTransferData(folder, nullptr));
  const std::string package = ReadBytes(JoinPath(folder, "QV4Transfer.bak"));
  const struct {
    const char* file;
    const char* what;
  } files[] = {{"QV4Transfer.bak", "a transfer package"},
               {"QV4TransferPhoto.bak", "the pictures of a transfer package"}};
  const CString other = OpenOtherUnit();
  const auto before = killed_saves::Read(other);
  for (const auto& file : files)
    for (const NOT_A_FILE& kind : NotAFileKinds(JoinPath(folder, "nowhere.bak").str())) {
      SCOPED_TRACE(std::string(file.file) + " as " + kind.kind);
      const CString path = JoinPath(folder, file.file);
      std::filesystem::remove_all(path.GetString());
      ASSERT_TRUE(kind.make(path));
      ReceiveRefused(folder);
      EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: " + kind.refusal(path, file.what)});
      std::filesystem::remove_all(path.GetString());
      if (path.str().find("Photo") == std::string::npos) {
        ASSERT_TRUE(WriteBytes(path, package));
      }
      const auto after = killed_saves::Read(other);
      EXPECT_TRUE(after == before) << killed_saves::Differing(after, before);
    }
}

// A package written over an earlier one in its folder and killed before
// each step of that file's switch: the package received from the folder is
// the earlier one or the new one whole, never "Unable to locate file"; also
// from the folder mounted read-only, or with only its own entry read-only
// (its work folder writable): the same package, the folder as the kill left it.
TEST_F(MemberTransfer, APackageKilledAsItIsWrittenIsReceivedOldOrNewWhole) {
  PutUnit();
  TransferSetOfRobert();
  const CString folder = MakeTempFolder("killed-package");
  std::vector<std::string> boxes;
  // The transfer set that a receive from the folder expands, and what it said.
  const auto receive = [&] {
    const CString transfer = ReceiveApart(folder, boxes);
    return transfer.IsEmpty() ? killed_saves::Files{} : killed_saves::Read(transfer);
  };
  ASSERT_TRUE(BackupTransferData(folder, nullptr));
  const auto earlier = receive();
  const auto earlierFolder = EveryEntryBelow(folder);
  ASSERT_FALSE(earlier.empty());
  // Olave goes with Robert in the new package.
  ASSERT_TRUE(ReadScoutRecords(3));
  ASSERT_TRUE(CopyScoutToFileSet(3, 3, {"20260520", "Troop", "42", "0123"}, false));
  const std::vector<std::string> steps = sabotage::Steps([&] { EXPECT_TRUE(BackupTransferData(folder, nullptr)); });
  const auto renewed = receive();
  ASSERT_NE(renewed, earlier);
  int commit = 0;
  for (int i = 0; i < static_cast<int>(steps.size()); ++i)
    if (steps[i] == "read back") commit = i + 1;
  ASSERT_GT(commit, 0);
  std::string skipped;
  int old = 0, young = 0;
  for (int step = commit + 1; step <= static_cast<int>(steps.size()); ++step) {
    if (!InStepShare(step)) continue;
    SCOPED_TRACE("killed before step " + std::to_string(step) + " (" + steps[step - 1] + ")");
    std::filesystem::remove_all(folder.GetString());
    ASSERT_TRUE(MakeDirectory(folder));
    for (const auto& [name, bytes] : earlierFolder) ASSERT_TRUE(WriteBytes(JoinPath(folder, name.c_str()), bytes));
    ASSERT_TRUE(sabotage::KilledAt(step, 0, [&] { BackupTransferData(folder, nullptr); }));
    const auto left = EveryEntryBelow(folder);
    std::vector<killed_saves::Files> unwritable;
    WithFolderUnwritable(folder, skipped, [&](const char* how) {
      SCOPED_TRACE(how);
      unwritable.push_back(receive());
      EXPECT_TRUE(unwritable.back() == earlier || unwritable.back() == renewed) << testing::PrintToString(boxes);
      EXPECT_LE(boxes.size(), 1u) << testing::PrintToString(boxes);
      EXPECT_EQ(EveryEntryBelow(folder), left);
    });
    const auto received = receive();
    EXPECT_EQ(boxes, std::vector<std::string>{});
    EXPECT_TRUE(received == earlier || received == renewed);
    for (const auto& readOnly : unwritable) EXPECT_TRUE(readOnly == received);
    old += received == earlier ? 1 : 0;
    young += received == renewed ? 1 : 0;
  }
  EXPECT_GT(old, 0);
  EXPECT_GT(young, 0);
  if (!skipped.empty()) GTEST_SKIP() << "read-only half: " << skipped;
}

// An attendance file of a package that expands to 64 MB from a few hundred
// KB: such a file holds a line per activity, under 1 MB, so the package is
// refused by the entry's name before the disk of the work folder fills.
TEST_F(MemberTransfer, AnAttendanceFileExpandingPastWhatItCanHoldIsRefusedBeforeTheDiskFills) {
  PutUnit();
  TransferSetOfRobert();
  const CString folder = MakeTempFolder("bomb-package");
  ASSERT_TRUE(BackupTransferData(folder, nullptr));
  const CString container = JoinPath(folder, "QV4Transfer.bak");
  const std::string bomb = ZeroBombEntry("Transfer\\ScoutAttend001.qv4t", int64_t{64} << 20);
  ASSERT_FALSE(bomb.empty());
  ASSERT_TRUE(WriteBytes(container, ReadBytes(container) + bomb));
  const CString other = OpenOtherUnit();
  const auto before = killed_saves::Read(other);
  CSmallDisk disk("bomb-work", 16 << 20);
  if (!disk.Available()) GTEST_SKIP() << disk.Hint();
  char programFolder[sizeof FileDir[0]];
  std::memcpy(programFolder, FileDir[0], sizeof programFolder);
  CopyText(FileDir[0], disk.Folder());
  const int64_t free = disk.Free();
  ReceiveRefused(folder);
  std::memcpy(FileDir[0], programFolder, sizeof programFolder);
  EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{
                                   {"Data file appears to be damaged:\n\nTransfer\\ScoutAttend001.qv4t\n" +
                                        container.str() +
                                        "\n\nIt expands to more than the 977 KB such a file can hold. Nothing has "
                                        "been changed.",
                                    "Decompression Error"}}));
  EXPECT_GT(disk.Free(), free - (2 << 20));
  EXPECT_FALSE(DataFilesDamaged);
  const auto after = killed_saves::Read(other);
  EXPECT_TRUE(after == before) << killed_saves::Differing(after, before);
}

}  // namespace
