#include "converter/app/conversion_run.h"

#include <cstdio>

#include "library/zel.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/records/scout_data.h"

CString NewDataFolder;

namespace {

EditionStep MissingStep(const char* name) {
  return [name](CString, int&, CProgressBar*) {
    Error(CString("The conversion ") + name + " is not available in this version.", "Error");
    return false;
  };
}

// Adds the Eagle Scouts of one data set; false when a read failed.
bool AddEagles(const CString& folder) {
  if (!ScoutIndex.Read(folder)) return false;
  const int eagleRequirement = AdvancementDefinitions.RankLastReq[EAGLE_SLOT];
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int scout = ScoutIndex.SlotAt(p);
    if (!ScoutData.Read(scout, folder) || !Advancement.Read(scout, folder, false, true)) return false;
    const char* eagle = Advancement.RequirementDate[eagleRequirement];
    if (eagle[0]) EagleHonorRoll.AddFullName(ScoutData.Name, eagle);
  }
  return true;
}

}  // namespace

EditionSteps& ConversionSteps() {
  static EditionSteps steps{MissingStep("from Quorvane 2000"), MissingStep("from Quorvane KE"),
                            MissingStep("from Quorvane 2005")};
  return steps;
}

void WriteConvertStatus(bool success) {
  FILE* file = std::fopen(JoinPath(FileDir[0], "ConvertStatus.zel").GetString(), "w");
  if (!file) return;
  std::fputs(success ? "0" : "1", file);
  std::fclose(file);
}

CString ArchiveFolder(int number) {
  CString name;
  name.Format("Archive %d", number);
  return JoinPath(NewDataFolder, name);
}

void FillEagleHonorRoll() {
  FileSet = 1;
  if (!EagleHonorRoll.Read(NewDataFolder) || EagleHonorRoll.Count != 0) return;
  if (!AddEagles(NewDataFolder)) return;
  FileSet = 2;
  for (int number = 1; number <= 100; ++number) {
    const CString folder = ArchiveFolder(number);
    if (!FolderExists(folder) || AddEagles(folder)) continue;
    FileSet = 1;
    return;
  }
  FileSet = 1;
  EagleHonorRoll.Write(NewDataFolder);
}
