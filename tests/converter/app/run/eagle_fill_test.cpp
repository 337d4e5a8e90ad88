// The Eagle honor roll of the new data filled from the Eagle rank dates of
// the converted active scouts and archives, only when it is empty.
#include <gtest/gtest.h>

#include <cstring>

#include "converter/app/record_key05.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/advancement_definitions.h"
#include "program/records/scout_data.h"
#include "tests/converter/app/conversion_fixture.h"

namespace {

struct Scout {
  const char* last;
  const char* first;
  const char* eagle;  // "" not an Eagle Scout
};

class EagleFillTest : public ConversionTest {
 protected:
  // A converted data set (set 1 active, 2 archive) of these scouts.
  static void WriteSet(const CString& folder, int set, const std::vector<Scout>& scouts) {
    // Scrambled as the conversion writes them.
    const CRecordKeyLoan key;
    CreateFolder(folder);
    FileSet = set;
    ASSERT_TRUE(ScoutData.Create(folder) && Advancement.Create(folder) && ScoutIndex.Create(folder));
    ScoutIndex.Reset();
    ScoutIndex.Count = static_cast<int>(scouts.size());
    for (int n = 0; n < static_cast<int>(scouts.size()); ++n) {
      ScoutIndex.Order[n + 1] = n;
      ScoutData.Reset();
      std::snprintf(ScoutData.Name.Last, sizeof ScoutData.Name.Last, "%s", scouts[n].last);
      std::snprintf(ScoutData.Name.First, sizeof ScoutData.Name.First, "%s", scouts[n].first);
      ASSERT_TRUE(ScoutData.Write(n, folder));
      Advancement.Reset();
      std::snprintf(Advancement.RequirementDate[AdvancementDefinitions().RankLastReq[EAGLE_SLOT]], 9, "%s",
                    scouts[n].eagle);
      ASSERT_TRUE(Advancement.Write(n, folder));
    }
    ASSERT_TRUE(ScoutIndex.Write(folder));
    FileSet = 1;
  }
  static Strings Roll() {
    FileSet = 1;
    EagleHonorRoll.Reset();
    EXPECT_TRUE(EagleHonorRoll.Read(NewDataFolder));
    Strings lines;
    for (int i = 0; i < EagleHonorRoll.Count; ++i)
      lines.push_back(std::string(EagleHonorRoll.LastName[i]) + "," + EagleHonorRoll.FirstName[i] + " " +
                      EagleHonorRoll.Date[i]);
    return lines;
  }
};

TEST_F(EagleFillTest, EmptyRollTakesEveryEagleOfActiveDataAndArchives) {
  WriteSet(NewDataFolder, 1, {{"Baker", "Ann", "20050401"}, {"Cole", "Dan", ""}});
  WriteSet(ArchiveFolder(1), 2, {{"Adams", "Al", "19990612"}});
  WriteSet(ArchiveFolder(3), 2, {{"Young", "Yan", "20010101"}, {"Zorn", "Zed", ""}});
  FileSet = 1;
  ASSERT_TRUE(EagleHonorRoll.Create(NewDataFolder));
  FillEagleHonorRoll();
  EXPECT_EQ(Roll(), (Strings{"Adams,Al 19990612", "Baker,Ann 20050401", "Young,Yan 20010101"}));
  EXPECT_EQ(FileSet, 1);
}

TEST_F(EagleFillTest, RollThatCameOverStaysAsItIs) {
  WriteSet(NewDataFolder, 1, {{"Baker", "Ann", "20050401"}});
  FileSet = 1;
  ASSERT_TRUE(EagleHonorRoll.Create(NewDataFolder));
  ASSERT_TRUE(EagleHonorRoll.Add("Old", "Otto", "19800101"));
  ASSERT_TRUE(EagleHonorRoll.Write(NewDataFolder));
  FillEagleHonorRoll();
  EXPECT_EQ(Roll(), (Strings{"Old,Otto 19800101"}));
}

// A roll half filled would look complete to the user: an archive that cannot
// be read leaves it empty, active Eagle Scouts included.
TEST_F(EagleFillTest, UnreadableArchiveIndexLeavesTheRollEmpty) {
  WriteSet(NewDataFolder, 1, {{"Baker", "Ann", "20050401"}});
  WriteSet(ArchiveFolder(1), 2, {{"Adams", "Al", "19990612"}});
  CreateFolder(ArchiveFolder(2));
  FileSet = 1;
  ASSERT_TRUE(EagleHonorRoll.Create(NewDataFolder));
  // The record model's own boxes for a file it cannot open; No to leaving.
  for (int answer : {IDOK, IDNO, IDOK}) QueueMessageBoxAnswer(answer);
  FillEagleHonorRoll();
  ASSERT_EQ(RecordedMessageBoxes().size(), 3u);
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Unable to Open File");
  DataFilesDamaged = false;
  EXPECT_EQ(Roll(), Strings{});
  EXPECT_EQ(FileSet, 1);
}

}  // namespace
