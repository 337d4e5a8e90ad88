// "Email Options", which the viewer asks before it mails a per-member
// report: the choice is read on OK only.
#include <gtest/gtest.h>

#include "library/reporting/email_options_dlg.h"
#include "platform/headless.h"

namespace {

struct OptionsCase {
  const char* name;
  UINT click;  // 0: leave the choice as it starts
  UINT close;
  bool perMemberAfter;
};

TEST(EmailOptions, TheChoiceIsTakenOnOKOnly) {
  const OptionsCase cases[] = {
      {"separate messages at start", 0, IDOK, true},
      {"single message", CEmailOptionsDlg::IDC_SINGLE, IDOK, false},
      {"back to separate", CEmailOptionsDlg::IDC_SEPARATE, IDOK, true},
      {"cancel keeps the start", CEmailOptionsDlg::IDC_SINGLE, IDCANCEL, true},
  };
  for (const OptionsCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectDialog(CEmailOptionsDlg::IDD, [&](CHeadlessUser& user) {
      EXPECT_EQ(user.Checked(CEmailOptionsDlg::IDC_SEPARATE), 1);
      EXPECT_EQ(user.Checked(CEmailOptionsDlg::IDC_SINGLE), 0);
      if (c.click) user.Click(c.click);
      user.Click(c.close);
    });
    CEmailOptionsDlg options;
    EXPECT_EQ(options.DoModal(), static_cast<INT_PTR>(c.close));
    EXPECT_EQ(options.m_Choice == 0, c.perMemberAfter);
  }
}

}  // namespace
