// The report viewer on real windows: one table of scripts run headless and on
// Qt's widgets must leave the viewer alike (page, zoom, scroll positions and
// title), and pictures of a sample report at two zooms for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <string>

#include "library/reporting/report_settings.h"
#include "platform/clock.h"
#include "tests/library/reporting/report_test_support.h"
#include "platform/headless.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "platform/useraction.h"
#include "platform/winsys.h"
#include "tests/library/reporting/viewer_report.h"
#include "tests/platform/qt/qt_test_support.h"

namespace {

using namespace viewer_test;
using Ids = CScrollDialog;

struct Step {
  enum Kind { Key, Wheel, SideWheel, Click, Scroll, Wait, Zoom } kind;
  int value = 0;  // Qt key, wheel delta, control id, slider action, milliseconds
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  UINT id = 0;
  const char* text = "";
};

Step KeyPress(int key, Qt::KeyboardModifiers m = Qt::NoModifier) { return {Step::Key, key, m}; }
Step WheelTurn(int delta, Qt::KeyboardModifiers m = Qt::NoModifier) { return {Step::Wheel, delta, m}; }
// Windows' direction: positive to the right.
Step SideWheelTurn(int delta) { return {Step::SideWheel, delta}; }
Step ClickOnButton(UINT id) { return {Step::Click, 0, Qt::NoModifier, id}; }
Step ScrollBar(UINT id, int action) { return {Step::Scroll, action, Qt::NoModifier, id}; }
Step Pause(int ms) { return {Step::Wait, ms}; }
Step ZoomTo(const char* text) { return {Step::Zoom, 0, Qt::NoModifier, Ids::IDC_ZOOM, text}; }

struct Script {
  const char* name;
  int zoom;
  std::vector<Step> steps;
  const char* expect;  // part of the headless outcome
};

const std::vector<Script>& Scripts() {
  static const std::vector<Script> scripts = {
      {"page turns by keys and buttons",
       Ids::kWholePage,
       {KeyPress(Qt::Key_PageDown), KeyPress(Qt::Key_PageDown, Qt::ShiftModifier), ClickOnButton(Ids::IDC_PREV),
        KeyPress(Qt::Key_End, Qt::ControlModifier), ClickOnButton(Ids::IDC_NEXT)},
       "(Page 5 of 5)"},
      {"zoom steps", Ids::kWholePage,
       {KeyPress(Qt::Key_Plus), KeyPress(Qt::Key_Plus), KeyPress(Qt::Key_Minus, Qt::ControlModifier),
        WheelTurn(120, Qt::ControlModifier)},
       "zoom 100%"},
      {"two pages", Ids::kWholePage,
       {KeyPress(Qt::Key_Slash, Qt::ControlModifier), KeyPress(Qt::Key_End, Qt::ControlModifier)},
       "(Pages 4-5 of 5)"},
      {"scroll bars and lines", 100,
       {ScrollBar(Ids::IDC_VBAR, QAbstractSlider::SliderPageStepAdd),
        ScrollBar(Ids::IDC_VBAR, QAbstractSlider::SliderSingleStepAdd), KeyPress(Qt::Key_Down),
        KeyPress(Qt::Key_Right), ScrollBar(Ids::IDC_HBAR, QAbstractSlider::SliderToMaximum)},
       "v 554 | h 190"},
      {"line scrolling turns pages", 100,
       {KeyPress(Qt::Key_End), KeyPress(Qt::Key_Down), Pause(300), KeyPress(Qt::Key_Down), KeyPress(Qt::Key_Up),
        KeyPress(Qt::Key_Up), Pause(300), KeyPress(Qt::Key_Up)},
       "page 1"},
      {"wheel", 100, {WheelTurn(-120), WheelTurn(-120, Qt::ShiftModifier), WheelTurn(120)}, "v 153"},
      {"sideways wheel", 100, {SideWheelTurn(120), SideWheelTurn(120), SideWheelTurn(-120)}, "h 40"},
      {"zoom box", Ids::kWholePage, {ZoomTo("200%"), KeyPress(Qt::Key_PageDown)}, "zoom 200%"},
  };
  return scripts;
}

UINT VirtualKeyOf(int key, Qt::KeyboardModifiers) {
  switch (key) {
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Plus: return VK_OEM_PLUS;
    case Qt::Key_Minus: return VK_OEM_MINUS;
    case Qt::Key_Slash: return VK_OEM_2;
  }
  return 0;
}

UINT ScrollCode(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
  }
  return SB_TOP;
}

WPARAM KeysOf(Qt::KeyboardModifiers m) {
  return ((m & Qt::ShiftModifier) ? MK_SHIFT : 0) | ((m & Qt::ControlModifier) ? MK_CONTROL : 0);
}

void RunHeadless(CReportDisplay& viewer, const Step& s) {
  CHeadlessUser user(&viewer);
  switch (s.kind) {
    case Step::Key:
      SetKeyHeld(VK_SHIFT, (s.modifiers & Qt::ShiftModifier) != 0);
      SetKeyHeld(VK_CONTROL, (s.modifiers & Qt::ControlModifier) != 0);
      UserPressKey(VirtualKeyOf(s.value, s.modifiers), viewer.m_hWnd);
      SetKeyHeld(VK_SHIFT, false);
      SetKeyHeld(VK_CONTROL, false);
      break;
    case Step::Wheel: UserWheel(viewer.GetDlgItem(Ids::IDC_DISPLAY)->m_hWnd, s.value, KeysOf(s.modifiers)); break;
    case Step::SideWheel: UserWheel(viewer.GetDlgItem(Ids::IDC_DISPLAY)->m_hWnd, s.value, 0, CPoint(), true); break;
    case Step::Click: user.Click(s.id); break;
    case Step::Scroll: UserScroll(viewer.GetDlgItem(static_cast<int>(s.id))->m_hWnd, SB_CTL, ScrollCode(s.value)); break;
    case Step::Wait: user.Wait(static_cast<uint32_t>(s.value)); break;
    case Step::Zoom: user.Choose(s.id, s.text); break;
  }
  PumpPostedMessages();
}

void RunOnQt(CReportDisplay& viewer, const Step& s) {
  switch (s.kind) {
    case Step::Key: PressKey(FocusIn(viewer.m_hWnd), s.value, s.modifiers); break;
    case Step::Wheel:
    case Step::SideWheel: {
      QWidget* display = Peer(viewer.m_hWnd, Ids::IDC_DISPLAY);
      QPoint local(display->width() / 2, display->height() / 2);
      // Qt's sideways delta is positive to the left.
      const QPoint delta = s.kind == Step::Wheel ? QPoint(0, s.value) : QPoint(-s.value, 0);
      QWheelEvent wheel(local, display->mapToGlobal(local), QPoint(), delta, Qt::NoButton, s.modifiers,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(display, &wheel);
      break;
    }
    case Step::Click: ClickOn(viewer.m_hWnd, s.id); break;
    case Step::Scroll:
      qobject_cast<QScrollBar*>(Peer(viewer.m_hWnd, s.id))->triggerAction(static_cast<QAbstractSlider::SliderAction>(s.value));
      break;
    case Step::Wait: WaitFor(s.value); break;
    case Step::Zoom: ChooseInCombo(viewer.m_hWnd, s.id, QString::fromLatin1(s.text)); break;
  }
  ProcessQtEvents();
}

// Opens the viewer modeless on the sample report, laid out.
bool Open(CReportDisplay& viewer, int zoom, bool qt) {
  WriteSampleReport(5, zoom);
  // Real windows run their timers on the real clock.
  if (qt) ClearTestClock();
  if (!viewer.Create(Ids::IDD, nullptr)) return false;
  viewer.ShowWindow(SW_SHOW);
  if (!qt) {
    CHeadlessUser(&viewer).Wait(1);
    return true;
  }
  const bool ready = WaitUntil([&] {
    CString title;
    viewer.GetWindowText(title);
    return title.Find("(Page") >= 0 && FocusIn(viewer.m_hWnd) == Peer(viewer.m_hWnd, Ids::IDC_KEYTRAP);
  });
  if (!ready) {
    CString title;
    viewer.GetWindowText(title);
    ADD_FAILURE() << title.GetString() << " focus " << FocusIn(viewer.m_hWnd) << " trap " << Peer(viewer.m_hWnd, Ids::IDC_KEYTRAP);
  }
  return ready;
}

// Dialog units come out a little taller on Qt's font than headless, so the
// display area is given one size on both before the scripts run.
void SameDisplay(CReportDisplay& viewer, int zoom) {
  viewer.m_display.MoveWindow(0, 40, 760, 500);
  viewer.SetNewScale(zoom);
  ProcessQtEvents();
}

// Runs a script on a new viewer on the window system in use; its state after.
CString RunScript(const Script& script, bool qt) {
  CReportDisplay viewer(true, true, false, nullptr);
  if (!Open(viewer, script.zoom, qt)) return "did not open";
  SameDisplay(viewer, script.zoom);
  for (const Step& s : script.steps) qt ? RunOnQt(viewer, s) : RunHeadless(viewer, s);
  const CString state = ViewerState(viewer);
  viewer.DestroyWindow();
  if (qt) ProcessQtEvents();
  ResetMessageQueue();
  return state;
}

TEST(ViewerOnQt, EveryScriptLeavesTheViewerAsHeadless) {
  UseQtWindows();
  CWindowSystem& qt = WindowSystem();
  for (const Script& script : Scripts()) {
    SCOPED_TRACE(script.name);
    SetWindowSystem(nullptr);
    const CString headless = RunScript(script, false);
    SetWindowSystem(&qt);
    ResetMessageQueue();
    const CString real = RunScript(script, true);
    EXPECT_NE(headless.Find(script.expect), -1) << headless.GetString();
    EXPECT_EQ(std::string(headless.GetString()), std::string(real.GetString()));
  }
}

// The paper shows white inside the display area, the backdrop round it in the
// report's background colour, and text in black on the sheet.
TEST(ViewerOnQt, SampleReportAtTwoZooms) {
  UseQtWindows();
  CReportDisplay viewer(true, true, false, nullptr);
  ASSERT_TRUE(Open(viewer, Ids::kWholePage, true));
  for (const char* zoom : {"Whole  Page", "100%"}) {
    SCOPED_TRACE(zoom);
    ChooseInCombo(viewer.m_hWnd, Ids::IDC_ZOOM, QString::fromLatin1(zoom));
    WaitFor(200);
    const CString path = Screenshot(viewer.m_hWnd, zoom[0] == 'W' ? "viewer_whole_page" : "viewer_100");
    QImage shot(QString::fromUtf8(path.GetString()));
    ASSERT_FALSE(shot.isNull());
    CRect display;
    viewer.m_display.GetWindowRect(&display);
    viewer.ScreenToClient(&display);
    int white = 0, backdrop = 0, dark = 0;
    for (int y = display.top + 2; y < display.bottom - 2; y += 3)
      for (int x = display.left + 2; x < display.right - 2; x += 3) {
        const QColor c = shot.pixelColor(x, y);
        if (c == QColor(255, 255, 255)) ++white;
        else if (c == QColor(0, 128, 128)) ++backdrop;
        else if (c.lightness() < 100) ++dark;
      }
    EXPECT_GT(white, 1000);
    EXPECT_GT(dark, 50) << "text on the sheet";
    if (zoom[0] == 'W') {
      EXPECT_GT(backdrop, 1000) << "the whole page leaves backdrop round it";
    }
  }
  viewer.DestroyWindow();
  ProcessQtEvents();
}

// Whole Page on real windows at three window sizes, the largest the whole
// screen: the sheet's four edges show inside the display area (its rows and
// columns next to the area's edges are the backdrop or the paper's frame,
// never the white sheet) and no scroll bar shows. ctest runs this at the
// screen scales 1, 1.5 and 2 (QT_SCALE_FACTOR).
TEST(ViewerOnQt, WholePageShowsTheWholeSheetAtEveryWindowSize) {
  UseQtWindows();
  CReportDisplay viewer(true, true, false, nullptr);
  ASSERT_TRUE(Open(viewer, Ids::kWholePage, true));
  QWidget* window = PeerWidget(viewer.m_hWnd);
  const QRect screen = window->screen()->availableGeometry();
  const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
  int shown = 0;
  for (int part : {50, 75, 100}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale.toStdString() << ", " << part << "% of the screen");
    if (part == 100) {
      viewer.ShowWindow(SW_MAXIMIZE);
    } else {
      viewer.MoveWindow(screen.left(), screen.top(), screen.width() * part / 100, screen.height() * part / 100);
    }
    WaitFor(300);
    ProcessQtEvents();
    const CString name = "viewer_whole_page_" + CString(scale.toLatin1().constData()) + "_" + CString(std::to_string(part).c_str());
    QImage shot(QString::fromUtf8(Screenshot(viewer.m_hWnd, name).GetString()));
    ASSERT_FALSE(shot.isNull());
    const double ratio = static_cast<double>(shot.width()) / window->width();
    CRect display;
    viewer.m_display.GetWindowRect(&display);
    viewer.ScreenToClient(&display);
    EXPECT_FALSE(viewer.m_vbar.GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(viewer.m_hbar.GetStyle() & WS_VISIBLE);
    // Two pixels in from each edge of the area, in the device pixels of the shot.
    const int left = static_cast<int>((display.left + 2) * ratio), right = static_cast<int>((display.right - 3) * ratio);
    const int top = static_cast<int>((display.top + 2) * ratio), bottom = static_cast<int>((display.bottom - 3) * ratio);
    const int midX = (left + right) / 2, midY = (top + bottom) / 2;
    const QColor white(255, 255, 255);
    EXPECT_EQ(shot.pixelColor(midX, midY), white) << "the sheet is there";
    EXPECT_NE(shot.pixelColor(midX, top), white) << "top edge";
    EXPECT_NE(shot.pixelColor(midX, bottom), white) << "foot of the sheet";
    EXPECT_NE(shot.pixelColor(left, midY), white) << "left edge";
    EXPECT_NE(shot.pixelColor(right, midY), white) << "right edge";
    ++shown;
  }
  EXPECT_EQ(shown, 3);
  viewer.DestroyWindow();
  ProcessQtEvents();
}

// The viewer's Settings with a letter report: every text and every Paper
// Saver entry shows whole.
TEST(ViewerOnQt, TheSettingsShowEveryEntryWhole) {
  UseQtWindows();
  report_test::StartShortReport();
  Report.PageHeight = 1100;
  Report.TopMargin = 25;
  Report.BottomMargin = 55;
  CReportSettings settings(nullptr);
  bool shown = false;
  WhenDialogShows(CReportSettings::IDD, [&shown](HWND h) {
    shown = true;
    WaitFor(100);
    Screenshot(h, "viewer_settings");
    EXPECT_EQ(ClippedControls(h), std::vector<CString>{});
    ClickOn(h, IDCANCEL);
  });
  settings.DoModal();
  EXPECT_TRUE(shown);
}

}  // namespace
