// The program's test runners start with its parts connected, as the
// application connects them before its main window is made.
#include <gtest/gtest.h>

#include "program/frame/program_parts.h"

namespace {

class ConnectedProgram : public testing::Environment {
  void SetUp() override { ConnectProgramParts(); }
};

testing::Environment* const connected = testing::AddGlobalTestEnvironment(new ConnectedProgram);

}  // namespace
