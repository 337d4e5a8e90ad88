// The program asked to end from outside: SIGTERM or SIGHUP (a service
// manager, a closed terminal, a shut-down) or the desktop session ending. The
// window system turns it into a close of the main window, so the shut-down
// saves what a normal exit saves; questions that would wait for a user who
// is gone are not asked while the session ends.
#pragma once

// True once an end from outside began; it stays so for the rest of the run.
bool SessionEnding();
void BeginSessionEnd();
// The program refused the close that the end asked for (a question only
// its user can answer): it stays, and nothing more is cancelled or asked
// until the next end from outside.
void RefuseSessionEnd();
bool SessionEndRefused();

// Catches SIGTERM and SIGHUP: each one makes the returned descriptor
// readable (a pipe the window system watches). -1 when it cannot be made.
// Once is enough; a second call returns the same descriptor. A program calls
// it first thing in main, so that a signal at any moment, before the window
// system is up too, waits there for the window system's end.
int WatchTerminationSignals();
// True once an end from outside began or such a signal came, also while the
// window system has not taken it yet: long work that runs without turning
// the loop asks at its safe points and stops there.
bool EndAsked();
// Empties the descriptor after it became readable.
void DrainTerminationSignals();
