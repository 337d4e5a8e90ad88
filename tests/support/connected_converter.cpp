// The converter's test runners start with its parts connected, as ConvertQV
// connects them before its dialog is made.
#include <gtest/gtest.h>

#include "converter/app/converter_parts.h"

namespace {

class ConnectedConverter : public testing::Environment {
  void SetUp() override { ConnectConverterParts(); }
};

testing::Environment* const connected = testing::AddGlobalTestEnvironment(new ConnectedConverter);

}  // namespace
