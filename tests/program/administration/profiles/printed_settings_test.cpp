// The printed list of the profiles: "&Print..." and the printout offered
// after the administrator's password changed.
#include <string>
#include <vector>

#include "platform/clock.h"
#include "program/records/preferences.h"
#include "tests/program/administration/profiles/profiles_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

class PrintedProfiles : public ProfilesTest {
 protected:
  void SetUp() override {
    ProfilesTest::SetUp();
    SetTestClock(1700000000);
    DBAccess.Rights[ACCESS_SSN - 1][USER_FULL] = 1;
    DBAccess.Rights[ACCESS_REMARKS - 1][USER_SCOUTS] = 1;
    ASSERT_TRUE(DBAccess.Write());
  }
  // The dump of the list as "&Print..." shows it, the dialog left with Close.
  static std::string Printed() {
    std::string dump;
    Open([&dump](CHeadlessUser& user) {
      user.Type(Profiles::PasswordId(7), "typed 7");  // what the boxes hold, not yet saved
      ExpectReportViewer([&dump] { dump = report_test::Dump(); });
      user.Click(Profiles::IDC_PRINT);
      EXPECT_FALSE(user.Ended());
      user.AnswerNextBox(IDNO);
      user.Click(IDCANCEL);
    });
    return dump;
  }
};

TEST_F(PrintedProfiles, ListsEveryProfileWithItsRightsAndTheEncryptionPassword) {
  Preferences.IncludeMicOSay = 1;
  Preferences.SetEncryptionPassword("Hike 2007");
  report_test::ExpectGoldenAt("tests/program/administration/profiles/goldens/with_mic_o_say.txt", Printed());
}

TEST_F(PrintedProfiles, WithoutMicOSayTheSocietyColumnIsTheOrderOfTheArrow) {
  Preferences.IncludeMicOSay = 0;
  Preferences.SetEncryptionPassword("");
  report_test::ExpectGoldenAt("tests/program/administration/profiles/goldens/without_mic_o_say.txt", Printed());
}

TEST_F(PrintedProfiles, YesAfterAChangedAdministratorPasswordPrintsTheNewOne) {
  std::string dump;
  Open([&dump](CHeadlessUser& user) {
    user.Type(Profiles::PasswordId(0), "chief2007");
    user.AnswerNextBox(IDYES);
    ExpectReportViewer([&dump] { dump = report_test::Dump(); });
    user.Click(IDOK);
  });
  EXPECT_NE(dump.find("Administrator:   chief2007"), std::string::npos) << dump;
}

}  // namespace
