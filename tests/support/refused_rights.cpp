/*
 * Replaces fchmod and fchown for the whole process: while the shared refusal is nonzero, both
 * return -1 with it as errno.
 */
#include "tests/support/refused_rights.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<int> refusal{0};

}  // namespace

CRefusedRights::CRefusedRights(int error) { refusal = error; }

CRefusedRights::~CRefusedRights() { refusal = 0; }

extern "C" int fchmod(int fd, mode_t mode) noexcept {
  if (const int error = refusal.load()) {
    errno = error;
    return -1;
  }
  // The raw system call is needed because calling fchmod here would enter this function again.
  return static_cast<int>(::syscall(SYS_fchmod, fd, mode));
}

extern "C" int fchown(int fd, uid_t owner, gid_t group) noexcept {
  if (const int error = refusal.load()) {
    errno = error;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_fchown, fd, owner, group));
}
