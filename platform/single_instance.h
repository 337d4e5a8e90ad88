// One running copy of a program, and the registered window messages its
// copies agree on. A copy marks itself with a named marker (a lock file held
// for the life of the process); the first copy also listens on a local
// socket, through which a later copy asks it to come to the front. Both live
// in the user's runtime folder and are scoped to the program folder, so two
// copies working on the same data never run side by side.
#pragma once
#include <functional>

#include "platform/wintypes.h"

// Takes the marker of this name. True for the first holder; false when it is
// held already, by another process or by an earlier call of this one, or
// when another user's file stands in the way.
bool CreateInstanceMarker(const char* name);

// The first copy: listens for later copies under this name. Each request is
// answered by handler, which returns whether a window came to the front.
// Requests are answered on the user-interface thread: by a timer of the
// window model every kInstancePollMs, or at once by a window system that
// watches InstanceRequestSocket(). False when the socket cannot be made.
constexpr UINT kInstancePollMs = 50;
bool ListenForLaterInstances(const char* name, std::function<bool()> handler);
// Answers every request now waiting.
void AnswerInstanceRequests();
// The listening socket's descriptor, -1 when not listening.
int InstanceRequestSocket();

// A later copy: asks the first copy to come to the front. True only when it
// answered within timeoutMs that a window did.
bool AskFirstInstance(const char* name, int timeoutMs);

// Gives up every marker and stops listening (the end of a test).
void CloseInstanceMarkers();

// A message id shared by every window that registers the same name,
// 0xC000 and up; 0 for an empty name.
UINT RegisterWindowMessage(const char* name);
