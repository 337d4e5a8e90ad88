// The whole 2005 chain as the user runs it: a 2005 unit with two archives,
// from a data folder or from its backup sets, converted from the main dialog
// into a new data folder, which Quorvane's record model then opens without a
// message. The result holds the invariants every data set must keep, and the
// source is left byte for byte as it was.
#include <gtest/gtest.h>

#include "tests/converter/app/chain2005/chain2005_fixture.h"

namespace {

TEST_F(Chain2005Test, ConvertedSetsOpenInQuorvane) {
  for (const bool fromBackup : {false, true}) {
    SCOPED_TRACE(fromBackup ? "backup sets" : "data folders");
    TearDown();
    SetUp();
    CKeepDerivedKeys fewerDerivations;
    WriteSets();
    if (fromBackup) PackSets();
    const auto before = Snapshot(oldProgram_);
    Run(fromBackup);
    Strings expected = ConvertedBoxes(2);
    if (fromBackup)
      expected.insert(expected.begin() + 1,
                      "Info: Your Archive file(s) have been decompressed from your backup set to "
                      "a temporary folder on your hard drive. Please specify the location of "
                      "each archive in the 'Location of existing files' box and click Convert "
                      "ARCHIVE Files to convert these files.");
    EXPECT_EQ(Boxes(), expected);
    EXPECT_EQ(Status(), "0");
    EXPECT_EQ(Snapshot(oldProgram_), before);

    ExpectOpens(1, NewDataFolder, "");
    ExpectHonorRoll();
    ExpectOpens(2, ArchiveFolder(1), "A1");
    ExpectOpens(2, ArchiveFolder(2), "A2");
  }
}

}  // namespace
