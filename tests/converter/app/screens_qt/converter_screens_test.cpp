// ConvertQV on real windows: what stands in place of a source data file is
// named in the box the user sees, and an end from outside that comes while
// the archive's completion box is shown closes it without the question for
// another archive. Screenshots for a person to look at (build/screenshots/).
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QMessageBox>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "converter/app/convert_active_dlg.h"
#include "converter/app/convert_archive_dlg.h"
#include "converter/app/convert_dlg.h"
#include "platform/qt/qt_window_system.h"
#include "platform/session_end.h"
#include "platform/winsys.h"
#include "tests/converter/app/conversion_fixture.h"
#include "tests/platform/qt/qt_test_support.h"

namespace {

// The source dialogs' 2005 edition button and location.
constexpr UINT kEdition2005 = 1002, kSourceLocation = 1008;

class ConverterScreens : public ConversionTest {
 protected:
  void SetUp() override {
    ConversionTest::SetUp();
    UseQtWindows();
  }

  // The run with SIGTERM at the archive's completion box; 0 when every box
  // and the outcome were as they should be (what was seen goes to stderr).
  int RunSignalledAtTheArchivesBox() {
    WatchTerminationSignals();
    WatchForSessionEnd();
    std::vector<std::string> boxes;
    SetMessageBoxHandler([&boxes](const char* text, const char* caption, UINT type) {
      boxes.push_back(std::string(caption) + ": " + text);
      return WindowSystem().ShowMessageBox(text, caption, type);
    });
    WhenDialogShows(CConvertDlg::IDD, [](HWND h) { ClickOn(h, IDOK); });
    WhenDialogShows(CConvertActiveDlg::IDD, [&](HWND h) {
      ClickOn(h, kEdition2005);
      TypeInto(h, kSourceLocation, source_);
      WhenMessageBoxShows([](QMessageBox* box) { box->buttons().front()->click(); });
      ClickOn(h, IDOK);
    });
    WhenDialogShows(CConvertArchiveDlg::IDD, [&](HWND h) {
      TypeInto(h, kSourceLocation, source_ + "/Archive 1");
      WhenMessageBoxShows([](QMessageBox* box) {
        ScreenshotOf(box, "convertqv_archive_complete");
        kill(getpid(), SIGTERM);
      });
      ClickOn(h, IDOK);
    });
    CConvertApp app;
    CConvertDlg dialog({NewDataFolder});
    app.m_pMainWnd = &dialog;
    dialog.DoModal();
    app.m_pMainWnd = nullptr;
    SetMessageBoxHandler(nullptr);
    const std::vector<std::string> expected{"Info: Active data conversion complete",
                                            "Info: Archive data conversion complete"};
    for (const std::string& box : boxes) std::fprintf(stderr, "box: %s\n", box.c_str());
    const bool archiveIn = FolderExists(ArchiveFolder(1));
    std::fprintf(stderr, "ended from outside: %d, archive in: %d, status: %s\n", EndAsked() ? 1 : 0,
                 archiveIn ? 1 : 0, Status().c_str());
    std::fflush(stderr);
    return boxes == expected && EndAsked() && archiveIn && Status() == "0" && !HasFailure() ? 0 : 1;
  }
};

// A pipe, a /dev/zero link, a folder and a link to nothing in place of the
// 2005 scout index: the active dialog's box names it and its kind, and the
// dialog stays for another location.
TEST_F(ConverterScreens, WhatStandsInPlaceOfADataFileIsNamedInTheBox) {
  int shot = 0;
  for (const NOT_A_FILE& k : NotAFileKinds(JoinPath(TestHome(), "nowhere.qv3").str())) {
    SCOPED_TRACE(k.kind);
    TearDown();
    SetUp();
    WriteUnit(source_.GetString());
    const CString index = JoinPath(source_, "ScoutIndex.qv3");
    std::remove(index);
    ASSERT_TRUE(k.make(index));
    std::string shown;
    WhenDialogShows(CConvertActiveDlg::IDD, [&](HWND h) {
      ClickOn(h, kEdition2005);
      TypeInto(h, kSourceLocation, source_);
      WhenMessageBoxShows([&](QMessageBox* box) {
        shown = box->windowTitle().toStdString() + ": " + box->text().toStdString();
        ScreenshotOf(box, ("convertqv_source_" + std::to_string(++shot)).c_str());
        box->buttons().front()->click();
      });
      ClickOn(h, IDOK);
      EXPECT_TRUE(IsWindow(h)) << "the dialog closed";
      ClickOn(h, IDCANCEL);
    });
    CConvertActiveDlg active;
    active.DoModal();
    EXPECT_EQ(shown, "Info: Unable to copy files to be converted.\n\n" + k.refusal(index, "a Quorvane 2005 data file"));
    EXPECT_FALSE(active.m_Converted);
    std::remove(index);
  }
}

// The whole run as ConvertQV makes it (its dialog the main window, the
// signals caught and the session's end watched), SIGTERM sent while the
// archive's completion box is shown: the end answers the box, the archive
// stays in, and no question for another archive appears. A process of its
// own, where the signal cannot reach other tests.
TEST_F(ConverterScreens, SigtermAtTheArchivesCompletionBoxAsksNoMore) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  WriteUnit(source_.GetString());
  WriteUnit((source_ + "/Archive 1").GetString(), ".qv3a", 'R');
  WriteBytes(JoinPath(FileDir[0], "convert.txt"), "After the conversion...\r\n");
  EXPECT_EXIT(_exit(RunSignalledAtTheArchivesBox()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
