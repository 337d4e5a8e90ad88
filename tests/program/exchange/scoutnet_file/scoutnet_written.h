// What the ScoutNET writers put into a file of their own.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "program/exchange/scoutnet_file.h"

inline std::string ScoutNetWritten(const std::function<void()>& write) {
  FILE* file = std::tmpfile();
  ScoutNetFile = file;
  write();
  ScoutNetFile = nullptr;
  std::string text(static_cast<size_t>(std::ftell(file)), '\0');
  std::rewind(file);
  EXPECT_EQ(std::fread(text.data(), 1, text.size(), file), text.size());
  std::fclose(file);
  return text;
}
