// The report viewer as report tests meet it: a script for the next viewer
// that looks at the report while it is shown and closes it, or changes the
// report's settings in it.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "library/reporting/report_display.h"
#include "library/reporting/report_settings.h"
#include "platform/headless.h"
#include "tests/library/reporting/report_test_support.h"

// whileShown runs with the report on the screen (the page file still there);
// then the user closes the viewer.
inline void ExpectReportViewer(std::function<void()> whileShown) {
  ExpectDialog(CScrollDialog::IDD, [whileShown](CHeadlessUser& user) {
    whileShown();
    user.Click(CScrollDialog::IDC_CLOSE);
  });
}

// The user types a new left margin (inches) into the viewer's settings and
// presses OK: the viewer ends so that the report is built again. then queues
// what the rebuild shows (dialogs are expected in the order they come).
inline void ExpectViewerSettingsChange(const char* leftMargin, std::function<void()> whileShown,
                                       std::function<void()> then) {
  ExpectDialog(CScrollDialog::IDD, [leftMargin, whileShown, then](CHeadlessUser& user) {
    whileShown();
    ExpectDialog(CReportSettings::IDD, [leftMargin](CHeadlessUser& settings) {
      settings.Type(CReportSettings::IDC_LEFT, leftMargin);
      settings.Click(IDOK);
    });
    user.Click(CScrollDialog::IDC_SETTINGS);
    EXPECT_TRUE(user.Ended());
    then();
  });
}

// Runs the report dialog: choose sets the choices, then OK shows the report,
// whose page dump is returned; the dialog stays open for another, and Cancel
// closes it.
template <class Dialog>
std::string RunReportDialog(const std::function<void(CHeadlessUser&)>& choose) {
  std::string dump;
  ExpectDialog(Dialog::IDD, [&](CHeadlessUser& user) {
    choose(user);
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  Dialog dialog(nullptr);
  dialog.DoModal();
  return dump;
}
