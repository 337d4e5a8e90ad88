/*
 * Follows a mail session from opening to closing and compares the request handed to the mail
 * program with the one that was sent.
 */
#include <gtest/gtest.h>

#include "library/services/mapi_email.h"
#include "platform/headless.h"

namespace {

TEST(MapiShim, OneSessionHandsEachMessageToTheMailProgram) {
  RecordedMails().clear();
  EXPECT_EQ(MapiSend, nullptr);
  ASSERT_TRUE(OpenMAPIEmail());
  const unsigned long session = hMapiSession;
  EXPECT_NE(session, 0u);
  // Opening again must keep the same session, not start a second one.
  ASSERT_TRUE(OpenMAPIEmail());
  EXPECT_EQ(hMapiSession, session);

  MailRequest mail;
  // Line breaks must vanish from the subject, names and addresses, joining the text around them,
  // while the body keeps its own.
  mail.subject = "Campout\r\nBcc: all@example.org";
  mail.body = "Bring a lamp.\r\nAnd water.";
  mail.recipients = {{"Pat\nSmith", "pat@example.org\r\n", MailRecipient::To},
                     {"Lee", "lee@example.org", MailRecipient::Cc}};
  mail.attachments = {"/tmp/permission.pdf"};
  ASSERT_NE(MapiSend, nullptr);
  EXPECT_EQ(MapiSend(hMapiSession, mail), MAPI_SEND_SUCCESS);
  // A wrong session number must fail and record nothing, hence the single mail below.
  EXPECT_EQ(MapiSend(hMapiSession + 1, mail), MAPI_SEND_FAILURE);
  ASSERT_EQ(RecordedMails().size(), 1u);
  const MailRequest& handed = RecordedMails()[0];
  EXPECT_EQ(handed.subject, "CampoutBcc: all@example.org");
  EXPECT_EQ(handed.body, mail.body);
  EXPECT_EQ(handed.recipients[0].name, "PatSmith");
  EXPECT_EQ(handed.recipients[0].address, "pat@example.org");
  EXPECT_EQ(handed.recipients[1].kind, MailRecipient::Cc);
  EXPECT_EQ(handed.attachments, mail.attachments);

  CloseMAPIEmail();
  EXPECT_EQ(hMapiSession, 0u);
  EXPECT_EQ(MapiSend, nullptr);
  // Closing with no session open must be harmless.
  CloseMAPIEmail();
}

}  // namespace
