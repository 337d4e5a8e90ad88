// Requirement strips in an advancement dialog and their two pop-ups, driven
// headlessly: what the pop-up shows, where it stands, and what it stores.
#include <gtest/gtest.h>

#include "library/foundation/reqt_detail_count.h"
#include "library/foundation/reqt_details.h"
#include "library/foundation/static_reqt_details.h"
#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/gdi.h"
#include "platform/headless.h"

namespace {

// Both numbers must match the template text registered in Strip::SetUp, which spells them out as
// literals: 30901 for the dialog and 2701 for its LTEXT.
constexpr UINT kHost = 30901, kStrip = 2701;

// The setup callback runs inside OnInitDialog rather than in the constructor, because it sets the
// text of a control that exists only once the dialog's windows have been created.
class CRankHost : public CDialog {
public:
  explicit CRankHost(std::function<void(CRankHost&)> setup) : CDialog(kHost), m_setup(std::move(setup)) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // Subclassing comes before the callback, so that m_strip is already attached to its window
    // when the callback sets its title and details.
    m_strip.SubclassDlgItem(kStrip, this);
    m_setup(*this);
    return TRUE;
  }
  CStaticReqtDetails m_strip;
  std::function<void(CRankHost&)> m_setup;
};

// Each test gets a new fixture object, and SetUp gives its members their starting values. Tests
// hand the addresses of flags and changed to the strip and read them back after the dialogs have
// closed.
class Strip : public testing::Test {
protected:
  void SetUp() override {
    // The function-local static registers the template once per process, though SetUp runs before
    // each test. SS_NOTIFY in the template matters: without it a Windows static control does not
    // report mouse clicks, and the strip would have nothing to react to.
    static const bool loaded = RegisterDialogTemplates(R"(
DIALOG 30901 "Star Rank"
SIZE 200 80
LTEXT 2701 "" 7 7 186 10 SS_NOTIFY
DEFPUSHBUTTON IDOK "OK" 75 60 50 14
END
)",
                                                       "reqt_details_test");
    ASSERT_TRUE(loaded);
    SetTestClock(1700000000);
    // The array has no initialiser, so its elements are indeterminate until this loop clears them.
    // Tests that expect untouched flags to be false depend on it.
    for (bool& f : flags) f = false;
    changed = false;
  }
  void TearDown() override { ClearTestClock(); }

  // Opens the host, lets prepare act on it, clicks the strip and hands the
  // pop-up to popUp.
  void ClickStrip(std::function<void(CRankHost&)> setup, DialogScript popUp,
                  std::function<void(CHeadlessUser&, CRankHost&)> prepare = nullptr) {
    // The host script is registered before the dialog exists, so it captures this pointer by
    // reference. It is set just before DoModal, which is when the script runs.
    CRankHost* host = nullptr;
    ExpectDialog(kHost, [&](CHeadlessUser& user) {
      if (prepare) prepare(user, *host);
      // The pop-up's script is queued before the click that opens the pop-up. That script has to
      // end the pop-up itself, since the host's script then goes on to press OK. Anything prepare
      // does, such as moving the host, is finished by this point.
      ExpectDialog(CReqtDetails::IDD, popUp);
      user.Click(kStrip);
      user.Click(IDOK);
    });
    CRankHost dialog(std::move(setup));
    host = &dialog;
    dialog.DoModal();
  }
  static CRect ScreenRect(CHeadlessUser& user, UINT id) {
    CRect r;
    user.Item(id)->GetWindowRect(&r);
    return r;
  }
  static CRect WindowRect(CHeadlessUser& user) {
    CRect r;
    user.Window()->GetWindowRect(&r);
    return r;
  }

  bool flags[40];
  bool changed;
};

// The strip's rectangle is read in the prepare step, while only the host is open, and compared in
// the pop-up script that runs after it. With an empty sub-item list the pop-up shrinks to one line
// of text.
TEST_F(Strip, WithoutSubItemsThePopUpNarrowsToItsTextUnderTheStrip) {
  const char* text = "Be active in your troop for four months.";
  CRect strip;
  ClickStrip(
      [&](CRankHost& host) {
        host.SetDlgItemText(kStrip, "1.\tActive participation");
        host.m_strip.SetDetails(text, "", flags, &changed, RGB(0, 127, 0), -1, "", "", nullptr);
      },
      [&](CHeadlessUser& user) {
        // The tab between number and title reaches the caption as a single space.
        EXPECT_EQ(user.Caption(), CString("1. Active participation"));
        EXPECT_EQ(user.Text(CReqtDetails::kText), CString(text));
        CRect window = WindowRect(user);
        // The pop-up's left edge lines up with the strip's, and its top lies two pixels below the
        // strip's bottom, so the strip stays readable.
        EXPECT_EQ(window.TopLeft(), CPoint(strip.left, strip.bottom + 2));
        CClientDC dc(user.Item(CReqtDetails::kText));
        // A new device context starts with the System font, so the control's own font has to be
        // selected first or the measured extent would not be that of the text shown.
        dc.SelectObject(user.Item(CReqtDetails::kText)->GetFont());
        CRect shown = ScreenRect(user, CReqtDetails::kText), frame = ScreenRect(user, CReqtDetails::kFrame);
        EXPECT_EQ(shown.Width(), dc.GetTextExtent(text).cx);
        EXPECT_EQ(shown.Height(), dc.GetTextExtent(text).cy);
        // The margins of the template stay: the frame and the window narrowed with the text.
        EXPECT_EQ(frame.right - shown.right, (242 + 4 - 234 - 8) * 6 / 4);
        // The same six pixels remain below the frame as to the right of the text, where the sum
        // above gives 4 * 6 / 4 = 6.
        EXPECT_EQ(window.bottom, frame.bottom + 6);
        // The forty check boxes have consecutive ids, so box i is kFirstBox + i. With no sub-items
        // they stay hidden.
        for (UINT id = CReqtDetails::kFirstBox; id < CReqtDetails::kFirstBox + 40; ++id) EXPECT_FALSE(user.IsVisible(id));
        user.Escape();
      },
      [&](CHeadlessUser&, CRankHost& host) { host.m_strip.GetWindowRect(&strip); });
  // Opening the pop-up and leaving it with Escape does not count as a change, although the address
  // of changed was passed.
  EXPECT_FALSE(changed);
}

// This test builds its host directly instead of using ClickStrip, because it clicks the same strip
// twice and alters the title in between.
TEST_F(Strip, WithoutAFullTextTheTitleBecomesTheText) {
  CRankHost host([](CRankHost& h) {
    h.SetDlgItemText(kStrip, "3.\tShow scout spirit\nby living the Oath");
    h.m_strip.SetDetails("", "", nullptr, nullptr, 0, -1, "", "", nullptr);
  });
  ExpectDialog(kHost, [&](CHeadlessUser& user) {
    ExpectDialog(CReqtDetails::IDD, [](CHeadlessUser& popUp) {
      // The title stops at the line break: "3.\tShow scout spirit\nby living the Oath" gives "3.
      // Show scout spirit", both as caption and as text.
      EXPECT_EQ(popUp.Caption(), CString("3. Show scout spirit"));
      EXPECT_EQ(popUp.Text(CReqtDetails::kText), CString("3. Show scout spirit"));
      popUp.Close();
    });
    user.Click(kStrip);
    // The strip keeps that title as its text, whatever its title becomes.
    host.SetDlgItemText(kStrip, "3.\tOther title");
    // The name belongs to the class, not to this strip, and has to be set after SetDetails, which
    // empties it. The second caption shows both the name and the new title, so it is put together
    // at the click, while the body text stays as it was.
    CStaticReqtDetails::SetBadgeName("Star Rank");
    ExpectDialog(CReqtDetails::IDD, [](CHeadlessUser& popUp) {
      EXPECT_EQ(popUp.Caption(), CString("Star Rank  -  3. Other title"));
      EXPECT_EQ(popUp.Text(CReqtDetails::kText), CString("3. Show scout spirit"));
      popUp.Enter();
    });
    user.Click(kStrip);
    user.Click(IDOK);
  });
  host.DoModal();
}

TEST_F(Strip, TheCaptionNamesTheBadgeBeforeTheTitle) {
  ClickStrip(
      [](CRankHost& host) {
        host.SetDlgItemText(kStrip, "4a.\tDemo Whip/Fuse Rope");
        host.m_strip.SetDetails("Demonstrate how to whip and fuse the ends of a rope.", "", nullptr, nullptr, 0, -1, "",
                                "", nullptr);
        // SetDetails has to come first: called after this line it would empty the name, and the
        // caption would be the title alone.
        CStaticReqtDetails::SetBadgeName("Venturing - Ranger");
      },
      [](CHeadlessUser& user) {
        EXPECT_EQ(user.Caption(), CString("Venturing - Ranger  -  4a. Demo Whip/Fuse Rope"));
        user.Escape();
      });
  // Setting the details empties the shared name.
  CStaticReqtDetails strip;
  // This object has no window and is not the strip clicked above, yet its call clears the name,
  // which shows that strips share it.
  strip.SetDetails("", "", nullptr, nullptr, 0, -1, "", "", nullptr);
  EXPECT_TRUE(CStaticReqtDetails::m_BadgeName.IsEmpty());
}

// Seven labels show seven boxes. Flags 1 and 3 start set; clicking box 0 sets it and clicking box
// 3 clears it, so flags 0 and 1 are left true. Flag 10 has no box and ends false.
TEST_F(Strip, SubItemsAreCheckBoxesTiedToTheCallersFlags) {
  flags[1] = flags[3] = true;
  flags[10] = true;  // beyond the sub-items: cleared when the pop-up stores
  const char* text = "Do the following:\ta. one\tb. two, and the rest of a long list that wraps onto a second line "
                     "and a third line when the pop-up is as narrow as its template";
  ClickStrip(
      [&](CRankHost& host) {
        host.SetDlgItemText(kStrip, "6.\tFirst aid");
        host.m_strip.SetDetails(text, "a,b,c,d,e,f,g", flags, &changed, RGB(0, 127, 0), -1, "", "", nullptr);
      },
      [&](CHeadlessUser& user) {
        // Tabs in the full text are shown as spaces, so the expected string gets the same
        // replacement before the comparison.
        CString shown = text;
        shown.Replace("\t", " ");
        EXPECT_EQ(user.Text(CReqtDetails::kText), shown);
        const char* labels[] = {"a", "b", "c", "d", "e", "f", "g"};
        for (UINT i = 0; i < 40; ++i) {
          UINT id = CReqtDetails::kFirstBox + i;
          EXPECT_EQ(user.IsVisible(id), i < 7) << id;
          if (i < 7) {
            EXPECT_EQ(user.Text(id), CString(labels[i]));
          }
        }
        EXPECT_EQ(user.Checked(CReqtDetails::kFirstBox + 1), BST_CHECKED);
        EXPECT_EQ(user.Checked(CReqtDetails::kFirstBox + 3), BST_CHECKED);
        EXPECT_EQ(user.Checked(CReqtDetails::kFirstBox + 0), BST_UNCHECKED);
        // The text grew to three lines; the boxes moved down with it, and the
        // window ends under the last one shown.
        CRect textRect = ScreenRect(user, CReqtDetails::kText), first = ScreenRect(user, CReqtDetails::kFirstBox);
        EXPECT_GT(textRect.Height(), 30);
        EXPECT_GT(first.top, textRect.bottom);
        // Box 6 is the last of the seven shown, and the window keeps a six-pixel margin below it.
        EXPECT_EQ(WindowRect(user).bottom, ScreenRect(user, CReqtDetails::kFirstBox + 6).bottom + 6);
        user.Click(CReqtDetails::kFirstBox + 0);
        user.Click(CReqtDetails::kFirstBox + 3);
        // The change is reported while the pop-up is still open, right after the clicks. The flags
        // themselves are checked once it has closed.
        EXPECT_TRUE(changed);
        user.Close();
      });
  const bool expected[] = {true, true, false, false, false, false, false};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(flags[i], expected[i]) << i;
  // Storing covers the whole array of forty, not just the seven flags that have a box, so a caller
  // must not keep unrelated values behind its sub-items.
  for (int i = 7; i < 40; ++i) EXPECT_FALSE(flags[i]) << i;
}

TEST_F(Strip, AtMostFortyLabelsOfNineCharacters) {
  // The finished list reads "abcdefghijk,,,2,3,...,45", which is 45 labels. The run of three
  // commas counts as one separator, so label "2" lands in box 1 and label "40" in box 39. Labels
  // 41 to 45 find no box and are dropped.
  CString list = "abcdefghijk,,";
  for (int i = 2; i <= 45; ++i) list.AppendFormat(",%d", i);
  ClickStrip(
      [&](CRankHost& host) {
        host.SetDlgItemText(kStrip, "9.\tService hours");
        host.m_strip.SetDetails("Serve.", list, flags, &changed, 0, -1, "", "", nullptr);
      },
      [](CHeadlessUser& user) {
        // The first label has eleven characters and is cut to nine.
        EXPECT_EQ(user.Text(CReqtDetails::kFirstBox), CString("abcdefghi"));
        EXPECT_EQ(user.Text(CReqtDetails::kFirstBox + 1), CString("2"));
        EXPECT_EQ(user.Text(CReqtDetails::kFirstBox + 39), CString("40"));
        EXPECT_TRUE(user.IsVisible(CReqtDetails::kFirstBox + 39));
        user.Click(CReqtDetails::kFirstBox + 39);
        user.Escape();
      });
  // Index 39 is the last element of the array, so this also covers the upper end of what the
  // pop-up stores.
  EXPECT_TRUE(flags[39]);
}

// The flag array may be null while the change pointer is not. The boxes still work, and a click is
// still reported through changed.
TEST_F(Strip, WithoutFlagsAllBoxesStartEmptyAndNothingIsStored) {
  ClickStrip(
      [&](CRankHost& host) {
        host.SetDlgItemText(kStrip, "2.\tCamping");
        host.m_strip.SetDetails("Camp.", "a,b", nullptr, &changed, 0, -1, "", "", nullptr);
      },
      [](CHeadlessUser& user) {
        EXPECT_EQ(user.Checked(CReqtDetails::kFirstBox), BST_UNCHECKED);
        EXPECT_EQ(user.Checked(CReqtDetails::kFirstBox + 1), BST_UNCHECKED);
        user.Click(CReqtDetails::kFirstBox);
        user.Enter();
      });
  EXPECT_TRUE(changed);
}

TEST_F(Strip, APopUpNearTheRightEdgeMovesLeftOntoTheScreen) {
  int screenRight = GetSystemMetrics(SM_CXFULLSCREEN);
  ClickStrip(
      [](CRankHost& host) {
        host.SetDlgItemText(kStrip, "5.\tService project");
        host.m_strip.SetDetails("Serve six hours.", "a,b", nullptr, nullptr, 0, -1, "", "", nullptr);
      },
      [&](CHeadlessUser& user) {
        // The window is shifted just far enough for its right edge to meet the screen's, so the
        // test asks for equality rather than an upper bound.
        EXPECT_EQ(WindowRect(user).right, screenRight);
        user.Escape();
      },
      [&](CHeadlessUser&, CRankHost& host) {
        CRect r;
        host.GetWindowRect(&r);
        // The host is moved before the strip is clicked, and its left edge ends up 150 pixels from
        // the screen's. A pop-up with sub-items keeps the width of its template and would run past
        // the edge from there.
        host.MoveWindow(screenRight - 150, r.top, r.Width(), r.Height());
      });
}

TEST_F(Strip, TwoDetailSetsOfferLoopOrPin) {
  // A second array lets the test tell which of the two sets the pop-up wrote to.
  bool pinFlags[40] = {};
  ClickStrip(
      [&](CRankHost& host) {
        host.SetDlgItemText(kStrip, "7.\tKnots");
        host.m_strip.SetDetails("Tie a loop knot.", "a", flags, &changed, 0, 16150, "Tie a pin knot.", "x,y",
                                pinFlags);
        // The menu choice is queued during setup, because the menu opens and waits for an answer
        // inside the click on the strip.
        ChooseFromNextPopupMenu(CStaticReqtDetails::kPin);
      },
      [](CHeadlessUser& user) {
        EXPECT_EQ(user.Text(CReqtDetails::kText), CString("Tie a pin knot."));
        EXPECT_EQ(user.Text(CReqtDetails::kFirstBox + 1), CString("y"));
        user.Click(CReqtDetails::kFirstBox + 1);
        user.Escape();
      });
  // This has to be fatal: calling back() on an empty vector is undefined behaviour.
  ASSERT_FALSE(RecordedPopupMenus().empty());
  EXPECT_EQ(RecordedPopupMenus().back(), (std::vector<CString>{"Loop", "Pin"}));
  // The click on "y", box 1 of the second set, reaches pinFlags[1], and the flags of the loop set
  // stay as they were.
  EXPECT_TRUE(pinFlags[1]);
  EXPECT_FALSE(flags[0]);
}

TEST_F(Strip, TheHandShowsOverTheStripOnly) {
  CRankHost host([](CRankHost& h) {
    h.SetDlgItemText(kStrip, "1.\tActive");
    h.m_strip.SetDetails("", "", nullptr, nullptr, 0, -1, "", "", nullptr);
  });
  ExpectDialog(kHost, [&](CHeadlessUser& user) {
    CRect strip = ScreenRect(user, kStrip);
    // Starting from no cursor means that a handle found afterwards must have been set by the
    // strip.
    SetCursor(nullptr);
    // WM_SETCURSOR carries the hit-test code in the low word and the mouse message in the high
    // word. The same value is sent in both halves of this test, so the differing answers come from
    // the cursor's position alone.
    LPARAM overClient = MAKELONG(HTCLIENT, WM_MOUSEMOVE);
    SetCursorPosition(CPoint(strip.left + 3, strip.top + 3));
    // A true result tells Windows that the cursor has been set and that default handling should
    // stop.
    EXPECT_TRUE(host.m_strip.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(host.m_strip.m_hWnd), overClient));
    HCURSOR hand = GetCursor();
    // The pointer is dereferenced below, so a missing cursor has to end the script here.
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand, LoadCursorResource(CStaticReqtDetails::kHandCursor));
    EXPECT_EQ(hand->width, 32);
    EXPECT_EQ(CursorHotSpot(hand), CPoint(5, 0));
    // The fingertip is drawn, the corner far from it is transparent.
    EXPECT_EQ(hand->pixels[5] >> 24, 0xFFu);
    // The pixels are stored row by row, 32 to a row, with alpha in the top byte. Index 5 is column
    // 5 of row 0, the hot spot itself, and 31 * 32 + 31 = 1023 is the bottom right corner.
    EXPECT_EQ(hand->pixels[31 * 32 + 31] >> 24, 0u);

    // The hand from the first half is cleared, so the null cursor expected below proves that the
    // strip set nothing.
    SetCursor(nullptr);
    SetCursorPosition(CPoint(strip.right + 20, strip.bottom + 20));
    EXPECT_FALSE(host.m_strip.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(host.m_strip.m_hWnd), overClient));
    EXPECT_EQ(GetCursor(), nullptr);
    user.Click(IDOK);
  });
  host.DoModal();
}

TEST_F(Strip, StripsWithSubItemsTakeTheCallersColour) {
  CRankHost host([](CRankHost& h) { h.SetDlgItemText(kStrip, "1.\tActive"); });
  ExpectDialog(kHost, [&](CHeadlessUser& user) {
    CClientDC dc(&host.m_strip);
    std::vector<CString>& painted = RecordedPaint(host.m_strip.m_hWnd);
    // Neither set has sub-items here, so the green passed in is ignored and the text stays black.
    host.m_strip.SetDetails("Full text", "", nullptr, nullptr, RGB(0, 127, 0), -1, "", "", nullptr);
    EXPECT_EQ(host.m_strip.CtlColor(&dc, CTLCOLOR_STATIC), nullptr);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    painted.clear();
    host.m_strip.Invalidate();
    // Invalidate just marks the window for painting; the short wait lets the paint take place so
    // that it is recorded.
    user.Wait(1);
    // The default look, drawn by the strip itself so real windows show it too.
    ASSERT_EQ(painted.size(), 1u);
    // A result of 0 means that the record begins with this text, drawn at the strip's origin with
    // the tab widened to a run of spaces.
    EXPECT_EQ(painted[0].Find("text 0,0 \"1.        Active\""), 0) << painted[0].GetString();
    EXPECT_NE(painted[0].Find(" 000000"), -1) << painted[0].GetString();
    painted.clear();

    // Sub-items in the second set alone are enough to turn the strip to the caller's colour.
    host.m_strip.SetDetails("Full text", "", nullptr, nullptr, RGB(0, 127, 0), -1, "", "a,b", nullptr);
    // The hollow brush and the transparent mode belong together: neither the control's background
    // nor the cells behind the letters are filled.
    EXPECT_EQ(host.m_strip.CtlColor(&dc, CTLCOLOR_STATIC), GetStockObject(NULL_BRUSH));
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 127, 0));
    EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
    host.m_strip.Invalidate();
    user.Wait(1);
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_EQ(painted[0].Find("text 0,0 \"1.        Active\""), 0) << painted[0].GetString();
    // The colour is recorded in hexadecimal, where the 127 of RGB(0, 127, 0) is 7F.
    EXPECT_NE(painted[0].Find(" 007F00"), -1) << painted[0].GetString();
    user.Click(IDOK);
  });
  host.DoModal();
}

// The counting pop-up.

class Count : public testing::Test {
protected:
  void SetUp() override { SetTestClock(1700000000); }
  void TearDown() override { ClearTestClock(); }

  // The script is queued before DoModal, which does not return until the script has closed the
  // pop-up. The pop-up works on the fixture's own members, so the tests read the results there.
  INT_PTR Run(const char* subItems, DialogScript script, const char* text = "Hike the miles of the award.") {
    ExpectDialog(CReqtDetailCount::IDD, std::move(script));
    CReqtDetailCount dialog("50-Miler", text, subItems, counts, &total, &changed, nullptr);
    return dialog.DoModal();
  }

  // The starting total of 99 differs on purpose from the sum 3 + 0 + 5 = 8, so a total that was
  // worked out again can be told from one left alone.
  short counts[24] = {3, 0, 5};
  short total = 99;
  bool changed = false;
};

// Had the total been recomputed on closing, it would be 8 instead of 99.
TEST_F(Count, OpeningAndClosingWithoutAChangeLeavesTheTotal) {
  EXPECT_EQ(Run("a,b,c",
                [](CHeadlessUser& user) {
                  EXPECT_EQ(user.Caption(), CString("50-Miler"));
                  for (int i = 0; i < 24; ++i) {
                    EXPECT_EQ(user.IsVisible(CReqtDetailCount::kNumberIds[i]), i < 3) << i;
                    EXPECT_EQ(user.IsVisible(CReqtDetailCount::kSpinIds[i]), i < 3) << i;
                    EXPECT_EQ(user.IsVisible(CReqtDetailCount::kLabelIds[i]), i < 3) << i;
                  }
                  EXPECT_EQ(user.Text(CReqtDetailCount::kLabelIds[1]), CString("b"));
                  EXPECT_EQ(user.Text(CReqtDetailCount::kNumberIds[0]), CString("3"));
                  EXPECT_EQ(user.Text(CReqtDetailCount::kNumberIds[2]), CString("5"));
                  CRect window, last;
                  user.Window()->GetWindowRect(&window);
                  user.Item(CReqtDetailCount::kNumberIds[2])->GetWindowRect(&last);
                  EXPECT_EQ(window.bottom, last.bottom + 6);
                  user.Escape();
                }),
            IDCANCEL);
  EXPECT_EQ(total, 99);
  EXPECT_FALSE(changed);
  EXPECT_EQ(counts[0], 3);
  EXPECT_EQ(counts[2], 5);
}

TEST_F(Count, ATypedCountChangesTheTotal) {
  counts[5] = 4;  // a row beyond the sub-items is cleared
  Run("a,b,c", [](CHeadlessUser& user) {
    user.Type(CReqtDetailCount::kNumberIds[1], "7");
    user.Close();
  });
  EXPECT_TRUE(changed);
  EXPECT_EQ(counts[1], 7);
  EXPECT_EQ(counts[5], 0);
  // The sum covers the three rows shown: 3 + 7 + 5 = 15. The 4 in row 5 is cleared and not added,
  // or the total would be 19.
  EXPECT_EQ(total, 15);
}

// Two steps up from 0 put 2 in the second field. With two sub-items the total is 3 + 2 = 5; the 5
// still in the third count on opening has no row and is left out.
TEST_F(Count, TheSpinCountsToo) {
  Run("1,2", [](CHeadlessUser& user) {
    user.Spin(CReqtDetailCount::kSpinIds[1], 2);
    EXPECT_EQ(user.Text(CReqtDetailCount::kNumberIds[1]), CString("2"));
    user.Enter();
  });
  EXPECT_TRUE(changed);
  EXPECT_EQ(counts[1], 2);
  EXPECT_EQ(total, 5);
}

TEST_F(Count, NoSubItemsSaySo) {
  Run("", [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(CReqtDetailCount::kText), CString("Hike the miles of the award.   (No subrequirements)"));
    EXPECT_FALSE(user.IsVisible(CReqtDetailCount::kNumberIds[0]));
    user.Escape();
  });
  // Without sub-items even the first count is cleared, while the total keeps its 99 because
  // nothing was changed in the pop-up.
  EXPECT_EQ(counts[0], 0);
  EXPECT_EQ(total, 99);
}

}  // namespace
