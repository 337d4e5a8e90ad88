// One peer object per control kind: how the Qt window system makes the
// widget of a control, copies the model's state to it and hands the user's
// clicks and keys on it to the model. The hub (qt_peers.cpp) routes to these.
#pragma once
#include <QWidget>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_peers.h"

class QKeyEvent;
class QMouseEvent;
class QScrollBar;
class QStyle;

// A press, release or double click of a mouse button on a control's peer,
// as the model's message will carry it.
struct PeerClick {
  HWND h;
  QWidget* peer;
  QWidget* receiver;  // the widget (the peer or one inside it) the event reached
  QMouseEvent* event;
  UINT message;       // WM_LBUTTONDOWN ... WM_RBUTTONDBLCLK
  WPARAM keys;
  LPARAM at;          // the point in the peer's coordinates
  bool left;
};

struct PeerKind {
  // The widget of a child window of the kind.
  QWidget* (*make)(HWND h, QWidget* parent);
  // Copies the kind's own state to the widget (WindowChange bits).
  void (*sync)(HWND h, QWidget* w, UINT bits);
  // The user's click: true when the model took it and Qt must not.
  bool (*click)(const PeerClick& click);
  // Keys the model's control leaves alone and Qt's widget does well.
  bool (*nativeKey)(HWND h, UINT vk);
  // A key the peer answers itself before the model sees it (nullptr: none).
  bool (*key)(HWND h, QKeyEvent* k);
};

// The peer of a child window's kind; nullptr for a window that draws itself
// (qt_peer_kinds.cpp).
const PeerKind* PeerKindOf(WindowKind kind);

// The peers of the control kinds, one file each group.
extern const PeerKind kEditPeer, kComboPeer;                          // qt_peer_edits.cpp
extern const PeerKind kListBoxPeer, kListCtrlPeer;                    // qt_peer_lists.cpp
extern const PeerKind kButtonPeer, kStaticPeer;                       // qt_peer_buttons.cpp
extern const PeerKind kSpinPeer, kScrollBarPeer, kProgressPeer, kTabPeer, kMonthCalPeer,
    kDateTimePeer;                                                    // qt_peer_ranges.cpp

// Scroll bars (qt_peer_ranges.cpp): a bar shows the model's range, page and
// position; the user's actions on it reach the window of the widget as
// UserScroll (which: SB_CTL for a scroll-bar control, SB_HORZ or SB_VERT for a
// window's own bars), and the bar moves only when the model moves it.
void ShowScrollInfo(QScrollBar* bar, const SCROLLINFO& si);
void ReportScrolling(QScrollBar* bar, QWidget* window, int which);
// The style of all widgets: Fusion, with a scroll-bar thumb that stands out
// darker than its track, as users of Windows read it.
QStyle* MakeProgramStyle();

// What the hub lends the peers.
// The model is being copied to peers: their signals are not the user's.
bool PeersSyncing();
// Delivers an input message to a window as the message loop would.
void Deliver(HWND h, UINT message, WPARAM w, LPARAM l);
// Where the event happened, in the coordinates of a widget it happened in or over.
QPoint Within(const QWidget* target, const QWidget* receiver, const QMouseEvent* e);
// Keys that move inside a control rather than through the dialog.
inline bool NavigationKey(HWND, UINT vk) { return vk != VK_TAB && vk != VK_RETURN && vk != VK_ESCAPE; }

// Windows that draw themselves through WM_PAINT.
class CPaintPeer : public QWidget {
public:
  using QWidget::QWidget;

protected:
  void paintEvent(QPaintEvent*) override {
    if (HWND h = PeerWindow(this)) PaintPeer(h, this);
  }
};
