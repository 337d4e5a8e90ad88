// The table of control kinds: a new kind is written in the file of its group
// and named here, and the hub routes to it without a change.
#include "platform/qt/qt_peer_kind.h"

const PeerKind* PeerKindOf(WindowKind kind) {
  switch (kind) {
    case WindowKind::Edit: return &kEditPeer;
    case WindowKind::ComboBox: return &kComboPeer;
    case WindowKind::ListBox: return &kListBoxPeer;
    case WindowKind::ListCtrl: return &kListCtrlPeer;
    case WindowKind::Button: return &kButtonPeer;
    case WindowKind::Static: return &kStaticPeer;
    case WindowKind::Spin: return &kSpinPeer;
    case WindowKind::ScrollBar: return &kScrollBarPeer;
    case WindowKind::Progress: return &kProgressPeer;
    case WindowKind::Tab: return &kTabPeer;
    case WindowKind::MonthCal: return &kMonthCalPeer;
    case WindowKind::DateTime: return &kDateTimePeer;
    default: return nullptr;
  }
}
