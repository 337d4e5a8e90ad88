// A save killed at each of its disk steps in turn (in a child process), each
// followed by the start-up's recovery: every file of the data folder must
// then be as before the save or as after it, never a mix.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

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

// How many of the message boxes shown say what.
inline long Told(const std::vector<std::string>& boxes, const char* what) {
  return std::count_if(boxes.begin(), boxes.end(),
                       [what](const std::string& box) { return box.find(what) != std::string::npos; });
}

// The disk steps of work's last commit worth failing: the journal's write
// and the application to each file, numbered as the hook counts them. Work
// runs in a child, so that this process's records stay as they were (the
// caller puts the files back).
template <class Work>
std::vector<int> LastCommitSteps(Work work) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    const std::vector<std::string> names = sabotage::Steps(work);
    const auto journal = std::find(names.rbegin(), names.rend(), "write journal");
    std::vector<int> steps;
    if (journal != names.rend()) {
      const int from = static_cast<int>(names.rend() - journal);
      steps.push_back(from);
      for (int step = from; step <= static_cast<int>(names.size()); ++step)
        if (names[step - 1] == "apply") steps.push_back(step);
    }
    const size_t bytes = steps.size() * sizeof(int);
    _exit(::write(pipeFds[1], steps.data(), bytes) == static_cast<ssize_t>(bytes) ? 0 : 1);
  }
  ::close(pipeFds[1]);
  std::vector<int> steps;
  int step = 0;
  while (::read(pipeFds[0], &step, sizeof step) == static_cast<ssize_t>(sizeof step)) steps.push_back(step);
  ::close(pipeFds[0]);
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return steps;
}

// A save of several transactions killed at each disk step of its last
// commit in turn (the earlier ones are other saves, tested with those), each
// followed by the start-up's recovery: changed checks the files (with
// EXPECTs) and says whether the change looked at was made. Both outcomes
// must occur.
template <class Save, class Changed>
void ExpectWholeAfterEveryKill(const CString& folder, Save save, Changed changed) {
  const Files before = Read(folder);
  const std::vector<int> last = LastCommitSteps(save);
  ASSERT_FALSE(last.empty());
  bool sawOld = false, sawNew = false;
  for (int step = last.front();; ++step) {
    SCOPED_TRACE(step);
    ASSERT_LT(step, 200);
    Put(folder, before);
    const bool killed = sabotage::KilledAt(step, 0, save);
    ASSERT_TRUE(FinishDataJournal(folder));
    (changed() ? sawNew : sawOld) = true;
    if (!killed) break;
  }
  Put(folder, before);
  EXPECT_TRUE(sawOld && sawNew);
}

}  // namespace killed_saves
