// "Merit Badge Details" as a real window: the user's typing through Qt's
// events reaches the caller's buffers; a screenshot for a person to look at.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QWidget>

#include <cstring>

#include "platform/qt/qt_internal.h"
#include "program/advancement/merit_badge_details_dlg.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/records/record_files/record_fixture.h"

namespace {

// Drives the merit badge details dialog through Qt's own typing events and checks that OK copies
// the entries into the buffers the caller passed in. SetUp stores one counselor, in both the index
// and the data file, so that the name list has a single entry to offer.
constexpr int IDC_DATE = 1001, IDC_NAME = 1002, IDC_ID = 1003, IDC_TAUGHT_ONLY = 1004;

class DetailsWindow : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    UseQtWindows();
    MBCIndex.Reset();
    ASSERT_TRUE(MBCData.Create());
    // Add's result goes through SlotAt to find the slot, and the data record must be written to
    // that same slot for index and record to agree.
    const int slot = MBCIndex.SlotAt(MBCIndex.Add("Adams", "Ann", false, -1));
    MBCData.Reset();
    CopyText(MBCData.Name.Last, "Adams");
    CopyText(MBCData.Name.First, "Ann");
    // Badge 50 is the one the test opens the dialog for, hence the expected count of one name in
    // the combo box.
    MBCData.BadgeTaught[0] = 50;
    ASSERT_TRUE(MBCData.Write(slot));
    ASSERT_TRUE(MBCIndex.Write());
  }
};

TEST_F(DetailsWindow, TypedEntriesReachTheBuffers) {
  // Eight digits and a terminator fill the nine bytes of date; typing 4/2/24 must come back as
  // 20240402.
  char date[9] = "20240315", name[40] = "", id[20] = "";
  CMeritBadgeDetailsDlg dlg(50, date, name, id);
  WhenDialogShows(CMeritBadgeDetailsDlg::IDD, [](HWND h) {
    WaitFor(200);
    EXPECT_EQ(PeerWidget(h)->windowTitle(), QStringLiteral("Fire Safety"));
    EXPECT_TRUE(Peer(h, IDC_TAUGHT_ONLY)->isVisible());
    auto* combo = qobject_cast<QComboBox*>(Peer(h, IDC_NAME));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 1);
    Screenshot(h, "merit_badge_details");
    TypeInto(h, IDC_DATE, "4/2/24");
    TypeInto(h, IDC_NAME, "Doe, Jane");
    TypeInto(h, IDC_ID, "12345");
    ClickOn(h, IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_STREQ(date, "20240402");
  EXPECT_STREQ(name, "Doe, Jane");
  EXPECT_STREQ(id, "12345");
}

}  // namespace
