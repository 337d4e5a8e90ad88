// "ScoutNET Transfer File": the written file copied to the folder typed, a
// folder named like a file asked about, the source folder itself, a copy
// that fails, a disc writer's path, and the three ways out.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "library/foundation/globals.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "program/exchange/scoutnet_transfer_dlg.h"
#include "program/shared/feature_notes.h"
#include "program/records/preferences.h"
#include "tests/support/test_support.h"

namespace {

// Drives the ScoutNET transfer dialog without real windows. Run queues a script for the dialog,
// lets the test queue whatever that script's OK brings, and returns DoModal's result. SetUp gives
// each test a written file in a source folder and a target path that does not exist yet. The tests
// then compare the bytes in both folders, the message boxes shown and the value returned. Answers
// and follow-up dialogs must be queued before the click that needs them, because the click runs
// the dialog's handler at once.
constexpr UINT kSuccessBox = 16172, kBurnDialog = 16270;
constexpr const char* kFile = "ADVS0123.CSV";
constexpr const char* kContent = "001,1,A,\r\n900,2,\r\n";

class ScoutNetTransferTest : public testing::Test {
 protected:
  void SetUp() override {
    // Counts on across the tests of one process, so no two share folders: the first gets
    // transfer-1-program, transfer-1-written and transfer-1-council.
    static int serial = 0;
    const std::string name = "transfer-" + std::to_string(++serial);
    std::strcpy(FileDir[0], MakeTempFolder((name + "-program").c_str()));
    source = MakeTempFolder((name + "-written").c_str());
    target = JoinPath(MakeTempFolder((name + "-council").c_str()), "upload");
    ASSERT_TRUE(WriteBytes(JoinPath(source, kFile), kContent));
    // Marks the note as already shown, so a successful copy brings just the success box; the last
    // test sets it back to 0 to see the note.
    Preferences.NoteShown[NOTE_SCOUTNET_FILE] = 1;
  }

  // then queues the dialogs the script's OK brings.
  INT_PTR Run(DialogScript script, const std::function<void()>& then = [] {}) {
    ExpectDialog(CScoutNetTransferDlg::IDD, std::move(script));
    then();
    CScoutNetTransferDlg dialog(kFile, source, nullptr);
    return dialog.DoModal();
  }
  static void ExpectSuccess() {
    ExpectDialog(kSuccessBox, [](CHeadlessUser& user) { user.Click(IDOK); });
  }

  // The source folder is handed to the dialog with the file already in it. The target is just a
  // path under a fresh folder, so a test that finds the file there also shows that the dialog made
  // the folder.
  CString source, target;
};

TEST_F(ScoutNetTransferTest, TheFileGoesToTheFolderTypedWithoutTrailingSeparators) {
  EXPECT_EQ(Run([&](CHeadlessUser& user) {
              EXPECT_EQ(user.Text(CScoutNetTransferDlg::IDC_PATH), std::string(FileDir[0]));
              // Two leading spaces, a slash and a trailing space surround the path; the file must
              // still land in the plain target folder, with no message box.
              user.Type(CScoutNetTransferDlg::IDC_PATH, "  " + target + "/ ");
              user.Click(IDOK);
            },
            ExpectSuccess),
            IDOK);
  EXPECT_EQ(ReadBytes(JoinPath(target, kFile)), kContent);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
}

TEST_F(ScoutNetTransferTest, AFolderNamedLikeAFileIsAskedAbout) {
  // The path ends in "upload.data", which reads like a file name with an extension, so the dialog
  // asks before taking it as a folder.
  const CString dotted = target + ".data";
  EXPECT_EQ(Run([&](CHeadlessUser& user) {
              user.Type(CScoutNetTransferDlg::IDC_PATH, dotted);
              // No leaves the dialog open with the text as typed; the second OK asks again, and
              // Yes lets the copy go on.
              QueueMessageBoxAnswer(IDNO);
              user.Click(IDOK);
              EXPECT_FALSE(user.Ended());
              EXPECT_EQ(user.Text(CScoutNetTransferDlg::IDC_PATH), std::string(dotted));
              QueueMessageBoxAnswer(IDYES);
              user.Click(IDOK);
            },
            ExpectSuccess),
            IDOK);
  // Stops the test here unless both questions came, since the next line indexes the first pair.
  ASSERT_EQ(MessageBoxPairs().size(), 2u);
  EXPECT_EQ(MessageBoxPairs()[0].second, "Invalid Folder Name");
  EXPECT_EQ(ReadBytes(JoinPath(dotted, kFile)), kContent);
}

TEST_F(ScoutNetTransferTest, TheFoldersOwnPlaceCopiesNothingAndStillSucceeds) {
  EXPECT_EQ(Run([&](CHeadlessUser& user) {
              // Source and destination are the same file here, so a copy that opened its
              // destination for writing first would empty it; the content is checked afterwards.
              user.Type(CScoutNetTransferDlg::IDC_PATH, source);
              user.Click(IDOK);
            },
            ExpectSuccess),
            IDOK);
  EXPECT_EQ(ReadBytes(JoinPath(source, kFile)), kContent);
}

TEST_F(ScoutNetTransferTest, RefusedPathsKeepTheDialogOpen) {
  ASSERT_TRUE(CreateFolder(JoinPath(target, kFile)));  // a folder where the copy must go
  EXPECT_EQ(Run([&](CHeadlessUser& user) {
              user.Type(CScoutNetTransferDlg::IDC_PATH, " ");
              QueueMessageBoxAnswer(IDOK);
              user.Click(IDOK);
              EXPECT_FALSE(user.Ended());
              user.Type(CScoutNetTransferDlg::IDC_PATH, target);
              QueueMessageBoxAnswer(IDOK);
              user.Click(IDOK);
              EXPECT_FALSE(user.Ended());
              // This button ends the dialog with -1, the value of SCOUTNET_TRANSFER_CANCELLED,
              // while the Back button gives IDCANCEL; callers can tell the two ways out apart.
              user.Click(CScoutNetTransferDlg::IDC_CANCEL_RUN);
            }),
            -1);
  EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{
                                   {"Path required", "Info"}, {"Unable to copy ScoutNET file.", "Error"}}));
  EXPECT_EQ(ReadBytes(JoinPath(source, kFile)), kContent);
}

// Files may grow no further than the limit while the object lives, as on a
// disk that is full; a write past it fails instead of ending the process.
class CFileSizeLimit {
 public:
  explicit CFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    // Just the soft limit is lowered. The hard limit stays as it was, so the destructor can raise
    // the soft one again without special rights.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
    // By default SIGXFSZ ends the process; with the signal ignored, the write returns an error
    // that the dialog can report.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  // A copy would put the limit and the handler back a second time, perhaps while another object
  // still needs its own.
  CFileSizeLimit(const CFileSizeLimit&) = delete;
  CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;
  ~CFileSizeLimit() {
    // The limit goes back before the handler, so no write can meet the low limit while the signal
    // is deadly again.
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = SIG_DFL;
};

TEST_F(ScoutNetTransferTest, AnOldFileOfTheNameStaysWholeWhenTheCopyFails) {
  const std::string old = "001,1,R,20250101,\r\n900,2,\r\n";
  ASSERT_TRUE(CreateFolder(target));
  ASSERT_TRUE(WriteBytes(JoinPath(target, kFile), old));
  // At 256 KiB against a limit of 64 KiB, the copy fails partway through, after some bytes are
  // already written.
  const std::string large(256 * 1024, 'x');
  ASSERT_TRUE(WriteBytes(JoinPath(source, kFile), large));
  EXPECT_EQ(Run([&](CHeadlessUser& user) {
              user.Type(CScoutNetTransferDlg::IDC_PATH, target);
              QueueMessageBoxAnswer(IDOK);
              {
                // The limit holds for the whole process, so this block confines it to the click
                // and lifts it before the checks.
                CFileSizeLimit full(64 * 1024);
                user.Click(IDOK);
              }
              EXPECT_FALSE(user.Ended());
              user.Click(CScoutNetTransferDlg::IDC_CANCEL_RUN);
            }),
            SCOUTNET_TRANSFER_CANCELLED);
  EXPECT_EQ(MessageBoxPairs(),
            (std::vector<std::pair<std::string, std::string>>{{"Unable to copy ScoutNET file.", "Error"}}));
  EXPECT_EQ(ReadBytes(JoinPath(target, kFile)), old);
  EXPECT_EQ(ReadBytes(JoinPath(source, kFile)), large);
  // The part copied went with the failure.
  std::vector<std::string> left;
  // Listing the folder finds a leftover partial file under whatever name it was written.
  for (const auto& entry : std::filesystem::directory_iterator(target.GetString()))
    left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{kFile});
}

TEST_F(ScoutNetTransferTest, ADiscWritersPathHandsTheFileToTheDisc) {
  const CString image = "stdio:" + JoinPath(PathFolder(target), "disc");
  EXPECT_EQ(Run([&](CHeadlessUser& user) {
              user.Type(CScoutNetTransferDlg::IDC_PATH, image);
              user.Click(IDOK);
              EXPECT_FALSE(user.Ended());  // the disc was not written
              // Cancelling the burn dialog returns to the transfer dialog, which must still be
              // open for Back to end it with IDCANCEL.
              user.Click(CScoutNetTransferDlg::IDC_BACK);
            },
            [] { ExpectDialog(kBurnDialog, [](CHeadlessUser& user) { user.Click(IDCANCEL); }); }),
            IDCANCEL);
}

TEST_F(ScoutNetTransferTest, TheNoteFollowsTheFirstCopy) {
  Preferences.NoteShown[NOTE_SCOUTNET_FILE] = 0;
  EXPECT_EQ(Run(
                [&](CHeadlessUser& user) {
                  user.Type(CScoutNetTransferDlg::IDC_PATH, target);
                  user.Click(IDOK);
                },
                [] {
                  // The success box is queued ahead of the note, the order in which they appear;
                  // closing the note with Cancel does not change the IDOK result.
                  ExpectSuccess();
                  ExpectDialog(16045, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
                }),
            IDOK);
}

}  // namespace
