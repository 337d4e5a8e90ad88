// The dialog around the grid: what it shows, the family links kept whole,
// the entries reset for a profile left without a password, the current
// leader's password followed, Close, and the encryption password button.
#include <string>
#include <vector>

#include "library/foundation/globals.h"
#include "platform/msgbox.h"
#include "program/database/data_encryption_password_dlg.h"
#include "program/records/preferences.h"
#include "tests/program/administration/profiles/profiles_fixture.h"

namespace {

// The four areas are numbered in a row, and PersonalBoxes relies on that: it loops from kAdults to
// kScouts, so its results keep this order.
constexpr int kAdults = Profiles::kFirstPersonalArea, kCounselors = kAdults + 1, kContacts = kAdults + 2,
              kScouts = kAdults + 3;

// One text serves both directions. Only the words around "this profile" change: "assigned to"
// after ticking a personal area, "removed from" after clearing one.
std::string LinksNote(const char* how) {
  return std::string("Info: For the data links between family members to remain active, all four personal data "
                     "areas (i.e., adults, MBCs, POCs and scouts) must be ") +
         how +
         " this profile.\n\nIf you wish to assign these areas to different profiles, disable the links by clicking "
         "the radio button below.";
}
// The question asked when Active is chosen while the links are disabled. Yes moves the areas to
// the administrator, No leaves the boxes and the choice as they were.
const char kReactivate[] =
    "Data Links: For the data links between family members to remain active, all four personal data areas (i.e., "
    "adults, MBCs, POCs and scouts) must be assigned to the same satellite. This can be either a Database "
    "Administrator or a single satellite.\n\nWould you like Quorvane to assign all of these areas to a single "
    "profile (Database Administrator) and reactivate the links?";
// The note shown on OK when ticking boxes has brought all four areas back together under one
// profile, without the Active button being used.
const char kReactivated[] =
    "Info: Since all four of the personal data areas (i.e., adults, MBCs, POCs and scouts) have been assigned to the "
    "same satellite, Quorvane has reactivated your family data links.";

// Reads one row's boxes in the order adults, counselors, contacts, scouts, so {1, 0, 0, 1} means
// that adults and scouts are ticked.
std::vector<int> PersonalBoxes(CHeadlessUser& user, int row) {
  std::vector<int> checked;
  for (int area = kAdults; area <= kScouts; ++area) checked.push_back(user.Checked(Profiles::AreaId(row, area)));
  return checked;
}

// The tests change the record first and then run the dialog through Open. DisableLinks therefore
// has to come before Open, because the dialog shows its links choice as soon as the script starts.
class ProfilesDialog : public ProfilesTest {
 protected:
  // The administrator without the scouts' area: no profile holds all four.
  void DisableLinks() {
    // The ACCESS_ constants count from one and the Rights rows from zero, hence the - 1. Taking
    // away one of the administrator's four areas is enough to disable the links.
    DBAccess.Rights[ACCESS_SCOUTS - 1][USER_CHIEF] = 0;
    ASSERT_TRUE(DBAccess.Write());
  }
};

TEST_F(ProfilesDialog, ShowsCaptionNoteTipsAndTheMicOSayCaption) {
  // The two cases set the preferences opposite to each other, so two openings show both the plain
  // and the online caption, and the Mic-O-Say caption both visible and hidden.
  struct {
    int online, micOSay;
    const char* caption;
  } cases[] = {{0, 1, "Database Management/Passwords"}, {1, 0, "Database Management/Passwords   (Sembrix Enabled)"}};
  for (const auto& c : cases) {
    Preferences.SembrixActive = c.online;
    Preferences.IncludeMicOSay = c.micOSay;
    Open([&c](CHeadlessUser& user) {
      EXPECT_EQ(user.Caption(), CString(c.caption));
      EXPECT_EQ(user.IsVisible(Profiles::IDC_MOS_CAPTION), c.micOSay != 0);
      EXPECT_EQ(user.Text(Profiles::IDC_NOTE),
                CString("This dialog allows the database administrator to specify which area(s) of the database "
                        "other leaders are allowed to update based on password assignments.\n\nNOTE: To prevent "
                        "your other leaders from accessing this dialog, you should change the default "
                        "administrator* password from 'kelpo' to your own custom password. Once you change the "
                        "default setting, you will required to enter this new password to display this dialog in "
                        "the future."));
      EXPECT_EQ(user.Text(Profiles::PasswordId(2)), CString("scouts"));
      EXPECT_EQ(user.ToolTip(Profiles::IDC_AREA_CAPTION + 5), CString("Adult Personal Data/Awards/Training/Leadership"));
      EXPECT_EQ(user.ToolTip(Profiles::IDC_AREA_CAPTION + 4), CString("Order of the Arrow"));
      // The tip is expected in both cases, even when the caption it belongs to is hidden.
      EXPECT_EQ(user.ToolTip(Profiles::IDC_MOS_CAPTION), CString("Mic-O-Say"));
      EXPECT_EQ(user.ToolTip(Profiles::IDC_FIELD_CAPTION + 1), CString("Date of Birth"));
      EXPECT_EQ(user.ToolTip(Profiles::IDC_FIELD_CAPTION + 2), CString(""));  // Drivers License has none
      EXPECT_EQ(user.ToolTip(Profiles::IDC_PRINT), CString("Print a copy of your current password settings"));
      user.Click(IDCANCEL);
    });
  }
  // Nothing was edited, so Close must not have asked about saving in either case.
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
}

TEST_F(ProfilesDialog, PasswordEditsAreMaskedAndTakeNineteenCharacters) {
  Open([](CHeadlessUser& user) {
    for (int row = 0; row < Profiles::kRows; ++row)
      EXPECT_TRUE(user.Item(Profiles::PasswordId(row))->GetStyle() & ES_PASSWORD) << row;
    // Of the 26 letters typed, the first 19 stay, a to s. The typing also counts as a change,
    // which is why Close needs an answer below.
    user.Type(Profiles::PasswordId(5), "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(user.Text(Profiles::PasswordId(5)), CString("abcdefghijklmnopqrs"));
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
}

TEST_F(ProfilesDialog, ActiveLinksTakeTheOtherPersonalAreasAlong) {
  Open([](CHeadlessUser& user) {
    ASSERT_EQ(user.Checked(Profiles::IDC_LINKS_ACTIVE), 1);
    // An answer has to be queued before the click that brings up the box, since the note appears
    // while the click is being handled.
    user.AnswerNextBox(IDOK);
    user.Click(Profiles::AreaId(2, kCounselors));
    EXPECT_EQ(PersonalBoxes(user, 2), (std::vector<int>{1, 1, 1, 1}));
    user.AnswerNextBox(IDOK);
    // Clearing one ticked area clears the other three with it, the scouts' box included, although
    // profile 2 held that area before.
    user.Click(Profiles::AreaId(2, kContacts));
    EXPECT_EQ(PersonalBoxes(user, 2), (std::vector<int>{0, 0, 0, 0}));
    user.Click(Profiles::AreaId(2, 0));  // not a personal area: alone
    EXPECT_EQ(PersonalBoxes(user, 2), (std::vector<int>{0, 0, 0, 0}));
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  // Three boxes for three area clicks and a Close: the click on area 0 adds none, and the last one
  // is the question about saving.
  EXPECT_EQ(MessageBoxLines(),
            (std::vector<std::string>{LinksNote("assigned to"), LinksNote("removed from"), "Data Changed: Save changes?"}));
}

TEST_F(ProfilesDialog, DisabledLinksLetTheAreasGoApart) {
  DisableLinks();
  Open([](CHeadlessUser& user) {
    ASSERT_EQ(user.Checked(Profiles::IDC_LINKS_DISABLED), 1);
    user.Click(Profiles::AreaId(2, kAdults));
    // Profile 2 already held the scouts' area, so ticking adults gives {1, 0, 0, 1}. Counselors
    // and contacts stay clear and no note appears.
    EXPECT_EQ(PersonalBoxes(user, 2), (std::vector<int>{1, 0, 0, 1}));
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Data Changed: Save changes?"}));
}

TEST_F(ProfilesDialog, ChoosingActiveGivesThePersonalAreasToTheAdministratorOrStaysDisabled) {
  DisableLinks();
  Open([](CHeadlessUser& user) {
    // After No the choice jumps back to Disabled and the administrator still lacks the scouts'
    // area. The same click is then repeated with Yes.
    user.AnswerNextBox(IDNO);
    user.Click(Profiles::IDC_LINKS_ACTIVE);
    EXPECT_EQ(user.Checked(Profiles::IDC_LINKS_DISABLED), 1);
    EXPECT_EQ(PersonalBoxes(user, 0), (std::vector<int>{1, 1, 1, 0}));
    user.AnswerNextBox(IDYES);
    user.Click(Profiles::IDC_LINKS_ACTIVE);
    EXPECT_EQ(user.Checked(Profiles::IDC_LINKS_ACTIVE), 1);
    // Giving the areas to the administrator also takes them from the other rows, such as the
    // scouts' area of profile 2, so that a single profile holds all four.
    for (int row = 0; row < Profiles::kRows; ++row)
      EXPECT_EQ(PersonalBoxes(user, row), (row == 0 ? std::vector<int>{1, 1, 1, 1} : std::vector<int>{0, 0, 0, 0}))
          << row;
    EXPECT_EQ(user.Checked(Profiles::AreaId(1, 0)), 1);  // other areas stay
    user.Click(IDCANCEL);                               // the links choice alone is no change
  });
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{kReactivate, kReactivate}));
  EXPECT_EQ(DBAccess.Rights[ACCESS_SCOUTS - 1][USER_CHIEF], 0);  // Close read the record again
}

TEST_F(ProfilesDialog, LinksThatComeBackOnTheirOwnAreAnnounced) {
  DisableLinks();
  Open([](CHeadlessUser& user) {
    // This tick completes the administrator's four areas. The click itself brings no box; the note
    // comes with OK, so its answer is queued only after the click.
    user.Click(Profiles::AreaId(0, kScouts));
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
  });
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{kReactivated}));
  EXPECT_EQ(RightAt(FileRecord(), ACCESS_SCOUTS - 1, 0), 1);
}

TEST_F(ProfilesDialog, OnlinePersonalClicksBringNoMessageAndCountNoChange) {
  Preferences.SembrixActive = 1;
  // Both the preference and this flag are set before the dialog opens. DisableLinks then splits
  // the areas, yet Active is still shown as chosen.
  SembrixDownloaded = true;
  DisableLinks();
  Open([](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(Profiles::IDC_LINKS_ACTIVE), 1);  // online the links always work
    user.Click(Profiles::AreaId(2, kCounselors));
    // Only the clicked box changes: counselors joins the scouts' area that was there before, and
    // the other two do not follow.
    EXPECT_EQ(PersonalBoxes(user, 2), (std::vector<int>{0, 1, 0, 1}));
    user.Click(IDCANCEL);
    EXPECT_TRUE(user.Ended());
  });
  // Disabled by hand and saved: the links never went away, so nothing is announced.
  Open([](CHeadlessUser& user) {
    user.Click(Profiles::IDC_LINKS_DISABLED);
    user.Click(IDOK);
  });
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
}

TEST_F(ProfilesDialog, AProfileLeftWithoutPasswordLosesItsEntries) {
  // Profile 3 gets a value, a text and a setting that differ from their cleared state, so the
  // checks below can tell a reset from entries that were never filled.
  DBAccess.ProfileValue[3] = 7;
  std::strcpy(DBAccess.ProfileText[3], "Satellite 3");
  DBAccess.ProfileSetting[3] = 2;
  DBAccess.ProfileValue[2] = 5;  // a profile that keeps its password keeps them
  ASSERT_TRUE(DBAccess.Write());
  Open([](CHeadlessUser& user) {
    user.Type(Profiles::PasswordId(3), "");
    user.Click(Profiles::AreaId(3, 1));
    user.Click(IDOK);
  });
  const std::string record = FileRecord();
  EXPECT_EQ(PasswordAt(record, 3), "");
  // The entries are read at fixed offsets in the saved record: values of 4 bytes from 1012, texts
  // of 260 bytes from 1132, settings of 4 bytes from 8932. For profile 3 that gives 1024, 1912 and
  // 8944. A change to the record's layout must be followed here.
  EXPECT_EQ(IntAt(record, 1012 + 4 * 3), 0);
  EXPECT_EQ(record.substr(1132 + 260 * 3, 260), std::string(260, '\0'));
  // A cleared setting is -1, not 0 as for the value, so zeroing the whole entry would not pass.
  EXPECT_EQ(IntAt(record, 8932 + 4 * 3), -1);
  EXPECT_EQ(IntAt(record, 1012 + 4 * 2), 5);
  EXPECT_EQ(RightAt(record, ACCESS_ADVANCEMENT - 1, 3), 0);
}

// Two passwords change in one session, but only that of the logged-in profile may reach the
// preferences.
TEST_F(ProfilesDialog, TheLeaderAtTheKeyboardFollowsHisChangedPassword) {
  LogIn(USER_SCOUTS);
  Open([](CHeadlessUser& user) {
    user.Type(Profiles::PasswordId(USER_SCOUTS), "patrol7");
    user.Type(Profiles::PasswordId(USER_ADV), "badges");
    user.Click(IDOK);
  });
  // A fresh object read from the program folder shows what was written to disk. The last check
  // uses the global Preferences instead, whose password must still lead to the scouts' profile.
  CPreferences stored;
  ASSERT_TRUE(stored.Read(program));
  EXPECT_EQ(std::string(stored.DataAccessPassword), Scrambled("patrol7"));
  EXPECT_EQ(PasswordAt(FileRecord(), USER_SCOUTS), Scrambled("patrol7"));
  EXPECT_EQ(DBAccess.FindPassword(Preferences.DataAccessPassword), USER_SCOUTS);
}

// The whole file is compared byte by byte, so even rewriting it with some other field altered
// would fail.
TEST_F(ProfilesDialog, AnotherLeadersChangeLeavesThePreferencesFileAlone) {
  const std::string before = ReadBytes(JoinPath(program, "Preferences.zel"));
  Open([](CHeadlessUser& user) {
    user.Type(Profiles::PasswordId(USER_ADV), "badges");
    user.Click(IDOK);
  });
  EXPECT_EQ(ReadBytes(JoinPath(program, "Preferences.zel")), before);
}

TEST_F(ProfilesDialog, CloseAsksAfterChangesAndYesSavesThroughTheChecks) {
  Open([](CHeadlessUser& user) {
    // "scouts" is already the password of profile 2. Yes to saving therefore runs into the
    // duplicate check, and the dialog stays open with nothing closed.
    user.Type(Profiles::PasswordId(4), "scouts");
    user.AnswerNextBox(IDYES);  // save changes
    user.AnswerNextBox(IDOK);   // the duplicate
    user.Click(IDCANCEL);
    EXPECT_FALSE(user.Ended());
    // With a password no other profile uses, the second Close asks again, saves and ends the
    // dialog.
    user.Type(Profiles::PasswordId(4), "hikers");
    user.AnswerNextBox(IDYES);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(),
            (std::vector<std::string>{"Data Changed: Save changes?", "Info: You cannot use the same password for more "
                                      "than one profile.",
                                      "Data Changed: Save changes?"}));
  EXPECT_EQ(PasswordAt(FileRecord(), 4), Scrambled("hikers"));
}

TEST_F(ProfilesDialog, CloseWithoutSavingReadsTheRecordAgain) {
  // Set without Write, so the file still holds 0. Finding 0 after Close proves that the record was
  // read from disk and not merely left untouched.
  DBAccess.Rights[0][5] = 1;  // held in memory only
  Open([](CHeadlessUser& user) {
    // The click makes a change, so that Close asks. After No the clicked right must be 0 in memory
    // as well.
    user.Click(Profiles::FieldId(2, 0));
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(DBAccess.Rights[0][5], 0);
  EXPECT_EQ(DBAccess.Rights[ACCESS_SSN - 1][2], 0);
}

TEST_F(ProfilesDialog, TheEncryptionPasswordButtonOpensItsDialog) {
  Open([](CHeadlessUser& user) {
    // The script for the inner dialog is registered first, because the click on the button opens
    // that dialog at once.
    ExpectDialog(CDataEncryptionPasswordDlg::IDD, [](CHeadlessUser& inner) {
      inner.Type(CPasswordNoteDlg::IDC_PASSWORD, "Hike 2007");
      inner.Click(IDOK);
    });
    user.Click(Profiles::IDC_ENCRYPTION_PASSWORD);
    // No answer is queued for a save question: the new encryption password does not count as a
    // change of this dialog, and it is still in the preferences after Close.
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Preferences.EncryptionPasswordText(), CString("Hike 2007"));
}

}  // namespace
