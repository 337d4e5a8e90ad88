#include "converter/app/conversion_run.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "converter/app/convert2000.h"
#include "converter/app/convert2005.h"
#include "converter/app/conversion_areas.h"
#include "converter/app/convertKE.h"
#include "converter/app/editions.h"
#include "converter/app/new_data_switch.h"
#include "converter/app/record_key05.h"
#include "converter/app/source_preparation.h"
#include "library/zel.h"
#include "platform/files.h"
#include "platform/session_end.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/data_checks.h"
#include "program/records/member_indexes.h"
#include "program/records/record_file.h"
#include "program/records/scout_data.h"

CString NewDataFolder;

namespace {

// Adds the Eagle Scouts of one data set; false when a read failed. Only the
// leading bytes up to the name and to the Eagle rank date are read, through
// one open of each file.
bool AddEagles(const CString& folder, std::vector<std::pair<FULL_NAME, CString>>& eagles) {
  if (!ScoutIndex.Read(folder)) return false;
  const int eagleRequirement = AdvancementDefinitions().RankLastReq[EAGLE_SLOT];
  const unsigned nameBytes = offsetof(SCOUT_DATA, Name) + sizeof(FULL_NAME);
  const unsigned eagleBytes = offsetof(ADVANCEMENT, RequirementDate) + sizeof(ADVANCEMENT::RequirementDate[0]) *
                                                                           static_cast<unsigned>(eagleRequirement + 1);
  CRecordReader scouts(CScoutData::Catalogue, 0, folder), advancements(CAdvancement::Catalogue, 0, folder);
  auto scout = std::make_unique<SCOUT_DATA>();
  auto advancement = std::make_unique<ADVANCEMENT>();
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int n = ScoutIndex.SlotAt(p);
    if (!scouts.Read(scout.get(), nameBytes, n) || !advancements.Read(advancement.get(), eagleBytes, n)) return false;
    char eagle[sizeof advancement->RequirementDate[0] + 1] = {};
    std::memcpy(eagle, advancement->RequirementDate[eagleRequirement], sizeof advancement->RequirementDate[0]);
    if (eagle[0]) eagles.emplace_back(scout->Name, eagle);
  }
  return true;
}

// The converted set as Quorvane's start checks it (the open set's kind); a
// set it would refuse is not put in place, and the user learns which file
// and why.
bool PassesStartCheck(const CString& converted, const CString& target) {
  DATA_DAMAGE damage;
  if (FindDataDamage(converted, &damage)) return true;
  CString text;
  text.Format("The converted data have not been put in place: Quorvane would not open them, because their file "
              "\"%s\" is damaged.\n\n%s\n\nYour data in %s are as they were.",
              damage.File.GetString(), damage.Problem.GetString(), target.GetString());
  Error(text, "Error");
  return false;
}

}  // namespace

EditionSteps& ConversionSteps() {
  static EditionSteps steps{
      Convert2000ToKE,
      ConvertKETo2005,
      Convert2005ToCurrent,
  };
  return steps;
}

bool RunEditionStep(const EditionStep& step, const CString& folder, CProgressBar* bar, const char* failure, int kind,
                    bool& hadErrors, bool& aborted) {
  int status = kind;
  TakeSetRefusal();
  if (step(folder, status, bar)) return true;
  // A set the step refused has been told of; an end from outside tells nothing.
  if (!TakeSetRefusal() && !EndAsked()) Error(failure, "Error");
  hadErrors = true;
  if (status != -1) return true;
  aborted = true;
  return false;
}

bool MakeNewDataFolder(const CString& folder) {
  if (CreateFolder(folder)) return true;
  Message("Unable to create folder for new data", "Info");
  return false;
}

bool ConvertUpTo2005(int edition, int kind, CString& location, const CString& work, CProgressBar* bar,
                     bool& hadErrors, bool& aborted) {
  const EDITION_SOURCE& source = EditionSource(edition);
  const bool active = kind == 1;
  const char* set = active ? "Active" : "Archive";
  const char* pattern = active ? source.PatternActive : source.PatternArchive;
  const EditionSteps& steps = ConversionSteps();
  CString failure;
  if (edition == kEdition2000) {
    if (!CopySourceFiles2000(location, work, pattern)) return false;
    ClearReadOnlyFlags(work);
    FileSet = kind;
    std::snprintf(FileDir[kind], sizeof FileDir[kind], "%s", work.GetString());
    failure.Format("One or more errors occurred while converting your QV2K %s Data Files.", set);
    if (!RunEditionStep(steps.from2000, work, bar, failure.GetString(), kind, hadErrors, aborted)) return false;
    location = work;
  }
  if (edition == kEditionKE) {
    FileSet = kind;  // the set the check looks over
    if (!CopySourceFilesKE(location, work, pattern, active ? source.BackupActive : source.BackupArchive,
                           active ? source.PhotoActive : source.PhotoArchive))
      return false;
    ClearReadOnlyFlags(work);
  }
  FileSet = kind;
  std::snprintf(FileDir[kind], sizeof FileDir[kind], "%s", work.GetString());
  if (!MakeNewDataFolder(work)) return false;
  failure.Format("One or more errors occurred while converting your QVKE %s Data Files.", set);
  if (!RunEditionStep(steps.fromKE, work, bar, failure.GetString(), kind, hadErrors, aborted)) return false;
  location = work;
  return true;
}

bool ConvertIntoTarget(const CString& work, const CString& target, int kind, CProgressBar* bar, const char* failure,
                       bool& hadErrors, bool& aborted, CString* notPutInPlace) {
  CNewDataSwitch newData(target, kind == 2);
  if (!newData.Begin()) return false;
  FileSet = kind;
  std::snprintf(FileDir[kind], sizeof FileDir[kind], "%s", newData.WorkFolder().GetString());
  const bool ran = RunEditionStep(ConversionSteps().from2005, work, bar, failure, kind, hadErrors, aborted);
  // The last safe point before the switch: asked to end from outside, the
  // run puts nothing in place. A switch begun is finished or taken back.
  const bool stopped = ran && EndAsked();
  if (stopped) hadErrors = aborted = true;
  const bool sound = ran && !hadErrors && PassesStartCheck(newData.WorkFolder(), target);
  const bool converted = sound && newData.Commit();
  std::snprintf(FileDir[kind], sizeof FileDir[kind], "%s", target.GetString());
  if (sound && !converted && notPutInPlace)
    *notPutInPlace = newData.Refusal().IsEmpty() ? "The folder " + target + " could not be made." : newData.Refusal();
  if (ran && !converted) hadErrors = true;
  return converted;
}

bool RefuseNewerTarget(const CString& folder, int set) {
  DATA_DAMAGE damage;
  if (!FileExists(folder, CString("*") + FileExt[set], false) || FindNewerRecords(folder, set, &damage)) return false;
  ReportReceivedDamage("data set in " + folder, damage,
                       "A conversion would replace it with older data, so nothing has been converted and these data "
                       "have not been changed.",
                       "Error");
  return true;
}

void EndFailedRun(CString& location, const CString& original) {
  const CString work = TempFolder();
  if (TrimPath(location).CompareNoCase(TrimPath(work)) == 0) location = original;
  if (LiesBelow(location, work)) return;
  EraseTempFolder();
  EraseTempDecryptFolder();
}

bool ClaimRunFolders() {
  // Made now, so that its claim is the lock file a starting Quorvane takes;
  // one that cannot be made is told when the run would write there.
  CreateFolder(NewDataFolder);
  const DATA_HOLDER holder = ClaimFolderForConversion(NewDataFolder);
  if (holder == DATA_HOLDER::Unknown) {
    Error(UndecidedClaimText(NewDataFolder, "ConvertQV"), "Data Files In Use");
    return false;
  }
  if (holder == DATA_HOLDER::Quorvane) {
    Error("The data files at " + NewDataFolder + " are in use by Quorvane, on this computer or on another one that "
              "shares the folder.\n\nClose Quorvane first, then run the conversion again.",
          "Data Files In Use");
    return false;
  }
  if (holder == DATA_HOLDER::Conversion) {
    Error("The data files at " + NewDataFolder + " are being converted by another run of ConvertQV.\n\nLet that "
              "conversion finish first, then run the conversion again.",
          "Data Files In Use");
    return false;
  }
  if (ClaimWorkFolders()) return true;
  ReleaseFolderForConversion(NewDataFolder);
  Error("The work folders in " + CString(FileDir[0]) + " are in use by Quorvane or by another run of ConvertQV."
        "\n\nClose Quorvane first, then run the conversion again.",
        "Work Folders In Use");
  return false;
}

void ReleaseRunFolders() {
  ReleaseWorkFolders();
  ReleaseFolderForConversion(NewDataFolder);
}

void WriteConvertStatus(bool success) {
  const CString path = JoinPath(FileDir[0], "ConvertStatus.zel");
  // ConvertQV's own file: a link in its place (to a file elsewhere, to a
  // pipe) goes, never written through. Written beside and renamed into place:
  // a pipe or a device put there is replaced, never opened (a pipe nobody
  // reads would hold the run). Ended from outside, nobody is left to tell.
  std::error_code linkGone;
  if (std::filesystem::is_symlink(path.GetString(), linkGone)) std::filesystem::remove(path.GetString(), linkGone);
  if (WriteFileAtomically(path, success ? "0" : "1", 1) || EndAsked()) return;
  CString text = WriteRefusal(path, errno, "the conversion's outcome");
  if (!success) text += "\n\nThe next start of Quorvane cannot tell that this conversion did not go through.";
  Error(text, "Error");
}

CString ArchiveFolder(int number) {
  CString name;
  name.Format("Archive %d", number);
  return JoinPath(NewDataFolder, name);
}

void FillEagleHonorRoll() {
  // The names come from the converted, scrambled scout records.
  const CRecordKeyLoan key;
  FileSet = 1;
  if (!EagleHonorRoll.Read(NewDataFolder) || EagleHonorRoll.Count != 0) return;
  std::vector<std::pair<FULL_NAME, CString>> eagles;
  if (!AddEagles(NewDataFolder, eagles)) return;
  FileSet = 2;
  for (int number = 1; number <= 100; ++number) {
    const CString folder = ArchiveFolder(number);
    if (!FolderExists(folder) || AddEagles(folder, eagles)) continue;
    FileSet = 1;
    return;
  }
  FileSet = 1;
  EagleHonorRoll.AddFullNames(eagles);
  EagleHonorRoll.Write(NewDataFolder);
}
