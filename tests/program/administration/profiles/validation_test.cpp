// OK's checks of the rows, in their order, and what a row that passes leaves
// in the access record's file.
#include <string>
#include <vector>

#include "platform/msgbox.h"
#include "program/records/preferences.h"
#include "tests/program/administration/profiles/profiles_fixture.h"

namespace {

// These texts are compared whole with the lines of MessageBoxLines, caption and line breaks
// included, so a change of wording in the dialog needs the same change here.
const char kNeedsPasswordForAreas[] =
    "Info: Satellites must contain a password before they may be assigned to specific areas of the database.";
const char kNeedsPasswordForFields[] =
    "Info: Satellites must contain a password before allowing access to protected fields.";
const char kDuplicate[] = "Info: You cannot use the same password for more than one profile.";
const char kDefaultAdministrator[] =
    "Info: If you are defining additional passwords for your other leader, you must also change the default "
    "administrator password.";
const char kUnscramblable[] =
    "Info: Passwords may hold only the letters A to Z and a to z, the digits 0 to 9, blanks and the characters / - & "
    "#.\n\nPlease choose a password without other characters.";
const char kAdminChanged[] =
    "Admin Password Changed: You have changed the administrator* password on this dialog. You should either print "
    "these settings or write this password down and store it in a safe place. This new password will be required "
    "to view this screen in the future. If you lose this password, Quorvane Software can recover the password for "
    "you for a small fee.\n\nWould you like to print these settings now?";

// A refused case gives refusal and focusRow and leaves saved null. A saved case has a null refusal
// and must supply saved, which is called without a check; its focusRow is not read.
struct VALIDATION_CASE {
  const char* name;
  std::function<void(CHeadlessUser&)> edit;
  const char* refusal;  // nullptr: saved
  int focusRow;
  std::function<void(const std::string& record)> saved;
};

class ProfileValidation : public ProfilesTest {};

TEST_F(ProfileValidation, RefusalsNameTheRowAndSavedRowsReachTheFile) {
  // The cases share one data set, and what a saved case writes stays on file for those after it.
  // Refusals therefore come first: each expects entry 4 to be empty afterwards, which no longer
  // holds once "Treasurer" is saved there.
  const VALIDATION_CASE cases[] = {
      {"blanks only count as no password", [](CHeadlessUser& u) {
         u.Type(Profiles::PasswordId(4), "   ");
         u.Click(Profiles::AreaId(4, 0));
       }, kNeedsPasswordForAreas, 4, nullptr},
      {"a protected field without a password", [](CHeadlessUser& u) { u.Click(Profiles::FieldId(5, 2)); },
       kNeedsPasswordForFields, 5, nullptr},
      {"the areas are named before the fields", [](CHeadlessUser& u) {
         // The field is clicked before the area, yet the refusal is about areas, so the order of
         // the checks decides and not the order of the clicks.
         u.Click(Profiles::FieldId(7, 0));
         u.Click(Profiles::AreaId(7, 3));
       }, kNeedsPasswordForAreas, 7, nullptr},
      {"the password of an earlier profile", [](CHeadlessUser& u) { u.Type(Profiles::PasswordId(6), "scouts"); },
       kDuplicate, 6, nullptr},
      {"the administrator's password", [](CHeadlessUser& u) { u.Type(Profiles::PasswordId(4), "chief"); },
       kDuplicate, 4, nullptr},
      {"the later of two equal rows is named", [](CHeadlessUser& u) { u.Type(Profiles::PasswordId(1), "adv"); },
       kDuplicate, 3, nullptr},
      {"a duplicate after trimming", [](CHeadlessUser& u) { u.Type(Profiles::PasswordId(9), " full  "); },
       kDuplicate, 9, nullptr},
      {"the default administrator password beside profiles",
       [](CHeadlessUser& u) { u.Type(Profiles::PasswordId(0), DefaultAdministratorPassword()); },
       kDefaultAdministrator, 0, nullptr},
      {"a character the scrambling cannot keep", [](CHeadlessUser& u) { u.Type(Profiles::PasswordId(4), "pass.word"); },
       kUnscramblable, 4, nullptr},
      {"blanks around a password are trimmed", [](CHeadlessUser& u) {
         u.Type(Profiles::PasswordId(4), "  Treasurer ");
         u.Click(Profiles::AreaId(4, 3));
         u.Click(Profiles::FieldId(4, 1));
       }, nullptr, 0, [](const std::string& record) {
         // The file holds passwords scrambled, so the expected text is scrambled too. Entry 4
         // starts at byte 20 + 20 * 4 = 100.
         EXPECT_EQ(PasswordAt(record, 4), Scrambled("Treasurer"));
         // The ACCESS_ values count from 1 and the rows of rights from 0, hence the - 1. Within
         // its row of 120 bytes, profile 4 has the integer at byte 16.
         EXPECT_EQ(RightAt(record, ACCESS_FUNDRAISERS - 1, 4), 1);
         EXPECT_EQ(RightAt(record, ACCESS_ACTIVITIES - 1, 4), 0);
         EXPECT_EQ(RightAt(record, ACCESS_BIRTH_DATE - 1, 4), 1);
       }},
      {"letter case makes passwords different", [](CHeadlessUser& u) { u.Type(Profiles::PasswordId(8), "Scouts"); },
       nullptr, 0, [](const std::string& record) {
         EXPECT_EQ(PasswordAt(record, 8), Scrambled("Scouts"));
         EXPECT_EQ(PasswordAt(record, 2), Scrambled("scouts"));
       }},
      {"rights taken from a profile", [](CHeadlessUser& u) {
         // A click reverses a box: profile 1 held this area and loses it, while its advancement
         // right, not clicked, must stay 1.
         u.Click(Profiles::AreaId(1, 0));
         u.Click(Profiles::AreaId(3, 1));  // adv loses advancement
       }, nullptr, 0, [](const std::string& record) {
         EXPECT_EQ(RightAt(record, ACCESS_ACTIVITIES - 1, 1), 0);
         EXPECT_EQ(RightAt(record, ACCESS_ADVANCEMENT - 1, 1), 1);
         EXPECT_EQ(RightAt(record, ACCESS_ADVANCEMENT - 1, 3), 0);
         EXPECT_EQ(PasswordAt(record, 3), Scrambled("adv"));  // a row left alone keeps its entry
       }},
  };
  for (const VALIDATION_CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // Reading drops what the case before left in memory. Writing at once puts the file in the form
    // Write gives it, so the later comparison shows only what the dialog changed.
    ASSERT_TRUE(DBAccess.Read());
    ASSERT_TRUE(DBAccess.Write());
    ClearMessageBoxes();
    const std::string before = FileRecord();
    const int result = Open([&c](CHeadlessUser& user) {
      c.edit(user);
      // The answer is queued before the click because the box opens while the click is still being
      // handled.
      if (c.refusal) user.AnswerNextBox(IDOK);
      user.Click(IDOK);
      // An accepted OK has ended the dialog, so the remaining steps are for a refusal, which
      // leaves it open with the focus on the password of the row at fault.
      if (!c.refusal) return;
      EXPECT_FALSE(user.Ended());
      EXPECT_EQ(user.FocusId(), Profiles::PasswordId(c.focusRow));
      // The refused edits are still in the controls, so Cancel asks whether to save them; No
      // discards them and the dialog returns IDCANCEL.
      user.AnswerNextBox(IDNO);
      user.Click(IDCANCEL);
    });
    if (c.refusal) {
      EXPECT_EQ(result, IDCANCEL);
      // Exactly one refusal is expected for each OK, even where a row breaks two rules, as the row
      // with both a field and an area does.
      EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{c.refusal, "Data Changed: Save changes?"}));
      EXPECT_TRUE(FileRecord() == before);
      EXPECT_EQ(DBAccess.GetPassword(4), CString(""));  // what was typed is gone from memory too
    } else {
      EXPECT_EQ(result, IDOK);
      EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
      c.saved(FileRecord());
    }
  }
}

// Row 5 is refused for its area, which keeps the dialog open so that its controls can be read.
// Trimming shows in them although nothing was saved: "  lone  " has become "lone" and the three
// blanks an empty text.
TEST_F(ProfileValidation, TrimmedPasswordsStayInTheDialog) {
  Open([](CHeadlessUser& user) {
    user.Type(Profiles::PasswordId(4), "  lone  ");
    user.Type(Profiles::PasswordId(5), "   ");
    user.Click(Profiles::AreaId(5, 0));
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_EQ(user.Text(Profiles::PasswordId(4)), CString("lone"));
    EXPECT_EQ(user.Text(Profiles::PasswordId(5)), CString(""));
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{kNeedsPasswordForAreas, "Data Changed: Save changes?"}));
}

// A new data set: the administrator alone, with the built-in password.
class FreshProfiles : public ProfilesTest {
 protected:
  // The base class first writes the four users' record; the reset and the second Write replace it,
  // so that only entry 0 has a password.
  void SetUp() override {
    ProfilesTest::SetUp();
    DBAccess.Reset();
    DBAccess.SetPassword(0, DefaultAdministratorPassword());
    ASSERT_TRUE(DBAccess.Write());
    LogIn(USER_CHIEF);
  }
};

TEST_F(FreshProfiles, OpensWithTheAdministratorAloneAndSavesTheSameRecordSilently) {
  std::string before = FileRecord();
  // Saving marks every entry without a password, profile 10 too, which the
  // reset record leaves at 0.
  const int32_t none = -1;
  // The marks are four-byte integers from offset 8932, so that of profile 10 is at 8972. Four
  // bytes replace four, which keeps every later offset and lets the whole files be compared.
  before.replace(8932 + 4 * 10, 4, reinterpret_cast<const char*>(&none), 4);
  Open([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(Profiles::PasswordId(0)), DefaultAdministratorPassword());
    for (int row = 0; row < Profiles::kRows; ++row) {
      if (row > 0) {
        EXPECT_EQ(user.Text(Profiles::PasswordId(row)), CString("")) << row;
      }
      for (int area = 0; area < Profiles::kAreas; ++area) {
        EXPECT_EQ(user.Checked(Profiles::AreaId(row, area)), row == 0 ? 1 : 0) << row << " " << area;
        EXPECT_TRUE(user.IsEnabled(Profiles::AreaId(row, area)));
      }
      for (int field = 0; field < Profiles::kFields; ++field) {
        EXPECT_EQ(user.Checked(Profiles::FieldId(row, field)), row == 0 ? 1 : 0) << row << " " << field;
        // The administrator's field boxes are checked and locked, while his area boxes, like those
        // of the other rows, stay enabled.
        EXPECT_EQ(user.IsEnabled(Profiles::FieldId(row, field)), row != 0);
      }
    }
    EXPECT_EQ(user.Checked(Profiles::IDC_LINKS_ACTIVE), 1);
    user.Click(IDOK);
  });
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
  EXPECT_TRUE(FileRecord() == before);
}

TEST_F(FreshProfiles, AProfileNeedsTheAdministratorPasswordChangedAndThenOffersThePrintout) {
  const int result = Open([](CHeadlessUser& user) {
    user.Type(Profiles::PasswordId(3), "troop3");
    user.Click(Profiles::AreaId(3, 1));
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    // The focus goes to the administrator's row, whose password has to change, and not to row 3,
    // where the typing was done. Row 3 keeps its entries for the second OK.
    EXPECT_EQ(user.FocusId(), Profiles::PasswordId(0));
    user.Type(Profiles::PasswordId(0), "chief2007");
    // No declines only the printout: the dialog still ends with IDOK and the record is written.
    user.AnswerNextBox(IDNO);
    user.Click(IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{kDefaultAdministrator, kAdminChanged}));
  const std::string record = FileRecord();
  EXPECT_EQ(PasswordAt(record, 0), Scrambled("chief2007"));
  EXPECT_EQ(PasswordAt(record, 3), Scrambled("troop3"));
  EXPECT_EQ(RightAt(record, ACCESS_ADVANCEMENT - 1, 3), 1);
  // The administrator at the keyboard follows his new password.
  CPreferences stored;
  // A separate object is read from the program folder, so the check is of the stored preferences
  // and not of the copy in memory.
  ASSERT_TRUE(stored.Read(program));
  EXPECT_EQ(std::string(stored.DataAccessPassword), Scrambled("chief2007"));
}

}  // namespace
