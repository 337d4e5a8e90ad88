// The Hidden Fields page: its ten switches, and the six protected fields
// locked on for a password that may not view them.
#include <gtest/gtest.h>

#include "program/shared/feature_notes.h"
#include "tests/program/frame/preferences/preferences_fixture.h"

namespace preferences_test {
namespace {

constexpr UINT kProtected[] = {IDC_HIDE_SSN,           IDC_HIDE_DOB,     IDC_HIDE_LICENSE,
                               IDC_HIDE_SPECIAL_NEEDS, IDC_HIDE_MEDICAL, IDC_HIDE_REMARKS};
constexpr int kViewAreas[] = {ACCESS_SSN,           ACCESS_BIRTH_DATE,    ACCESS_LICENSE,
                              ACCESS_SPECIAL_NEEDS, ACCESS_OTHER_MEDICAL, ACCESS_REMARKS};

class HiddenFieldsTest : public PreferencesTest {
 protected:
  void SetUp() override {
    PreferencesTest::SetUp();
    Preferences.NoteShown[NOTE_ADMINISTRATOR_SETTINGS] = 1;
  }
};

TEST_F(HiddenFieldsTest, StoresTheTenSwitchesInTheRecordsOrder) {
  Preferences.HiddenFields.HidePhones = 1;
  OnPage(HIDDEN_FIELDS_PAGE, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_HIDE_PHONES), BST_CHECKED);
    EXPECT_FALSE(user.IsVisible(IDC_NOTE));  // the administrator
    EXPECT_FALSE(user.IsVisible(IDC_NOTE_CAPTION));
    for (UINT id : {IDC_LAST_INITIAL, IDC_HIDE_SSN, IDC_HIDE_LICENSE, IDC_HIDE_MEDICAL, IDC_HIDE_PHONES,
                    IDC_HIDE_REMARKS})
      user.Click(id);
  });
  const HIDDEN_FIELDS& f = StoredPreferences().HiddenFields;
  const int32_t stored[] = {f.LastNameInitial, f.FirstNameInitial, f.HideSSN,   f.HideBirthDate, f.HideLicense,
                            f.HideSpecialNeeds, f.HideOtherMedical, f.HidePhones, f.HideEmail,     f.HideRemarks};
  EXPECT_EQ(std::vector<int32_t>(std::begin(stored), std::end(stored)),
            (std::vector<int32_t>{1, 0, 1, 0, 1, 0, 1, 0, 0, 1}));
}

// Who is logged in decides which of the six protected boxes are free.
struct RightsCase {
  const char* name;
  int user;          // slot of the password; -1 a password no slot holds
  int viewableMask;  // bit i: the password may view protected field i
  bool note;
};

class PerRight : public HiddenFieldsTest, public testing::WithParamInterface<RightsCase> {};

TEST_P(PerRight, LocksTheFieldsThePasswordMayNotView) {
  const RightsCase& c = GetParam();
  if (c.user >= 0) {
    for (int i = 0; i < 6; ++i) DBAccess.Rights[kViewAreas[i] - 1][c.user] = (c.viewableMask >> i) & 1;
    LogIn(c.user);
  } else {
    Preferences.SetDataAccessPassword("not a password of this unit");
  }
  Preferences.HiddenFields.HideSSN = 0;  // the user's own choice
  OnPage(HIDDEN_FIELDS_PAGE, [&](CHeadlessUser& user) {
    for (int i = 0; i < 6; ++i) {
      const bool mayView = (c.viewableMask >> i) & 1;
      EXPECT_EQ(user.IsEnabled(kProtected[i]), mayView) << i;
      if (!mayView) {
        EXPECT_EQ(user.Checked(kProtected[i]), BST_CHECKED) << i;
      }
    }
    EXPECT_TRUE(user.IsEnabled(IDC_HIDE_PHONES));
    EXPECT_EQ(user.IsVisible(IDC_NOTE), c.note);
    EXPECT_EQ(user.IsVisible(IDC_NOTE_CAPTION), c.note);
    user.Click(IDC_HIDE_EMAIL);
  });
  // A locked box leaves the user's own choice in the record.
  EXPECT_EQ(StoredPreferences().HiddenFields.HideSSN, 0);
  EXPECT_EQ(StoredPreferences().HiddenFields.HideEmail, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Users, PerRight,
    testing::Values(RightsCase{"Administrator", USER_CHIEF, 0x3F, false},
                    RightsCase{"ViewsAll", USER_FULL, 0x3F, true},
                    RightsCase{"NoSSNNoRemarks", USER_FULL, 0x1E, true},
                    RightsCase{"ViewsNothing", USER_SCOUTS, 0x00, true},
                    RightsCase{"UnknownPassword", -1, 0x00, true}),
    [](const testing::TestParamInfo<RightsCase>& info) { return info.param.name; });

}  // namespace
}  // namespace preferences_test
