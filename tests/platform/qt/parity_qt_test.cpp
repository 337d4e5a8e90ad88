// One input path for both window systems: each script runs once headless
// (through platform/useraction.h) and once on real Qt widgets (through Qt's
// events), and the model and the notifications afterwards must be the same.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

#include "platform/afxwin.h"
#include "platform/headless.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_window_system.h"
#include "platform/useraction.h"
#include "platform/winsys.h"
#include "tests/platform/qt/qt_test_support.h"

namespace {

constexpr UINT IDD_PARITY = 9351;
constexpr UINT kName = 101, kNameLabel = 100, kSingle = 102, kExtended = 103, kMultiple = 104, kCheck = 105,
               kRadioA = 106, kRadioB = 107, kRadioC = 108, kGo = 109, kBar = 110, kHidden = 111, kOff = 112,
               kPlace = 114, kTabs = 115;

void LoadTemplate() {
  static const bool loaded = RegisterDialogTemplates(R"(
DIALOG 9351 "Parity"
SIZE 300 180
LTEXT 100 "&Name:" 7 9 30 8
EDITTEXT 101 "" 40 7 90 12
LISTBOX 102 "" 7 25 80 40 LBS_NOTIFY WS_VSCROLL
LISTBOX 103 "" 92 25 80 40 LBS_NOTIFY LBS_EXTENDEDSEL WS_VSCROLL
LISTBOX 104 "" 177 25 80 40 LBS_NOTIFY LBS_MULTIPLESEL WS_VSCROLL
AUTOCHECKBOX 105 "&Active" 7 70 60 10
AUTORADIOBUTTON 106 "&Red" 7 84 50 10 WS_GROUP
AUTORADIOBUTTON 107 "&Blue" 60 84 50 10
AUTORADIOBUTTON 108 "Gr&een" 113 84 50 10
PUSHBUTTON 109 "&Go" 7 100 40 14 WS_GROUP
SCROLLBAR 110 "" 7 120 150 10
PUSHBUTTON 111 "&Hidden" 60 100 40 14 NOT WS_VISIBLE
PUSHBUTTON 112 "&Off" 110 100 40 14 WS_DISABLED
LTEXT 113 "&Place:" 160 102 30 8
EDITTEXT 114 "" 195 100 60 12
CONTROL SysTabControl32 115 "" 7 136 150 20 WS_TABSTOP
DEFPUSHBUTTON IDOK "OK" 245 160 50 14
END
)",
                                                     "parity");
  ASSERT_TRUE(loaded);
}

class CParityDlg : public CDialog {
public:
  CParityDlg() : CDialog(IDD_PARITY) {}
  std::vector<CString> log;

protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    const char* scouts[] = {"Adams", "Baker", "Barnes", "Carter", "Cole", "Davis", "Evans", "Foster", "Grant",
                            "Hayes", "Irwin", "Jones"};
    for (UINT id : {kSingle, kExtended, kMultiple})
      for (const char* s : scouts) SendDlgItemMessage(id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    auto* bar = static_cast<CScrollBar*>(GetDlgItem(kBar));
    bar->SetScrollRange(0, 50);
    bar->SetScrollPos(10);
    CheckRadioButton(kRadioA, kRadioC, kRadioA);
    auto* tabs = static_cast<CTabCtrl*>(GetDlgItem(kTabs));
    for (const char* page : {"Personal", "Parents", "Remarks"}) tabs->InsertItem(tabs->GetItemCount(), page);
    return TRUE;
  }
  void OnOK() override {}
  void OnCancel() override {}
  LRESULT WindowProc(UINT message, WPARAM w, LPARAM l) override {
    CString entry;
    if (message == WM_COMMAND && HIWORD(w) != EN_UPDATE) entry.Format("command %u/%u", LOWORD(w), HIWORD(w));
    if (message == WM_HSCROLL) {
      entry.Format("hscroll %u %u", LOWORD(w), HIWORD(w));
      Follow(LOWORD(w), HIWORD(w));
    }
    if (message == WM_MOUSEWHEEL) entry.Format("wheel %d keys %u", static_cast<short>(HIWORD(w)), LOWORD(w));
    if (message == WM_NOTIFY) {
      const auto* hdr = reinterpret_cast<const NMHDR*>(l);
      if (hdr->code == TCN_SELCHANGE) entry.Format("tab %u now %d", static_cast<UINT>(hdr->idFrom), TabSelection());
    }
    if (!entry.IsEmpty()) log.push_back(entry);
    return CDialog::WindowProc(message, w, l);
  }

private:
  int TabSelection() { return static_cast<CTabCtrl*>(GetDlgItem(kTabs))->GetCurSel(); }
  // The owner moves the bar, as on Windows.
  void Follow(UINT code, UINT pos) {
    auto* bar = static_cast<CScrollBar*>(GetDlgItem(kBar));
    int now = bar->GetScrollPos();
    switch (code) {
      case SB_LINEUP: now -= 1; break;
      case SB_LINEDOWN: now += 1; break;
      case SB_PAGEUP: now -= 10; break;
      case SB_PAGEDOWN: now += 10; break;
      case SB_THUMBPOSITION: case SB_THUMBTRACK: now = static_cast<int>(pos); break;
      case SB_TOP: now = 0; break;
      case SB_BOTTOM: now = 50; break;
    }
    bar->SetScrollPos(now);
  }
};

// What a user does, once for each window system.
struct Step {
  enum Kind { Focus, Key, Chars, Mnemonic, Click, Wheel, Scroll, Type, Paste } kind;
  UINT id = 0;
  int value = 0;  // key (Qt's), letter, wheel delta, scroll action
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  const char* text = "";
};

struct Script {
  const char* name;
  std::vector<Step> steps;
  const char* expect;  // a part of the headless outcome, so that no script passes by doing nothing
};

Step FocusOn(UINT id) { return {Step::Focus, id}; }
Step KeyOn(UINT id, int key, Qt::KeyboardModifiers m = Qt::NoModifier) { return {Step::Key, id, key, m}; }
Step CharsOn(UINT id, const char* text) { return {Step::Chars, id, 0, Qt::NoModifier, text}; }
Step Alt(char letter) { return {Step::Mnemonic, 0, letter}; }
Step ClickAt(UINT id) { return {Step::Click, id}; }
Step WheelOn(UINT id, int delta, Qt::KeyboardModifiers m = Qt::NoModifier) { return {Step::Wheel, id, delta, m}; }
Step ScrollBy(UINT id, int action) { return {Step::Scroll, id, action}; }
Step TypeIn(UINT id, const char* text) { return {Step::Type, id, 0, Qt::NoModifier, text}; }
// ctrl+v at the field with the focus, the text (Windows-1252) on the clipboard.
Step PasteIn(UINT id, const char* text) { return {Step::Paste, id, 0, Qt::NoModifier, text}; }

const std::vector<Script>& Scripts() {
  static const std::vector<Script> scripts = {
      {"single list keys",
       {FocusOn(kSingle), KeyOn(kSingle, Qt::Key_Down), KeyOn(kSingle, Qt::Key_Down), KeyOn(kSingle, Qt::Key_End),
        KeyOn(kSingle, Qt::Key_PageUp), KeyOn(kSingle, Qt::Key_Up), KeyOn(kSingle, Qt::Key_Home),
        KeyOn(kSingle, Qt::Key_PageDown)},
       "102 sel"},
      {"type-ahead steps through one letter", {FocusOn(kSingle), CharsOn(kSingle, "b"), CharsOn(kSingle, "b")},
       "102 sel 2"},
      {"type-ahead by first letters", {FocusOn(kSingle), CharsOn(kSingle, "co")}, "102 sel 4"},
      {"extended list with shift and ctrl",
       {FocusOn(kExtended), KeyOn(kExtended, Qt::Key_Down), KeyOn(kExtended, Qt::Key_Down, Qt::ShiftModifier),
        KeyOn(kExtended, Qt::Key_Down, Qt::ShiftModifier), KeyOn(kExtended, Qt::Key_Down, Qt::ControlModifier),
        KeyOn(kExtended, Qt::Key_Down, Qt::ControlModifier),
        KeyOn(kExtended, Qt::Key_Space, Qt::ControlModifier)},
       "103 [1,2,3,5]"},
      {"multiple list with space",
       {FocusOn(kMultiple), KeyOn(kMultiple, Qt::Key_Down), KeyOn(kMultiple, Qt::Key_Space),
        KeyOn(kMultiple, Qt::Key_End), KeyOn(kMultiple, Qt::Key_Space), KeyOn(kMultiple, Qt::Key_Space),
        KeyOn(kMultiple, Qt::Key_Up), KeyOn(kMultiple, Qt::Key_Space)},
       "104 [1,10]"},
      {"wheel on a list", {WheelOn(kSingle, -240), WheelOn(kSingle, 120), WheelOn(kSingle, -120, Qt::ControlModifier)},
       "top 6"},
      {"mnemonics",
       {Alt('a'), Alt('e'), Alt('n'), Alt('h'), Alt('o'), Alt('b'), Alt('p'), Alt('g')},
       "command 109/0"},
      {"check box and radios clicked", {ClickAt(kCheck), ClickAt(kRadioC), ClickAt(kRadioB), ClickAt(kCheck)}, "107 on"},
      {"scroll bar",
       {ScrollBy(kBar, QAbstractSlider::SliderSingleStepAdd), ScrollBy(kBar, QAbstractSlider::SliderPageStepAdd),
        ScrollBy(kBar, QAbstractSlider::SliderSingleStepSub), ScrollBy(kBar, QAbstractSlider::SliderToMaximum),
        ScrollBy(kBar, QAbstractSlider::SliderPageStepSub)},
       "bar 40"},
      {"typing", {TypeIn(kName, "Baden"), TypeIn(kPlace, "Camp")}, "101 \"Baden\""},
      {"pasting", {FocusOn(kName), PasteIn(kName, "Zo\xEB\tLee\r\nsecond"), PasteIn(kName, "!")}, "101 \"Zo\xEBLee!\""},
      {"F1 sends the Help command", {FocusOn(kName), KeyOn(kName, Qt::Key_F1)}, "command 16000/0"},
      {"tab control keys",
       {FocusOn(kTabs), KeyOn(kTabs, Qt::Key_Right), KeyOn(kTabs, Qt::Key_Right), KeyOn(kTabs, Qt::Key_Right),
        KeyOn(kTabs, Qt::Key_Left)},
       "tab 115 now 2"},
  };
  return scripts;
}

UINT VirtualKeyOf(int key) {
  switch (key) {
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_F1: return VK_F1;
  }
  return 0;
}

UINT ScrollCode(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
  }
  return SB_TOP;
}

WPARAM KeysOf(Qt::KeyboardModifiers m) {
  return ((m & Qt::ShiftModifier) ? MK_SHIFT : 0) | ((m & Qt::ControlModifier) ? MK_CONTROL : 0);
}

void RunHeadless(CParityDlg& dlg, const Step& s) {
  HWND h = s.id ? ::GetDlgItem(dlg.m_hWnd, static_cast<int>(s.id)) : nullptr;
  CHeadlessUser user(&dlg);
  switch (s.kind) {
    case Step::Focus: SetFocusWindow(h); break;
    case Step::Key:
      SetKeyHeld(VK_SHIFT, (s.modifiers & Qt::ShiftModifier) != 0);
      SetKeyHeld(VK_CONTROL, (s.modifiers & Qt::ControlModifier) != 0);
      UserPressKey(VirtualKeyOf(s.value), dlg.m_hWnd);
      SetKeyHeld(VK_SHIFT, false);
      SetKeyHeld(VK_CONTROL, false);
      break;
    case Step::Chars: user.TypeKeys(s.text); break;
    case Step::Mnemonic: user.PressMnemonic(static_cast<char>(s.value)); break;
    case Step::Click: user.Click(s.id); break;
    case Step::Wheel: UserWheel(h, s.value, KeysOf(s.modifiers)); break;
    case Step::Scroll: UserScroll(h, SB_CTL, ScrollCode(s.value)); break;
    case Step::Type: user.Type(s.id, s.text); break;
    case Step::Paste: user.Paste(s.text); break;
  }
  PumpPostedMessages();
}

void RunOnQt(CParityDlg& dlg, const Step& s) {
  QWidget* peer = s.id ? Peer(dlg.m_hWnd, s.id) : nullptr;
  switch (s.kind) {
    case Step::Focus:
      SetFocusWindow(::GetDlgItem(dlg.m_hWnd, static_cast<int>(s.id)));
      FlushPeers();
      break;
    case Step::Key: {
      // Keys reach the widget that holds the focus (a peer's part for some kinds).
      QWidget* focus = QApplication::focusWidget();
      bool inPeer = focus && (focus == peer || peer->isAncestorOf(focus));
      QTest::keyClick(inPeer ? focus : peer, static_cast<Qt::Key>(s.value), s.modifiers);
      break;
    }
    case Step::Chars: QTest::keyClicks(peer, QString::fromLatin1(s.text)); break;
    case Step::Mnemonic: {
      HWND focus = GetFocusWindow();
      QWidget* target = focus ? PeerWidget(focus) : PeerWidget(dlg.m_hWnd);
      QTest::keyClick(target, static_cast<Qt::Key>(Qt::Key_A + (s.value - 'a')), Qt::AltModifier);
      break;
    }
    case Step::Click: ClickOn(peer); break;
    case Step::Wheel: {
      QWidget* viewport = peer->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"));
      QWidget* at = viewport ? viewport : peer;
      QPoint local(5, 5);
      QWheelEvent wheel(local, at->mapToGlobal(local), QPoint(), QPoint(0, s.value), Qt::NoButton, s.modifiers,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(at, &wheel);
      break;
    }
    case Step::Scroll:
      qobject_cast<QScrollBar*>(peer)->triggerAction(static_cast<QAbstractSlider::SliderAction>(s.value));
      break;
    case Step::Type: TypeInto(dlg.m_hWnd, s.id, s.text); break;
    case Step::Paste:
      QApplication::clipboard()->setText(ToQt(s.text));
      QTest::keyClick(peer, Qt::Key_V, Qt::ControlModifier);
      break;
  }
  ProcessQtEvents();
}

// The model as a user would find it, and what the dialog was told.
CString Outcome(CParityDlg& dlg) {
  CString out;
  CString line;
  for (UINT id : {kName, kPlace}) {
    CString text;
    dlg.GetDlgItemText(static_cast<int>(id), text);
    line.Format("%u \"%s\"\n", id, text.GetString());
    out += line;
  }
  line.Format("102 sel %d top %d\n", static_cast<int>(dlg.SendDlgItemMessage(kSingle, LB_GETCURSEL)),
              static_cast<int>(dlg.SendDlgItemMessage(kSingle, LB_GETTOPINDEX)));
  out += line;
  for (UINT id : {kExtended, kMultiple}) {
    CString picked;
    for (int i = 0; i < 12; ++i)
      if (dlg.SendDlgItemMessage(id, LB_GETSEL, static_cast<WPARAM>(i)) > 0) picked += (picked.IsEmpty() ? "" : ",") + CString(std::to_string(i).c_str());
    line.Format("%u [%s] caret %d\n", id, picked.GetString(), static_cast<int>(dlg.SendDlgItemMessage(id, LB_GETCARETINDEX)));
    out += line;
  }
  for (UINT id : {kCheck, kRadioA, kRadioB, kRadioC}) {
    line.Format("%u %s\n", id, dlg.IsDlgButtonChecked(static_cast<int>(id)) ? "on" : "off");
    out += line;
  }
  line.Format("bar %d\n", static_cast<CScrollBar*>(dlg.GetDlgItem(kBar))->GetScrollPos());
  out += line;
  line.Format("tabs %d\n", static_cast<CTabCtrl*>(dlg.GetDlgItem(kTabs))->GetCurSel());
  out += line;
  HWND focus = GetFocusWindow();
  line.Format("focus %d\n", focus ? GetDlgCtrlID(focus) : 0);
  out += line;
  for (const CString& entry : dlg.log) out += entry + "\n";
  return out;
}

class Parity : public testing::Test {
protected:
  void SetUp() override {
    UseQtWindows();
    LoadTemplate();
  }
};

TEST_F(Parity, EveryScriptLeavesTheSameModelOnBothWindowSystems) {
  CWindowSystem& qt = WindowSystem();
  for (const Script& script : Scripts()) {
    SCOPED_TRACE(script.name);
    SetWindowSystem(nullptr);
    CString headless;
    {
      CParityDlg dlg;
      ASSERT_TRUE(dlg.Create(IDD_PARITY, nullptr));
      dlg.ShowWindow(SW_SHOW);
      dlg.log.clear();
      for (const Step& s : script.steps) RunHeadless(dlg, s);
      headless = Outcome(dlg);
      dlg.DestroyWindow();
    }
    SetWindowSystem(&qt);
    ResetMessageQueue();
    CString real;
    {
      CParityDlg dlg;
      ASSERT_TRUE(dlg.Create(IDD_PARITY, nullptr));
      dlg.ShowWindow(SW_SHOW);
      WaitFor(100);
      dlg.log.clear();
      for (const Step& s : script.steps) RunOnQt(dlg, s);
      real = Outcome(dlg);
      dlg.DestroyWindow();
      ProcessQtEvents();
    }
    ResetMessageQueue();
    EXPECT_NE(headless.Find(script.expect), -1) << headless.GetString();
    EXPECT_EQ(std::string(headless.GetString()), std::string(real.GetString()));
  }
}

// The focus of a tab control shows on its strip, which gets the keys.
TEST_F(Parity, FocusedTabControlHoldsTheFocusOnItsStrip) {
  CParityDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_PARITY, nullptr));
  dlg.ShowWindow(SW_SHOW);
  WaitFor(100);
  SetFocusWindow(::GetDlgItem(dlg.m_hWnd, static_cast<int>(kPlace)));
  FlushPeers();
  ProcessQtEvents();
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ProcessQtEvents();
  EXPECT_EQ(GetFocusWindow(), ::GetDlgItem(dlg.m_hWnd, static_cast<int>(kTabs)));
  QWidget* peer = Peer(dlg.m_hWnd, kTabs);
  auto* strip = qobject_cast<QTabBar*>(QApplication::focusWidget());
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(peer->isAncestorOf(strip));
  ScreenshotOf(peer, "tab_control_focus");
  QTest::keyClick(strip, Qt::Key_Right);
  ProcessQtEvents();
  EXPECT_EQ(static_cast<CTabCtrl*>(dlg.GetDlgItem(kTabs))->GetCurSel(), 1);
  EXPECT_EQ(strip->currentIndex(), 1);
  dlg.DestroyWindow();
  ProcessQtEvents();
}

}  // namespace
