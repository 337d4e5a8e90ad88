/*
 * Stands in front of three libxcb functions so that a test can delay a thread that has taken an X
 * event. During a hold, such a thread keeps its event until a set time after the wake property is
 * first written, until the hold is switched off, or until a time limit passes. The holding thread
 * itself is let through. The wrappers and the holder share their state through atomics, since they
 * run on different threads.
 */
#include "tests/program/frame/real_window/held_x_reader.h"

#include <dlfcn.h>
#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "tests/platform/qt/qt_test_support.h"

namespace {

std::atomic<bool> heldReaderOn{false};
std::atomic<xcb_atom_t> heldReaderWakeAtom{XCB_ATOM_NONE};
std::atomic<std::thread::id> heldReaderHolder{};
std::atomic<int64_t> heldReaderSince{0};
std::atomic<int64_t> heldReaderWakeSent{0};
std::atomic<bool> heldReaderKeptOverWake{false};

int64_t HeldReaderNow() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

template <typename Call>
Call LibxcbCall(const char* name) {
  // RTLD_NEXT skips the definitions here; an ordinary lookup could find the wrapper itself and
  // recurse without end.
  return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

// Keeps the thread that took the event (never the one that holds) until the
// hold ends. A busy machine may itself keep it past the wake: it is held
// from then on all the same.
void KeepWhileHeld(const xcb_generic_event_t* event) {
  if (!event || !heldReaderOn.load() || std::this_thread::get_id() == heldReaderHolder.load()) return;
  bool kept = false;
  for (;;) {
    const int64_t now = HeldReaderNow(), sent = heldReaderWakeSent.load();
    // Only a thread that has slept here counts as kept over the wake; an event taken after this
    // moment passes straight through.
    if (sent && now >= sent + CHeldXReader::kAfterWake) {
      if (kept) heldReaderKeptOverWake = true;
      return;
    }
    // The limit frees the reader even if no wake is ever written, and the flag then stays false.
    if (!heldReaderOn.load() || now >= heldReaderSince.load() + CHeldXReader::kAtMost) return;
    kept = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace

extern "C" xcb_generic_event_t* xcb_wait_for_event(xcb_connection_t* c) {
  static const auto real = LibxcbCall<xcb_generic_event_t* (*)(xcb_connection_t*)>("xcb_wait_for_event");
  xcb_generic_event_t* event = real(c);
  KeepWhileHeld(event);
  return event;
}

extern "C" xcb_generic_event_t* xcb_poll_for_queued_event(xcb_connection_t* c) {
  static const auto real = LibxcbCall<xcb_generic_event_t* (*)(xcb_connection_t*)>("xcb_poll_for_queued_event");
  xcb_generic_event_t* event = real(c);
  KeepWhileHeld(event);
  return event;
}

extern "C" xcb_void_cookie_t xcb_change_property(xcb_connection_t* c, uint8_t mode, xcb_window_t window,
                                                 xcb_atom_t property, xcb_atom_t type, uint8_t format,
                                                 uint32_t data_len, const void* data) {
  static const auto real = LibxcbCall<decltype(&xcb_change_property)>("xcb_change_property");
  const xcb_atom_t wake = heldReaderWakeAtom.load();
  int64_t notYet = 0;
  // The exchange succeeds only from 0, so later wakes cannot push the release time back.
  if (heldReaderOn.load() && wake != XCB_ATOM_NONE && property == wake)
    heldReaderWakeSent.compare_exchange_strong(notYet, HeldReaderNow());
  return real(c, mode, window, property, type, format, data_len, data);
}

CHeldXReader::CHeldXReader() { heldReaderWakeAtom = TestXAtom("_QUORVANE_WAKE"); }

CHeldXReader::~CHeldXReader() {
  heldReaderOn = false;
  heldReaderWakeAtom = XCB_ATOM_NONE;
}

void CHeldXReader::Hold() {
  heldReaderHolder = std::this_thread::get_id();
  heldReaderWakeSent = 0;
  heldReaderKeptOverWake = false;
  heldReaderSince = HeldReaderNow();
  // Switched on last, so a reader that sees the hold also sees its holder and fresh times.
  heldReaderOn = true;
}

bool CHeldXReader::HeldOverTheWake() const { return heldReaderKeptOverWake.load(); }
