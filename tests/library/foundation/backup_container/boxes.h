// The message boxes a test expects: answers queued before, texts read after.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/afx.h"

namespace boxes {

// (text, caption) of each box shown since the last Take, oldest first.
using Shown = std::vector<std::pair<std::string, std::string>>;

inline void Answer(std::initializer_list<int> answers) {
  for (int a : answers) QueueMessageBoxAnswer(a);
}

inline Shown Take() {
  Shown out;
  for (const auto& b : RecordedMessageBoxes()) {
    EXPECT_TRUE(b.expected) << "no answer was queued for \"" << b.text.GetString() << "\"";
    out.emplace_back(b.text.str(), b.caption.str());
  }
  ClearMessageBoxes();
  return out;
}

}  // namespace boxes
