// The About box in a real window, with and without its credits, pictured
// for a person to look at.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>

#include "program/frame/about_dlg.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/support/test_support.h"

namespace {

TEST(AboutBoxWindow, ShowsTheProgramAndThenItsCredits) {
  UseQtWindows();
  bool shown = false;
  WhenDialogShows(CAboutDlg::IDD, [&shown](HWND h) {
    shown = true;
    auto* name = qobject_cast<QLabel*>(Peer(h, 3124));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("Quorvane"));
    // Without a caption of its own the window is titled with the program's name.
    EXPECT_EQ(Peer(h, 3124)->window()->windowTitle(), QString());
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Quorvane"));
    auto* legal = qobject_cast<QLabel*>(Peer(h, 2969));
    ASSERT_NE(legal, nullptr);
    EXPECT_EQ(legal->text(), QStringLiteral("Copyright (C) 2026   -   Quorvane Software"));
    Screenshot(h, "about_box");
    CWnd::FromHandle(h)->SendMessage(WM_COMMAND, CAboutDlg::IDC_AUTHOR);
    EXPECT_TRUE(WaitUntil([h] { return !Peer(h, 2891)->isVisible(); }));
    WaitFor(100);
    Screenshot(h, "about_box_credits");
    ClickOn(h, IDOK);
  });
  ShowAboutBox();
  EXPECT_TRUE(shown);
}

}  // namespace
