// The report viewer as report tests meet it: a script for the next viewer
// that looks at the report while it is shown and closes it, or changes the
// report's settings in it.
#pragma once
#include <functional>

#include "library/reporting/report_display.h"
#include "platform/headless.h"

// whileShown runs with the report on the screen (the page file still there);
// then the user closes the viewer.
inline void ExpectReportViewer(std::function<void()> whileShown) {
  ExpectDialog(CScrollDialog::IDD, [whileShown](CHeadlessUser& user) {
    whileShown();
    user.Click(CScrollDialog::IDC_CLOSE);
  });
}
