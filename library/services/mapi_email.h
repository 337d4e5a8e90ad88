// The mail program's session.
#pragma once

// Ends the session with the user's mail program at shut-down. Each message
// is handed to the desktop's mail program on its own (HandOverMail), so no
// session outlives a message and there is nothing left to log off.
void CloseMAPIEmail();
