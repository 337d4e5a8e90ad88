// Qt's thread that reads the X connection, held as a busy machine holds it:
// the runner defines libxcb's event calls that the thread makes (and the
// property change the program's wake is), exported so that Qt's platform
// plugin finds them first (tests/CMakeLists.txt), and passes each to libxcb.
#pragma once

class CHeldXReader {
public:
  // Needs the X server (TestXServer()).
  CHeldXReader();
  // Lets the thread go.
  ~CHeldXReader();
  CHeldXReader(const CHeldXReader&) = delete;
  CHeldXReader& operator=(const CHeldXReader&) = delete;

  // From now on an event the thread takes from the connection stays with it
  // until the program has changed its wake property (`_QUORVANE_WAKE`) and
  // kAfterWake ms more, or kAtMost ms have passed: what the server sent
  // meanwhile reaches Qt's queue only after the hand-over has begun.
  void Hold();
  // Whether the thread was kept with an event until the wake had been sent.
  bool HeldOverTheWake() const;

  static constexpr int kAfterWake = 300;
  static constexpr int kAtMost = 15000;
};
