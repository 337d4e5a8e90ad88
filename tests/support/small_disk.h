// Mounts of a test's own: a small disk and a folder mounted read-only. They
// live in the runner's own mount namespace (private propagation), so a
// runner ended at any moment, even killed, leaves nothing mounted; where it
// has none, nothing is mounted and the test is told why.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/afx.h"

// Once, first thing in the runner's main: the process goes into a mount
// namespace of its own, whose mounts the system takes off when its last
// process ends. Done before any thread starts, since unsharing moves only
// the calling thread.
void EnterOwnMountNamespace();

// A small file system of the test's own, mounted on a new folder, so that a
// full disk is met for real: tmpfs where the test may mount one, else a loop
// file formatted with mke2fs. Unmounted when the object goes.

class CSmallDisk {
public:
  CSmallDisk(const char* name, int64_t bytes);
  ~CSmallDisk();
  CSmallDisk(const CSmallDisk&) = delete;
  CSmallDisk& operator=(const CSmallDisk&) = delete;

  // Whether the disk is mounted; Hint() says why not.
  bool Available() const { return m_mounted; }
  const std::string& Hint() const { return m_hint; }
  const CString& Folder() const { return m_folder; }
  // Fills what is free with a file of the disk's own until a write fails,
  // or until no more than leave bytes are free.
  bool Fill(int64_t leave = 0);
  // Removes that file again.
  void Empty();

  // The bytes still free on it.
  int64_t Free() const;

private:
  CString m_folder;
  std::string m_image;
  std::string m_hint;
  bool m_mounted = false;
};

// A FAT disk through FUSE (fusefat over an image formatted by mkfs.fat), as
// a leader's USB stick is met: its file system keeps no owners or rights and
// refuses every change of them. Mounted on folder (made when missing); the
// FUSE program ends with the runner, even a killed one. Unmounted when the
// object goes.
class CFatDisk {
public:
  CFatDisk(const CString& folder, int64_t bytes);
  ~CFatDisk();
  CFatDisk(const CFatDisk&) = delete;
  CFatDisk& operator=(const CFatDisk&) = delete;

  // Whether the disk is mounted; Hint() says why not.
  bool Available() const { return m_daemon > 0; }
  const std::string& Hint() const { return m_hint; }
  const CString& Folder() const { return m_folder; }

private:
  CString m_folder;
  std::string m_image;
  std::string m_hint;
  int m_daemon = -1;
};

// A folder, or a single file, mounted on itself read-only (a bind mount
// remounted so), as a medium that cannot be written is met for real: root
// writes nowhere there either. With ownEntryOnly a folder's subfolders stay
// writable (each a writable mount of its own), as they are when only the
// folder's own entry is made read-only (chmod a-w on the folder alone).
// Unmounted when the object goes.
class CReadOnlyMount {
public:
  explicit CReadOnlyMount(const CString& folder, bool ownEntryOnly = false);
  ~CReadOnlyMount();
  CReadOnlyMount(const CReadOnlyMount&) = delete;
  CReadOnlyMount& operator=(const CReadOnlyMount&) = delete;

  // Whether it is mounted; Hint() says why not.
  bool Available() const { return m_mounted; }
  const std::string& Hint() const { return m_hint; }

private:
  void Unmount();

  CString m_folder;
  std::vector<std::string> m_writable;
  std::string m_hint;
  bool m_mounted = false;
};

// Runs read with the folder mounted read-only, then with only its own entry
// read-only, saying which; a mount that cannot be made is passed over, its
// hint in skipped.
void WithFolderUnwritable(const CString& folder, std::string& skipped, const std::function<void(const char* how)>& read);

// An entry of the backup container (its 184-byte entry header and implode
// stream) named name that expands to bytes zeros: a small entry of a package
// that would fill a disk.
std::string ZeroBombEntry(const char* name, int64_t bytes);
