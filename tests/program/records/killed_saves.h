// A save killed at each of its disk steps in turn (in a child process), each
// followed by the start-up's recovery: every file of the data folder must
// then be as before the save or as after it, never a mix.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "library/foundation/data_transaction.h"
#include "tests/library/foundation/backup_container/sabotage.h"
#include "tests/support/test_support.h"

namespace killed_saves {

using Files = std::map<std::string, std::string>;

inline Files Read(const CString& folder) {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.GetString()))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadBytes(entry.path().c_str());
  return files;
}

inline void Put(const CString& folder, const Files& files) {
  for (const auto& entry : std::filesystem::directory_iterator(folder.GetString()))
    if (entry.is_regular_file() && !files.count(entry.path().filename().string()))
      std::filesystem::remove(entry.path());
  for (const auto& [name, bytes] : files) ASSERT_TRUE(WriteBytes(JoinPath(folder, name.c_str()), bytes));
}

// The names of the files that differ, for a failure's message.
inline std::string Differing(const Files& a, const Files& b) {
  std::string names;
  for (const auto& [name, bytes] : a)
    if (!b.count(name) || b.at(name) != bytes) names += name + " ";
  for (const auto& [name, bytes] : b)
    if (!a.count(name)) names += name + " ";
  return names;
}

// The save must change something and take at least minSteps disk steps.
template <class Save>
void ExpectOldOrNewAfterEveryKill(const CString& folder, Save save, int minSteps) {
  const Files before = Read(folder);
  Files after;
  bool sawOld = false, sawNew = false;
  int step = 1;
  for (;; ++step) {
    SCOPED_TRACE(step);
    ASSERT_LT(step, 200);
    Put(folder, before);
    const bool killed = sabotage::KilledAt(step, 0, save);
    ASSERT_TRUE(FinishDataJournal(folder));
    const Files files = Read(folder);
    if (!killed) {
      EXPECT_TRUE(after.empty() || files == after);
      after = files;
      break;
    }
    if (files == before) {
      sawOld = true;
      continue;
    }
    sawNew = true;
    if (after.empty()) after = files;
    EXPECT_TRUE(files == after) << Differing(files, after);
  }
  EXPECT_NE(after, before);
  EXPECT_TRUE(sawOld && sawNew);
  EXPECT_GE(step, minSteps);
}

}  // namespace killed_saves
