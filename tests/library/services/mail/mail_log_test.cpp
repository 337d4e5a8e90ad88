// The mail log is written only to a file of its own: a named pipe in its
// place holds no sending, and a link there is not written through.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "library/services/smtp_mail.h"
#include "platform/files.h"
#include "tests/library/services/mail/mail_sink.h"
#include "tests/support/test_support.h"

namespace {

class MailLog : public mailtest::CMailTest {};

TEST_F(MailLog, NothingInTheLogsPlaceIsWaitedOnOrWrittenThrough) {
  const CString elsewhere = JoinPath(MakeTempFolder("mail-log-outside"), "notes.txt");
  ASSERT_TRUE(WriteBytes(elsewhere, "kept"));
  const struct {
    const char* what;
    std::function<bool()> plant;
  } plants[] = {
      {"a named pipe", [&] { return MakeNamedPipe(log); }},
      {"a link to a file", [&] { return ::symlink(elsewhere, log) == 0; }},
      {"a link to a device", [&] { return ::symlink("/dev/null", log) == 0; }},
  };
  for (const auto& plant : plants) {
    SCOPED_TRACE(plant.what);
    unlink(log);
    ASSERT_TRUE(plant.plant());
    // No server on port 0: the failure goes to the log.
    CSMTPMail mail(nullptr, 0, log, "");
    EXPECT_FALSE(mail.Logon("localhost", "0", "", "", 0, 0));
    EXPECT_EQ(ReadBytes(elsewhere), "kept");
    struct stat st {};
    EXPECT_EQ(::lstat(log, &st), 0);
    EXPECT_FALSE(S_ISREG(st.st_mode));
  }
  // A new log is the user's alone.
  unlink(log);
  CSMTPMail mail(nullptr, 0, log, "");
  EXPECT_FALSE(mail.Logon("localhost", "0", "", "", 0, 0));
  struct stat st {};
  ASSERT_EQ(::stat(log, &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(Logged().size(), 1u);
}

}  // namespace
