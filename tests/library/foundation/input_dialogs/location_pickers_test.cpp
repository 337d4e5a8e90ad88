// "Enter Location", the folder browser, the folder-choosing file dialog and
// GetPath over them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/file_browser.h"
#include "library/foundation/folder_browser.h"
#include "library/foundation/location_dialog.h"
#include "platform/afxwin.h"
#include "platform/commdlg.h"
#include "platform/headless.h"
#include "tests/library/foundation/input_dialogs/placement.h"
#include "tests/support/test_support.h"

namespace {

// The dialog's height with the prompt, and the gap from the prompt's bottom
// to the path row and to the buttons.
struct Layout {
  int height = 0;
  int pathGap = 0;
  int buttonGap = 0;
};

// Measures inside the script, since the controls exist just while DoModal runs. Both gaps are
// counted from the prompt's bottom edge, so they do not depend on where the dialog stands or how
// tall the prompt is.
Layout LayoutFor(const char* prompt) {
  Layout layout;
  CGetPath dlg("/data", "", prompt, "");
  ExpectDialog(CGetPath::IDD, [&](CHeadlessUser& user) {
    const CRect promptRect = Placement(user.Item(CGetPath::IDC_PROMPT));
    layout.height = Placement(user.Window()).Height();
    layout.pathGap = Placement(user.Item(CGetPath::IDC_PATH)).top - promptRect.bottom;
    layout.buttonGap = Placement(user.Item(IDOK)).top - promptRect.bottom;
    user.Click(IDCANCEL);
  });
  // The script fills the layout during this call, so the numbers are valid from here on. The
  // result is always a cancel and is ignored.
  dlg.DoModal();
  return layout;
}

TEST(EnterLocation, TypedPathWithCaptionAndPrompt) {
  // Blanks at both ends and a doubled slash: all of it has to be gone by the time the path appears
  // in the field.
  CString path = " /home/unit/brevimo// ";
  ExpectDialog(CGetPath::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Brevimo Schedule Management");
    EXPECT_EQ(user.Text(CGetPath::IDC_PROMPT), "Please enter the location of the Brevimo Scheduler on your system.");
    EXPECT_EQ(user.Text(CGetPath::IDC_PATH_LABEL), "Path:");
    EXPECT_EQ(user.Text(CGetPath::IDC_PATH), "/home/unit/brevimo");
    EXPECT_EQ(user.ToolTip(CGetPath::IDC_BROWSE), "Browse");
    // Typed text gets the same tidying as the path passed in, this time on the way out to the
    // caller.
    user.Type(CGetPath::IDC_PATH, "  /opt/brevimo/ ");
    user.Click(IDOK);
  });
  // The false asks for this dialog with its path field. With true GetPath goes straight to
  // browsing and shows no prompt.
  EXPECT_TRUE(GetPath(path, "Brevimo Schedule Management",
                      "Please enter the location of the Brevimo Scheduler on your system.", false, ""));
  EXPECT_EQ(path, "/opt/brevimo");
}

TEST(EnterLocation, AnEmptyPathIsRefusedAndCancelKeepsThePath) {
  CString path = "/data/unit";
  ExpectDialog(CGetPath::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Enter Location");  // an empty caption keeps the template's
    // The field is emptied while the caller's string still holds its path. The check must look at
    // the field and not fall back to the old value.
    user.Type(CGetPath::IDC_PATH, "");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.FocusId(), CGetPath::IDC_PATH);
    user.Click(IDCANCEL);
  });
  EXPECT_FALSE(GetPath(path, "", "Where?", false, ""));
  EXPECT_EQ(path, "/data/unit");
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Path required."});
}

TEST(EnterLocation, TheBrowsePictureRunsTheFolderBrowser) {
  char path[260] = "/data/unit";
  ExpectDialog(CGetPath::IDD, [](CHeadlessUser& user) {
    user.Type(CGetPath::IDC_PATH, "/data/typed");
    // The browser opens from within the running dialog, so it is expected here, inside the script
    // and just before the click that opens it. Returning true stands for OK in the browser, false
    // for Cancel.
    ExpectFolderDialog([](FolderDialogRequest& r) {
      EXPECT_EQ(r.title, "Select Transfer Folder");
      EXPECT_EQ(r.selection, "/data/typed");  // the typed path, not the one given
      r.chosen = "/media/stick/transfer";
      return true;
    });
    user.Click(CGetPath::IDC_BROWSE);
    // A choice goes into the path field and no further. The caller's buffer changes when this
    // dialog itself is confirmed.
    EXPECT_EQ(user.Text(CGetPath::IDC_PATH), "/media/stick/transfer");
    // After a cancelled browse the field keeps the earlier choice instead of being cleared or set
    // back to the typed path.
    ExpectFolderDialog([](FolderDialogRequest&) { return false; });
    user.Click(CGetPath::IDC_BROWSE);
    EXPECT_EQ(user.Text(CGetPath::IDC_PATH), "/media/stick/transfer");
    user.Click(IDOK);
  });
  // The caption serves a second time as the browser's title. The file pattern is passed too, yet
  // the Browse button still opens the folder browser and not the file dialog.
  EXPECT_TRUE(GetPath(path, "Select Transfer Folder", "This option allows you to add scouts.", false,
                      "QV4Transfer.bak"));
  EXPECT_STREQ(path, "/media/stick/transfer");
}

TEST(EnterLocation, ThePromptTakesTheLinesItNeeds) {
  const Layout one = LayoutFor("One line.");
  const Layout two = LayoutFor("First line.\nSecond line.");
  // This prompt has no line breaks of its own, so each further line comes from wrapping at the
  // width of the control.
  const Layout wrapped = LayoutFor(
      "This option allows you to add scouts to your unit from a set of transfer files created using a current "
      "version of Quorvane. The files keep each scout's records, advancement and activities as they were.");
  // The height of a line is taken from two real dialogs instead of being written as a number, so
  // the test holds for whatever font is in use.
  const int line = two.height - one.height;
  // With a height of zero the comparison below would read 0 equals 0 and pass without showing
  // anything, so the test stops here.
  ASSERT_GT(line, 0);
  // 964 pixels of text in a prompt 369 wide: three lines, two more than one.
  EXPECT_EQ(wrapped.height - one.height, 2 * line);
  // Equal gaps mean that the path row and the buttons move down by exactly what the prompt grows.
  for (const Layout& l : {two, wrapped}) {
    EXPECT_EQ(l.pathGap, one.pathGap);
    EXPECT_EQ(l.buttonGap, one.buttonGap);
  }
}

TEST(FolderBrowser, StartsAtTheInitialFolderAndReturnsTheChoice) {
  // This path has 53 characters, more than the 45 that are shown whole, so the status line has to
  // carry the short form while the selection keeps the full path.
  const CString start = "/home/unit/Documents/Quorvane/Data/Troop 12/Archive 3";
  CFolderDialog browser(start, "Select Backup Folder");
  ExpectFolderDialog([&](FolderDialogRequest& r) {
    EXPECT_EQ(r.title, "Select Backup Folder");
    EXPECT_EQ(r.selection, start);
    EXPECT_EQ(r.status, CFolderDialog::ShortName(start));
    // The system's folder browser shows a status line just when this flag is set, so without it
    // the text above would not be seen.
    EXPECT_TRUE(r.flags & BIF_STATUSTEXT);
    r.chosen = "/media/stick";
    return true;
  });
  EXPECT_EQ(browser.DoModal(), IDOK);
  EXPECT_EQ(browser.GetPathName(), "/media/stick");

  ExpectFolderDialog([](FolderDialogRequest& r) {
    r.chosen = "/elsewhere";
    return false;
  });
  EXPECT_EQ(browser.DoModal(), IDCANCEL);
  // The same object has now run twice. After the cancelled run it gives back neither the new pick
  // nor the earlier "/media/stick", but the folder it was constructed with.
  EXPECT_EQ(browser.GetPathName(), start);
}

// A folder is named in the file system's UTF-8; the status line shows it as
// its text, as the refusals name paths, before it is shortened.
TEST(FolderBrowser, TheStatusLineShowsAPathNamedInUtf8AsItsText) {
  // The letter takes two bytes in UTF-8 and one in the shown text, and the order of the steps can
  // be seen in the second path. As text it has 53 characters, so the last 42 begin at "Documents".
  // Shortened first, it would have 54 bytes and the cut would fall one place later, at "ocuments".
  const struct {
    CString path, shown;
  } cases[] = {
      {"/media/bk/M\xC3\xBCller", "/media/bk/M\xFCller"},
      {"/home/unit/Documents/Quorvane/Backups/Troop 12/M\xC3\xBCller", "/ho...Documents/Quorvane/Backups/Troop 12/M\xFCller"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown.GetString());
    CFolderDialog browser(c.path, "Select Backup Folder");
    ExpectFolderDialog([&](FolderDialogRequest& r) {
      // The selection stays in UTF-8 because it has to name the real folder. The converted text is
      // for display and would not find it.
      EXPECT_EQ(r.selection, c.path);
      EXPECT_EQ(r.status, c.shown);
      return false;
    });
    EXPECT_EQ(browser.DoModal(), IDCANCEL);
  }
}

TEST(FolderBrowser, ShortNames) {
  // Exactly 45 characters is the longest name that comes back unchanged.
  const CString exact(CString('a', 45));
  EXPECT_EQ(CFolderDialog::ShortName(exact), exact);
  const CString longer = "/home/" + CString('b', 40);  // 46 characters
  const CString shortName = CFolderDialog::ShortName(longer);
  // A long name becomes its first three characters, three dots and its last 42, which makes 48
  // whatever its length was.
  EXPECT_EQ(shortName.GetLength(), 48);
  EXPECT_EQ(shortName, "/ho..." + longer.Right(42));
  EXPECT_EQ(CFolderDialog().GetPathName(), "");
}

TEST(FolderBrowser, GetPathBrowsesForAFolder) {
  CString path = "/data/unit/ ";
  // The string version of GetPath browses with the folder browser. The version for a character
  // buffer, tested further down, opens the file dialog for the same arguments.
  ExpectFolderDialog([](FolderDialogRequest& r) {
    EXPECT_EQ(r.title, "Select Restore Folder");
    EXPECT_EQ(r.selection, "/data/unit");
    r.chosen = "/media/backup";
    return true;
  });
  // The path is tidied to "/data/unit" before browsing starts. The pattern with its two file names
  // does not change which browser opens.
  EXPECT_TRUE(GetPath(path, "Select Restore Folder", "", true, "QV4Data.bak;QV4Archive.bak"));
  EXPECT_EQ(path, "/media/backup");

  ExpectFolderDialog([](FolderDialogRequest&) { return false; });
  EXPECT_FALSE(GetPath(path, "Select Restore Folder", "", true, ""));
  EXPECT_EQ(path, "/media/backup");
}

TEST(FileBrowser, ShowsFoldersOnlyOrTheFilesOfOnePattern) {
  struct Case {
    const char* pattern;
    const char* title;
    // The label and the pattern of the single filter offered. An empty pattern gets one that
    // stands for folders, and an empty title gets "Select Folder".
    std::pair<CString, CString> filter;
    const char* expectedTitle;
  } cases[] = {
      {"", "", {"File Folders", "*.folders_only"}, "Select Folder"},
      {"QV4Data.bak;QV4Archive.bak", "Select Restore Folder", {"Specific Filter", "QV4Data.bak;QV4Archive.bak"},
       "Select Restore Folder"},
  };
  for (const Case& c : cases) {
    CBrowse browse("/data/unit", c.title, c.pattern);
    EXPECT_TRUE(browse.IsKindOf(RUNTIME_CLASS(CBrowse)));
    ExpectFileDialog([&](FileDialogRequest& r) {
      EXPECT_TRUE(r.open);
      EXPECT_EQ(r.title, c.expectedTitle);
      EXPECT_EQ(r.initialFolder, "/data/unit");
      EXPECT_EQ(r.fileName, "DefaultFileName");
      // The extra brackets are needed: without them the comma inside the template arguments would
      // split the macro's argument in two.
      EXPECT_EQ(r.filters, (std::vector<std::pair<CString, CString>>{c.filter}));
      // Filters are counted from 1, so this is the first and sole entry.
      EXPECT_EQ(r.filterIndex, 1);
      r.chosen = {"/media/stick/DefaultFileName"};
      return true;
    });
    EXPECT_EQ(browse.DoModal(), IDOK);
    // The dialog object returns the whole path with the file name still on it. Taking the name off
    // is left to GetPath.
    EXPECT_EQ(browse.GetPathName(), "/media/stick/DefaultFileName");
  }
}

TEST(FileBrowser, GetPathKeepsTheFolderOfTheChoice) {
  char path[260] = " /data/unit/";
  ExpectFileDialog([](FileDialogRequest& r) {
    EXPECT_EQ(r.initialFolder, "/data/unit");
    // The user picks a file, but the caller asked for a place, so "QV4Data.bak" is dropped and its
    // folder returned.
    r.chosen = {"/media/stick/QV4Data.bak"};
    return true;
  });
  EXPECT_TRUE(GetPath(path, "Select Restore Folder", "", true, "QV4Data.bak"));
  EXPECT_STREQ(path, "/media/stick");

  ExpectFileDialog([](FileDialogRequest&) { return false; });
  // An empty pattern leads to the file dialog too, and a cancel leaves the buffer with the folder
  // from the first call.
  EXPECT_FALSE(GetPath(path, "Select Restore Folder", "", true, ""));
  EXPECT_STREQ(path, "/media/stick");
}

}  // namespace
