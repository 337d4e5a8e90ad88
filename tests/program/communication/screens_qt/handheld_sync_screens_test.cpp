// The handheld's Download and Sync through the real Transfer window, its
// wait and its boxes: what happened to the set between the two, and the
// Download each Sync offers; a screenshot of the box that names the changes
// passed over for a person to look at (build/screenshots/).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "library/reporting/scroll_dialog.h"
#include "program/administration/repair_database_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/communication/handheld/own_changes_fixture.h"

namespace {

using T = CHikoraTransferDlg;

struct BOX {
  std::string caption, text, defaultButton;
};

class HandheldSyncScreens : public HandheldSides {
 protected:
  void SetUp() override {
    HandheldSides::SetUp();
    UseQtWindows();
    // Windows' timers (the loading window's) run on the tick count, which a
    // fixed clock stops.
    ClearTestClock();
  }

  static void Click(QMessageBox* box, const char* label) {
    for (QAbstractButton* b : box->buttons())
      if (b->text().remove('&') == QString::fromLatin1(label)) return ClickOn(b);
    ADD_FAILURE() << "no " << label << " in " << box->text().toStdString();
    box->buttons().front()->click();
  }

  // The Transfer window's button clicked, the windows it brings given their
  // scripts first by arm; then Close.
  static void Transfer(UINT button, const std::function<void()>& arm) {
    WhenDialogShows(T::IDD, [&](HWND h) {
      arm();
      ClickOn(h, button);
      ClickOn(h, IDCANCEL);
    });
    T dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  }

  // The wait for the handheld's sync, ended with OK once hotSync did what
  // the handheld's sync software does.
  static void EndWait(std::function<void()> hotSync) {
    WhenDialogShows(CHikoraSyncDlg::IDD, [hotSync](HWND h) {
      hotSync();
      ClickOn(h, IDOK);
    });
  }

  static void Download() {
    Transfer(T::IDC_DOWNLOAD, [] { EndWait([] {}); });
  }

  // The Sync: the warning answered Yes, the handheld's file put in place
  // during the wait, each box after it read and answered OK up to the
  // Download it offers, answered No. The boxes after the warning.
  static std::vector<BOX> Sync(const CString& side) {
    auto boxes = std::make_shared<std::vector<BOX>>();
    auto next = std::make_shared<std::function<void()>>();
    *next = [boxes, next] {
      WhenMessageBoxShows([boxes, next](QMessageBox* box) {
        const std::string caption = box->windowTitle().toStdString(), text = box->text().toStdString();
        boxes->push_back({caption, text, box->defaultButton()->text().remove('&').toStdString()});
        if (caption == "Download Handheld") return Click(box, "No");
        if (text.find("were not loaded: each was deleted or replaced") != std::string::npos)
          ScreenshotOf(box, "hikora_sync_passed_over");
        if (*next) (*next)();
        Click(box, "OK");
      });
    };
    Transfer(T::IDC_SYNC, [&] {
      WhenMessageBoxShows([&](QMessageBox* warning) {
        EXPECT_EQ(warning->windowTitle().toStdString(), "Synchronizing Data Files");
        EndWait([&] {
          ASSERT_TRUE(CopyFileTo(side, HandheldDatabasePath()));
          (*next)();
        });
        Click(warning, "Yes");
      });
    });
    *next = nullptr;
    return *boxes;
  }

  // The boxes to come, each answered once it shows.
  static void AnswerBoxes(const std::vector<int>& answers) {
    if (answers.empty()) return;
    WhenMessageBoxShows([answers](QMessageBox* box) {
      AnswerBoxes({answers.begin() + 1, answers.end()});
      Click(box, answers.front() == IDNO ? "No" : answers.front() == IDYES ? "Yes" : "OK");
    });
  }

  // The start finds the set damaged and its box is answered; then File >
  // Repair Database: Proceed, the box that says the set was damaged
  // answered, the summary of the damage closed. The set opens again.
  static void RepairAfterDamagedStart() {
    ASSERT_NO_FATAL_FAILURE(StartOnACutAttendanceFile(AnswerBoxes));
    WhenDialogShows(CRepairDatabaseDlg::IDD, [](HWND h) {
      WhenMessageBoxShows([](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle().toStdString(), "Database Damaged");
        WhenDialogShows(CScrollDialog::IDD, [](HWND summary) { ClickOn(summary, CScrollDialog::IDC_CLOSE); });
        Click(box, "OK");
      });
      ClickOn(h, IDOK);
    });
    RepairDatabase();
    ASSERT_FALSE(DataFilesDamaged);
  }
};

// Between the handheld's Download and its Sync the set changes elsewhere:
// each handheld's changes load wherever their members still hold their
// places; one deleted since is passed over and named, and the Download then
// offered says what it would replace and defaults to No.
TEST_F(HandheldSyncScreens, ChangesLoadThroughTheRealWindowsWhereverTheirMembersStillHoldTheirPlaces) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  const CString backup = MakeTempFolder("backup-before-download");
  const struct {
    const char* name;
    std::function<void()> before;  // before the download
    size_t handhelds;               // each downloads in turn with its share of the four changes
    std::function<void()> between;
    int loaded;
    std::string named;  // the member passed over
  } cases[] = {
      {"another computer on the shared Data folder edits a scout", [] {}, 1,
       [] {
         COtherComputer other;
         EditEve();
       },
       4, ""},
      {"a backup of the same members from before the download restored", [&] { BackUp(backup); }, 1,
       [&] { RestoreOver(backup); }, 4, ""},
      {"two handhelds synced last first, Carl's nickname changed on the desktop", [] {}, 2,
       [] {
         ASSERT_TRUE(ScoutData.Read(kScout));
         CopyText(ScoutData.Name.Nickname, "Chip");
         ASSERT_TRUE(ScoutData.Write(kScout));
       },
       4, ""},
      {"the counselor the handheld changed deleted on the desktop", [] {}, 1,
       [] {
         WhenMessageBoxShows([](QMessageBox* box) { Click(box, "Yes"); });
         DeleteCounselor(kCounselor);
       },
       3, "Merit badge counselor \"Adams, Pat\""},
      {"a repair after a start that found a data file damaged", [] {}, 1, RepairAfterDamagedStart, 4, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartAfresh(&c == cases);
    c.before();
    const std::vector<std::string> four = FourEdits();
    std::vector<CString> sides;
    for (size_t n = 0; n < c.handhelds; ++n) {
      Download();
      // Its share of the four, and a badge of its own so that its Sync offers a Download.
      const size_t share = four.size() / c.handhelds;
      std::vector<std::string> edits(four.begin() + n * share, four.begin() + (n + 1) * share);
      const std::string badge = SqliteQuery(HandheldDatabasePath().str(),
                                            "SELECT ZELRecno FROM MBList ORDER BY ZELRecno LIMIT 1 OFFSET " +
                                                std::to_string(n));
      ASSERT_FALSE(badge.empty());
      edits.push_back(SetEntry("MeritBadges", "BadgeList", kScout, std::stoul(badge), "05/20/24"));
      sides.push_back(Carried(HandheldSide(edits), n ? "handheld-b" : "handheld-a"));
    }
    c.between();
    for (auto side = sides.rbegin(); side != sides.rend(); ++side) {
      const std::vector<BOX> boxes = Sync(*side);
      ASSERT_FALSE(boxes.empty());
      bool named = false;
      for (const BOX& box : boxes) {
        EXPECT_EQ(box.text.find("another unit's"), std::string::npos) << box.text;
        EXPECT_EQ(box.text.find("no copy of the download"), std::string::npos) << box.text;
        named = named || (box.text.find("each was deleted or replaced since the download") != std::string::npos &&
                          box.text.find(c.named) != std::string::npos);
      }
      EXPECT_EQ(named, !c.named.empty());
      const BOX& offer = boxes.back();
      ASSERT_EQ(offer.caption, "Download Handheld");
      EXPECT_EQ(offer.text.find("1 of your handheld's changes was not loaded (named before). A Download replaces it "
                                "on your handheld.") != std::string::npos,
                !c.named.empty())
          << offer.text;
      EXPECT_EQ(offer.defaultButton, c.named.empty() ? "Yes" : "No");
    }
    EXPECT_EQ(FourLoaded(), c.loaded);
  }
}

}  // namespace
