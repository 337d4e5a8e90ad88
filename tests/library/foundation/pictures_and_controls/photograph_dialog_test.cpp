/*
 * Drives the photograph dialog with scripted user actions and no screen. A test builds a
 * CPhotograph from a caption and a path, gives Run a script that types, browses and clicks, and
 * afterwards checks m_bModified, m_strPath and the recorded message boxes. Scripts must queue the
 * answer to a box or file dialog before the action that opens it. WorkingDir, the folder in which
 * browsing starts, is shared state, so the fixture points it at a temporary folder and restores it
 * afterwards.
 */
#include <gtest/gtest.h>

#include "library/foundation/globals.h"
#include "library/foundation/photograph_dialog.h"
#include "platform/headless.h"
#include "tests/library/foundation/pictures_and_controls/picture_fixtures.h"
#include "tests/support/test_support.h"

namespace {

constexpr UINT IDC_BROWSE = 16024, IDC_PATH = 16025, IDC_FRAME = 16061;

using Boxes = std::vector<std::pair<std::string, std::string>>;

const char* const kLarge =
    "You have selected a large image, which may cause certain displays and reports to be slow. We recommend "
    "that you use images no larger than 600 x 600 pixels.";

class Photograph : public testing::Test {
protected:
  void SetUp() override {
    // The folder has to exist first, because Picture builds its paths from folder_.
    folder_ = MakeTempFolder("photograph");
    small_ = Picture("small.bmp", 200, 100);
    // At 700 x 600 only the width passes the 600 pixel limit, which is enough to bring up the
    // warning.
    large_ = Picture("large.bmp", 700, 600);
    savedWorkingDir_ = WorkingDir;
    WorkingDir = folder_;
  }
  void TearDown() override {
    WorkingDir = savedWorkingDir_;
    // Anything the headless platform noted while the test ran becomes a failure here, even if the
    // test's own checks passed.
    for (const CString& problem : TakeHeadlessProblems()) ADD_FAILURE() << problem.GetString();
  }
  CString Picture(const char* name, int width, int height) {
    CString path = JoinPath(folder_, name);
    WriteFixture(path, WhiteBitmap(width, height));
    return path;
  }
  // Runs the dialog on path with the user's script; the dialog's result.
  INT_PTR Run(CPhotograph& dlg, const std::function<void(CHeadlessUser&)>& script) {
    // The script is registered first because DoModal returns only once the dialog has closed; for
    // the same reason the scripts end by clicking OK or Cancel.
    ExpectDialog(CPhotograph::IDD, script);
    return dlg.DoModal();
  }

  CString folder_, small_, large_, savedWorkingDir_;
};

TEST_F(Photograph, ShowsThePhotoInItsFrame) {
  CPhotograph dlg("Scout - Bud Smith", small_);
  EXPECT_EQ(Run(dlg, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Scout - Bud Smith");
    EXPECT_EQ(user.Text(IDC_PATH), small_);
    HBITMAP browse = static_cast<CStatic*>(user.Item(IDC_BROWSE))->GetBitmap();
    ASSERT_NE(browse, nullptr);
    EXPECT_EQ(browse->resourceId, 16196u);
    HWND frame = user.Control(IDC_FRAME);
    std::vector<CString>& drawn = RecordedPaint(frame);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().Find("image 0,0,"), 0) << drawn.back().GetString();
    EXPECT_NE(drawn.back().Find(" 200x100 "), -1);
    // The picture is 200 x 100, so a frame fitted to it is twice as wide as it is high.
    CRect place;
    CWnd::FromHandle(frame)->GetWindowRect(&place);
    EXPECT_EQ(place.Width(), 2 * place.Height());  // the frame shrank round the picture
    user.Click(IDCANCEL);
  }), IDCANCEL);
  EXPECT_FALSE(dlg.m_bModified);
  EXPECT_TRUE(RecordedMessageBoxes().empty());
}

TEST_F(Photograph, BrowsingChoosesWarnsOfLargePicturesAndRemembersTheFolder) {
  CString elsewhere = MakeTempFolder("photograph/elsewhere");
  CString chosen = JoinPath(elsewhere, "big.bmp");
  WriteFixture(chosen, WhiteBitmap(700, 600));
  CPhotograph dlg("Scout Photograph", "");
  EXPECT_EQ(Run(dlg, [&](CHeadlessUser& user) {
    ExpectFileDialog([&](FileDialogRequest& request) {
      EXPECT_TRUE(request.open);
      EXPECT_EQ(request.initialFolder, folder_);
      EXPECT_EQ(request.filters.size(), 4u);
      EXPECT_EQ(request.filters[0], (std::pair<CString, CString>{"Images (*.bmp;*.gif;*.jpg)", "*.bmp;*.gif;*.jpg"}));
      EXPECT_TRUE(request.flags & OFN_HIDEREADONLY);
      // Filling chosen and returning true stands for the user accepting the file; returning false
      // stands for cancelling.
      request.chosen = {chosen};
      return true;
    });
    user.AnswerNextBox(IDOK);
    user.Click(IDC_BROWSE);
    EXPECT_EQ(user.Text(IDC_PATH), chosen);
    user.Click(IDOK);
  }), IDOK);
  EXPECT_EQ(MessageBoxPairs(), (Boxes{{kLarge, "Info"}}));
  EXPECT_TRUE(dlg.m_bModified);
  EXPECT_EQ(dlg.m_strPath, chosen);
  // Choosing a file moves WorkingDir to that file's folder, so the next browse starts there.
  EXPECT_EQ(WorkingDir, elsewhere);
}

TEST_F(Photograph, ALargePictureAlreadyAttachedIsNotMentionedAgain) {
  CPhotograph dlg("Scout Photograph", large_);
  EXPECT_EQ(Run(dlg, [](CHeadlessUser& user) { user.Click(IDOK); }), IDOK);
  // The size warning belongs to picking a new picture, not to opening the dialog on one that is
  // already attached.
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  EXPECT_FALSE(dlg.m_bModified);
}

TEST_F(Photograph, ACancelledFileDialogChangesNothing) {
  CPhotograph dlg("Scout Photograph", small_);
  Run(dlg, [](CHeadlessUser& user) {
    ExpectFileDialog([](FileDialogRequest&) { return false; });
    user.Click(IDC_BROWSE);
    user.Click(IDCANCEL);
  });
  EXPECT_FALSE(dlg.m_bModified);
  EXPECT_EQ(WorkingDir, folder_);
}

TEST_F(Photograph, TypedPathsLoadWhenLeftAndBadOnesAreTold) {
  CString missing = JoinPath(folder_, "missing.jpg");
  CPhotograph dlg("Adult Photograph", small_);
  EXPECT_EQ(Run(dlg, [&](CHeadlessUser& user) {
    user.Type(IDC_PATH, missing);
    user.AnswerNextBox(IDOK);
    user.Focus(IDOK);  // leaving the box loads it
    user.Type(IDC_PATH, large_);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);  // leaves the box, then OK: one load, one message
  }), IDOK);
  // The boxes are compared in order: the missing file is reported without closing the dialog, so
  // the user can type another path, and the large picture is mentioned once although both leaving
  // the box and OK follow.
  EXPECT_EQ(MessageBoxPairs(), (Boxes{{"Unable to open '" + missing.str() + "'.", "File Error"}, {kLarge, "Info"}}));
  EXPECT_EQ(dlg.m_strPath, large_);
  EXPECT_TRUE(dlg.m_bModified);
}

TEST_F(Photograph, RemovingThePhotoLeavesAnEmptyPath) {
  CPhotograph dlg("Unit Photograph/Logo", small_);
  Run(dlg, [](CHeadlessUser& user) {
    user.Type(IDC_PATH, "");
    user.Click(IDOK);
  });
  EXPECT_TRUE(dlg.m_bModified);
  EXPECT_EQ(dlg.m_strPath, "");
}

TEST_F(Photograph, CancelAsksWhetherToKeepAChange) {
  for (int answer : {IDYES, IDNO}) {
    CPhotograph dlg("Scout Photograph", small_);
    EXPECT_EQ(Run(dlg, [&](CHeadlessUser& user) {
      user.Type(IDC_PATH, large_);
      // Clicking Cancel first takes the focus from the path box, which loads the picture and warns
      // of its size; only then comes the question about saving. The answers are queued in that
      // order.
      user.AnswerNextBox(IDOK);      // the large picture
      user.AnswerNextBox(answer);    // "Save changes?"
      user.Click(IDCANCEL);
    }), IDCANCEL);
    EXPECT_EQ(MessageBoxPairs().back(), (std::pair<std::string, std::string>{"Save changes?", "Data Changed"}));
    // DoModal returns IDCANCEL for both answers and m_strPath holds the new path either way, so
    // only m_bModified tells whether the change is to be kept.
    EXPECT_EQ(dlg.m_bModified, answer == IDYES);
    EXPECT_EQ(dlg.m_strPath, large_);
    // Without this the second round would start with the boxes of the first still recorded.
    ClearMessageBoxes();
  }
}

}  // namespace
