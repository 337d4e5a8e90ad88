// A close of the main window that comes while the start-up runs: it waits for
// the start's end, so the tables are read and rebuilt whole before the close
// saves them, and the start asks nothing more.
#include "platform/msgbox.h"
#include "platform/useraction.h"
#include "program/shared/program_start.h"
#include "tests/program/frame/start_up/start_up_fixture.h"

namespace {

class CloseDuringStart : public StartUpTest {
protected:
  void TearDown() override {
    SetStartPointAction(nullptr);
    StartUpTest::TearDown();
  }
  // A data set whose one scout only the tables read after the unit's page hold.
  static void MakeDataSetWithAScout() {
    MakeDataSet([] {
      ScoutIndex.Reset();
      AddScoutRecords("Ready", "Rita");
      ScoutIndex.Reset();
    });
  }
};

// The user closes the window as the unit's page shows (the other tables not
// read yet) or between the loading passes: the tips are not shown, and the
// normal close with its backup question comes once the start is over and
// writes the scout back.
TEST_F(CloseDuringStart, TheCloseWaitsForTheStartsEndAndSavesWholeTables) {
  for (StartPoint point : {StartPoint::PageShown, StartPoint::BetweenPasses}) {
    SCOPED_TRACE(static_cast<int>(point));
    std::filesystem::remove_all(DataFolder().GetString());
    MakeDataSetWithAScout();
    UsePassword("chief", [] {
      Preferences.ShowTips = 1;
      Preferences.PromptBackupOnExit = 1;
    });
    RecordedMessageBoxes().clear();
    bool closed = false;
    SetStartPointAction([&closed, point](StartPoint reached) {
      if (reached != point || closed) return;
      closed = true;
      UserCloseWindow(AfxGetMainWnd()->m_hWnd);
    });
    ExpectLoadingWindow();
    QueueMessageBoxAnswer(IDNO);
    RunUntilItCloses();
    EXPECT_TRUE(closed);
    EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Exit Program: Backup database?"}));
    ScoutIndex.Reset();
    ScoutIndex.Read();
    EXPECT_EQ(ScoutIndex.Listed(), 1);
    ScoutIndex.Reset();
  }
}

}  // namespace
