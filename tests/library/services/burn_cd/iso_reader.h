// Reads an ISO image back with xorriso, the kit's own reader, and drives the
// CD writing dialog until the kit's child has ended.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/headless.h"
#include "tests/support/loopback_peer.h"
#include "tests/support/test_support.h"

namespace isotest {

// Every path in the image ("/", "/Export", ...), in xorriso's order.
inline std::vector<std::string> IsoPaths(const std::string& image) {
  const std::string out = image + ".find.txt";
  RunProgram({"xorriso", "-indev", "stdio:" + image, "-find", "/"}, out.c_str());
  std::vector<std::string> paths;
  std::string text = ReadBytes(out.c_str());
  for (size_t at = 0, end; at < text.size(); at = end + 1) {
    end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    if (line.size() > 2 && line.front() == '\'' && line.back() == '\'') paths.push_back(line.substr(1, line.size() - 2));
  }
  return paths;
}

// The image's volume id as -pvd_info tells it.
inline std::string IsoVolumeId(const std::string& image) {
  const std::string out = image + ".pvd.txt";
  RunProgram({"xorriso", "-indev", "stdio:" + image, "-pvd_info"}, out.c_str());
  const std::string text = ReadBytes(out.c_str());
  const size_t at = text.find("Volume Id    : ");
  if (at == std::string::npos) return "";
  return text.substr(at + 15, text.find('\n', at) - at - 15);
}

// Clicks OK and lets the dialog's timers run on the test clock until it has
// ended, for at most 20 seconds of real time. Whether the controls were
// disabled while the kit worked goes to disabledWhileWorking.
inline void WriteAndWait(CHeadlessUser& user, bool* disabledWhileWorking = nullptr) {
  user.Click(IDOK);
  if (disabledWhileWorking)
    *disabledWhileWorking = !user.Ended() && !user.IsEnabled(IDOK) && !user.IsEnabled(IDCANCEL) && !user.IsEnabled(16326);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!user.Ended() && std::chrono::steady_clock::now() < deadline) {
    user.Wait(500);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(user.Ended()) << "the disc writer did not finish in 20 seconds";
}

}  // namespace isotest
