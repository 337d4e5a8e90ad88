// The command guards as one table: the situation (damaged data, an open
// archive, the user's password, the online mode, whether one profile holds
// all personal-data areas) and the guard with the flags its callers pass give
// the answer and the boxes the user sees.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "library/foundation/globals.h"
#include "program/records/command_guards.h"
#include "program/records/activity.h"
#include "program/records/db_access.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "tests/program/frame/users_fixture.h"

namespace {

// Runs the command guards and the record limits against tables of expected answers and message
// boxes. A row pairs a SITUATION with a GUARD, which only holds the call; the test first has Enter
// put the situation into the program's globals, then queues the box answers, makes the call and
// compares the result and the boxes shown. The guards read shared global state, so a call made
// before Enter would judge the previous row's situation. The limit test works the same way on the
// global record counts.
enum Online { OFF, READ_ONLY, DOWNLOADED };

// The defaults are the plain case: whole data, the current file set, the administrator, not
// online. The helpers below fill the fields by position, so a new field belongs at the end or in
// each of them.
struct SITUATION {
  bool damaged = false;
  bool archive = false;
  const char* user = "chief";
  Online online = OFF;
  bool linksSplit = false;  // the first profile with the adults area lacks the counselors
};

const SITUATION kNormal{};
SITUATION As(const char* user) { return {false, false, user, OFF, false}; }
SITUATION Archived(const char* user) { return {false, true, user, OFF, false}; }
SITUATION Damaged() { return {true, false, "chief", OFF, false}; }
SITUATION ReadOnly(const char* user) { return {false, false, user, READ_ONLY, false}; }
SITUATION Online_(const char* user) { return {false, false, user, DOWNLOADED, false}; }
// The missing right matters only while not online: the chief's family edit is refused with OFF and
// allowed with DOWNLOADED.
SITUATION Split(const char* user, Online online) { return {false, false, user, online, true}; }

const std::string kArchived = "Info: This option not available when working with Archived data.";
const std::string kAdminOnly = "Info: This option may only be performed by the database administrator.";
// The test answers this one No, so the program stays open and kRestoreOnly follows as the second
// box.
const std::string kFatal =
    "Fatal Error: A problem has occurred that is preventing you from working with these data files. Would you like "
    "to exit the program at this time?";
const std::string kRestoreOnly =
    "Database Error: You will only have access to the 'File/Restore' and 'File/Repair' menu items until this "
    "problem is resolved.";
const std::string kSave = "Data Changed: Save changes?";
const std::string kLocked =
    "System Locked: You do not have authorization to update this area of the program. Changes will be discarded.";
const std::string kMembersAdmin =
    "Info: Members may only be added/deleted by a Database Administrator or a satellite with full access to all "
    "areas of the database.";
// Shown only to a user who could otherwise change members: the adv user in read-only mode gets
// kMembersAdmin instead, as the rights are tested first.
const std::string kMembersReadOnly = "Info: Members cannot be added/deleted while in 'read-only' mode.";

// The call is kept for later, with its flags copied into the lambda, because the table is built
// before any situation is set up.
struct GUARD {
  const char* name;
  std::function<bool()> call;
};

GUARD Command(bool archiveOk, bool anyUser, bool damagedOk) {
  return {"CommandAllowed", [=] { return CommandAllowed(archiveOk, anyUser, damagedOk); }};
}
// With ask the guard speaks: the save question when the change is allowed, kLocked when it is not.
// Without ask it gives the same kind of answer silently.
GUARD Confirm(int area, bool ask) {
  return {"ConfirmDataChange", [=] { return ConfirmDataChange(area, ask); }};
}
// Stricter than ConfirmDataChange for ACCESS_ALL: the full user passes that one but is refused
// here.
GUARD AdminChange(bool ask) {
  return {"ConfirmAdministratorChange", [=] { return ConfirmAdministratorChange(ask); }};
}
// The rights check asks for more than the one area: the scouts user fails it even for
// ACCESS_SCOUTS, yet may edit that area without it. Once downloaded he passes the check, but
// ACCESS_ADULTS without it is still refused.
GUARD MayEdit(bool checkRights, int area) {
  return {"UserMayEdit", [=] { return UserMayEdit(checkRights, area); }};
}
GUARD Members() { return {"MembersMayChange", [] { return MembersMayChange(); }}; }

// The boxes are listed in the order they appear, and an empty list means the guard must stay
// silent.
struct CASE {
  SITUATION situation;
  GUARD guard;
  bool allowed;
  std::vector<std::string> boxes;
};

class CommandGuardTest : public UsersTest {
 protected:
  // Sets each of these globals on every call, also back to its normal value, so that no row
  // inherits from the one before.
  void Enter(const SITUATION& s) {
    DataFilesDamaged = s.damaged;
    FileSet = s.archive ? 2 : 1;
    // Read-only is online without a download: SembrixActive is 1 and SembrixDownloaded false.
    Preferences.SembrixActive = s.online == OFF ? 0 : 1;
    SembrixDownloaded = s.online == DOWNLOADED;
    // Areas count from 1 but the table from 0, hence the - 1. The right is taken from the chief's
    // profile whoever logs in, so a split also stops the full user, whose own rights are
    // untouched.
    DBAccess.Rights[ACCESS_COUNSELORS - 1][USER_CHIEF] = s.linksSplit ? 0 : 1;
    const std::string user = s.user;
    // Any name other than these three logs in as the adv user, so a misspelled one goes unnoticed
    // here.
    LogIn(user == "chief" ? USER_CHIEF : user == "full" ? USER_FULL : user == "scouts" ? USER_SCOUTS : USER_ADV);
  }
};

TEST_F(CommandGuardTest, SituationAndFlagsDecideAndTheGuardSaysWhy) {
  // Rows that fail on two grounds fix the order of the tests: an archive opened by the adv user
  // reports only kArchived, though he is no administrator either.
  const CASE cases[] = {
      // Menu commands: (archive allowed, any user, damaged allowed).
      {kNormal, Command(true, true, false), true, {}},
      {kNormal, Command(false, false, false), true, {}},
      {Damaged(), Command(true, true, false), false, {kFatal, kRestoreOnly}},
      {Damaged(), Command(false, false, false), false, {kFatal, kRestoreOnly}},
      {Damaged(), Command(false, true, true), true, {}},  // Backup and Restore
      {Archived("chief"), Command(false, true, false), false, {kArchived}},
      {Archived("chief"), Command(true, true, false), true, {}},
      {Archived("adv"), Command(false, false, false), false, {kArchived}},  // before the administrator test
      {Archived("adv"), Command(true, false, false), false, {kAdminOnly}},
      {As("full"), Command(false, false, false), false, {kAdminOnly}},
      {As("adv"), Command(false, true, false), true, {}},
      {ReadOnly("adv"), Command(true, true, false), true, {}},
      // Keeping changes: without the question, then with it.
      {As("adv"), Confirm(ACCESS_ADVANCEMENT, false), true, {}},
      {As("adv"), Confirm(ACCESS_ADVANCEMENT, true), true, {kSave}},
      {As("scouts"), Confirm(ACCESS_ADVANCEMENT, false), false, {}},
      {As("scouts"), Confirm(ACCESS_ADVANCEMENT, true), false, {kLocked}},
      {As("full"), Confirm(ACCESS_ALL, false), true, {}},
      {As("adv"), Confirm(ACCESS_ALL, false), false, {}},
      {Archived("full"), Confirm(ACCESS_SCOUTS, false), false, {}},
      {Archived("chief"), Confirm(ACCESS_SCOUTS, true), true, {kSave}},
      {ReadOnly("chief"), Confirm(ACCESS_SCOUTS, false), false, {}},
      {ReadOnly("chief"), Confirm(ACCESS_SCOUTS, true), false, {kLocked}},
      {Online_("adv"), Confirm(ACCESS_ADVANCEMENT, false), true, {}},
      // The unit's shared settings: the administrator alone, not read-only.
      {kNormal, AdminChange(true), true, {kSave}},
      {As("full"), AdminChange(false), false, {}},
      {As("full"), AdminChange(true), false, {kLocked}},
      {ReadOnly("chief"), AdminChange(false), false, {}},
      // Family links: with the rights check (link boxes), and without it
      // (the copy, link and break routines, for the area they write).
      {kNormal, MayEdit(true, ACCESS_SCOUTS), true, {}},
      {kNormal, MayEdit(false, ACCESS_ADULTS), true, {}},
      {As("full"), MayEdit(true, ACCESS_SCOUTS), true, {}},
      {As("scouts"), MayEdit(true, ACCESS_SCOUTS), false, {}},
      {As("scouts"), MayEdit(false, ACCESS_SCOUTS), true, {}},
      {As("scouts"), MayEdit(false, ACCESS_ADULTS), false, {}},
      {As("adv"), MayEdit(false, ACCESS_SCOUTS), false, {}},
      {Archived("chief"), MayEdit(false, ACCESS_SCOUTS), false, {}},
      {ReadOnly("chief"), MayEdit(false, ACCESS_SCOUTS), false, {}},
      {ReadOnly("chief"), MayEdit(true, ACCESS_SCOUTS), false, {}},
      {Split("chief", OFF), MayEdit(false, ACCESS_SCOUTS), false, {}},
      {Split("full", OFF), MayEdit(true, ACCESS_SCOUTS), false, {}},
      {Split("chief", DOWNLOADED), MayEdit(false, ACCESS_SCOUTS), true, {}},
      {Split("scouts", DOWNLOADED), MayEdit(true, ACCESS_SCOUTS), true, {}},
      {Split("scouts", DOWNLOADED), MayEdit(false, ACCESS_ADULTS), false, {}},
      // Adding and deleting members.
      {kNormal, Members(), true, {}},
      {As("full"), Members(), true, {}},
      {Online_("full"), Members(), true, {}},
      {As("scouts"), Members(), false, {kMembersAdmin}},
      {ReadOnly("chief"), Members(), false, {kMembersReadOnly}},
      {ReadOnly("adv"), Members(), false, {kMembersAdmin}},
  };
  int row = 0;
  for (const CASE& c : cases) {
    ++row;
    Enter(c.situation);
    // Cleared after Enter, so that only the guard's own boxes are compared.
    ClearMessageBoxes();
    // Answers are queued in the order of the expected boxes: a damaged row queues No for the exit
    // question, then OK for the notice after it.
    for (const std::string& box : c.boxes)
      QueueMessageBoxAnswer(box == kSave ? IDYES : box == kFatal ? IDNO : IDOK);
    EXPECT_EQ(c.guard.call(), c.allowed) << "row " << row << ": " << c.guard.name << " as " << c.situation.user;
    // Comparing the whole lists catches a missing, extra or reordered box as well as a changed
    // text.
    EXPECT_EQ(MessageBoxLines(), c.boxes) << "row " << row << ": " << c.guard.name << " as " << c.situation.user;
  }
}

// The limit is reached at the capacity itself: 249 scouts leave room for one more, 250 do not.
// With show false the answer is the same but no box appears. The kinds 5 and -1 have no count and
// are answered as full, without a box even when show is true.
TEST_F(CommandGuardTest, AFullFileRefusesTheNextRecord) {
  struct LIMIT_CASE {
    int kind;
    int32_t* count;
    int count_value;
    bool show;
    bool reached;
    std::vector<std::string> boxes;
  };
  const LIMIT_CASE cases[] = {
      {RECORD_SCOUTS, &ScoutIndex.Count, 249, true, false, {}},
      {RECORD_SCOUTS, &ScoutIndex.Count, 250, true, true, {"Info: The maximum number of scouts has been reached."}},
      {RECORD_SCOUTS, &ScoutIndex.Count, 250, false, true, {}},
      {RECORD_ADULTS, &AdultIndex.Count, 500, true, true, {"Info: The maximum number of adults has been reached."}},
      {RECORD_POCS, &POCIndex.Count, 500, true, true, {"Info: The maximum number of POCs has been reached."}},
      {RECORD_POCS, &POCIndex.Count, 499, true, false, {}},
      {RECORD_ACTIVITIES, &Activity.Count, 2000, true, true,
       {"Info: The maximum number of activities has been reached.\n\nDelete old activities (Activities > Delete "
        "Activities...) to make room for new ones."}},
      {RECORD_ACTIVITIES, &Activity.Count, 1999, true, false, {}},
      {RECORD_MBCS, &MBCIndex.Count, 500, true, true, {"Info: The maximum number of MBCs has been reached."}},
      {5, nullptr, 0, true, true, {}},
      {-1, nullptr, 0, true, true, {}},
  };
  for (const LIMIT_CASE& c : cases) {
    // All counts go back to 0 first, so only the one under test can be at its limit.
    ScoutIndex.Count = AdultIndex.Count = POCIndex.Count = Activity.Count = MBCIndex.Count = 0;
    if (c.count) *c.count = c.count_value;
    ClearMessageBoxes();
    for (size_t i = 0; i < c.boxes.size(); ++i) QueueMessageBoxAnswer(IDOK);
    EXPECT_EQ(RecordLimitReached(c.kind, c.show), c.reached) << "kind " << c.kind << " at " << c.count_value;
    EXPECT_EQ(MessageBoxLines(), c.boxes) << "kind " << c.kind << " at " << c.count_value;
  }
  // The counts are globals that outlive this test, so the last row's value must not remain for the
  // next one.
  ScoutIndex.Count = AdultIndex.Count = POCIndex.Count = Activity.Count = MBCIndex.Count = 0;
}

}  // namespace
