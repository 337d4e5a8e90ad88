/*
 * Drives an edit box with folder completion through a scripted dialog and checks the text and
 * selection it leaves. Run registers the script, opens the host dialog with the box attached, and
 * cancels the dialog when the script ends; Shown reads the box back in between. The folders come
 * from a temporary tree built in SetUp, and problems gathered by the headless platform fail the
 * test in TearDown.
 */
#include <gtest/gtest.h>

#include "library/foundation/auto_complete.h"
#include "platform/headless.h"
#include "tests/library/foundation/pictures_and_controls/control_host.h"
#include "tests/support/test_support.h"

namespace {

struct Typed {
  CString text;
  int selStart = 0, selEnd = 0;
};

class AutoComplete : public testing::Test {
protected:
  void SetUp() override {
    LoadControlTemplates();
    base_ = MakeTempFolder("complete");
    // The names overlap by design: "Pro" fits three folders, "Prog" rules out Prob, and "Programs"
    // leaves Programs old.
    for (const char* folder : {"Program Files", "Prob", "apple", "Programs old"}) CreateFolder(JoinPath(base_, folder));
    WriteBytes(JoinPath(base_, "Proa.txt"), "file");
  }
  void TearDown() override {
    for (const CString& problem : TakeHeadlessProblems()) ADD_FAILURE() << problem.GetString();
  }

  // Runs the host dialog with the edit box attached; script types.
  void Run(const std::function<void(CHeadlessUser&)>& script) {
    // Declared ahead of the host so that the control object outlives the dialog whose edit window
    // it is attached to.
    CAutoComplete edit;
    ExpectDialog(IDD_CONTROL_HOST, [&](CHeadlessUser& user) {
      script(user);
      user.Click(IDCANCEL);
    });
    CControlHost host([&](CControlHost& dlg) { edit.SubclassDlgItem(IDC_HOST_EDIT, &dlg); });
    host.DoModal();
  }

  static Typed Shown(CHeadlessUser& user) {
    Typed t;
    t.text = user.Text(IDC_HOST_EDIT);
    static_cast<CEdit*>(user.Item(IDC_HOST_EDIT))->GetSel(t.selStart, t.selEnd);
    return t;
  }

  CString base_;
};

TEST_F(AutoComplete, CompletesTheFirstFolderAndSelectsTheCompletedPart) {
  Run([&](CHeadlessUser& user) {
    CString typed = base_ + "/Pro";
    user.Type(IDC_HOST_EDIT, typed);
    Typed t = Shown(user);
    // The file Proa.txt sorts first but only folders complete.
    EXPECT_EQ(t.text, base_ + "/Prob/");
    // The selection covers "b/", so the next key replaces the guess and keeps what was typed.
    EXPECT_EQ(t.selStart, typed.GetLength());
    EXPECT_EQ(t.selEnd, t.text.GetLength());

    user.TypeKeys("g");  // replaces the completed part
    EXPECT_EQ(Shown(user).text, base_ + "/Program Files/");

    user.PressKey(VK_BACK);  // removes the selection and completes nothing
    t = Shown(user);
    EXPECT_EQ(t.text, base_ + "/Prog");
    EXPECT_EQ(t.selStart, t.selEnd);

    user.TypeKeys("rams");
    EXPECT_EQ(Shown(user).text, base_ + "/Programs old/");
  });
}

TEST_F(AutoComplete, MatchesWithoutRegardToCase) {
  Run([&](CHeadlessUser& user) {
    user.Type(IDC_HOST_EDIT, base_ + "/APP");
    EXPECT_EQ(Shown(user).text, base_ + "/apple/");
  });
}

TEST_F(AutoComplete, LeavesOtherTextAlone) {
  Run([&](CHeadlessUser& user) {
    // These have no folder part, a drive path, a short root path, a name that fits nothing, and
    // one that fits just a file.
    const CString texts[] = {"Program", "C:\\Pro", "/tm", base_ + "/zz", base_ + "/Proa.t"};
    for (const CString& text : texts) {
      user.Type(IDC_HOST_EDIT, text);
      EXPECT_EQ(Shown(user).text, text);
    }
  });
}

}  // namespace
