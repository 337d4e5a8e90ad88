// Scripts shared by the tests of report dialogs with named layouts.
#pragma once
#include <gtest/gtest.h>

#include "library/foundation/get_text.h"
#include "platform/headless.h"

// The report dialog opened, played by the script, then cancelled.
template <typename Dialog>
void CancelReportDialog(const DialogScript& script) {
  ExpectDialog(Dialog::IDD, [&](CHeadlessUser& user) {
    script(user);
    user.Click(IDCANCEL);
  });
  Dialog dialog(nullptr);
  dialog.DoModal();
}

// The layout saved under the typed name through the dialog's save button.
inline void SaveLayoutNamed(CHeadlessUser& user, UINT saveButton, const char* name) {
  ExpectDialog(CGetText::IDD, [name](CHeadlessUser& ask) {
    EXPECT_EQ(ask.Text(CGetText::IDC_PROMPT), "Enter Report Name");
    ask.Type(CGetText::IDC_TEXT, name);
    ask.Click(IDOK);
  });
  user.Click(saveButton);
}
