/*
 * Checks the start page written to the program folder: its exact bytes, picture size, colours,
 * texts and picture path, and when the file is replaced. DataSetTest points the program folder at
 * a temporary one, so pages and pictures stay out of the real folders. Tests write a page with
 * WriteBackgroundHTML and then search the text read back by Page or PictureLine. One test goes
 * through CreateBackgroundHTML, which finds the window size itself.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "library/foundation/home_page.h"
#include "platform/afxwin.h"
#include "platform/app.h"
#include "tests/library/foundation/pictures_and_controls/data_set_fixture.h"
#include "tests/library/foundation/pictures_and_controls/picture_fixtures.h"

namespace {

class HomePage : public DataSetTest {
protected:
  std::string Page() const { return ReadBytes(BackgroundFile()); }
  // The picture line of the page as written.
  std::string PictureLine() const {
    std::string page = Page();
    size_t start = page.find("<div align=left>");
    // Adding 2 keeps the line break in the result, so tests can check how the line ends. With no
    // picture line the result is empty and their searches fail cleanly.
    return start == std::string::npos ? "" : page.substr(start, page.find("\r\n", start) + 2 - start);
  }
  // Puts a plain white bitmap in the program folder, where a bare file name is looked up. The page
  // needs no more than its dimensions.
  CString Picture(const char* name, int width, int height) {
    CString path = JoinPath(program_, name);
    WriteFixture(path, WhiteBitmap(width, height));
    return path;
  }
};

TEST_F(HomePage, FileIsBackgroundHtmlInTheProgramFolder) {
  EXPECT_EQ(BackgroundFile(), JoinPath(program_, "background.html"));
}

TEST_F(HomePage, WritesThePageByteForByte) {
  // A 4:3 picture fills the 800 x 600 box exactly, so the expected page involves no rounding.
  Picture("unit.bmp", 1600, 1200);
  WriteBackgroundHTML("unit.bmp", RGB(0x12, 0x34, 0xAB), "Troop 42", "Welcome back", CSize(1280, 1024));
  // The page holds the full path although the call passes a bare name.
  std::string picture = JoinPath(program_, "unit.bmp").str();
  std::string expected =
      "<html>\r\n<head>\r\n\r\n<style>\r\n\r\n"
      "body\r\n{\r\n\theight:100%;\r\n\tmargin:0;\r\n\tbackground-color:#1234AB;\r\n}\r\n"
      "table.fullsize\r\n{\r\n\twidth:200;\r\n\theight:100%;\r\n\tborder:0;\r\n\tborder-collapse:collapse;\r\n"
      "\tmargin: 0;\r\n\tpadding: 0;\r\n\tfont-family:Arial, Helvetica, sans-serif;\r\n\tfont-size: 20px;\r\n"
      "\tcolor:#000000;\r\n}\r\n\r\n"
      "</style>\r\n\r\n</head>\r\n\r\n<body>\r\n\r\n"
      "<table class=fullsize width=100% align=center>\r\n\r\n<tr><td>\r\n"
      "<div align=left>Troop 42</div><img src=\"" + picture +
      "\" border=3 style=\"border-color:#1234AB\" width=800 height=600><div align=right>Welcome back</div>\r\n"
      "</td></tr>\r\n\r\n</table>\r\n\r\n</body>\r\n</html>";
  EXPECT_EQ(Page(), expected);
}

TEST_F(HomePage, DisplaySizeFollowsTheWindowAndThePicture) {
  struct Case {
    CSize window, picture, display;
  };
  // The window picks a box of 800 x 600, 640 x 480, 480 x 360 or 360 x 270, and the picture is
  // scaled to fit it in proportion. Small pictures grow as well: 400 x 300 becomes 480 x 360. In
  // the last row 90 x 120 gets height 270 and width 202.5, cut to 202.
  const Case cases[] = {
      {{1280, 1024}, {1600, 1200}, {800, 600}},
      {{1024, 768}, {1600, 1200}, {640, 480}},   // limits are inclusive
      {{1025, 769}, {1600, 1200}, {800, 600}},
      {{1280, 1024}, {1000, 2000}, {300, 600}},
      {{1280, 1024}, {2000, 1000}, {800, 400}},
      {{800, 1024}, {400, 300}, {480, 360}},      // one side at its limit picks the smaller box
      {{1280, 600}, {400, 300}, {480, 360}},
      {{640, 480}, {400, 300}, {360, 270}},
      {{641, 481}, {900, 300}, {480, 160}},
      {{300, 200}, {90, 120}, {202, 270}},
  };
  for (const Case& c : cases) {
    // The same file name is written again for each case, so a size remembered from an earlier
    // picture would show up as a failure.
    Picture("pic.bmp", c.picture.cx, c.picture.cy);
    WriteBackgroundHTML("pic.bmp", RGB(0, 0, 0), "", "", c.window);
    CString expected;
    // The closing bracket is part of the search text, so a height of 60 cannot pass for 600.
    expected.Format(" width=%d height=%d>", c.display.cx, c.display.cy);
    EXPECT_NE(PictureLine().find(expected.str()), std::string::npos)
        << c.window.cx << "x" << c.window.cy << " / " << c.picture.cx << "x" << c.picture.cy << ": " << PictureLine();
  }
}

TEST_F(HomePage, AnUnreadablePictureTakesTheWholeBox) {
  // The file exists but holds no picture, so there are no proportions to keep; the page is still
  // written, with the full box as size.
  WriteFixture(JoinPath(program_, "broken.jpg"), "no picture here");
  WriteBackgroundHTML("broken.jpg", RGB(0, 0, 0), "", "", CSize(1024, 768));
  EXPECT_NE(PictureLine().find(" width=640 height=480>"), std::string::npos);
  // A missing file is treated alike, here with the larger box.
  WriteBackgroundHTML("missing.jpg", RGB(0, 0, 0), "", "", CSize(1920, 1080));
  EXPECT_NE(PictureLine().find(" width=800 height=600>"), std::string::npos);
}

TEST_F(HomePage, TextIsWhiteOnlyOnDarkBackgrounds) {
  struct Case {
    COLORREF colour;
    const char* text;
    const char* hex;
  };
  // Grey at 127 still gets white text, while a single strong channel, such as red or green at 128,
  // is enough for black. The single-channel rows also catch swapped colours, since COLORREF keeps
  // red in its lowest byte and HTML writes it first.
  const Case cases[] = {
      {RGB(127, 127, 127), "FFFFFF", "7F7F7F"},
      {RGB(128, 0, 0), "000000", "800000"},
      {RGB(0, 128, 0), "000000", "008000"},
      {RGB(0, 0, 200), "000000", "0000C8"},
      {RGB(0, 0, 0), "FFFFFF", "000000"},
  };
  for (const Case& c : cases) {
    WriteBackgroundHTML("x.jpg", c.colour, "", "", CSize(1024, 768));
    std::string page = Page();
    EXPECT_NE(page.find(std::string("\tcolor:#") + c.text + ";"), std::string::npos) << c.hex;
    EXPECT_NE(page.find(std::string("background-color:#") + c.hex + ";"), std::string::npos) << c.hex;
    EXPECT_NE(page.find(std::string("border-color:#") + c.hex + "\""), std::string::npos) << c.hex;
  }
}

TEST_F(HomePage, EmptyTextsBecomeNonBreakingSpaces) {
  WriteBackgroundHTML("x.jpg", RGB(0, 0, 0), "", "", CSize(1024, 768));
  std::string line = PictureLine();
  // The opening tag has 16 characters, the entity 6 and the closing tag 6, which makes 28. The
  // right-hand part is one longer and includes the line break, so it takes 31.
  EXPECT_EQ(line.substr(0, 28), "<div align=left>&nbsp;</div>");
  EXPECT_EQ(line.substr(line.size() - 31), "<div align=right>&nbsp;</div>\r\n");
}

TEST_F(HomePage, BareNamesAreInTheProgramFolderAndPathsStayAsGiven) {
  WriteBackgroundHTML("home.gif", RGB(0, 0, 0), "a", "b", CSize(1024, 768));
  EXPECT_NE(PictureLine().find("src=\"" + JoinPath(program_, "home.gif").str() + "\""), std::string::npos);
  // This folder differs from the program folder, so a path wrongly joined to the latter would not
  // match.
  CString elsewhere = JoinPath(data_, "home.gif");
  WriteBackgroundHTML(elsewhere, RGB(0, 0, 0), "a", "b", CSize(1024, 768));
  EXPECT_NE(PictureLine().find("src=\"" + elsewhere.str() + "\""), std::string::npos);
  // A drive path with backslashes counts as a path too and is written without conversion.
  WriteBackgroundHTML("C:\\Pictures\\home.gif", RGB(0, 0, 0), "a", "b", CSize(1024, 768));
  EXPECT_NE(PictureLine().find("src=\"C:\\Pictures\\home.gif\""), std::string::npos);
}

TEST_F(HomePage, ReplacesAReadOnlyPage) {
  WriteFixture(BackgroundFile(), "old page");
  // The flag would stop an ordinary overwrite, so the writer has to get past it.
  SetReadOnlyFile(BackgroundFile(), true);
  WriteBackgroundHTML("x.jpg", RGB(1, 2, 3), "", "", CSize(1024, 768));
  EXPECT_EQ(Page().substr(0, 8), "<html>\r\n");
  // Checking both ends shows that the new page is complete and that nothing of the old text trails
  // it.
  EXPECT_EQ(Page().substr(Page().size() - 7), "</html>");
}

// Each start makes the page again; the file is replaced only when it changes.
TEST_F(HomePage, TheSamePageLeavesTheFileAsItIs) {
  // A new file put in the page's place has another inode number, so an equal number shows that the
  // file was not replaced. Comparing contents could not tell the two apart.
  const auto inode = [] {
    struct stat st {};
    return stat(BackgroundFile(), &st) == 0 ? st.st_ino : ino_t{0};
  };
  WriteBackgroundHTML("x.jpg", RGB(1, 2, 3), "Troop 42", "", CSize(1024, 768));
  const ino_t first = inode();
  WriteBackgroundHTML("x.jpg", RGB(1, 2, 3), "Troop 42", "", CSize(1024, 768));
  EXPECT_EQ(inode(), first);
  // One changed character in the text is enough to have the file replaced.
  WriteBackgroundHTML("x.jpg", RGB(1, 2, 3), "Troop 43", "", CSize(1024, 768));
  EXPECT_NE(inode(), first);
  EXPECT_NE(Page().find("Troop 43"), std::string::npos);
}

TEST_F(HomePage, APageThatCannotBeWrittenLeavesTheOldOneSilently) {
  WriteFixture(BackgroundFile(), "old page");
  // A folder occupying the temporary name keeps the replacement from being written, so the failure
  // comes before the old page is touched.
  CreateFolder(ReplacementTempPath(BackgroundFile()));
  WriteBackgroundHTML("x.jpg", RGB(1, 2, 3), "", "", CSize(1024, 768));
  EXPECT_EQ(Page(), "old page");
  EXPECT_TRUE(RecordedMessageBoxes().empty());
}

// Provides the application object whose main window CreateBackgroundHTML measures.
class CHomeApp : public CWinApp {
public:
  CHomeApp() : CWinApp("Home") {}
};

TEST_F(HomePage, TakesTheSizeOfTheMainWindow) {
  Picture("unit.bmp", 1600, 1200);
  CHomeApp app;
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "Window", "Quorvane", WS_OVERLAPPEDWINDOW, 50, 40, 1024, 768, nullptr, nullptr));
  app.m_pMainWnd = &frame;
  // No size is passed here. The main window is 1024 x 768, which still belongs to the 640 x 480
  // box.
  CreateBackgroundHTML("unit.bmp", RGB(0, 0, 0), "", "");
  EXPECT_NE(PictureLine().find(" width=640 height=480>"), std::string::npos) << PictureLine();
  // The size is taken anew at each call, so the enlarged window gives the larger box.
  frame.MoveWindow(0, 0, 1280, 1024);
  CreateBackgroundHTML("unit.bmp", RGB(0, 0, 0), "", "");
  EXPECT_NE(PictureLine().find(" width=800 height=600>"), std::string::npos) << PictureLine();
  frame.DestroyWindow();
}

}  // namespace
