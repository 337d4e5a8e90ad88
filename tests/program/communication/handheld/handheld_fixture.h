// A small unit for the handheld's transfers, on the adults' data set: the
// scout files made empty, the handheld's outside programs recorded, today
// fixed at 06/01/2024, and readers of what the handheld database holds.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/process.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/communication/handheld/handheld_copies.h"
#include "program/communication/handheld/handheld_schema.h"
#include "program/communication/handheld/handheld_sync_dlg.h"
#include "program/communication/handheld/handheld_transfer_dlg.h"
#include "program/records/activity.h"
#include "program/records/advancement_records.h"
#include "program/records/preferences.h"
#include "program/records/scout_data.h"
#include "program/records/user_list.h"
#include "tests/program/adults/adults_fixture.h"
#include "tests/support/sqlite_peer.h"

class HandheldTest : public AdultsTest {
 protected:
  void SetUp() override {
    AdultsTest::SetUp();
    SetTestClock(CTime(2024, 6, 1, 12, 0, 0).GetTime());
    ResetRulesEngine();
    Preferences.Reset();
    UserList.Reset();
    ASSERT_TRUE(ScoutData.Create());
    ASSERT_TRUE(Advancement.Create());
    ASSERT_TRUE(Varsity.Create());
    ASSERT_TRUE(Venture.Create());
    ASSERT_TRUE(SeaScout.Create());
    ASSERT_TRUE(Attend.Create());
    ASSERT_TRUE(Activity.Write());
    RecordedProgramStarts().clear();
  }
  void TearDown() override {
    RecordProgramStarts(true);
    ClearTestClock();
    AdultsTest::TearDown();
  }

  static CString Handheld(const char* file) { return JoinPath(HandheldFolder(), file); }

  // The mark a handheld database carries, and the kept copy of its download.
  static CString MarkOf(const CString& file) {
    CDaoDatabase db;
    return db.Open(file, false, true) ? HandheldFileMark(db) : CString();
  }
  static CString CopyOf(const CString& file) { return HandheldCopyPath(MarkOf(file)); }
  // A database's tables and rows as the sqlite3 shell dumps them, without
  // the table of identities a kept copy holds beside the handheld's.
  static std::string Sent(const CString& file) {
    std::string dump = SqliteQuery(file.str(), ".dump"), kept;
    for (size_t at = 0, end; at < dump.size(); at = end + 1) {
      end = dump.find('\n', at);
      if (end == std::string::npos) end = dump.size();
      const std::string line = dump.substr(at, end - at);
      if (line.find("Identities") == std::string::npos) kept += line + "\n";
    }
    return kept;
  }

  // Runs the transfer dialog with the script; it closes with Close afterwards.
  static void RunDialog(const DialogScript& script) {
    ExpectDialog(CHikoraTransferDlg::IDD, [&script](CHeadlessUser& user) {
      script(user);
      user.Click(IDCANCEL);
    });
    CHikoraTransferDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(PendingDialogScripts(), 0);
  }

  // The wait for a Palm's HotSync, ended with answer; before an OK, hotSync
  // does what the handheld's sync software does to the database.
  static void ExpectPalmWait(int answer = IDOK, std::function<void()> hotSync = {}) {
    ExpectDialog(CHikoraSyncDlg::IDD, [answer, hotSync](CHeadlessUser& wait) {
      EXPECT_EQ(wait.Text(CHikoraSyncDlg::IDC_WAIT_TEXT),
                "Quorvane will now add QV-Hikora to your conduit list for synchronization. Please wait for your "
                "HotSync Manager to restart and then sync your handheld.");
      EXPECT_FALSE(wait.IsVisible(IDCANCEL));
      EXPECT_TRUE(wait.IsVisible(CHikoraSyncDlg::IDC_TRADEMARK));
      if (answer != IDOK) return wait.Escape();
      if (hotSync) hotSync();
      wait.Click(IDOK);
    });
  }

  // One table's rows as the sqlite3 shell gives them: the key, then each
  // field's quoted value in the table's order ("NULL" for none).
  static std::string Rows(const char* table, const char* where = "1") {
    std::string columns = "ZELRecno";
    CDaoDatabase db;
    if (!db.Open(HandheldDatabasePath())) return "(no database)";
    for (const DaoFieldDescription& field : db.Fields(table))
      if (field.name != "ZELRecno") columns += ", quote(\"" + field.name.str() + "\")";
    db.Close();
    return SqliteQuery(HandheldDatabasePath().str(), "SELECT " + columns + " FROM \"" + table + "\" WHERE " + where +
                                                         " ORDER BY rowid");
  }
  static std::string Count(const char* table) {
    return SqliteQuery(HandheldDatabasePath().str(), std::string("SELECT count(*) FROM \"") + table + "\"");
  }
};
