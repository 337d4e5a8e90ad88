// Many small pieces of files read with one request to the system: a pass
// over every member reads thousands of records, and where a system call is
// dear (a virtual machine) the calls cost more than the copying.
#pragma once
#include <cstddef>
#include <cstdint>

struct FILE_PIECE {
  int fd;
  void* into;
  unsigned bytes;
  int64_t offset;
  bool read = false;  // set when all its bytes were read
};

// Reads all bytes at offset, going on after a short read or an
// interruption; false when the file ends first or a read fails.
bool ReadWhole(int fd, void* into, size_t bytes, int64_t offset);

// Reads every piece it can, through the kernel's submission ring where the
// system offers one, else one read at a time; a piece that could not be read
// whole keeps read false and its error is for the caller's own read to find.
void ReadPieces(FILE_PIECE* pieces, size_t count);

// Tests only: whether ReadPieces may use the submission ring.
void UsePieceReadRing(bool use);
