// "Unit General Information": what OK, Cancel and the missing-data question
// leave in the unit and recharter records; only the administrator changes
// them; the fields that are stored apart (O/A numbers, the original charter
// date, special needs, the picture, the LDS numbers).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "library/foundation/file_utils.h"
#include "library/foundation/get_century_dlg.h"
#include "library/foundation/photograph_dialog.h"
#include "platform/headless.h"
#include "program/scouts/unit_general_info_dlg.h"
#include "tests/program/scouts/unit_info/unit_info_fixture.h"
#include "tests/support/test_support.h"

namespace {

// The question expected when District is the one required field left empty; it lists each missing
// field on its own line.
const std::string kMissingDistrict =
    "Missing Data: All fields with green labels are required for the ScoutNET interface.\n\nThe following data "
    "fields have not been entered:\n\n\tDistrict\n\nWould you like to enter the missing data at this time?";
const std::string kSaveChanges = "Data Changed: Save changes?";
constexpr UINT kFeatureNote = 16045;

// A white 2 x 2 picture as a 24-bit BMP file: headers, then rows padded to
// four bytes.
std::string TinyBitmap() {
  // 54 bytes of headers and two rows of 8 bytes: two pixels of 3 bytes make 6, padded to 8. The
  // total is 70.
  std::string bmp(54 + 16, '\0');
  // Writes the low bytes of a number, lowest first, as BMP headers need; put(2, 70, 4) stores 46
  // 00 00 00 in hexadecimal.
  auto put = [&](size_t at, uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) bmp[at + k] = static_cast<char>((value >> (8 * k)) & 0xFF);
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  // File size 70, then the offset of the pixels, 54. The info header follows with its own size of
  // 40, width 2, height 2, one plane, 24 bits per pixel and 16 bytes of pixels.
  put(2, 70, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, 2, 4);
  put(22, 2, 4);
  put(26, 1, 2);
  put(28, 24, 2);
  put(34, 16, 4);
  // Whitens the six colour bytes of each row and leaves the two padding bytes zero; the second row
  // starts at 54 + 8 = 62.
  for (size_t row = 0; row < 2; ++row)
    for (size_t k = 0; k < 6; ++k) bmp[54 + row * 8 + k] = static_cast<char>(0xFF);
  return bmp;
}

// The tiny picture stored as the unit's in the data set's photo folder: its
// path, empty when it could not be stored.
CString StoreUnitPicture(const CString& folder) {
  const CString picture = JoinPath(folder, "Unit000.bmp");
  UnitInfo.PhotoKind = 1;
  // The steps run from left to right and stop at the first failure, so the record is written only
  // once the picture is on disk. PhotoKind in memory is already 1 even when an empty path is
  // returned.
  if (!MakeDirectory(folder) || !WriteBytes(picture, TinyBitmap()) || !UnitInfo.Write()) return CString();
  return picture;
}

// One way of leaving the dialog: what the user does, which boxes must appear in which order, and
// which level both records must hold afterwards.
struct MatrixCase {
  const char* name;
  // Empties District before the dialog is left, which brings up the missing-data question on a
  // save.
  bool clearDistrict;
  // The user's part after the level was changed to Crew.
  std::function<void(CHeadlessUser&)> finish;
  std::vector<std::string> boxes;
  // 3 is Crew, so the change was saved; 0 is Troop, the level each case starts from.
  int fileLevel;  // in the unit record and the recharter record afterwards
};

TEST_F(UnitInfoTest, OkCancelAndTheMissingDataQuestionDecideWhatBothRecordsKeep) {
  // Second half of the cases that answer Yes to the missing-data question: the dialog must still
  // be open with the focus on the missing field. Cancel then discards the changes, which adds one
  // more save question to the expected boxes.
  const auto goBackThenDiscard = [](CHeadlessUser& user) {
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.FocusId(), static_cast<UINT>(IDC_DISTRICT));
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  };
  const MatrixCase cases[] = {
      {"OK", false, [](CHeadlessUser& user) { user.Click(IDOK); }, {}, 3},
      {"OK, missing data entered later", true,
       [&](CHeadlessUser& user) {
         // Yes means going back to fill in the field, so nothing is saved by this OK.
         user.AnswerNextBox(IDYES);
         user.Click(IDOK);
         goBackThenDiscard(user);
       },
       {kMissingDistrict, kSaveChanges}, 0},
      {"OK, missing data left out", true,
       [](CHeadlessUser& user) {
         // No saves the record with the field left empty; the file then holds the new level and an
         // empty District.
         user.AnswerNextBox(IDNO);
         user.Click(IDOK);
       },
       {kMissingDistrict}, 3},
      {"Cancel, saved", false,
       [](CHeadlessUser& user) {
         user.AnswerNextBox(IDYES);
         user.Click(IDCANCEL);
       },
       {kSaveChanges}, 3},
      {"Cancel, discarded", false,
       [](CHeadlessUser& user) {
         user.AnswerNextBox(IDNO);
         user.Click(IDCANCEL);
       },
       {kSaveChanges}, 0},
      {"Cancel, saved, missing data entered later", true,
       [&](CHeadlessUser& user) {
         // Answers are used up in order: the first Yes agrees to save, the second goes back to
         // enter the missing District.
         user.AnswerNextBox(IDYES);
         user.AnswerNextBox(IDYES);
         user.Click(IDCANCEL);
         goBackThenDiscard(user);
       },
       {kSaveChanges, kMissingDistrict, kSaveChanges}, 0},
  };
  // Both files are kept as they were, to restore them before each case and to prove that a
  // discarded change left every byte alone.
  const std::string unitBefore = FileBytes("UnitInfo.qv4"), recharterBefore = FileBytes("RecharterInfo.qv4");
  for (const MatrixCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A case that saves leaves Crew behind. Without restoring the files and reading them again,
    // the next case would not start from Troop.
    ASSERT_TRUE(WriteBytes(Path(active, "UnitInfo.qv4"), unitBefore));
    ASSERT_TRUE(WriteBytes(Path(active, "RecharterInfo.qv4"), recharterBefore));
    ASSERT_TRUE(UnitInfo.Read());
    ASSERT_TRUE(RecharterInfo.Read());
    ExpectDialog(CUnitGeneralInfoDlg::IDD, [&](CHeadlessUser& user) {
      EXPECT_EQ(user.Caption(), "Unit General Information");
      EXPECT_EQ(user.Selection(IDC_LEVEL), "Troop");
      user.Choose(IDC_LEVEL, "Crew");
      if (c.clearDistrict) user.Type(IDC_DISTRICT, "");
      c.finish(user);
    });
    // The function reports true just when the change was saved, which here is the same as level 3
    // in the file.
    EXPECT_TRUE(UnitGeneralInformation() == (c.fileLevel == 3));
    EXPECT_EQ(MessageBoxLines(), c.boxes);
    // The boxes accumulate across dialogs, so they are emptied before the next case is compared.
    RecordedMessageBoxes().clear();
    EXPECT_EQ(UnitLevelInFile(), c.fileLevel);
    EXPECT_EQ(RecharterLevelInFile(), c.fileLevel);
    // What was not saved is gone from memory too.
    EXPECT_EQ(UnitInfo.UnitLevel, c.fileLevel);
    EXPECT_EQ(RecharterInfo.UnitLevel, c.fileLevel);
    // When nothing was saved, the whole files are compared, not just the level, so a stray write
    // elsewhere in a record would show up.
    if (c.fileLevel == 0) {
      EXPECT_EQ(FileBytes("UnitInfo.qv4"), unitBefore);
      EXPECT_EQ(FileBytes("RecharterInfo.qv4"), recharterBefore);
    } else {
      EXPECT_EQ(FileText("UnitInfo.qv4", unit_info_layout::kDistrict), c.clearDistrict ? "" : "Blue Ridge");
    }
  }
}

TEST_F(UnitInfoTest, OnlyTheAdministratorChangesTheUnitRecord) {
  const std::string before = FileBytes("UnitInfo.qv4");
  // A satellite holding every area is still not the administrator.
  LogIn(USER_FULL);
  ExpectDialog(CUnitGeneralInfoDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDOK), "Locked");
    EXPECT_FALSE(user.IsEnabled(IDOK));
    // The fields still accept input under the lock; the test makes real changes so that Cancel has
    // something to discard.
    user.Type(IDC_DISTRICT, "Elsewhere");
    user.Choose(IDC_SPECIAL_NEEDS, user.Items(IDC_SPECIAL_NEEDS)[1]);
    // Cancel raises a note that can only be acknowledged, not the usual save question.
    user.AnswerNextBox(IDOK);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(CUnitGeneralInfoDlg(0, nullptr).DoModal(), IDCANCEL);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"System Locked: You do not have authorization to update "
                                                        "this area of the program. Changes will be discarded."});
  EXPECT_EQ(FileBytes("UnitInfo.qv4"), before);
  // The record in memory must be back to its old values too, since other code reads it without
  // going to the file.
  EXPECT_EQ(UnitInfo.SpecialNeeds, 0);
  EXPECT_STREQ(UnitInfo.District, "Blue Ridge");
}

TEST_F(UnitInfoTest, TheWebSiteOpensOnlyAsAWebAddress) {
  const struct {
    const char* typed;
    const char* opened;  // nullptr: refused
  } cases[] = {
      {"http://troop12.example.org", "http://troop12.example.org"},
      {"HTTPS://troop12.example.org/news?page=2", "HTTPS://troop12.example.org/news?page=2"},
      {"www.troop12.example.org", "http://www.troop12.example.org"},
      {"/home/leader/unit/roster.txt", nullptr},
      {"/usr/bin/xterm", nullptr},
      {"C:\\Windows\\notepad.exe", nullptr},
      {"file:///etc/passwd", nullptr},
      {"javascript:alert(1)", nullptr},
      {"http://", nullptr},
      {"", nullptr},
  };
  RecordedShellOpens().clear();
  ExpectDialog(CUnitGeneralInfoDlg::IDD, [&](CHeadlessUser& user) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.typed);
      user.Type(IDC_WEBSITE, c.typed);
      user.Click(IDC_WEBSITE_BUTTON);
      if (c.opened) {
        // Exactly one open is required before element 0 is read; the ASSERT leaves the function if
        // there is none.
        ASSERT_EQ(RecordedShellOpens().size(), 1u);
        EXPECT_EQ(RecordedShellOpens()[0], c.opened);
        EXPECT_TRUE(MessageBoxLines().empty());
      } else {
        // A refusal has two halves: nothing is opened, and the user is told why.
        EXPECT_TRUE(RecordedShellOpens().empty());
        EXPECT_EQ(MessageBoxLines(),
                  std::vector<std::string>{
                      "Website: Only a web address (beginning with http:// or https://) can be opened."});
      }
      // Both records are emptied per case, so the count of one and the checks for empty hold for
      // each address on its own.
      RecordedShellOpens().clear();
      RecordedMessageBoxes().clear();
    }
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  CUnitGeneralInfoDlg(0, nullptr).DoModal();
}

TEST_F(UnitInfoTest, OANumbersAloneAreNoChangeAndAreDroppedOnCancel) {
  ExpectDialog(CUnitGeneralInfoDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_OA_NUMBER), "OA-1");
    user.Type(IDC_OA_NUMBER, "OA-2");
    user.Type(IDC_LODGE, "99");
    // No answer is queued, because edits to these two fields alone must not bring up the save
    // question.
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(CUnitGeneralInfoDlg(0, nullptr).DoModal(), IDCANCEL);
  EXPECT_TRUE(MessageBoxLines().empty());
  // The typed numbers must not have reached the record in memory either.
  EXPECT_STREQ(UnitInfo.OAMembershipNumber, "OA-1");
  EXPECT_STREQ(UnitInfo.LodgeNumber, "");
}

TEST_F(UnitInfoTest, AnEmptyExpirationIsRefused) {
  const std::string before = FileBytes("UnitInfo.qv4");
  ExpectDialog(CUnitGeneralInfoDlg::IDD, [&](CHeadlessUser& user) {
    // Unlike District, this field has no way to save without it: OK shows a note, keeps the dialog
    // open and moves the focus to the field.
    user.Type(IDC_EXPIRATION, "");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.FocusId(), static_cast<UINT>(IDC_EXPIRATION));
    // The emptied field itself counts as a change, so Cancel asks whether to save.
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  CUnitGeneralInfoDlg(0, nullptr).DoModal();
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: Charter Expiration required", kSaveChanges}));
  EXPECT_EQ(FileBytes("UnitInfo.qv4"), before);
}

TEST_F(UnitInfoTest, TheOriginalCharterDateKeepsItsCenturyUnlessChangedAndADoubtfulOneIsAsked) {
  // Shown as 01/05/30, which typed anew would mean 2030: unchanged, it stays.
  ExpectDialog(CUnitGeneralInfoDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_ORIGINAL), "01/05/30");
    // Changes another field, so that OK really writes the record while the date stays untouched.
    user.Type(IDC_DISTRICT, "Blue Ridge North");
    user.Click(IDOK);
  });
  EXPECT_EQ(CUnitGeneralInfoDlg(0, nullptr).DoModal(), IDOK);
  EXPECT_EQ(FileText("UnitInfo.qv4", unit_info_layout::kOriginalCharter), "19300105");
  // A two-digit year below 14 asks for the century.
  ExpectDialog(CUnitGeneralInfoDlg::IDD, [&](CHeadlessUser& user) {
    // Year 10 is below 14 and could mean 1910 or 2010, so the century dialog expected next must
    // decide.
    user.Type(IDC_ORIGINAL, "3/1/10");
    user.Click(IDOK);
  });
  ExpectDialog(CGetCentury::IDD, [&](CHeadlessUser& user) {
    // Choosing the 1900s turns 3/1/10 into 19100301.
    user.Click(CGetCentury::IDC_1900S);
    user.Click(IDOK);
  });
  EXPECT_EQ(CUnitGeneralInfoDlg(0, nullptr).DoModal(), IDOK);
  EXPECT_EQ(FileText("UnitInfo.qv4", unit_info_layout::kOriginalCharter), "19100301");
}

TEST_F(UnitInfoTest, RemovingTheSpecialNeedsCodeAsksBeforeTheDescriptionGoes) {
  // Starts from a stored code with a description, since the question is only about losing that
  // text.
  UnitInfo.SpecialNeeds = 2;
  CopyText(UnitInfo.SpecialNeedsDescription, "Ramp needed at the hall");
  ASSERT_TRUE(UnitInfo.Write());
  const char* question =
      "Info: Removing the Special Needs code will also delete the Special Needs description for the unit.\n\nDo you "
      "wish to proceed?";
  ExpectDialog(CUnitGeneralInfoDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_TRUE(user.IsEnabled(IDC_DESCRIPTION));
    const CString second = user.Selection(IDC_SPECIAL_NEEDS);
    // No must put the previous code back in the list and leave the description alone.
    user.AnswerNextBox(IDNO);
    user.ChooseIndex(IDC_SPECIAL_NEEDS, 0);
    EXPECT_EQ(user.Selection(IDC_SPECIAL_NEEDS), second);
    EXPECT_STREQ(UnitInfo.SpecialNeedsDescription, "Ramp needed at the hall");
    // Yes lets the code go; the description field is then disabled, and after OK the file holds
    // code 0 and an empty text.
    user.AnswerNextBox(IDYES);
    user.ChooseIndex(IDC_SPECIAL_NEEDS, 0);
    EXPECT_FALSE(user.IsEnabled(IDC_DESCRIPTION));
    user.Click(IDOK);
  });
  EXPECT_EQ(CUnitGeneralInfoDlg(0, nullptr).DoModal(), IDOK);
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{question, question}));
  EXPECT_EQ(FileInt("UnitInfo.qv4", unit_info_layout::kSpecialNeeds), 0);
  EXPECT_EQ(FileText("UnitInfo.qv4", unit_info_layout::kDescription), "");
}

// Number of the dialog in which the LDS numbers are entered.
constexpr UINT kLDSUnitNumbers = 379;

TEST_F(UnitInfoTest, CheckingLDSUnitWithoutACrewNumberOpensTheLDSNumbersAfterTheSave) {
  ExpectDialog(CUnitGeneralInfoDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.ToolTip(IDC_LDS), "Church of Jesus Christ of Latter-day Saints");
    user.Click(IDC_LDS);
    // This dialog is expected only from here on, just before OK, so it has to open as a result of
    // OK and not of the check box.
    ExpectDialog(kLDSUnitNumbers, [](CHeadlessUser& numbers) { numbers.Click(IDOK); });
    user.Click(IDOK);
  });
  EXPECT_EQ(CUnitGeneralInfoDlg(0, nullptr).DoModal(), IDOK);
  EXPECT_EQ(FileInt("UnitInfo.qv4", unit_info_layout::kLDS), 1);
  EXPECT_TRUE(MessageBoxLines().empty());
}

TEST_F(UnitInfoTest, ABadPhoneNumberIsRefusedWithTheFormatNote) {
  ExpectDialog(CUnitGeneralInfoDlg::IDD, [&](CHeadlessUser& user) {
    user.Type(IDC_CHARTER_PHONE, "12");
    // OK first shows the box about the invalid number and then the note on the phone format; both
    // must be prepared before the click.
    user.AnswerNextBox(IDOK);
    ExpectDialog(kFeatureNote, [](CHeadlessUser& note) {
      EXPECT_EQ(note.Caption(), "System Message - US Phone Format");
      note.Click(IDCANCEL);
    });
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    // The bad number is still in the field and counts as a change, so Cancel asks.
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  CUnitGeneralInfoDlg(0, nullptr).DoModal();
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: Invalid Phone Number", kSaveChanges}));
}

TEST_F(UnitInfoTest, ClearingThePictureDeletesTheStoredFile) {
  // The picture is really on disk, so its deletion can be checked afterwards.
  const CString picture = StoreUnitPicture(Path(active, "Photo"));
  ASSERT_FALSE(picture.IsEmpty());
  ExpectDialog(CUnitGeneralInfoDlg::IDD, [&](CHeadlessUser& user) {
    user.Click(IDC_UNIT_PHOTO);
    user.Click(IDOK);
  });
  ExpectDialog(CPhotograph::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Unit Photograph/Logo");
    EXPECT_EQ(user.Text(16025), picture);
    // An empty path stands for no picture: the stored file is deleted and the kind in the record
    // goes back to 0.
    user.Type(16025, "");
    user.Click(IDOK);
  });
  EXPECT_EQ(CUnitGeneralInfoDlg(0, nullptr).DoModal(), IDOK);
  EXPECT_FALSE(FileExists(picture));
  EXPECT_EQ(FileInt("UnitInfo.qv4", unit_info_layout::kPhotoKind), 0);
}

// A pipe nobody writes to or a device chosen as the unit's picture is
// refused by name at once, when the path is left and again at OK; the
// stored picture stays, and the session goes on.
TEST_F(UnitInfoTest, APipeOrADeviceChosenAsThePictureIsRefusedAtOnceAndTheStoredOneStays) {
  const CString picture = StoreUnitPicture(Path(active, "Photo"));
  ASSERT_FALSE(picture.IsEmpty());
  // The pipe bears a picture's file name, so the name cannot give it away; only the kind of file
  // can.
  const CString pipe = JoinPath(MakeTempFolder("unit-photo-pipe"), "logo.bmp");
  ASSERT_TRUE(MakeNamedPipe(pipe));
  // Opening a pipe without a writer would wait for ever, and /dev/zero never ends. Both have to be
  // recognised before any reading starts, or the test would hang here.
  for (const auto& chosen : {std::pair<CString, const char*>{pipe, "a named pipe"}, {"/dev/zero", "a device"}}) {
    const CString path = chosen.first;
    const char* kind = chosen.second;
    SCOPED_TRACE(kind);
    // Each choice must produce exactly one box, so those of the previous pass are removed first.
    ClearMessageBoxes();
    ExpectDialog(CUnitGeneralInfoDlg::IDD, [&](CHeadlessUser& user) {
      user.Click(IDC_UNIT_PHOTO);
      user.Click(IDOK);
    });
    ExpectDialog(CPhotograph::IDD, [&](CHeadlessUser& user) {
      user.Type(16025, path);
      user.AnswerNextBox(IDOK);
      user.Click(IDOK);  // leaves the box, then OK: one load, one message
    });
    EXPECT_EQ(CUnitGeneralInfoDlg(0, nullptr).DoModal(), IDOK);
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"File Error: " + NotAFileText(path, kind, "a picture")});
    // The stored file must be the same byte for byte and the record must still say there is a
    // picture.
    EXPECT_EQ(ReadBytes(picture), TinyBitmap());
    EXPECT_EQ(FileInt("UnitInfo.qv4", unit_info_layout::kPhotoKind), 1);
  }
}

TEST_F(UnitInfoTest, RequiredLabelsAreGreenAndTheStatesOnlyWithUSFormats) {
  constexpr UINT kDistrictLabel = 4101, kMeetingStateLabel = 4105, kPhoneHead = 4117;
  // USTroop is set before the dialog is created, since the labels depend on it.
  for (int us : {1, 0}) {
    USTroop = us;
    ExpectDialog(CUnitGeneralInfoDlg::IDD, [&](CHeadlessUser& user) {
      // The face as drawn: its last text line names the colour.
      const auto colour = [&](UINT id) {
        // Old drawing is dropped and the label repainted at once, so the last line recorded
        // belongs to this repaint.
        RecordedPaint(user.Control(id)).clear();
        user.Item(id)->Invalidate();
        user.Item(id)->UpdateWindow();
        const std::string line = RecordedPaint(user.Control(id)).back().GetString();
        // Takes the text after the last space, which is the colour as six hexadecimal digits, such
        // as "007F00" for the green of required fields.
        return line.substr(line.rfind(' ') + 1);
      };
      EXPECT_EQ(colour(kDistrictLabel), "007F00");
      // With US formats the state is required and green; otherwise its label is black, while
      // District stays green in both passes.
      EXPECT_EQ(colour(kMeetingStateLabel), us ? "007F00" : "000000");
      EXPECT_EQ(user.Text(kPhoneHead), us ? "A/Code" : "Country");
      user.Click(IDCANCEL);
    });
    CUnitGeneralInfoDlg(0, nullptr).DoModal();
  }
}

// The first constructor argument is 1 here and 0 in the other tests; it moves the starting focus
// to the expiration date. Nothing is changed, so Cancel needs no answer.
TEST_F(UnitInfoTest, OpenedFromTheExpiryNoticeTheExpirationHasTheFocus) {
  ExpectDialog(CUnitGeneralInfoDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.FocusId(), static_cast<UINT>(IDC_EXPIRATION));
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(CUnitGeneralInfoDlg(1, nullptr).DoModal(), IDCANCEL);
}

}  // namespace
