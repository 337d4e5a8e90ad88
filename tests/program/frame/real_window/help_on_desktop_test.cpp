// Help on a real desktop whose opener (xdg-open) finds no program: every
// help command says which file could not be shown and where it is, and a
// manual that is not there is reported before anything is handed over.
#include <QAbstractButton>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "library/foundation/builtin_settings.h"
#include "library/foundation/program_info.h"
#include "platform/process.h"
#include "platform/qt/qt_internal.h"
#include "program/scouts/patrol_names_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/program/frame/frame_fixture.h"

namespace {

constexpr UINT kHelpButton = 16000;

class HelpOnDesktop : public ProgramTest {
protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ClearTestClock();
    UseQtWindows();
    // An opener that keeps what it was given and fails as xdg-open does
    // when no program takes the file.
    const CString bin = MakeTempFolder("failing-opener");
    opened = JoinPath(bin, "opened.txt");
    const CString opener = JoinPath(bin, "xdg-open");
    ASSERT_TRUE(WriteBytes(opener, "#!/bin/sh\necho \"$1\" >> \"$(dirname \"$0\")/opened.txt\"\nexit 3\n"));
    ASSERT_EQ(chmod(opener, 0755), 0);
    const char* path = std::getenv("PATH");
    oldPath = path ? path : "";
    setenv("PATH", (std::string(bin.GetString()) + ":" + oldPath).c_str(), 1);
    StartWithEmptyDataSet([] { UnitInfo.UnitLevel = 0; });
  }
  void TearDown() override {
    setenv("PATH", oldPath.c_str(), 1);
    ProgramTest::TearDown();
  }

  // The caption and text of the box that the action leads to, answered;
  // with a name, its picture is kept for a person to look at.
  static std::string BoxAfter(const std::function<void()>& action, const char* picture = nullptr) {
    std::string seen;
    WhenMessageBoxShows([&seen, picture](QMessageBox* box) {
      seen = (box->windowTitle() + QStringLiteral(": ") + box->text()).toStdString();
      if (picture) ScreenshotOf(box, picture);
      box->buttons().front()->click();
    });
    action();
    EXPECT_TRUE(WaitUntil([&seen] { return !seen.empty(); }));
    return seen;
  }
  static std::string NoProgram(const char* kind, const CString& target) {
    return std::string("Info: No program to open ") + kind + " was found on this computer.\n\n" + target.GetString();
  }

  CString opened;
  std::string oldPath;
};

TEST_F(HelpOnDesktop, EveryHelpCommandSaysWhichFileCouldNotBeShownAndWhere) {
  const CString manual = JoinPath(TestHome(), "manual.pdf");
  const CString hikora = JoinPath(JoinPath(TestHome(), "QV-Hikora"), "qv-hikora.pdf");
  ASSERT_TRUE(CreateFolder(JoinPath(TestHome(), "QV-Hikora")) || FolderExists(JoinPath(TestHome(), "QV-Hikora")));
  for (const CString& pdf : {manual, hikora}) ASSERT_TRUE(WriteBytes(pdf, "%PDF-1.4\n%%EOF\n"));
  CQV4App app;
  WhenWindowShows([](HWND h) { return h->kind == WindowKind::Frame; }, [&](HWND h) {
    auto* window = qobject_cast<QMainWindow*>(PeerWidget(h));
    ASSERT_NE(window, nullptr);
    // The user opens the Help menu and clicks the item.
    auto command = [window](const char* title) {
      return [window, title] {
        QMenu* help = OpenMenu(window, QStringLiteral("&Help"));
        QAction* item = help ? ActionNamed(help, QString::fromLatin1(title)) : nullptr;
        ASSERT_NE(item, nullptr) << title;
        QTest::mouseClick(help, Qt::LeftButton, {}, help->actionGeometry(item).center());
      };
    };
    const CString topics = HelpFolder();

    EXPECT_EQ(BoxAfter(command("&Contents")), NoProgram("web pages", JoinPath(topics, "00.00.html")));
    EXPECT_EQ(BoxAfter(command("License &Agreement")), NoProgram("web pages", JoinPath(topics, "00.01.html")));
    EXPECT_EQ(BoxAfter(command("View Quorvane Users &Manual"), "quorvane_manual_no_program"),
              NoProgram("PDF files", manual));
    EXPECT_EQ(BoxAfter(command("View QV-Hikora Users Ma&nual")), NoProgram("PDF files", hikora));
    EXPECT_EQ(BoxAfter(command("&Frequently Asked Questions")), NoProgram("web pages", BuiltinSetting("FaqPage")));
    // A dialog's Help button: Unit > Patrol Names.
    std::string fromDialog;
    WhenDialogShows(CPatrolNamesDlg::IDD, [&fromDialog](HWND dialog) {
      fromDialog = BoxAfter([dialog] { ClickOn(dialog, kHelpButton); });
      ClickOn(dialog, IDCANCEL);
    });
    CWnd::FromHandle(h)->PostMessage(WM_COMMAND, 32887);
    EXPECT_TRUE(WaitUntil([&fromDialog] { return !fromDialog.empty(); }));
    EXPECT_EQ(fromDialog, NoProgram("web pages", JoinPath(topics, "04.03.html")));

    // Without the manuals nothing is handed to the desktop.
    const std::string handed = ReadBytes(opened);
    for (const CString& pdf : {manual, hikora}) {
      std::remove(pdf);
      const char* title = pdf == manual ? "View Quorvane Users &Manual" : "View QV-Hikora Users Ma&nual";
      // The user's manual is looked for in two places: both are named.
      const std::string notFound =
          pdf == manual ? "Info: manual.pdf was not found in either place the program looks for it:\n\n" +
                              std::string(pdf.GetString()) + "\n" +
                              std::string(JoinPath(ExecutableFolder(), "manual.pdf"))
                        : "Info: " + std::string(pdf.GetString()) + " was not found.";
      EXPECT_EQ(BoxAfter(command(title)), notFound);
    }
    EXPECT_EQ(ReadBytes(opened), handed);

    WhenMessageBoxShows([](QMessageBox* box) {
      for (QAbstractButton* b : box->buttons())
        if (b->text() == QStringLiteral("&No")) b->click();
    });
    window->close();
  });
  ASSERT_TRUE(app.InitInstance());
  EXPECT_EQ(app.Run(), 0);
  // Each was handed over once, by its full path.
  const std::string handed = ReadBytes(opened);
  for (const char* name : {"00.00.html", "00.01.html", "04.03.html", "manual.pdf", "qv-hikora.pdf"})
    EXPECT_NE(handed.find(name), std::string::npos) << name;
}

}  // namespace
