// A data set with four users: the administrator "chief", the satellite "full"
// holding every area, "scouts" with the scouts' area only and "adv" with
// advancement only. The online service is off and restored afterwards.
#pragma once
#include <cstring>

#include "library/foundation/globals.h"
#include "program/records/db_access.h"
#include "program/records/preferences.h"
#include "tests/program/records/record_files/record_fixture.h"

enum TestUser { USER_CHIEF = 0, USER_FULL = 1, USER_SCOUTS = 2, USER_ADV = 3 };

class UsersTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    savedPreferences_ = Preferences;
    Preferences.SembrixActive = 0;
    SembrixDownloaded = false;
    DBAccess.Reset();
    const char* users[] = {"chief", "full", "scouts", "adv"};
    for (int slot = USER_CHIEF; slot <= USER_ADV; ++slot) DBAccess.SetPassword(slot, users[slot]);
    for (int area = ACCESS_ACTIVITIES; area <= ACCESS_SCOUTS; ++area) DBAccess.Rights[area - 1][USER_FULL] = 1;
    DBAccess.Rights[ACCESS_SCOUTS - 1][USER_SCOUTS] = 1;
    DBAccess.Rights[ACCESS_ADVANCEMENT - 1][USER_ADV] = 1;
    LogIn(USER_CHIEF);
  }
  void TearDown() override {
    Preferences = savedPreferences_;
    SembrixDownloaded = false;
    DBAccess.Reset();
    RecordFileTest::TearDown();
  }
  static void LogIn(int user) {
    std::memcpy(Preferences.DataAccessPassword, DBAccess.Password[user], sizeof Preferences.DataAccessPassword);
  }

  CPreferences savedPreferences_;
};
