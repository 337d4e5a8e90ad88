// The Database Management/Passwords dialog over the four users' data set
// (tests/program/frame/users_fixture.h), with both records written, and the
// access record read back from its file by offset.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "library/foundation/file_utils.h"
#include "library/foundation/text_scrambling.h"
#include "platform/headless.h"
#include "program/administration/database_management_dlg.h"
#include "tests/program/frame/users_fixture.h"
#include "tests/support/test_support.h"

using Profiles = CDatabaseManagementDlg;

class ProfilesTest : public UsersTest {
 protected:
  void SetUp() override {
    UsersTest::SetUp();
    ASSERT_TRUE(Preferences.Write(program));
    ASSERT_TRUE(DBAccess.Write());
  }

  // Runs the dialog with the user's part; its result.
  static int Open(std::function<void(CHeadlessUser&)> script) {
    ExpectDialog(Profiles::IDD, std::move(script));
    CDatabaseManagementDlg dialog(nullptr);
    return static_cast<int>(dialog.DoModal());
  }

  // The access record as its file holds it.
  std::string FileRecord() const { return ReadBytes(JoinPath(active, "DBAccess.qv4")); }
  static int32_t IntAt(const std::string& record, size_t offset) {
    int32_t value = 0;
    std::memcpy(&value, record.data() + offset, sizeof value);
    return value;
  }
  static std::string PasswordAt(const std::string& record, int entry) {
    const char* field = record.data() + 20 + 20 * entry;
    return std::string(field, strnlen(field, 20));
  }
  static int32_t RightAt(const std::string& record, int rightsRow, int entry) {
    return IntAt(record, 9052 + 120 * static_cast<size_t>(rightsRow) + 4 * static_cast<size_t>(entry));
  }
  static std::string Scrambled(const char* plain) {
    char text[20] = {};
    std::strncpy(text, plain, 19);
    EncodeName(text, EncodeString, 1, 0);
    return text;
  }
};
