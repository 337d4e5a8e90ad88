// The Background page: named colours and their preview, the colour boxes,
// the two watercolours, browsing and the picture-name check.
#include <gtest/gtest.h>

#include "platform/commdlg.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "tests/program/frame/preferences/preferences_fixture.h"

namespace preferences_test {
namespace {

// Works the Background page and checks which colour and picture a confirmed sheet leaves in the
// stored preferences. OnBackgroundPage opens the sheet, selects page 1, runs the test's script and
// clicks OK unless the script has already ended the sheet, so a script that only edits also saves.
// Stored values are read after the sheet has closed, while PreviewFill looks at the recorded
// painting while it is still open.
class BackgroundTest : public PreferencesTest {
 protected:
  // Runs the sheet on the Background page; OK at the end when the script left it open.
  static void OnBackgroundPage(const DialogScript& script) {
    RunSheet([&](CHeadlessUser& user) {
      user.SelectPage(1);
      script(user);
      if (!user.Ended()) user.Click(IDOK);
    });
  }
  // The colour the preview frame was last filled with (outline, then fill).
  static CString PreviewFill(CHeadlessUser& user) {
    const std::vector<CString>& painted =
        RecordedPaint(static_cast<CPropertySheet*>(user.Window())->GetActivePage()->m_hWnd);
    // The last record must be a rectangle; the empty check comes first because back() on an empty
    // vector is undefined.
    if (painted.empty() || painted.back().Left(5) != "rect ") return CString();
    // The record ends in six hex digits in the order red, green, blue: 255, 0, 0 reads "FF0000".
    return painted.back().Right(6);
  }
};

TEST_F(BackgroundTest, ShowsTheStoredColourAndPicture) {
  OnBackgroundPage([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_RED), "32");
    EXPECT_EQ(user.Text(IDC_GREEN), "96");
    EXPECT_EQ(user.Text(IDC_BLUE), "64");
    EXPECT_EQ(user.Text(IDC_IMAGE), "quorvane.gif");
    // The stored 32, 96, 64 selects no name in the list, not even " Default".
    EXPECT_EQ(user.Selection(IDC_COLOR_LIST), "");
    EXPECT_EQ(user.Items(IDC_COLOR_LIST).front(), " Default");
    EXPECT_EQ(user.Items(IDC_COLOR_LIST).size(), 19u);
    EXPECT_EQ(user.ToolTip(IDC_BROWSE), "Browse");
    user.Click(IDCANCEL);  // nothing changed: no question
  });
  EXPECT_TRUE(MessageBoxLines().empty());
}

TEST_F(BackgroundTest, ANamedColourFillsTheBoxesAndThePreview) {
  OnBackgroundPage([](CHeadlessUser& user) {
    user.Choose(IDC_COLOR_LIST, "Red");
    EXPECT_EQ(user.Text(IDC_RED), "255");
    EXPECT_EQ(user.Text(IDC_GREEN), "0");
    EXPECT_EQ(user.Text(IDC_BLUE), "0");
    EXPECT_EQ(PreviewFill(user), "FF0000");
    // Moves away from red first; " Default" must then bring back 32, 96, 64, which is 20, 60, 40
    // in hex.
    user.Choose(IDC_COLOR_LIST, "Aquamarine");
    user.Choose(IDC_COLOR_LIST, " Default");
    EXPECT_EQ(user.Text(IDC_GREEN), "96");
    EXPECT_EQ(PreviewFill(user), "206040");
  });
  // Red sits in the low byte of the stored number: 4194304 + 24576 + 32 = 4218912, or 0x406020,
  // the reverse of the preview's "206040".
  EXPECT_EQ(StoredPreferences().BackgroundColor, 64 * 65536 + 96 * 256 + 32);
}

TEST_F(BackgroundTest, TypedAndSpunComponentsStayWithinOneByte) {
  OnBackgroundPage([](CHeadlessUser& user) {
    user.Type(IDC_RED, "300");
    // Leaving the box is what cuts 300 down to 255.
    user.Focus(IDC_GREEN);
    EXPECT_EQ(user.Text(IDC_RED), "255");
    user.Type(IDC_GREEN, "0");
    // Counts from the corrected value: 255 - 5 = 250.
    user.Spin(IDC_RED_SPIN, -5);
    EXPECT_EQ(user.Text(IDC_RED), "250");
    // The focus is not moved on from this box, so OK itself has to cut 999 down to 255.
    user.Type(IDC_BLUE, "999");
  });
  EXPECT_EQ(StoredPreferences().BackgroundColor, 255 * 65536 + 0 * 256 + 250);
}

TEST_F(BackgroundTest, TheWatercoloursNameThePicturesInTheProgramFolder) {
  OnBackgroundPage([](CHeadlessUser& user) { user.Click(IDC_STILL_WATER); });
  // The button stores a full path, not a bare name like the one the page starts with.
  EXPECT_EQ(FieldText(StoredPreferences().BackgroundImage), JoinPath(FileDir[0], "quorvane.jpg"));
  OnBackgroundPage([](CHeadlessUser& user) { user.Click(IDC_MOVING_WATER); });
  EXPECT_EQ(FieldText(StoredPreferences().BackgroundImage), JoinPath(FileDir[0], "quorvane.gif"));
}

TEST_F(BackgroundTest, BrowsingTakesTheChosenPictureAndCancelChangesNothing) {
  const CString chosen = JoinPath(FileDir[0], "camp.JPG");
  // Queued before the sheet opens, because the click on Browse asks for it. Returning false stands
  // for Cancel, true for taking request.chosen.
  ExpectFileDialog([](FileDialogRequest& request) {
    EXPECT_TRUE(request.open);
    EXPECT_EQ(request.initialFolder, CString(FileDir[0]));
    EXPECT_EQ(request.filters.size(), 4u);
    return false;
  });
  OnBackgroundPage([](CHeadlessUser& user) {
    user.Click(IDC_BROWSE);
    EXPECT_EQ(user.Text(IDC_IMAGE), "quorvane.gif");
    user.Click(IDCANCEL);  // the cancelled browse is no change: no question
  });
  EXPECT_TRUE(MessageBoxLines().empty());
  ExpectFileDialog([&](FileDialogRequest& request) {
    request.chosen = {chosen};
    return true;
  });
  OnBackgroundPage([](CHeadlessUser& user) { user.Click(IDC_BROWSE); });
  EXPECT_EQ(FieldText(StoredPreferences().BackgroundImage), chosen);
}

TEST_F(BackgroundTest, PictureNamesAreCheckedByTheirEnding) {
  // Upper case endings pass, but "sunset.gif " fails because its trailing space counts as part of
  // the ending.
  struct NameCase {
    const char* image;
    const char* message;  // nullptr: stored
  } cases[] = {
      {"sunset.JPG", nullptr}, {"lake.bmp", nullptr}, {"quorvane.gif", nullptr},
      {"", "Background image required."},
      {"sunset.jpeg", "Background image type must be a BMP, JPG, or GIF file."},
      {"sunset.png", "Background image type must be a BMP, JPG, or GIF file."},
      {"sunset.gif ", "Background image type must be a BMP, JPG, or GIF file."},
  };
  for (const NameCase& c : cases) {
    OnBackgroundPage([&](CHeadlessUser& user) {
      user.Type(IDC_IMAGE, c.image);
      if (c.message) user.AnswerNextBox(IDOK);
      user.Click(IDOK);
      if (c.message) {
        EXPECT_FALSE(user.Ended()) << c.image;
        // The refused OK leaves the edit pending, so Cancel asks a question; IDNO drops the edit.
        user.AnswerNextBox(IDNO);
        user.Click(IDCANCEL);
      }
    });
    if (c.message) {
      // The refusal is the first box; the question from Cancel comes after it.
      EXPECT_EQ(MessageBoxLines().front(), std::string("Info: ") + c.message) << c.image;
      // The refused names follow the accepted "quorvane.gif" in the table, so that is the name
      // last saved. Another accepted name placed after it would break this check.
      EXPECT_EQ(FieldText(StoredPreferences().BackgroundImage), "quorvane.gif");
    } else {
      EXPECT_EQ(FieldText(StoredPreferences().BackgroundImage), c.image);
    }
    // Each case looks at front(), so boxes of an earlier one must not remain.
    RecordedMessageBoxes().clear();
  }
}

}  // namespace
}  // namespace preferences_test
