// Runners, benchmarks, fuzz targets and tools that read records without
// starting either program connect the advancement rules as the programs do
// at their start, here while they load, before any record is read.
#include "program/advancement/rules/rules_connection.h"

namespace {

[[maybe_unused]] const bool rulesConnected = (ConnectAdvancementRules(), true);

}  // namespace
