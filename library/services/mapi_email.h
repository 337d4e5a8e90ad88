// Mail handed to the user's own mail program, in place of a Simple MAPI
// session: the programs build each message and send it through MapiSend,
// which opens it in the desktop's mail program (HandOverMail).
#pragma once
#include "platform/shell.h"

// What MapiSend answers.
constexpr unsigned long MAPI_SEND_SUCCESS = 0, MAPI_SEND_FAILURE = 2;

using MapiSendFunction = unsigned long (*)(unsigned long session, const MailRequest& mail);

// Zero while no session is open.
extern MapiSendFunction MapiSend;
extern unsigned long hMapiSession;

// Opens the session; one session serves every message until it is closed.
bool OpenMAPIEmail();
// Ends the session; nothing when none is open.
void CloseMAPIEmail();
