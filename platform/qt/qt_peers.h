// The peers' side of the Qt window system, called by the window system.
#pragma once
#include <Qt>

#include "platform/window.h"

class QWidget;

void PeerCreated(HWND h);
void PeerChanged(HWND h, UINT changes);
void PeerDestroyed(HWND h);
// Flushes the peers and repaints the window's widget now.
void PeerUpdateNow(HWND h);
// Repaints a part of the window's client area as the loop turns.
void PeerInvalidate(HWND h, const CRect& area);
// The filter that turns the user's keys, clicks and focus changes on peers
// into the model's messages.
void StartPeerInput();
void StopPeerInput();
// The modifier keys GetKeyState answers for until the next input.
void HoldModifiers(Qt::KeyboardModifiers held);

// After the user's action has reached the model: posted messages run and
// the peers follow, as the headless user's actions settle (qt_system.cpp).
void AfterInput();

// Paints a model window's peer through its WM_PAINT handler, and lets its
// canvas go with the window (qt_draw.cpp).
void PaintPeer(HWND h, QWidget* widget);
void ForgetCanvas(HWND h);
