/*
 * Checks the program's version texts, random numbers, help pages, and how files and programs are
 * handed to the desktop. Shell opens are recorded, so a test clears the record, makes the call and
 * compares the paths; OpenOnThisDesktop installs its own handler instead to play a desktop that
 * accepts, refuses or fails later. FileDir[0], the version data and the shell open handler are
 * shared by the process and are put back after use.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "library/foundation/globals.h"
#include "library/foundation/program_info.h"
#include "platform/clipboard.h"
#include "platform/process.h"
#include "tests/support/test_support.h"

namespace {

TEST(ProgramInfo, VersionStringsFromTheBuild) {
  EXPECT_EQ(GetProductName(), CString(QV_PRODUCT_NAME));
  EXPECT_EQ(GetProductVersion(), CString(QV_VERSION));
  EXPECT_EQ(ProductName(), GetProductName());
  EXPECT_EQ(GetCompanyName(), CString("Quorvane Software"));
  EXPECT_EQ(GetInternalName(), CString(QV_PRODUCT_NAME));
  EXPECT_FALSE(GetCopyright().IsEmpty());
  EXPECT_TRUE(GetProductComments().IsEmpty());
  EXPECT_TRUE(GetVersionStringData("NoSuchField").IsEmpty());
  // Changes the name for the whole process, so the build's own name is set again at the end of the
  // test.
  SetVersionStringData("ProductName", "ConvertQV");
  EXPECT_EQ(GetProductName(), CString("ConvertQV"));
  SetVersionStringData("ProductName", QV_PRODUCT_NAME);
}

TEST(ProgramInfo, RandomNumbersRepeatForTheSameSeed) {
  // True with a seed restarts the sequence, and false goes on with it. This draw and the 20 after
  // it are kept, then compared with a second run from seed 42.
  int first = GetRandomNumber(1, 6, true, 42);
  std::vector<int> run;
  for (int i = 0; i < 20; ++i) run.push_back(GetRandomNumber(1, 6, false, 0));
  EXPECT_EQ(GetRandomNumber(1, 6, true, 42), first);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(GetRandomNumber(1, 6, false, 0), run[static_cast<size_t>(i)]);
  // Seven slots let a face from 1 to 6 be its own index; slot 0 stays unused. The range checks
  // below are ASSERTs because the number is then used as an index.
  std::vector<int> seen(7);
  for (int i = 0; i < 600; ++i) {
    int n = GetRandomNumber(1, 6, false, 0);
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 6);
    ++seen[static_cast<size_t>(n)];
  }
  // 600 draws give about 100 for each face, so more than 50 is a loose test of an even spread. The
  // sequence follows from seed 42, so the counts do not vary from run to run.
  for (int n = 1; n <= 6; ++n) EXPECT_GT(seen[static_cast<size_t>(n)], 50) << n;
  EXPECT_EQ(GetRandomNumber(9, 9, true, -1), 9);
}

TEST(ProgramInfo, HelpTopicsComeFromTheHelpFolder) {
  char saved[260];
  std::strcpy(saved, FileDir[0]);
  CString program = MakeTempFolder("helpprog");
  std::strcpy(FileDir[0], program);
  RecordedShellOpens().clear();

  // The Help folder does not exist yet, so the first call has to end in the box and not in an
  // open.
  QueueMessageBoxAnswer(IDOK);
  ViewHelp("03.14");
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text, CString("Unable to locate topic file. You may need to reinstall the "
                                                    "program.\n\nIf you continue to have difficulty, please contact "
                                                    "Quorvane Software."));
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, CString("Info"));

  CString help = JoinPath(program, "Help");
  CreateFolder(help);
  // Page b is written before page a, so opening a shows that the name decides and not the order in
  // which the files were made.
  WriteBytes(JoinPath(help, "03.14 Scouts b.html"), "b");
  WriteBytes(JoinPath(help, "03.14 Scouts a.html"), "a");
  WriteBytes(JoinPath(help, "03.15 Adults.html"), "c");
  ViewHelp("03.14");
  EXPECT_EQ(RecordedShellOpens(), std::vector<CString>{JoinPath(help, "03.14 Scouts a.html")});

  // Of a topic and the topics that extend it, the topic's own page comes
  // first; names match without regard to case.
  WriteBytes(JoinPath(help, "12.03c.html"), "c");
  WriteBytes(JoinPath(help, "12.03.html"), "overview");
  WriteBytes(JoinPath(help, "08.01E.HTML"), "e");
  struct {
    const char* topic;
    const char* opened;
  } const cases[] = {{"12.03", "12.03.html"}, {"12.03c", "12.03c.html"}, {"08.01e", "08.01E.HTML"}};
  for (const auto& c : cases) {
    RecordedShellOpens().clear();
    ViewHelp(c.topic);
    EXPECT_EQ(RecordedShellOpens(), std::vector<CString>{JoinPath(help, c.opened)}) << c.topic;
  }
  std::strcpy(FileDir[0], saved);
  RecordedShellOpens().clear();
}

// What OpenOnDesktop told the user and handed to the desktop, for a desktop
// that takes the file, refuses it at once, or whose opener gives up later.
enum class DesktopAnswer { Takes, RefusesAtOnce, GivesUpLater };
struct DesktopOutcome {
  std::vector<std::string> boxes;
  size_t handed = 0;
};
// Plays one kind of desktop for a single call and returns the boxes shown and how often the file
// was handed over. A refused file still counts as handed over, since the handler was asked.
DesktopOutcome OpenOnThisDesktop(const CString& file, DesktopAnswer answer) {
  ClearMessageBoxes();
  DesktopOutcome outcome;
  ShellOpenFailed later;
  SetShellOpenHandler([&](const CString&, const CString&, const ShellOpenFailed& failed) {
    ++outcome.handed;
    // Keeps the callback for a late failure, so that it can be called after OpenOnDesktop has
    // returned, as an opener that gives up later would do.
    later = failed;
    return answer != DesktopAnswer::RefusesAtOnce;
  });
  QueueMessageBoxAnswer(IDOK);
  OpenOnDesktop(file, "PDF files");
  // The callback is empty if the handler was not reached, as with a missing file, and calling an
  // empty one would throw.
  if (answer == DesktopAnswer::GivesUpLater && later) later();
  // The handler refers to local variables of this function, so it must be removed before they go
  // out of scope.
  SetShellOpenHandler(nullptr);
  outcome.boxes = MessageBoxLines();
  ClearMessageBoxes();
  return outcome;
}

// A file is checked before the desktop gets it; the desktop's refusal, at
// once or when its opener gives up later, names the file with its place.
TEST(ProgramInfo, OpenOnDesktopSaysWhatCouldNotBeShownAndWhere) {
  const CString folder = MakeTempFolder("desktop");
  const CString manual = JoinPath(folder, "manual.pdf");
  const CString missing = JoinPath(folder, "missing.pdf");
  WriteBytes(manual, "%PDF-1.4\n");
  const std::string noProgram = "Info: No program to open PDF files was found on this computer.\n\n" + manual.str();
  struct {
    const CString& file;
    DesktopAnswer answer;
    std::vector<std::string> boxes;
    size_t handed;
  } const cases[] = {
      {manual, DesktopAnswer::Takes, {}, 1},
      {manual, DesktopAnswer::RefusesAtOnce, {noProgram}, 1},
      {manual, DesktopAnswer::GivesUpLater, {noProgram}, 1},
      {missing, DesktopAnswer::Takes, {"Info: " + missing.str() + " was not found."}, 0},
  };
  for (const auto& c : cases) {
    const DesktopOutcome outcome = OpenOnThisDesktop(c.file, c.answer);
    EXPECT_EQ(outcome.boxes, c.boxes) << c.file << " " << static_cast<int>(c.answer);
    EXPECT_EQ(outcome.handed, c.handed) << c.file << " " << static_cast<int>(c.answer);
  }

  // A file the user may not read is not found for the user either.
  const CString locked = JoinPath(folder, "locked.pdf");
  WriteBytes(locked, "%PDF-1.4\n");
  chmod(locked, 0);
  // Lets another user enter the folder, so that the mode of the file alone keeps it from being
  // read. The check runs as an ordinary user because root can read a file whatever its mode.
  chmod(folder, 0755);
  const int result = RunAsOrdinaryUser([&locked] {
    const DesktopOutcome outcome = OpenOnThisDesktop(locked, DesktopAnswer::Takes);
    const bool told = outcome.boxes == std::vector<std::string>{"Info: " + locked.str() + " was not found."};
    // Packs both checks into one number: 1 for a wrong box, 2 for a file that was handed over, 3
    // for both, and 0 when all is well.
    return (told ? 0 : 1) | (outcome.handed == 0 ? 0 : 2);
  });
  EXPECT_EQ(result, 0);
}

TEST(ProgramInfo, ClipboardAndThemes) {
  EXPECT_TRUE(CopyToClipboard("20240315"));
  EXPECT_EQ(ClipboardText(), CString("20240315"));
  EnableWinXPThemes();
}

TEST(ProgramInfo, ShellExecuteWaitWaitsForAProgram) {
  CString folder = MakeTempFolder("wait");
  CString script = JoinPath(folder, "install.sh");
  CString done = JoinPath(folder, "done");
  // The script waits 0.2 seconds before it writes its file, so a call that returned at once would
  // find no "ok" to read. The quotes keep a path with spaces in one piece.
  WriteBytes(script, "#!/bin/sh\nsleep 0.2\necho ok > '" + done.str() + "'\n");
  chmod(script, 0755);
  ShellExecuteWait(script);
  EXPECT_EQ(ReadBytes(done), "ok\n");

  RecordedShellOpens().clear();
  CString document = JoinPath(folder, "report.html");
  WriteBytes(document, "<html/>");
  // A document is not run but passed to the desktop, so it appears in the record of shell opens.
  ShellExecuteWait(document);
  EXPECT_EQ(RecordedShellOpens(), std::vector<CString>{document});
  RecordedShellOpens().clear();
}

}  // namespace
