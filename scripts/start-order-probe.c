// Linked into a build compiled with -fsanitize-coverage=func,trace-pc-guard
// by scripts/start-order.sh: it notes each function the first time it runs
// and, QV_START_ORDER_AFTER_MS after the process began (the program idle by
// then), writes them in that order to QV_START_ORDER_OUT as lines of
// "<object file> <hex offset in it>" and ends the process. Without
// QV_START_ORDER_OUT it notes nothing.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

enum { kMostFunctions = 1 << 20 };
static void* firstRun[kMostFunctions];
static unsigned long noted;
static int recording;

// Every function's guard starts at 1 and drops to 0 at its first call.
void __sanitizer_cov_trace_pc_guard_init(uint32_t* start, uint32_t* stop) {
  for (uint32_t* guard = start; guard < stop; ++guard) *guard = 1;
}

void __sanitizer_cov_trace_pc_guard(uint32_t* guard) {
  if (!*guard) return;
  *guard = 0;
  if (!recording) return;
  // Two threads may both note a function; the script keeps its first place.
  const unsigned long at = __atomic_fetch_add(&noted, 1, __ATOMIC_RELAXED);
  if (at < kMostFunctions) firstRun[at] = __builtin_return_address(0);
}

static void* WriteAfterDelay(void* out) {
  const char* after = getenv("QV_START_ORDER_AFTER_MS");
  const long ms = after ? atol(after) : 6000;
  struct timespec wait = {ms / 1000, (ms % 1000) * 1000000L};
  while (nanosleep(&wait, &wait) != 0) {
  }
  FILE* file = fopen((const char*)out, "w");
  if (!file) _exit(3);
  unsigned long count = __atomic_load_n(&noted, __ATOMIC_RELAXED);
  if (count > kMostFunctions) count = kMostFunctions;
  for (unsigned long i = 0; i < count; ++i) {
    Dl_info info;
    if (firstRun[i] && dladdr(firstRun[i], &info) && info.dli_fname)
      fprintf(file, "%s %lx\n", info.dli_fname, (unsigned long)((char*)firstRun[i] - (char*)info.dli_fbase));
  }
  _exit(fclose(file) == 0 ? 0 : 3);
}

// Runs before the program's and ZEL's own constructors, as this library is
// loaded and initialised first.
__attribute__((constructor)) static void Start(void) {
  const char* out = getenv("QV_START_ORDER_OUT");
  if (!out || !*out) return;
  recording = 1;
  pthread_t thread;
  pthread_create(&thread, NULL, WriteAfterDelay, (void*)out);
  pthread_detach(thread);
}
