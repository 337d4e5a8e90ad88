// The Order of the Arrow and Mic-O-Say dialogs as real windows over an adult
// with a position, a paint and their histories: every text whole, the old
// position and paint offered to the history as the user types through Qt;
// screenshots for a person to look at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QWidget>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "program/advancement/mic_o_say_dlg.h"
#include "program/advancement/oa_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/advancement/societies/societies_fixture.h"

namespace {

// "Save changes?" answered No.
void AnswerNo() {
  WhenMessageBoxShows([](QMessageBox* box) {
    for (QAbstractButton* b : box->buttons())
      if (b->text() == QStringLiteral("&No")) b->click();
  });
}

// The control's text once the model has filled it.
CString FilledText(HWND h, int id) {
  CWnd* control = CWnd::FromHandle(h)->GetDlgItem(id);
  EXPECT_TRUE(WaitUntil([control] { return control->GetWindowTextLength() > 0; }));
  CString text;
  control->GetWindowText(text);
  return text;
}

class SocietyWindow : public SocietiesTest {
 protected:
  void SetUp() override {
    SocietiesTest::SetUp();
    UseQtWindows();
    using namespace society_layout;
    RecordImage oa(kOABytes);
    oa.Text(kElection, "20080301").Text(kCallOut, "20080415").Text(kOrdeal, "20080601").Text(kVigilName, "Wapsu");
    oa.Text(kPosition, "Chapter Chief").Text(kPositionDate, "20200101").Int(kActive, 1);
    oa.Text(kHistoryPosition, "Chapter Vice Chief").Text(kHistoryFrom, "20180101").Text(kHistoryTo, "20191231");
    PutOA(false, {{green, oa}});
    RecordImage mos(kMOSBytes);
    mos.Text(kFoxman, "20050701").Text(kBrave, "20060701").Text(kTribalName, "Swift Running Deer");
    mos.Text(kPaint, "Keeper of the Sacred Bundle").Text(kPaintDate, "20190701");
    mos.Text(kPaintHistory, "Firebuilder").Text(kPaintHistoryDate, "20170701");
    PutMOS(false, {{green, mos}});
  }
};

TEST_F(SocietyWindow, OrderOfArrowShowsEveryTextWhole) {
  using namespace society_ids;
  WhenDialogShows(COADlg::IDD, [](HWND h) {
    WaitFor(200);
    EXPECT_EQ(PeerWidget(h)->windowTitle().left(9), QStringLiteral("Adult O/A"));
    EXPECT_EQ(ClippedControls(h), std::vector<CString>{});
    Screenshot(h, "order_of_arrow");
    TypeInto(h, IDC_POSITION, "Lodge Chief");
    EXPECT_EQ(FilledText(h, IDC_ENTRY_POSITION), "Chapter Chief");
    AnswerNo();
    ClickOn(h, IDCANCEL);
  });
  EXPECT_EQ(COADlg(SOCIETY_ADULT, SELECT_ALL, nullptr).DoModal(), IDCANCEL);
}

TEST_F(SocietyWindow, MicOSayShowsEveryTextWhole) {
  using namespace society_ids;
  WhenDialogShows(CMicOSayDlg::IDD, [](HWND h) {
    WaitFor(200);
    EXPECT_EQ(PeerWidget(h)->windowTitle().left(9), QStringLiteral("Adult MOS"));
    EXPECT_EQ(ClippedControls(h), std::vector<CString>{});
    Screenshot(h, "mic_o_say");
    ChooseInCombo(h, IDC_PAINT, QStringLiteral("Sachem"));
    EXPECT_EQ(FilledText(h, IDC_ENTRY_PAINT), "Keeper of the Sacred Bundle");
    AnswerNo();
    ClickOn(h, IDCANCEL);
  });
  EXPECT_EQ(CMicOSayDlg(SOCIETY_ADULT, SELECT_ALL, nullptr).DoModal(), IDCANCEL);
}

}  // namespace
