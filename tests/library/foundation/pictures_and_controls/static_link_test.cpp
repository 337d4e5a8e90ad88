/*
 * Tests static text controls that act as links or draw in a colour of their own, inside a headless
 * host dialog. Run takes two functions: one subclasses the control when the dialog attaches it,
 * the other plays the user while the dialog is up. Results are read back from recorded paints,
 * shell opens and beeps, which outlive a single test, so the fixture clears them.
 */
#include <gtest/gtest.h>

#include "library/foundation/static_color.h"
#include "library/foundation/static_link.h"
#include "platform/headless.h"
#include "tests/library/foundation/pictures_and_controls/control_host.h"

namespace {

using Lines = std::vector<CString>;

class StaticText : public testing::Test {
protected:
  void SetUp() override {
    LoadControlTemplates();
    RecordedShellOpens().clear();
    RecordedBeeps().clear();
  }
  void TearDown() override {
    // A test may install a handler that refuses every open; left in place, it would make the links
    // of later tests fail too.
    SetShellOpenHandler(nullptr);
    RecordedShellOpens().clear();
    for (const CString& problem : TakeHeadlessProblems()) ADD_FAILURE() << problem.GetString();
  }
  void Run(const std::function<void(CControlHost&)>& attach, const std::function<void(CHeadlessUser&)>& script) {
    // The script must be registered before DoModal, which returns only once the dialog closes; the
    // click on IDCANCEL after the script closes it.
    ExpectDialog(IDD_CONTROL_HOST, [&](CHeadlessUser& user) {
      script(user);
      user.Click(IDCANCEL);
    });
    CControlHost host(attach);
    host.DoModal();
  }
};

// The text line the control drew when painted now.
CString PaintedText(CWnd& control) {
  // Clearing first leaves only the lines of this paint, as UpdateWindow paints before it returns.
  // With nothing drawn the result is an empty string.
  RecordedPaint(control.m_hWnd).clear();
  control.Invalidate();
  control.UpdateWindow();
  Lines lines = RecordedPaint(control.m_hWnd);
  return lines.empty() ? CString() : lines.back();
}

TEST_F(StaticText, LinkOpensItsTextAndTurnsToTheVisitedColour) {
  CStaticLink link;
  Run([&](CControlHost& dlg) { EXPECT_TRUE(link.SubclassStatic(IDC_HOST_TEXT, &dlg, "", RGB(0, 0, 255), RGB(128, 0, 128))); },
      [&](CHeadlessUser& user) {
        LOGFONT lf{};
        link.GetFont()->GetLogFont(&lf);
        EXPECT_EQ(lf.lfUnderline, 1);
        EXPECT_NE(PaintedText(link).Find("\"Hover for help\""), -1);
        // A recorded line ends in its text colour as six hex digits, red first, so RGB(0, 0, 255)
        // reads 0000FF.
        EXPECT_EQ(PaintedText(link).Right(6), "0000FF");
        user.Click(IDC_HOST_TEXT);
        EXPECT_EQ(RecordedShellOpens(), Lines{"Hover for help"});
        EXPECT_EQ(link.m_color, RGB(128, 0, 128));
        EXPECT_EQ(PaintedText(link).Right(6), "800080");
      });
}

TEST_F(StaticText, LinkTakesItsTargetFromTheStringResourceOfItsId) {
  CStaticLink link;
  Run([&](CControlHost& dlg) { link.SubclassStatic(IDC_HOST_LINK, &dlg, "", RGB(0, 0, 255), static_cast<unsigned long>(-1)); },
      [&](CHeadlessUser& user) {
        user.Click(IDC_HOST_LINK);
        EXPECT_EQ(RecordedShellOpens(), Lines{"https://example.org/troop42"});
        EXPECT_EQ(link.m_color, RGB(0, 0, 255));  // visited -1: the same colour
      });
}

TEST_F(StaticText, ALinkThatCannotOpenBeepsAndKeepsItsColour) {
  CStaticLink link;
  SetShellOpenHandler([](const CString&, const CString&, const ShellOpenFailed&) { return false; });
  Run([&](CControlHost& dlg) { link.SubclassStatic(IDC_HOST_TEXT, &dlg, "https://example.org", RGB(0, 0, 255), RGB(128, 0, 128)); },
      [&](CHeadlessUser& user) {
        user.Click(IDC_HOST_TEXT);
        // The braces make a list of one element, so exactly one beep, of type 0, is expected.
        EXPECT_EQ(RecordedBeeps(), std::vector<UINT>{0});
        EXPECT_EQ(link.m_color, RGB(0, 0, 255));
      });
}

// Counts its destruction in an int of the caller, which can still be read once the control is gone
// and so must outlive it.
class CCountedColor : public CStaticColor {
public:
  explicit CCountedColor(int* deleted) : CStaticColor(1), m_deleted(deleted) {}
  ~CCountedColor() override { ++*m_deleted; }

private:
  int* m_deleted;
};

TEST_F(StaticText, ColourStaticDrawsInItsColourAndCanDeleteItself) {
  int deleted = 0;
  auto* colour = new CCountedColor(&deleted);
  Run([&](CControlHost& dlg) { EXPECT_TRUE(colour->SubclassStatic(IDC_HOST_LINK, &dlg, RGB(200, 0, 0), true)); },
      [&](CHeadlessUser& user) {
        CString line = PaintedText(*colour);
        EXPECT_NE(line.Find("\"Unit site\""), -1);
        EXPECT_EQ(line.Right(6), "C80000");
        user.Click(IDC_HOST_LINK);  // clicks keep their default handling
        EXPECT_TRUE(RecordedShellOpens().empty());
      });
  // One means the control deleted itself as the true passed to SubclassStatic asked; the test has
  // no delete of its own.
  EXPECT_EQ(deleted, 1);
}

}  // namespace
