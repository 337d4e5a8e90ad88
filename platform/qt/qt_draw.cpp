// Drawing on peers: a window's WM_PAINT handler draws its peer.
#include <QWidget>

#include "platform/qt/qt_peers.h"

void PaintPeer(HWND h, QWidget*) {
  h->needsPaint = false;
  ++h->paintCount;
  SendMessage(h, WM_PAINT);
}
