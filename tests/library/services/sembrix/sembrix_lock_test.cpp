/*
 * Runs the lock on the shared Sembrix data against a local FTP peer and compares the status.zel it
 * stores with bytes built here by hand. Record() spells out the expected layout independently of
 * the client's own struct, and OnServer() reads the peer's folder directly, so neither relies on
 * the client under test. The fixture logs on two clients, Pat and Lee, who then take, refuse and
 * release the lock in turn under a set clock. Answers to message boxes and handlers for dialogs
 * have to be queued before the call that opens them. The last test needs no server and exercises
 * the exit prompt alone.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "library/services/sembrix.h"
#include "library/services/sembrix_dialogs.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "tests/library/services/sembrix/ftp_peer.h"
#include "tests/support/test_authority.h"
#include "tests/support/test_support.h"

namespace {

using ftptest::CFtpPeer;
using ftptest::PeerOptions;
using Boxes = std::vector<std::pair<std::string, std::string>>;

// Holds bare pointers and owns nothing: the strings must outlive the entry, which literals and the
// constants below do, and the twenty-name test arranges for itself.
struct LogEntry {
  const char* name;
  const char* date;
  const char* time;
};

// The text cut to its slot less one byte, at the offset.
void Put(std::string& record, size_t offset, size_t slot, const std::string& text) {
  // Removes as many bytes as it inserts, so the record keeps its length and later offsets do not
  // shift. A 54-character e-mail in the 50-byte slot at 41 fills 41 to 89; byte 90 stays zero and
  // ends the text before the phone at 91.
  record.replace(offset, std::min(text.size(), slot - 1), text.substr(0, slot - 1));
}

// "status.zel" as the layout gives it: 2,500 bytes, texts in fixed slots.
std::string Record(char locked, const char* name, const char* email, const char* phone, const char* date,
                   const char* time, const std::vector<LogEntry>& log) {
  // The zero fill supplies the terminators, the unused log slots and the tail behind the last
  // field, so comparing against this string also catches stray bytes the client might leave there.
  std::string record(2500, '\0');
  record[0] = locked;
  Put(record, 1, 40, name);
  Put(record, 41, 50, email);
  Put(record, 91, 20, phone);
  Put(record, 111, 9, date);
  Put(record, 120, 7, time);
  // The log is three parallel arrays, not an array of entries: names from 127, dates from 927,
  // times from 1107. Entry 1 therefore lies at 167, 936 and 1114. There is room for 20, as (927 -
  // 127) / 40 shows; a 21st name would land on the first date.
  for (size_t i = 0; i < log.size(); ++i) {
    Put(record, 127 + 40 * i, 40, log[i].name);
    Put(record, 927 + 9 * i, 9, log[i].date);
    Put(record, 1107 + 7 * i, 7, log[i].time);
  }
  return record;
}

const char kPat[] = "Pat Leader", kPatEmail[] = "pat@example.org", kPatPhone[] = "555-0101";
const char kLee[] = "Lee Scouter", kLeeEmail[] = "lee@example.org", kLeePhone[] = "555-0202";

// Each test gets a fresh peer with both clients already logged on, so whatever a test body puts
// into the server's folder appears after their log-on. A test that needs different server faults
// starts a second peer of its own.
class SembrixLock : public ftptest::CFtpTest {
protected:
  void SetUp() override {
    CFtpTest::SetUp();
    // Without a usable FTP server the tests are skipped, not failed; the skip also returns from
    // here, so nothing below runs against a missing peer.
    if (!CFtpPeer::Available()) GTEST_SKIP() << CFtpPeer::Hint();
    ASSERT_TRUE(peer.Start(options));
    ASSERT_TRUE(LogOn(pat));
    ASSERT_TRUE(LogOn(lee));
  }
  void TearDown() override {
    // The set time is process-wide state; left in place it would carry over into the tests that
    // follow.
    ClearTestClock();
    CFtpTest::TearDown();
  }
  bool LogOn(CSembrix& sembrix) {
    return sembrix.Logon("localhost", options.user.c_str(), Stored(options.password.c_str()), peer.Port(), 1, "",
                         false);
  }
  // The year is fixed, which is why the expected stamps end in /26.
  static void At(int month, int day, int hour, int minute) {
    SetTestClock(CTime(2026, month, day, hour, minute, 0).GetTime());
  }
  std::string OnServer(const char* name = "status.zel") const {
    return ReadBytes(JoinPath(peer.Root(), name));
  }

  CFtpPeer peer;
  PeerOptions options;
  // The second argument is not what the record shows: the holder's name, e-mail and phone come
  // from the arguments of LockFiles and UnlockFiles, hence "Pat Leader" there.
  CSembrix pat{nullptr, "Leader Pat"};
  CSembrix lee{nullptr, "Leader Lee"};
};

TEST_F(SembrixLock, TwoLeadersTakeTurnsAndTheRecordIsWrittenByteForByte) {
  EXPECT_FALSE(pat.Locked(kPat, kPatEmail, kPatPhone, false, true)) << "no record: nobody holds the data";
  At(3, 14, 0, 5);
  ASSERT_TRUE(pat.LockFiles(kPat, kPatEmail, kPatPhone));
  const std::vector<LogEntry> first = {{kPat, "03/14/26", "00:05a"}};
  // Hours are written with two digits and an a or p, and the hour after midnight stays 00: 0:05
  // gives "00:05a", while 12:00 gives "12:00p" and 13:05 gives "01:05p".
  EXPECT_EQ(OnServer(), Record(1, kPat, kPatEmail, kPatPhone, "03/14/26", "00:05a", first));

  // A holder is recognised by name and e-mail without regard to case; the empty phone does not
  // make him somebody else.
  EXPECT_FALSE(lee.Locked("PAT LEADER", "Pat@Example.org", "", false, true)) << "the same leader elsewhere";
  QueueMessageBoxAnswer(IDOK);
  EXPECT_TRUE(lee.Locked(kLee, kLeeEmail, kLeePhone, false, true));
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(lee.LockFiles(kLee, kLeeEmail, kLeePhone));
  const std::string told =
      "The data files are currently in use by another person and cannot be updated.\n\nLocked By:  Pat "
      "Leader\n\nEmail:\tpat@example.org\nPhone:\t555-0101\n\nLogin:\t03/14/26   00:05a";
  EXPECT_EQ(MessageBoxPairs(), (Boxes{{told, "Info"}, {told, "Info"}}));
  // The last argument only decides whether a box is shown, not the answer: the data still count as
  // locked, and the box count stays at two.
  EXPECT_TRUE(lee.Locked(kLee, kLeeEmail, kLeePhone, false, false)) << "no message asked, none shown";
  EXPECT_EQ(MessageBoxPairs().size(), 2u);

  ASSERT_TRUE(pat.UnlockFiles(kPat, kPatEmail, kPatPhone));
  // Releasing clears the flag and the login date and time but keeps the holder's name, e-mail,
  // phone and log. The exit check relies on that name to tell who had the data last.
  EXPECT_EQ(OnServer(), Record(0, kPat, kPatEmail, kPatPhone, "", "", first));

  At(3, 14, 12, 0);
  ASSERT_TRUE(lee.LockFiles(kLee, kLeeEmail, kLeePhone));
  // A take adds its entry at the front, so the log runs from newest to oldest; the release in
  // between added none.
  const std::vector<LogEntry> second = {{kLee, "03/14/26", "12:00p"}, {kPat, "03/14/26", "00:05a"}};
  EXPECT_EQ(OnServer(), Record(1, kLee, kLeeEmail, kLeePhone, "03/14/26", "12:00p", second));
  ASSERT_TRUE(lee.UnlockFiles(kLee, kLeeEmail, kLeePhone));

  At(3, 14, 23, 59);
  ASSERT_TRUE(pat.LockFiles(kPat, kPatEmail, kPatPhone));
  std::vector<LogEntry> third = second;
  third.insert(third.begin(), {kPat, "03/14/26", "11:59p"});
  EXPECT_EQ(OnServer(), Record(1, kPat, kPatEmail, kPatPhone, "03/14/26", "11:59p", third));
  ASSERT_TRUE(pat.UnlockFiles(kPat, kPatEmail, kPatPhone));

  // The next day, with an e-mail longer than its slot: cut to 49, the phone after it intact.
  At(3, 15, 13, 5);
  const std::string longEmail = "a.very.long.address.of.the.committee.chair@example.org";
  ASSERT_TRUE(lee.LockFiles(kLee, longEmail.c_str(), kLeePhone));
  std::vector<LogEntry> fourth = third;
  fourth.insert(fourth.begin(), {kLee, "03/15/26", "01:05p"});
  EXPECT_EQ(OnServer(), Record(1, kLee, longEmail.c_str(), kLeePhone, "03/15/26", "01:05p", fourth));
  // A date is printed only where it differs from the row above, so the three takes of 03/14/26
  // show it once and the two later rows begin with the tab alone.
  EXPECT_EQ(lee.GetUserLog(),
            "Date\t   Time\t\tUser Name\n"
            "\n03/15/26\t   01:05p\t\tLee Scouter"
            "\n03/14/26\t   11:59p\t\tPat Leader"
            "\n\t   12:00p\t\tLee Scouter"
            "\n\t   00:05a\t\tPat Leader");
  EXPECT_EQ(peer.Files(), std::vector<std::string>{"status.zel"}) << "no .new or .old left behind";
}

TEST_F(SembrixLock, TheLogKeepsTheTwentyNewestHolders) {
  // Sized up front because the entries point into these strings: growing the vector, or formatting
  // a name again after its entry was made, could leave those pointers dangling.
  std::vector<CString> names(20);
  std::vector<LogEntry> full;
  for (int i = 0; i < 20; ++i) {
    names[static_cast<size_t>(i)].Format("Leader %02d", i);
    full.push_back({names[static_cast<size_t>(i)], "03/01/26", "08:00a"});
  }
  ASSERT_TRUE(WriteBytes(JoinPath(peer.Root(), "status.zel"), Record(0, "Leader 00", "", "", "", "", full)));
  At(3, 14, 9, 30);
  ASSERT_TRUE(pat.LockFiles(kPat, kPatEmail, kPatPhone));
  std::vector<LogEntry> expected = full;
  // The entry that falls out is the last one, "Leader 19", since the newest stands first; the
  // other 19 move down one slot.
  expected.pop_back();
  expected.insert(expected.begin(), {kPat, "03/14/26", "09:30a"});
  EXPECT_EQ(OnServer(), Record(1, kPat, kPatEmail, kPatPhone, "03/14/26", "09:30a", expected));
}

// A client that lets another installation step in between its first look at
// the record and its take.
class CInterleavedSembrix : public CSembrix {
public:
  using CSembrix::CSembrix;
  std::function<void()> between;

protected:
  void BeforeTakingLock() override {
    // The hook is emptied before it runs, so it fires at most once even if the client comes
    // through here again on a further attempt.
    if (between) std::exchange(between, nullptr)();
  }
};

struct InterleaveCase {
  const char* name;
  bool leeTakesBetween;    // Lee's whole take between Pat's look and Pat's take
  bool guardLeft;          // the folder of a take that broke off is on the server, no mark in it
  bool patHolds;
  // Null means that no box may appear. Otherwise only the beginning is compared, as the holder's
  // contact and login lines follow it.
  const char* told;        // what Pat is told, from its start
};

TEST_F(SembrixLock, TakesThatInterleaveLeaveOneHolderAndTellTheOtherWhoHoldsIt) {
  const InterleaveCase cases[] = {
      {"Lee's take between Pat's look and take", true, false, false,
       "The data files are currently in use by another person and cannot be updated.\n\nLocked By:  Lee Scouter"},
      // Somebody's take broke off (an earlier edition's guard holds no mark):
      // Pat waits while it stands still, then takes it over.
      {"a take broke off", false, true, true, nullptr},
      {"nobody in between", false, false, true, nullptr},
  };
  // Nobody renews the guard left behind: a second of stillness tells.
  SetSembrixGuardSilence(1);
  for (const InterleaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearMessageBoxes();
    // The round before leaves a released record behind; removing it lets each case start from a
    // folder where nobody has held the data.
    std::filesystem::remove(JoinPath(peer.Root(), "status.zel").GetString());
    if (c.guardLeft) {
      ASSERT_EQ(mkdir(JoinPath(peer.Root(), "status.zel.lock"), 0700), 0);
    }
    CInterleavedSembrix first(nullptr, "Leader Pat");
    ASSERT_TRUE(LogOn(first));
    bool leeTook = false;
    // Lee's take runs inside Pat's LockFiles, after Pat has seen the data free. Pat must therefore
    // look again once he has the guard, or both would believe they hold the lock.
    if (c.leeTakesBetween) first.between = [&] { leeTook = lee.LockFiles(kLee, kLeeEmail, kLeePhone); };
    if (c.told) QueueMessageBoxAnswer(IDOK);
    EXPECT_EQ(first.LockFiles(kPat, kPatEmail, kPatPhone), c.patHolds);
    EXPECT_EQ(leeTook, c.leeTakesBetween);
    const std::string record = OnServer();
    if (c.patHolds || c.leeTakesBetween) {
      ASSERT_EQ(record.size(), 2500u);
      EXPECT_EQ(record[0], 1);
      EXPECT_EQ(std::string(record.c_str() + 1), c.patHolds ? kPat : kLee) << "one holder";
    } else {
      EXPECT_TRUE(record.empty()) << "nothing written";
    }
    const auto boxes = MessageBoxPairs();
    ASSERT_EQ(boxes.size(), c.told ? 1u : 0u);
    if (c.told) {
      EXPECT_EQ(boxes[0].first.rfind(c.told, 0), 0u) << boxes[0].first;
      EXPECT_EQ(boxes[0].second, "Info");
    }
    EXPECT_EQ(peer.Files(), std::vector<std::string>{"status.zel"}) << "no guard left behind";
    first.Logoff(false);
    // This succeeds after the rows that Pat won as well: a release writes the record in the
    // caller's name and does not require that he is the holder.
    ASSERT_TRUE(lee.UnlockFiles(kLee, kLeeEmail, kLeePhone));
  }
}

// A read that fails under the guard logs off; the guard goes all the same, on
// a fresh connection, or every leader would be refused until an administrator
// unlocks.
TEST_F(SembrixLock, AReadRefusedUnderTheGuardLeavesNoGuardBehind) {
  CFtpPeer refusing;
  PeerOptions refusal = options;
  // The number counts commands of that kind: the first RETR, the look before the guard is taken,
  // goes through, and from the fourth on reads work again, which lets the next leader's take
  // succeed.
  refusal.refused = {"RETR:2", "RETR:3"};  // the read under the guard and its silent retry
  ASSERT_TRUE(refusing.Start(refusal));
  const std::string released = Record(0, kLee, kLeeEmail, kLeePhone, "", "", {{kLee, "03/13/26", "08:00p"}});
  ASSERT_TRUE(WriteBytes(JoinPath(refusing.Root(), "status.zel"), released));
  // The fixture's LogOn connects to the fixture's own peer, so this one is needed to reach the
  // refusing server.
  const auto logOn = [&](CSembrix& sembrix) {
    return sembrix.Logon("localhost", refusal.user.c_str(), Stored(refusal.password.c_str()), refusing.Port(), 1, "",
                         false);
  };
  CSembrix first(nullptr, "Leader Pat");
  ASSERT_TRUE(logOn(first));
  // Answers are used in order: No to "Try again?", then OK to the hint about the Passive Mode
  // setting.
  QueueMessageBoxAnswer(IDNO);
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(first.LockFiles(kPat, kPatEmail, kPatPhone));
  EXPECT_EQ(MessageBoxPairs(), (Boxes{{"Unable to download: status.zel\n\nTry again?", "Sembrix File Download"},
                                      {"Depending on your particular machine/firewall settings, you may need to "
                                       "adjust the Passive Mode setting on the Sembrix settings dialog.",
                                       "Info"}}));
  EXPECT_FALSE(first.Connected()) << "the failed read logged off";
  EXPECT_EQ(refusing.Files(), std::vector<std::string>{"status.zel"}) << "no guard left on the server";
  const std::vector<std::string> commands = refusing.Commands();
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "RMD status.zel.lock"), 1);
  EXPECT_EQ(ReadBytes(JoinPath(refusing.Root(), "status.zel")), released) << "nothing written";

  CSembrix next(nullptr, "Leader Lee");
  ASSERT_TRUE(logOn(next));
  EXPECT_TRUE(next.LockFiles(kLee, kLeeEmail, kLeePhone)) << "the next leader is not refused";
  EXPECT_EQ(MessageBoxPairs().size(), 2u);
}

// The record keeps 49 characters of an address; its owner is still himself.
TEST_F(SembrixLock, ALongAddressDoesNotLockOutItsOwner) {
  const std::string address = "committee.chair.and.advancement.coordinator@troop42.example.org";
  ASSERT_GT(address.size(), 59u);
  // Three lengths are in play: the address has 63 characters, the settings keep 59 and the record
  // 49. Comparing the 59 with the 49 directly would make Lee a stranger to his own lock.
  const CString stored = CString(address.c_str()).Left(59);  // what the settings field keeps
  ASSERT_TRUE(lee.LockFiles(kLee, stored, kLeePhone));
  EXPECT_EQ(std::string(OnServer().c_str() + 41), address.substr(0, 49));
  EXPECT_FALSE(lee.Locked(kLee, stored, kLeePhone, false, true));
  EXPECT_FALSE(lee.Locked(kLee, stored, kLeePhone, true, false)) << "no dialog at exit either";
  EXPECT_TRUE(lee.LockFiles(kLee, stored, kLeePhone)) << "taken again after a start without upload";
  QueueMessageBoxAnswer(IDOK);
  EXPECT_TRUE(pat.Locked(kPat, kPatEmail, kPatPhone, false, true));
  // Only a cut at the slot's own length is forgiven: 48 characters against the 49 stored differ,
  // and the matching name does not make up for it.
  EXPECT_TRUE(lee.Locked(kLee, address.substr(0, 48).c_str(), "", false, false)) << "a shorter address is another";
  EXPECT_EQ(MessageBoxPairs().size(), 1u);
}

struct ExitCase {
  const char* name;
  bool otherHolds;     // Lee still holds the data, else he released it
  UINT button;         // IDOK "Save", IDCANCEL "Exit"
  const char* heading;
  const char* option;
  bool locked;         // what Locked answers
};

TEST_F(SembrixLock, AtExitAnotherLeadersRecordBringsUpTheLockedDialog) {
  const char* const lockedHeading = "The data files are currently in use by another person and cannot be updated.";
  const char* const lockedOption = "1)  Have the other leader log off and then click 'Save' to upload your changes.";
  const char* const usedHeading = "The data files were in use by another person who may have made updates.";
  const char* const usedOption = "1)  Click 'Save' to overwrite the database with your changes.";
  const ExitCase cases[] = {
      {"held, Exit", true, IDCANCEL, lockedHeading, lockedOption, true},
      {"held, Save releases it", true, IDOK, lockedHeading, lockedOption, false},
      {"released, Save", false, IDOK, usedHeading, usedOption, false},
  };
  At(3, 14, 12, 0);
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(lee.LockFiles(kLee, kLeeEmail, kLeePhone));
    // After the release the record still names Lee, without a login time. At exit that is enough
    // to bring up the dialog, since he may have changed the data meanwhile.
    if (!c.otherHolds) {
      ASSERT_TRUE(lee.UnlockFiles(kLee, kLeeEmail, kLeePhone));
    }
    ExpectDialog(CSembrixLocked::IDD, [&](CHeadlessUser& user) {
      EXPECT_EQ(user.Caption(), "Sembrix Database Locked");
      EXPECT_EQ(user.Text(CSembrixLocked::IDC_HEADING), c.heading);
      EXPECT_EQ(user.Text(CSembrixLocked::IDC_FIRST_OPTION), c.option);
      EXPECT_EQ(user.Text(CSembrixLocked::IDC_NAME), kLee);
      EXPECT_EQ(user.Text(CSembrixLocked::IDC_EMAIL), kLeeEmail);
      EXPECT_EQ(user.Text(CSembrixLocked::IDC_PHONE), kLeePhone);
      // The login line joins date and time with three spaces, so a released record, where both are
      // empty, leaves just the spaces.
      EXPECT_EQ(user.Text(CSembrixLocked::IDC_LOGIN), c.otherHolds ? "03/14/26   12:00p" : "   ");
      EXPECT_EQ(user.Text(CSembrixLocked::IDC_NOTE).Find("NOTE: This database was locked by another person after you"),
                0);
      user.Click(c.button);
    });
    EXPECT_EQ(pat.Locked(kPat, kPatEmail, kPatPhone, true, false), c.locked);
    // Save makes Locked itself write a released record in Pat's name and answer false, so the
    // caller may upload even though Lee still held the data. Exit leaves Lee's record standing and
    // answers true.
    if (c.button == IDOK) {
      EXPECT_EQ(OnServer()[0], 0) << "released in Pat's name";
      EXPECT_EQ(std::string(OnServer().c_str() + 1), kPat);
    }
  }
  // The last case ended with Save, so the record now bears Pat's name and the exit check passes
  // without a dialog.
  EXPECT_FALSE(pat.Locked(kPat, kPatEmail, kPatPhone, true, false)) << "his own record: no dialog";
}

TEST_F(SembrixLock, AnUnreadableRecordCountsAsLockedAndIsNeverOverwritten) {
  const std::string unreadable(100, 'x');
  ASSERT_TRUE(WriteBytes(JoinPath(peer.Root(), "status.zel"), unreadable));
  const std::string damage = "The lock record of the Sembrix database (status.zel) on the FTP site is damaged: it "
                             "holds 100 bytes instead of 2500. The database administrator can replace it with a "
                             "sound one with 'Unlock Database' on the Quorvane Sembrix dialog.";
  // At exit too the caller tells, once, with the cause.
  for (const bool atExit : {false, true}) {
    // No box appears in either round, even when one is asked for: the client keeps the cause in
    // StatusDamage() and leaves the telling to its caller.
    EXPECT_TRUE(pat.Locked(kPat, kPatEmail, kPatPhone, atExit, !atExit));
    EXPECT_TRUE(pat.StatusUnread());
    EXPECT_EQ(std::string(pat.StatusDamage()), damage);
  }
  EXPECT_TRUE(MessageBoxPairs().empty());

  // Even a release is refused, because writing a sound record over one that cannot be read would
  // hide who held the data.
  EXPECT_FALSE(pat.UnlockFiles(kPat, kPatEmail, kPatPhone));
  EXPECT_EQ(OnServer(), unreadable);
  EXPECT_EQ(peer.Count("STOR"), 0);

  // A sound record read afterwards is no damage.
  ASSERT_TRUE(WriteBytes(JoinPath(peer.Root(), "status.zel"), std::string(sizeof(SEMBRIX_STATUS), '\0')));
  EXPECT_FALSE(pat.Locked(kPat, kPatEmail, kPatPhone, false, true));
  EXPECT_EQ(std::string(pat.StatusDamage()), "");
}

TEST_F(SembrixLock, TheEarlierEditionsFileIsReportedAndItsFilesRemoved) {
  // The length sets this apart from damage: 661 bytes are taken for the earlier edition's file,
  // with its user's name at 501, whereas the 100 bytes of the test above were reported as damaged.
  std::string earlier(661, '\0');
  earlier.replace(501, 9, "Old Timer");
  ASSERT_TRUE(WriteBytes(JoinPath(peer.Root(), "status.zel"), earlier));
  for (const char* file : {"QVWebData.bak", "DWWebDataPhoto.bak", "NewData.tmp", "keep.me"})
    ASSERT_TRUE(WriteBytes(JoinPath(peer.Root(), file), "old"));
  QueueMessageBoxAnswer(IDOK);
  ASSERT_TRUE(pat.ReadStatus(""));
  EXPECT_EQ(MessageBoxPairs(),
            (Boxes{{"It appears that one of your unit leaders (Old Timer) is still using the Kestrane version of the "
                    "program with Sembrix. Please make sure that all of your Sembrix users have switched over to the "
                    "new version.\n\nThe old Sembrix files will now be removed from the FTP site.",
                    "Info"}}));
  EXPECT_EQ(peer.Files(), std::vector<std::string>{"keep.me"}) << "the missing ones fail silently";
  // Seven removals are tried by name, without listing the folder first. Four of the files exist
  // here, status.zel among them, so three deletions fail and must stay silent.
  EXPECT_EQ(peer.Count("DELE"), 7);
  // The earlier file's bytes must not linger in the client's status: it reads as an empty record,
  // the same as if nobody had ever held the data.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&pat.Status()), sizeof(SEMBRIX_STATUS)),
            std::string(2500, '\0'));
}

TEST(SembrixUploadPrompt, UploadIsChosenAtStartAndTheOtherChoiceIsExplained) {
  for (const bool keep : {false, true}) {
    ExpectDialog(CSembrixUploadPrompt::IDD, [&](CHeadlessUser& user) {
      EXPECT_EQ(user.Caption(), "Upload/Unlock Sembrix Database");
      EXPECT_EQ(user.Checked(CSembrixUploadPrompt::IDC_UPLOAD), 1);
      EXPECT_EQ(user.Text(CSembrixUploadPrompt::IDC_KEEP_LOCKED)
                    .Find("Exit program without uploading database and leave web database locked.\n\nNOTE: If"),
                0);
      if (keep) user.Click(CSembrixUploadPrompt::IDC_KEEP_LOCKED);
      user.Click(IDOK);
    });
    CSembrixUploadPrompt prompt(nullptr);
    EXPECT_EQ(prompt.DoModal(), IDOK);
    // Both rounds close with OK, so the result of DoModal cannot tell the choices apart; the
    // caller has to read m_Choice, 0 for the upload and 1 for leaving the database locked.
    EXPECT_EQ(prompt.m_Choice, keep ? 1 : 0);
  }
}

}  // namespace
