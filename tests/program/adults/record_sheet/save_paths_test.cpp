// The adult record sheet's save paths: the "Save changes?" matrix with a
// linked contact (what reaches the adult's and the contact's files), the
// "Missing Data" question and its focus, add mode up to the last free place,
// and the photo replaced and removed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "library/foundation/photograph_dialog.h"
#include "platform/headless.h"
#include "program/records/member_indexes.h"
#include "tests/program/adults/adults_fixture.h"

namespace {

using Lines = std::vector<std::string>;

constexpr UINT kPhotoPath = 16025;  // the photograph dialog's path

const std::string kSaveQuestion = "Data Changed: Save changes?";
const std::string kLocked =
    "System Locked: You do not have authorization to update this area of the program. Changes will be discarded.";

class SaveTest : public AdultsTest {
 protected:
  // Adult 0, a leader without a date of birth, linked to contact 0.
  void SetUp() override {
    AdultsTest::SetUp();
    RecordImage adult = Person("Robert", "Baden", true);
    // A date is eight digits and a terminator, nine bytes. With the date of birth empty, each save
    // of this leader raises the "Missing Data" question that the matrix counts on.
    Clear(adult, kAdultBirth, 9);
    // Offset 908 holds the slot of the linked contact, and -1 there means no link. The contact's
    // side of the link is set below at 1608.
    adult.Int(908, 0);
    PutAdult(adult, 0, "Baden", "Robert");
    RecordImage poc = POC();
    Name(poc, kPOCName, "Robert", "Baden", "Robert");
    poc.Text(kPOCCity, "Oldtown").Int(1608, 0);
    PutPOC(poc, 0, "Baden", "Robert");
    // A user who may change the contacts but not the adults.
    DBAccess.Rights[ACCESS_CONTACTS - 1][USER_ADV] = 1;
  }
};

// Each row: whether the city was edited (after an OK that stopped at the
// "Missing Data" question, so the edit sits in the record in memory), who is
// logged in, the answer to "Save changes?", and the city each file holds.
struct SaveCase {
  const char* name;
  bool changed;
  int user;
  // Zero in the rows where no "Save changes?" question is expected.
  int answer;
  // The expected boxes in order; each line is compared only up to the word "position".
  Lines boxes;
  const char* adultCity;
  const char* contactCity;
};

// The longest row is "changed, Yes". OK asks about the missing date and Yes keeps the sheet open;
// Cancel then asks to save, and Yes starts a save that asks about the date again, where No lets it
// through. That makes three boxes, and Newtown in both files.
TEST_F(SaveTest, CancelMatrixKeepsUnsavedEditsOutOfTheLinkedContact) {
  const std::string missing = "Missing Data: Since this adult has a leadership position";
  const SaveCase cases[] = {
      {"unchanged", false, USER_CHIEF, 0, {}, "Oldtown", "Oldtown"},
      {"changed, No", true, USER_CHIEF, IDNO, {missing, kSaveQuestion}, "Oldtown", "Oldtown"},
      {"changed, Yes", true, USER_CHIEF, IDYES, {missing, kSaveQuestion, missing}, "Newtown", "Newtown"},
      {"changed, no right", true, USER_ADV, 0, {kLocked}, "Oldtown", "Oldtown"},
  };
  const std::string adultBefore = FileBytes("AdultData"), contactBefore = FileBytes("POCData");
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both files are put back before every row, because the "Yes" row leaves Newtown in them while
    // the row after it expects Oldtown.
    ASSERT_TRUE(WriteBytes(FilePath("AdultData"), adultBefore));
    ASSERT_TRUE(WriteBytes(FilePath("POCData"), contactBefore));
    // The login must come before the sheet opens, as the sheet shows "Locked" in place of OK for a
    // user without the right.
    LogIn(c.user);
    RecordedMessageBoxes().clear();
    const bool mayEdit = c.user == USER_CHIEF;
    // The sheet ends through Cancel in every row, so the result is IDCANCEL even where the changes
    // were saved on the way out.
    EXPECT_EQ(RunSheet(ADULT_EDIT, 0,
                       [&](CHeadlessUser& user) {
                         EXPECT_EQ(user.Text(IDOK), mayEdit ? "  OK  " : "Locked");
                         if (!c.changed) {
                           user.Click(IDCANCEL);
                           return;
                         }
                         user.Type(IDC_ADULT_CITY, "Newtown");
                         if (mayEdit) {
                           user.AnswerNextBox(IDYES);  // enter the missing date now
                           user.Click(IDOK);
                           EXPECT_EQ(user.FocusId(), IDC_ADULT_DOB);
                           user.AnswerNextBox(c.answer);
                           if (c.answer == IDYES) user.AnswerNextBox(IDNO);  // save without it
                         } else {
                           user.AnswerNextBox(IDOK);
                         }
                         user.Click(IDCANCEL);
                       }),
              IDCANCEL);
    Lines boxes;
    // The real message goes on with a list of fields, so it is cut before " position", as is the
    // expected text. The other messages lack that word; find then returns npos and substr keeps
    // the whole line.
    for (const std::string& line : MessageBoxLines()) boxes.push_back(line.substr(0, line.find(" position")));
    Lines expected;
    for (const std::string& line : c.boxes) expected.push_back(line.substr(0, line.find(" position")));
    EXPECT_EQ(boxes, expected);
    EXPECT_EQ(Text(StoredAdult(0), kAdultCity), c.adultCity);
    EXPECT_EQ(Text(StoredPOC(0), kPOCCity), c.contactCity);
    if (std::string(c.adultCity) == "Oldtown") {
      // Comparing the whole file catches a write to any other field or record, which the city
      // check alone would miss.
      EXPECT_EQ(FileBytes("AdultData"), adultBefore);
    }
    if (c.user != USER_CHIEF) {
      // This user may change contacts, so the discarded edit could still travel through the link
      // into the contact's file. Every byte there has to be as before.
      EXPECT_EQ(FileBytes("POCData"), contactBefore);
    }
  }
}

TEST_F(SaveTest, MissingDataAsksForTheFirstItemAndFocusesItsField) {
  struct FocusCase {
    const char* name;
    size_t offset;
    const char* value;
    int item;
    UINT control;
  };
  // A field can be missing in two ways. Three rows empty a field that is required by itself; the
  // other two fill one that makes another necessary, a mailing address without its city and a
  // licence number without its state.
  const FocusCase cases[] = {
      {"address", kAdultAddress1, "", 3, IDC_ADULT_ADDRESS1},
      {"city", kAdultCity, "", 4, IDC_ADULT_CITY},
      {"mailing city", kAdultMailAddress1, "PO Box 7", 8, IDC_ADULT_MAIL_CITY},
      {"date of birth", kAdultBirth, "", 13, IDC_ADULT_DOB},
      {"licence state", kAdultLicense, "X123", 14, IDC_ADULT_LICENSE_STATE},
  };
  for (const FocusCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from a fresh, complete person leaves the row's own item as the only gap, so the
    // date of birth cleared in SetUp does not interfere.
    RecordImage adult = Person("Robert", "Baden", true);
    Clear(adult, c.offset, 9);
    adult.Text(c.offset, c.value);
    // Only the record is rewritten. The name is unchanged, so the index entry made in SetUp still
    // fits it.
    Put("AdultData", adult, 0);
    RecordedMessageBoxes().clear();
    RunSheet(ADULT_EDIT, 0, [&](CHeadlessUser& user) {
      user.AnswerNextBox(IDYES);
      user.Click(IDOK);
      EXPECT_FALSE(user.Ended());
      EXPECT_EQ(user.FocusId(), c.control);
      user.Click(IDCANCEL);
    });
    const Lines boxes = MessageBoxLines();
    ASSERT_EQ(boxes.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(boxes[0].rfind("Missing Data: Since this adult has a leadership position, all fields with green labels "
                             "are required for the ScoutNET interface.\n\nThe following data fields have not been "
                             "entered:\n",
                             0),
              0u);
    EXPECT_NE(boxes[0].find("\n\nWould you like to enter the missing data at this time?"), std::string::npos);
  }
}

TEST_F(SaveTest, OnlyTheHomePhoneMissingAsksNothing) {
  RecordImage adult = Person("Robert", "Baden", true);
  Clear(adult, kAdultPhone + 2, 19);
  Put("AdultData", adult, 0);
  // No answer is queued, since this OK has to close the sheet without any box.
  EXPECT_EQ(RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) { user.Click(IDOK); }), IDOK);
  EXPECT_TRUE(MessageBoxLines().empty());
  // No for a missing item saves anyway.
  Clear(adult, kAdultBirth, 9);
  // The phone is still empty here, so it is the added gap in the date of birth that brings up the
  // question.
  Put("AdultData", adult, 0);
  EXPECT_EQ(RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) {
              user.Type(IDC_ADULT_CITY, "Newtown");
              user.AnswerNextBox(IDNO);
              user.Click(IDOK);
            }),
            IDOK);
  EXPECT_EQ(Text(StoredAdult(0), kAdultCity), "Newtown");
}

TEST_F(SaveTest, AddModeStoresUpToTheLastPlaceThenCloses) {
  // 498 more adults beside Baden: 499 listed.
  for (int slot = 1; slot < 499; ++slot) {
    char last[20];
    std::snprintf(last, sizeof last, "Member%03d", slot);
    ASSERT_GT(AdultIndex.Add(last, "Pat", "", "", false, slot), 0);
  }
  ASSERT_TRUE(AdultIndex.Write());
  ASSERT_EQ(AdultIndex.Listed(), 499);
  // Add mode has no record to open, hence -1. The sheet normally stays open for another adult, but
  // here it closes with IDOK because the 500th place has just been used.
  EXPECT_EQ(RunSheet(ADULT_ADD, -1,
                     [](CHeadlessUser& user) {
                       EXPECT_EQ(user.Caption(), "Add New Adult");
                       user.Type(IDC_ADULT_LAST, "Zeta");
                       user.Type(IDC_ADULT_FIRST, "Zed");
                       // The nickname is filled from the first name when focus leaves that field,
                       // so the test moves to the next field before looking.
                       user.Focus(IDC_ADULT_MIDDLE);
                       EXPECT_EQ(user.Text(IDC_ADULT_NICKNAME), "Zed");
                       EXPECT_EQ(user.Caption(), "Adult - Zeta,   Zed");
                       user.AnswerNextBox(IDOK);
                       user.Click(IDOK);
                     }),
            IDOK);
  EXPECT_EQ(MessageBoxLines(), Lines{"Info: The maximum number of adults has been reached."});
  CAdultIndex stored;
  ASSERT_TRUE(stored.Read());
  EXPECT_EQ(stored.Listed(), 500);
  // GetIndex turns the slot into a position and Order turns it back, so getting 499 again shows
  // that the stored index lists the new record consistently.
  const int slot = stored.Order[stored.GetIndex(499)];
  EXPECT_EQ(slot, 499);
  const RecordImage adult = StoredAdult(499);
  EXPECT_EQ(Text(adult, kAdultName + kLast), "Zeta");
  EXPECT_EQ(Text(adult, kAdultName + kNickname), "Zed");
  EXPECT_EQ(adult.IntAt(916), 1);  // include on leader reports
  EXPECT_EQ(adult.IntAt(908), -1);
}

// The counterpart of the full list: with places left, OK stores Seton and blanks the sheet. The
// IDCANCEL result belongs to the second, untouched form, and a count of two shows that the blank
// form was not stored as a third adult.
TEST_F(SaveTest, AddModeStaysOpenBlankForTheNextAdult) {
  EXPECT_EQ(RunSheet(ADULT_ADD, -1,
                     [](CHeadlessUser& user) {
                       user.Type(IDC_ADULT_LAST, "Seton");
                       user.Type(IDC_ADULT_FIRST, "Ernest");
                       user.Click(IDOK);
                       EXPECT_FALSE(user.Ended());
                       EXPECT_EQ(user.Caption(), "Add New Adult");
                       EXPECT_EQ(user.Text(IDC_ADULT_LAST), "");
                       // Nothing typed: Cancel asks nothing and stores nothing.
                       user.Click(IDCANCEL);
                     }),
            IDCANCEL);
  EXPECT_TRUE(MessageBoxLines().empty());
  CAdultIndex stored;
  ASSERT_TRUE(stored.Read());
  EXPECT_EQ(stored.Listed(), 2);
  EXPECT_EQ(Text(StoredAdult(1), kAdultName + kLast), "Seton");
}

TEST_F(SaveTest, PhotoReplacedThenRemoved) {
  namespace fs = std::filesystem;
  const CString photos = Path(active, "Photo");
  fs::create_directories(photos.GetString());
  const std::string picture = ReadBytes(JoinPath(QV_SOURCE_DIR, "resources/quorvane/bitmaps/103.bmp"));
  ASSERT_FALSE(picture.empty());
  // The file holds bitmap bytes under a .jpg name; this test looks only at which file names exist.
  // The digits in the name are the adult's slot.
  ASSERT_TRUE(WriteBytes(JoinPath(photos, "Adult000.jpg"), picture));
  const CString chosen = Path(program, "new.bmp");
  ASSERT_TRUE(WriteBytes(chosen, picture));
  RecordImage adult = Person("Robert", "Baden");
  adult.Int(kAdultPhoto, 3).Int(908, -1);
  Put("AdultData", adult, 0);

  // The path is captured by value because the returned script runs later, after choose has
  // returned and its parameter is gone.
  auto choose = [](const CString& path) {
    return [path](CHeadlessUser& user) {
      user.Type(kPhotoPath, path);
      user.Click(IDOK);
    };
  };
  // The passes build on each other. The first replaces the .jpg with the chosen .bmp and the
  // number in the record goes from 3 to 1; the second starts from that state, and an empty path
  // takes the picture away and leaves 0.
  for (const CString& path : {chosen, CString()}) {
    RunSheet(ADULT_EDIT, 0, [&](CHeadlessUser& user) {
      ExpectDialog(CPhotograph::IDD, choose(path));
      user.Click(IDC_ADULT_PHOTO);
      user.Click(IDOK);
    });
    const bool removed = path.IsEmpty();
    EXPECT_EQ(StoredAdult(0).IntAt(kAdultPhoto), removed ? 0 : 1);
    // The old picture must go even though the new one has another extension, or the adult would be
    // left with two photo files.
    EXPECT_FALSE(fs::exists(JoinPath(photos, "Adult000.jpg").GetString()));
    EXPECT_EQ(fs::exists(JoinPath(photos, "Adult000.bmp").GetString()), !removed);
  }
}

}  // namespace
