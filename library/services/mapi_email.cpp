#include "library/services/mapi_email.h"

#include "library/services/mime_message.h"

MapiSendFunction MapiSend = nullptr;
unsigned long hMapiSession = 0;

namespace {

// Subject, names and addresses lose line breaks and other control
// characters, so that none of them can add a header to the message.
unsigned long HandOver(unsigned long session, const MailRequest& mail) {
  if (session == 0 || session != hMapiSession) return MAPI_SEND_FAILURE;
  MailRequest clean = mail;
  clean.subject = StripControls(mail.subject);
  for (MailRecipient& to : clean.recipients) {
    to.name = StripControls(to.name);
    to.address = StripControls(to.address);
  }
  return HandOverMail(clean) ? MAPI_SEND_SUCCESS : MAPI_SEND_FAILURE;
}

}  // namespace

bool OpenMAPIEmail() {
  if (hMapiSession != 0) return true;
  hMapiSession = 1;
  MapiSend = HandOver;
  return true;
}

void CloseMAPIEmail() {
  hMapiSession = 0;
  MapiSend = nullptr;
}
