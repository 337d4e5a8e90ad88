// One running copy of a program, and the registered window messages its
// copies agree on. A copy marks itself with a named marker (a lock file held
// for the life of the process); the first copy also listens on a local
// socket, through which a later copy asks it to come to the front. Both live
// in the user's runtime folder and are scoped to a folder (the program folder
// unless another is given) by its canonical path, so a folder spelled with a
// trailing separator or through a symbolic link is the same folder. A copy
// also locks the folder of its data (an flock on the folder and on a file
// inside it), which keeps a copy of another installation or account, or of
// another computer sharing the folder, away from the same data. Nothing here ever waits for ever.
#pragma once
#include <functional>
#include <string>

#include "platform/wintypes.h"

// Takes the marker of this name. True for the first holder; false when it is
// held already, by another process or by an earlier call of this one, or
// when another user's file stands in the way.
bool CreateInstanceMarker(const char* name);
// Takes the claim on folder under lockName, at once or not at all: an flock
// on the folder itself, which every account that may read the folder sees,
// and one on the file lockName inside it, which copies on other computers
// sharing the folder see. The file is made whole (beside, then linked in)
// with the folder's group, open to every account of that group.
// True when this process holds it (also from an earlier call, unless the
// file or folder was replaced since: the new one is taken then). A file that
// cannot serve (no plain file, closed to this account, not to be made or
// locked) leaves the claim to the folder's lock alone on a disk of this
// computer; over the network the claim is refused then, as the program
// cannot tell whether another copy holds the folder. A folder this account
// may not enter is claimed through a marker of its own (LockFolderMarker).
// FolderLockRefusal says why a claim was refused.
bool LockFolder(const char* folder, const char* lockName);
// Takes the user's marker of this name keyed by folder, in the runtime
// folder, at once or not at all: for what only this user's programs on this
// computer share. True when this process
// holds it (also from an earlier call).
bool LockFolderMarker(const char* folder, const char* name);
// Gives up this process's lock taken by LockFolder or LockFolderMarker
// (nothing when it holds none).
void UnlockFolder(const char* folder, const char* lockName);
// Whether another process holds the flock on the file lockName inside folder
// now; false when the file is not there or this process holds it.
bool FolderLockedElsewhere(const char* folder, const char* lockName);
// Why the last LockFolder or LockFolderMarker of this process refused:
// another program holds the lock, or its file cannot serve and the program
// cannot tell (with the file's path, and its owner when closed to this
// account).
enum class LOCK_REFUSAL { None, Held, NotAFile, ClosedToAccount, NotMade, NotLockable };
struct FOLDER_LOCK_REFUSED {
  LOCK_REFUSAL why = LOCK_REFUSAL::None;
  std::string path;
  std::string owner;
};
const FOLDER_LOCK_REFUSED& FolderLockRefusal();
// Whether this process holds the lock LockFolder took there (the file or
// the marker).
bool FolderLockHeld(const char* folder, const char* lockName);
// Whether the lock this process holds there is no longer on the file now at
// that place: the folder or the file was replaced since (another program may
// hold the new one). False when it holds none.
bool FolderLockReplaced(const char* folder, const char* lockName);

// The first copy: listens for later copies under this name, scoped to the
// folder scope (the program folder when null); listening again under the
// same name and scope does nothing. Each request is
// answered by handler, which returns whether a window came to the front.
// Requests are answered on the user-interface thread: by a timer of the
// window model every kInstancePollMs, or at once by a window system that
// watches InstanceRequestSocket(). False when the socket cannot be made.
constexpr UINT kInstancePollMs = 50;
bool ListenForLaterInstances(const char* name, std::function<bool()> handler, const char* scope = nullptr);
// Answers every request now waiting.
void AnswerInstanceRequests();
// The first listening socket's descriptor, -1 when not listening.
int InstanceRequestSocket();

// A later copy: asks the first copy (under the name and scope) to come to
// the front. True only when it answered within timeoutMs, connection
// included, that a window did; a stopped or busy first copy costs no more.
bool AskFirstInstance(const char* name, int timeoutMs, const char* scope = nullptr);

// The socket file that copies of this name and scope listen on; empty when
// there is no place for markers.
std::string InstanceSocketPath(const char* name, const char* scope = nullptr);

// Gives up every marker and folder lock and stops listening (the end of a test).
void CloseInstanceMarkers();

// A message id shared by every window that registers the same name,
// 0xC000 and up; 0 for an empty name.
UINT RegisterWindowMessage(const char* name);
