// The archive dialog: the first free archive folder, the limit of 100, the
// repeated-location question, and an archive backup set unpacked for the
// user to convert archive by archive.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <string>

#include "converter/app/convert_archive_dlg.h"
#include "platform/headless.h"
#include "tests/converter/app/conversion_fixture.h"
#include "tests/support/edition2000/unit2000.h"

namespace {

constexpr UINT IDC_EDITION_KE = 1000, IDC_EDITION_2000 = 1001, IDC_TARGET = 1003, IDC_LOCATION = 1008;

const std::string kArchiveComplete = "Info: Archive data conversion complete",
                  kAnotherArchive =
                      "Convert Additional Archive: Do you have another archive that you would like to convert?",
                  kDuplicateArchive = "Duplicate Archive: You have specified the location of an archive you have "
                                      "already converted. Proceeding will duplicate this archive in the new system.",
                  kArchivesUnpacked = "Info: Your Archive file(s) have been decompressed from your backup set to a "
                                      "temporary folder on your hard drive. Please specify the location of each "
                                      "archive in the 'Location of existing files' box and click Convert ARCHIVE "
                                      "Files to convert these files.";

class ArchiveDialogTest : public ConversionTest {
 protected:
  // Archive folder number with a whole archive set, with a scout or without.
  static void Occupy(int number, bool scout) {
    const CString folder = ArchiveFolder(number);
    CreateFolder(folder);
    FileSet = 2;
    ASSERT_TRUE(CreateEmptyDataSet(folder));
    if (scout) {
      ASSERT_NE(ScoutIndex.Add("Baker", "Ann", "", "", false, -1), 0);
      ASSERT_TRUE(ScoutIndex.Write(folder));
    }
    FileSet = 1;
  }

  // The stand-in for the 2005 step: an archive of one scout, so that the
  // next archive goes to the next folder.
  static bool ConvertOneScout(CString, int& status, CProgressBar*) {
    EXPECT_EQ(status, 2);
    EXPECT_TRUE(CreateEmptyDataSet(FileDir[2]));
    EXPECT_NE(ScoutIndex.Add("Baker", "Ann", "", "", false, -1), 0);
    return ScoutIndex.Write(FileDir[2]);
  }
};

TEST_F(ArchiveDialogTest, TargetIsTheFirstFolderWithoutMembers) {
  Occupy(1, true);
  Occupy(2, false);  // exists but holds nobody: free
  ExpectDialog(CConvertArchiveDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_TARGET).size(), 100u);
    EXPECT_EQ(user.Selection(IDC_TARGET), ArchiveFolder(2));
    user.Click(IDCANCEL);
  });
  CConvertArchiveDlg dialog(2, source_ + "/ ", nullptr);
  dialog.DoModal();
  EXPECT_EQ(dialog.m_SourceLocation, JoinPath(source_, "Archive 1"));
}

TEST_F(ArchiveDialogTest, HundredArchivesHoldingMembersCloseTheDialog) {
  for (int number = 1; number <= 100; ++number) Occupy(number, true);
  QueueMessageBoxAnswer(IDOK);
  CConvertArchiveDlg dialog(2, source_, nullptr);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(Boxes(), Strings{"Unable to create archive.: You cannot have more than 100 separate archives in the system."});
  EXPECT_FALSE(dialog.m_Converted);
}

// An archive whose files cannot be read may hold members: the search
// passes it by without a word, and choosing it asks with the file named, No
// first; No searches again.
TEST_F(ArchiveDialogTest, AnArchiveWhoseFilesCannotBeReadIsNotFree) {
  Occupy(1, true);
  Occupy(2, false);
  std::filesystem::resize_file(JoinPath(ArchiveFolder(2), "ScoutIndex.qv4a").GetString(), 20000);
  ExpectDialog(CConvertArchiveDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_TARGET), ArchiveFolder(3));
    EXPECT_TRUE(RecordedMessageBoxes().empty());
    user.AnswerNextBox(IDNO);
    user.Choose(IDC_TARGET, ArchiveFolder(2));
    EXPECT_EQ(user.Selection(IDC_TARGET), ArchiveFolder(3));
    user.Click(IDCANCEL);
  });
  CConvertArchiveDlg dialog(2, source_, nullptr);
  dialog.DoModal();
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  const auto& box = RecordedMessageBoxes()[0];
  EXPECT_EQ(box.caption.str(), "Replace Existing Archive");
  EXPECT_EQ(box.type & MB_DEFMASK, static_cast<UINT>(MB_DEFBUTTON2));
  EXPECT_EQ(box.text.str(), "Converting an archive will not add members to an existing archive. If you select an "
                            "archive location that already contains data, you will OVERWRITE any data currently in "
                            "that archive.\n\nThis archive's file \"ScoutIndex.qv4a\" cannot be read as it "
                            "is:\n\nThe file has been cut short.\n\nContinue anyway?");
}

TEST_F(ArchiveDialogTest, ArchivesOneAfterAnotherAndTheSameOneTwice) {
  const CString first = JoinPath(source_, "Archive 1"), second = JoinPath(source_, "Archive 2");
  WriteUnit(first.GetString(), ".qv3a", 'R');
  WriteUnit(second.GetString(), ".qv3a", 'R');
  const auto before = Snapshot(oldProgram_);
  Strings targets;
  ConversionSteps().from2005 = [&targets](CString, int& status, CProgressBar*) {
    EXPECT_EQ(status, 2);
    targets.push_back(FileDir[2]);
    EXPECT_TRUE(CreateEmptyDataSet(FileDir[2]));
    EXPECT_NE(ScoutIndex.Add("Baker", "Ann", "", "", false, -1), 0);
    return ScoutIndex.Write(FileDir[2]);
  };
  ExpectDialog(CConvertArchiveDlg::IDD, [&](CHeadlessUser& user) {
    for (const CString& location : {first, first, second}) {
      user.Type(IDC_LOCATION, location);
      if (location == first && !targets.empty()) {
        user.AnswerNextBox(IDCANCEL);  // "Duplicate Archive"
      } else {
        user.AnswerNextBox(IDOK);
        user.AnswerNextBox(location == second ? IDNO : IDYES);
      }
      user.Click(IDOK);
    }
  });
  CConvertArchiveDlg dialog(2, source_, nullptr);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // Each run wrote a folder of its own, switched into its archive folder.
  ASSERT_EQ(targets.size(), 2u);
  for (int number : {1, 2}) {
    EXPECT_TRUE(FileExists(JoinPath(ArchiveFolder(number), "ScoutIndex.qv4a"))) << number;
    ExpectSoundAtStart(ArchiveFolder(number), 2);
  }
  EXPECT_EQ(Boxes(), (Strings{"Info: Archive data conversion complete",
                              "Convert Additional Archive: Do you have another archive that you would like to convert?",
                              "Duplicate Archive: You have specified the location of an archive you have already "
                              "converted. Proceeding will duplicate this archive in the new system.",
                              "Info: Archive data conversion complete",
                              "Convert Additional Archive: Do you have another archive that you would like to convert?"}));
  EXPECT_TRUE(dialog.m_Converted);
  EXPECT_EQ(Snapshot(oldProgram_), before);
}

// Files a set carries beside its records, by the name the 2005 edition
// gives them; none of one archive's may reach another.
const char* const kOwnFiles05[] = {"ScoutAttend000.qv3a", "AdultAttend000.qv3a", "Scout000.jpg", "Photo/Adult000.gif"};
const char* const kCarried[] = {"ScoutAttend000.qv4a", "AdultAttend000.qv4a", "Photo/Scout000.jpg",
                                "Photo/Adult000.gif"};

// Each archive is prepared in an emptied work folder: what an earlier
// archive of the run, or a run that was killed, left there never goes into
// the archive converted now, which holds no picture and no attendance file.
TEST_F(ArchiveDialogTest, AnArchiveGetsNoFileAnEarlierArchiveOrAKilledRunLeft) {
  ConversionSteps().from2005 = saved_.from2005;
  SetFileNames2005(".qv3a");
  const CString withFiles = MakeTempFolder("archive-a"), bare = MakeTempFolder("archive-b");
  WriteUnit(withFiles.GetString(), ".qv3a", 'R');
  CreateFolder(JoinPath(withFiles, "Photo"));
  for (const char* file : kOwnFiles05) ASSERT_TRUE(WriteBytes(JoinPath(withFiles, file), file));
  WriteUnit(bare.GetString(), ".qv3a", 'R');
  for (const bool killedRun : {false, true}) {
    SCOPED_TRACE(killedRun ? "a work folder a killed run left" : "a second archive of the run");
    std::filesystem::remove_all(ArchiveFolder(1).GetString());
    std::filesystem::remove_all(ArchiveFolder(2).GetString());
    ClearMessageBoxes();
    if (killedRun) {
      // What the run converting the first archive left when it was killed.
      CreateFolder(JoinPath(TempFolder(), "Photo"));
      for (const char* file : kOwnFiles05) ASSERT_TRUE(WriteBytes(JoinPath(TempFolder(), file), file));
    }
    ExpectDialog(CConvertArchiveDlg::IDD, [&](CHeadlessUser& user) {
      std::vector<CString> locations{bare};
      if (!killedRun) locations.insert(locations.begin(), withFiles);
      for (const CString& location : locations) {
        user.Type(IDC_LOCATION, location);
        user.AnswerNextBox(IDOK);
        user.AnswerNextBox(location == bare ? IDNO : IDYES);
        user.Click(IDOK);
      }
    });
    CConvertArchiveDlg dialog(2, source_, nullptr);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    const CString converted = ArchiveFolder(killedRun ? 1 : 2);
    ExpectSoundAtStart(converted, 2);
    for (size_t i = 0; i < std::size(kCarried); ++i) {
      EXPECT_FALSE(FileExists(JoinPath(converted, kCarried[i]))) << kCarried[i];
      if (!killedRun) {
        EXPECT_EQ(ReadBytes(JoinPath(ArchiveFolder(1), kCarried[i])), kOwnFiles05[i]);
      }
    }
  }
}

// Two archive backup sets of the 2005 edition in one run: each unpacks into
// an emptied work folder as "Archive 1", the second is no archive converted
// before, and its archive holds none of the first one's files.
TEST_F(ArchiveDialogTest, TwoArchiveBackupSetsInOneRunAreTwoArchives) {
  CKeepDerivedKeys oneDerivation;
  ConversionSteps().from2005 = saved_.from2005;
  SetFileNames2005(".qv3a");
  std::vector<CString> backups;
  for (const bool withFiles : {true, false}) {
    const CString packed = MakeTempFolder(withFiles ? "packed-a" : "packed-b");
    const CString archive = JoinPath(packed, "Archive 1");
    WriteUnit(archive.GetString(), ".qv3a", 'R');
    if (withFiles) {
      for (const char* file : {"ScoutAttend000.qv3a", "AdultAttend000.qv3a"})
        ASSERT_TRUE(WriteBytes(JoinPath(archive, file), file));
    }
    backups.push_back(MakeTempFolder(withFiles ? "backup-a" : "backup-b"));
    PackArchiveBackup05(packed, backups.back());
  }
  ExpectDialog(CConvertArchiveDlg::IDD, [&](CHeadlessUser& user) {
    for (const CString& backup : backups) {
      user.Type(IDC_LOCATION, backup);
      user.AnswerNextBox(IDOK);  // unpacked: convert archive by archive
      user.Click(IDOK);
      EXPECT_EQ(user.Text(IDC_LOCATION), JoinPath(TempFolder(), "Archive 1"));
      user.AnswerNextBox(IDOK);
      user.AnswerNextBox(backup == backups.back() ? IDNO : IDYES);
      user.Click(IDOK);
    }
  });
  CConvertArchiveDlg dialog(2, source_, nullptr);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  for (const std::string& box : Boxes()) EXPECT_EQ(box.rfind("Duplicate Archive", 0), std::string::npos) << box;
  for (const char* file : {"ScoutAttend000.qv4a", "AdultAttend000.qv4a"}) {
    EXPECT_TRUE(FileExists(JoinPath(ArchiveFolder(1), file))) << file;
    EXPECT_FALSE(FileExists(JoinPath(ArchiveFolder(2), file))) << file;
  }
  ExpectSoundAtStart(ArchiveFolder(2), 2);
}

// The same archive chosen again in one run is asked about, Cancel first,
// when the chain put the work folder in the location's place: a Kestrane or
// a 2000 data folder. OK converts it once more, into the next folder.
TEST_F(ArchiveDialogTest, AnArchiveFolderOfAnEarlierEditionChosenAgainIsAskedAbout) {
  const auto pass = [](CString, int&, CProgressBar*) { return true; };
  ConversionSteps().from2000 = ConversionSteps().fromKE = pass;
  ConversionSteps().from2005 = ConvertOneScout;
  const CString archive = JoinPath(source_, "Archive");
  const struct {
    const char* edition;
    UINT button;
    std::function<void()> write;
  } cases[] = {
      {"Kestrane", IDC_EDITION_KE, [&] { WriteSetKE(archive, ".qv2a", 'R'); }},
      {"2000", IDC_EDITION_2000,
       [&] {
         CFixture2000 fixture;
         CUnitBuilder2000 unit(fixture, "A");
         unit.Build(UNIT_SIZE_2000{});
         CreateFolder(archive);
         ASSERT_TRUE(fixture.WriteSet(archive.GetString(), 2));
         unit.WritePalms(archive.GetString(), 2);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edition);
    std::filesystem::remove_all(archive.GetString());
    for (int number : {1, 2}) std::filesystem::remove_all(ArchiveFolder(number).GetString());
    c.write();
    const auto before = Snapshot(oldProgram_);
    ClearMessageBoxes();
    ExpectDialog(CConvertArchiveDlg::IDD, [&](CHeadlessUser& user) {
      user.Click(c.button);
      // Converted, then chosen again: Cancel, then OK.
      for (const UINT duplicate : {0u, static_cast<UINT>(IDCANCEL), static_cast<UINT>(IDOK)}) {
        user.Type(IDC_LOCATION, archive);
        if (duplicate) user.AnswerNextBox(duplicate);
        if (duplicate != IDCANCEL) {
          user.AnswerNextBox(IDOK);
          user.AnswerNextBox(duplicate ? IDNO : IDYES);
        }
        user.Click(IDOK);
      }
    });
    CConvertArchiveDlg dialog(2, source_, nullptr);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Boxes(), (Strings{kArchiveComplete, kAnotherArchive, kDuplicateArchive, kDuplicateArchive,
                                kArchiveComplete, kAnotherArchive}));
    for (int number : {1, 2}) ExpectSoundAtStart(ArchiveFolder(number), 2);
    EXPECT_EQ(Snapshot(oldProgram_), before);
  }
}

// The archives of a 2005 backup set are known by the set's file: one of
// them chosen again once the set is unpacked afresh is asked about, Cancel
// first; another archive of the same set is not.
TEST_F(ArchiveDialogTest, AnArchiveOfABackupSetChosenAgainIsAskedAbout) {
  CKeepDerivedKeys oneDerivation;
  ConversionSteps().from2005 = ConvertOneScout;
  SetFileNames2005(".qv3a");
  const CString packed = MakeTempFolder("packed"), backup = MakeTempFolder("backup");
  for (const char* archive : {"Archive 1", "Archive 2"}) WriteUnit(JoinPath(packed, archive).GetString(), ".qv3a", 'R');
  PackArchiveBackup05(packed, backup);
  const CString unpacked[] = {JoinPath(TempFolder(), "Archive 1"), JoinPath(TempFolder(), "Archive 2")};
  ExpectDialog(CConvertArchiveDlg::IDD, [&](CHeadlessUser& user) {
    const auto unpack = [&] {
      user.Type(IDC_LOCATION, backup);
      user.AnswerNextBox(IDOK);
      user.Click(IDOK);
      EXPECT_EQ(user.Text(IDC_LOCATION), unpacked[0]);
    };
    unpack();
    for (const CString& archive : unpacked) {
      user.Type(IDC_LOCATION, archive);
      user.AnswerNextBox(IDOK);
      user.AnswerNextBox(IDYES);
      user.Click(IDOK);
    }
    unpack();
    user.AnswerNextBox(IDCANCEL);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  CConvertArchiveDlg dialog(2, source_, nullptr);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(Boxes(), (Strings{kArchivesUnpacked, kArchiveComplete, kAnotherArchive, kArchiveComplete, kAnotherArchive,
                              kArchivesUnpacked, kDuplicateArchive}));
  for (int number : {1, 2}) ExpectSoundAtStart(ArchiveFolder(number), 2);
  EXPECT_FALSE(FolderExists(ArchiveFolder(3)));
}

}  // namespace
