/*
 * Reads a batch of file pieces through an io_uring shared with the kernel and falls back to pread
 * for whatever the ring did not deliver. ReadPieces clears the marks, hands the ring batches no
 * larger than its capacity, then goes over all pieces again for those still unmarked. Each thread
 * has its own ring, so the ring indices need no lock between threads. A ring that fails closes
 * itself, and later calls on that thread go straight to pread.
 */
#include "platform/piece_reads.h"

#include <linux/io_uring.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

bool ringAllowed = true;

// The kernel's submission and completion rings, set up at the first batch of
// the thread and kept for its next ones. Page-cache reads complete within
// the one call that submits them.
class PieceRing {
 public:
  static constexpr unsigned kEntries = 64;

  PieceRing() {
    io_uring_params params{};
    fd_ = static_cast<int>(syscall(__NR_io_uring_setup, kEntries, &params));
    if (fd_ < 0) return;
    // The code below maps both rings as one region, which only kernels with this feature allow;
    // elsewhere the ring counts as unusable.
    if (!(params.features & IORING_FEAT_SINGLE_MMAP)) {
      Close();
      return;
    }
    // The shared mapping must reach the end of whichever ring's array lies further out.
    ringBytes_ = std::max<size_t>(params.sq_off.array + params.sq_entries * sizeof(unsigned),
                                  params.cq_off.cqes + params.cq_entries * sizeof(io_uring_cqe));
    entryBytes_ = params.sq_entries * sizeof(io_uring_sqe);
    ring_ = Map(ringBytes_, IORING_OFF_SQ_RING);
    entries_ = static_cast<io_uring_sqe*>(Map(entryBytes_, IORING_OFF_SQES));
    if (!ring_ || !entries_) {
      Close();
      return;
    }
    auto* base = static_cast<char*>(ring_);
    submitTail_ = reinterpret_cast<unsigned*>(base + params.sq_off.tail);
    submitMask_ = *reinterpret_cast<unsigned*>(base + params.sq_off.ring_mask);
    submitOrder_ = reinterpret_cast<unsigned*>(base + params.sq_off.array);
    doneHead_ = reinterpret_cast<unsigned*>(base + params.cq_off.head);
    doneTail_ = reinterpret_cast<unsigned*>(base + params.cq_off.tail);
    doneMask_ = *reinterpret_cast<unsigned*>(base + params.cq_off.ring_mask);
    done_ = reinterpret_cast<io_uring_cqe*>(base + params.cq_off.cqes);
    // A batch must fit both rings, so that each piece has a submission slot and room for its
    // completion.
    capacity_ = std::min(params.sq_entries, params.cq_entries);
  }
  ~PieceRing() { Close(); }
  PieceRing(const PieceRing&) = delete;
  PieceRing& operator=(const PieceRing&) = delete;

  bool Usable() const { return fd_ >= 0; }

  unsigned Capacity() const { return capacity_; }

  // Reads up to Capacity() pieces and marks those read whole; false when the
  // ring failed (it is not used again).
  bool Read(FILE_PIECE* pieces, unsigned count) {
    const unsigned tail = *submitTail_;
    for (unsigned i = 0; i < count; ++i) {
      // The tail only counts up and the mask wraps it: with 64 entries the mask is 63, so position
      // 70 uses slot 6.
      const unsigned slot = (tail + i) & submitMask_;
      io_uring_sqe& entry = entries_[slot];
      // Slots are reused, so fields left from an earlier batch must not reach the kernel.
      std::memset(&entry, 0, sizeof entry);
      entry.opcode = IORING_OP_READ;
      entry.fd = pieces[i].fd;
      entry.addr = reinterpret_cast<uintptr_t>(pieces[i].into);
      entry.len = pieces[i].bytes;
      entry.off = static_cast<uint64_t>(pieces[i].offset);
      // Completions may arrive in another order than the pieces; this index leads each one back to
      // its piece.
      entry.user_data = i;
      submitOrder_[slot] = slot;
    }
    // The release order makes the filled entries visible to the kernel before the tail that
    // announces them.
    __atomic_store_n(submitTail_, tail + count, __ATOMIC_RELEASE);
    // Reads of cached pages are done within the call that submits them;
    // the others are waited for, since their buffers are the caller's.
    unsigned submitted = 0, reaped = 0;
    while (reaped < count) {
      const unsigned toSubmit = count - submitted;
      // The call blocks for a completion only once everything is submitted; until then it returns
      // so that the rest can follow.
      const unsigned flags = toSubmit == 0 ? IORING_ENTER_GETEVENTS : 0;
      const long entered = syscall(__NR_io_uring_enter, fd_, toSubmit, toSubmit == 0 ? 1 : 0, flags, nullptr, 0);
      // An interruption or a passing shortage is tried again after reaping, which makes room.
      // Taking no entry while some were offered counts as failure, since the loop could otherwise
      // turn forever.
      const bool refused =
          entered < 0 ? errno != EINTR && errno != EAGAIN && errno != EBUSY : entered == 0 && toSubmit > 0;
      if (refused) {
        Close();
        return false;
      }
      if (entered > 0) submitted += static_cast<unsigned>(entered);
      reaped += Reap(pieces, count);
    }
    return true;
  }

 private:
  void* Map(size_t bytes, off_t what) {
    void* at = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd_, what);
    return at == MAP_FAILED ? nullptr : at;
  }
  unsigned Reap(FILE_PIECE* pieces, unsigned count) {
    unsigned head = *doneHead_, reaped = 0;
    const unsigned tail = __atomic_load_n(doneTail_, __ATOMIC_ACQUIRE);
    for (; head != tail; ++head, ++reaped) {
      const io_uring_cqe& done = done_[head & doneMask_];
      // The result is a byte count or a negative error, so a short read and an error both leave
      // the piece for pread.
      if (done.user_data < count)
        pieces[done.user_data].read = done.res == static_cast<int>(pieces[done.user_data].bytes);
    }
    // Hands the slots back to the kernel, so it must come after the completions have been read.
    __atomic_store_n(doneHead_, head, __ATOMIC_RELEASE);
    return reaped;
  }
  // Works on a ring set up only in part and may run twice: what is released is reset, and fd_ at
  // -1 makes Usable() false.
  void Close() {
    if (entries_) munmap(entries_, entryBytes_);
    if (ring_) munmap(ring_, ringBytes_);
    if (fd_ >= 0) ::close(fd_);
    entries_ = nullptr;
    ring_ = nullptr;
    fd_ = -1;
  }

  int fd_ = -1;
  void* ring_ = nullptr;
  size_t ringBytes_ = 0;
  io_uring_sqe* entries_ = nullptr;
  size_t entryBytes_ = 0;
  unsigned* submitTail_ = nullptr;
  unsigned submitMask_ = 0;
  unsigned* submitOrder_ = nullptr;
  unsigned* doneHead_ = nullptr;
  unsigned* doneTail_ = nullptr;
  unsigned doneMask_ = 0;
  io_uring_cqe* done_ = nullptr;
  unsigned capacity_ = 0;
};

}  // namespace

bool ReadWhole(int fd, void* into, size_t bytes, int64_t offset) {
  auto* at = static_cast<char*>(into);
  while (bytes > 0) {
    const ssize_t n = ::pread(fd, at, bytes, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    // Zero means the file ended before all bytes came. After a short read the loop goes on behind
    // it: 60 of 100 bytes at offset 1000 leave 40 to read at 1060.
    if (n <= 0) return false;
    at += n;
    bytes -= static_cast<size_t>(n);
    offset += n;
  }
  return true;
}

void ReadPieces(FILE_PIECE* pieces, size_t count) {
  for (size_t i = 0; i < count; ++i) pieces[i].read = false;
  // A single piece costs one call either way, so it does not set up a ring.
  if (ringAllowed && count > 1) {
    thread_local PieceRing ring;
    // With a capacity of 64, 150 pieces go out as 64, 64 and 22.
    for (size_t from = 0; from < count && ring.Usable();) {
      const auto batch = static_cast<unsigned>(std::min<size_t>(count - from, ring.Capacity()));
      if (!ring.Read(pieces + from, batch)) break;
      from += batch;
    }
  }
  // What the ring did not read whole (a short read at the file's end, an
  // error, no ring) is read the plain way, so errors are the usual ones.
  for (size_t i = 0; i < count; ++i) {
    FILE_PIECE& piece = pieces[i];
    if (!piece.read) piece.read = ReadWhole(piece.fd, piece.into, piece.bytes, piece.offset);
  }
}

void UsePieceReadRing(bool use) { ringAllowed = use; }
