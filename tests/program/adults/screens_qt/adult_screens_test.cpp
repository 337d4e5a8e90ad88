// Adult Management and the adult sheet's pages as real windows, with a
// screenshot of each for a person to look at (build/screenshots/).
#include <gtest/gtest.h>

#include <QWidget>

#include "platform/qt/qt_internal.h"
#include "program/adults/adult_management_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/adults/adults_fixture.h"

namespace {

// Runs the adult dialogs modally over three stored adults and leaves each through Cancel. Each
// test registers its callback before DoModal, since DoModal returns only after the window has
// closed, and it is the callback that closes it. SetUp gives the first adult, Baden, more fields
// than the other two, and his is the record the sheet tests open.
class AdultScreens : public AdultsTest {
 protected:
  void SetUp() override {
    AdultsTest::SetUp();
    UseQtWindows();
    RecordImage adult = Person("Robert", "Baden", true);
    adult.Text(kAdultEmail1, "baden@example.org").Int(kAdultReports1, 1).Int(880, 7).Text(595, "19850601");
    PutAdult(adult, 0, "Baden", "Robert");
    PutAdult(Person("Ernest", "Seton"), 1, "Seton", "Ernest");
    PutAdult(Person("Dan", "Beard"), 2, "Beard", "Dan");
  }
};

TEST_F(AdultScreens, ManagementAndFirstPage) {
  WhenDialogShows(CAdultManagementDlg::IDD, [](HWND h) {
    WaitFor(200);
    // The caption carries the number of stored adults, so it changes with the records SetUp puts.
    EXPECT_EQ(CString(h->text), "Adult Management  (3 adults)");
    Screenshot(h, "adult_management");
    ClickOn(h, IDCANCEL);
  });
  CAdultManagementDlg dialog(nullptr);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);

  // The sheet's constructor is given no record; the index's current entry, set beforehand, selects
  // Baden.
  AdultIndex.Current = AdultIndex.GetIndex(0);
  CAdultMain sheet(ADULT_EDIT, SELECT_ALL, false, false, false, nullptr, 0);
  // The sheet is recognised by its caption: Find returning 0 means the text starts with the
  // prefix, whatever name follows.
  WhenWindowShows([](HWND h) { return h->text.Find("Adult - ") == 0; }, [](HWND h) {
    WaitFor(200);
    Screenshot(h, "adult_personal_1");
    QWidget* cancel = BarButton(h, IDCANCEL);
    ASSERT_NE(cancel, nullptr);
    ClickOn(cancel);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(AdultScreens, MedicalPriorExperienceAndRemarksPages) {
  RecordImage adult = Person("Robert", "Baden", true);
  adult.Text(8176, "Olave Baden").Text(8236 + 2, "434").Text(8236 + 7, "555-4321").Text(8528, "Bees");
  adult.Text(720 + 11, "Ford").Text(720 + 27, "Ranger").Int(720, 5).Int(10300, 2);
  adult.Text(948, "19880901").Text(1020, "19921231").Text(1132, "District").Text(1092, "").Text(1204, "117");
  adult.Text(10304, "St. Mark's").Text(11480, "Teaches knots at every camporee.");
  // Replaces record 0 from SetUp with a fuller one. The name stays the same, so the index entry
  // made there still fits.
  Put("AdultData", adult, 0);
  AdultIndex.Current = AdultIndex.GetIndex(0);
  CAdultMain sheet(ADULT_EDIT, SELECT_ALL, false, false, false, nullptr, 0);
  WhenWindowShows([](HWND h) { return h->text.Find("Adult - ") == 0; }, [&](HWND h) {
    const char* const names[] = {"adult_personal_2", "adult_prior_experience", "adult_remarks"};
    // Pages count from 0 and page 0 is pictured in the other test, so page 1 takes names[0] and
    // page 3 takes names[2].
    for (int page = 1; page <= 3; ++page) {
      sheet.SetActivePage(page);
      WaitFor(200);
      Screenshot(h, names[page - 1]);
    }
    ClickOn(BarButton(h, IDCANCEL));
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

}  // namespace
