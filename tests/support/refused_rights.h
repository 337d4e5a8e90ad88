// A file system that keeps no owners or rights, as a FAT disk through FUSE
// is: while a CRefusedRights lives, every fchmod and fchown of the process
// fails with its error (the runner exports its own definitions of the two,
// which the libraries' calls find first).
#pragma once

class CRefusedRights {
public:
  explicit CRefusedRights(int error);
  ~CRefusedRights();
  CRefusedRights(const CRefusedRights&) = delete;
  CRefusedRights& operator=(const CRefusedRights&) = delete;
};
