/*
 * Two paths report an end from outside: BeginSessionEnd sets a flag directly, while a signal sets
 * its own flag and wakes the loop through a pipe.
 */
#include "platform/session_end.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace {

bool ending = false;
bool refused = false;
// The self-pipe: a signal handler may only write, the loop reads.
int signalPipe[2] = {-1, -1};
volatile sig_atomic_t signalled = 0;

void OnTerminationSignal(int number) {
  // write may change errno, which the interrupted code could be about to read.
  const int saved = errno;
  signalled = 1;
  const char byte = static_cast<char>(number);
  (void)!write(signalPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

bool SessionEnding() { return ending; }

void BeginSessionEnd() {
  ending = true;
  // A new end clears an earlier refusal.
  refused = false;
}

void RefuseSessionEnd() { refused = true; }

bool SessionEndRefused() { return refused; }

// Draining the pipe leaves signalled set, so this stays true afterwards.
bool EndAsked() { return ending || signalled != 0; }

int WatchTerminationSignals() {
  if (signalPipe[0] >= 0) return signalPipe[0];
  // Non-blocking at both ends: a full pipe cannot hang the handler, and draining stops once it is
  // empty.
  if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
  struct sigaction action = {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int number : {SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
  return signalPipe[0];
}

void DrainTerminationSignals() {
  char bytes[16];
  while (read(signalPipe[0], bytes, sizeof bytes) > 0) {
  }
}
