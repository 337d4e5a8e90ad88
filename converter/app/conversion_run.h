// What the whole conversion run shares: the new data folder, the edition
// steps (replaceable, so a run is tested without them), the status file and
// the Eagle honor roll fill.
#pragma once
#include <functional>

#include "library/foundation/progress_bar.h"
#include "platform/afx.h"

// The folder that receives the converted active data; archives go to its
// subfolders "Archive 1" to "Archive 100".
extern CString NewDataFolder;

constexpr int kEdition2000 = 0, kEditionKE = 1, kEdition2005 = 2;

// One edition step: (work folder, status 1 active / 2 archive, set to -1 when
// the user stops the run, progress bar). False when an area failed.
using EditionStep = std::function<bool(CString, int&, CProgressBar*)>;
struct EditionSteps {
  EditionStep from2000;  // 2000 to Kestrane
  EditionStep fromKE;    // Kestrane to 2005
  EditionStep from2005;  // 2005 to the current format
};
// The steps the drivers run.
EditionSteps& ConversionSteps();

// Runs one step for kind (1 active, 2 archive). A failure shows its box
// (none after a set refusal that told why, nor while the program is asked to
// end) and sets hadErrors; false when the run stopped there (aborted set).
bool RunEditionStep(const EditionStep& step, const CString& folder, CProgressBar* bar, const char* failure, int kind,
                    bool& hadErrors, bool& aborted);
// Creates a folder for converted data; says so when it cannot.
bool MakeNewDataFolder(const CString& folder);
// The 2000 and Kestrane editions' way to a 2005 set of kind (1 active, 2
// archive) in the work folder: the source copied there, then the edition
// steps up to 2005 run on it, after which location is the work folder. False
// when a copy or a folder failed or the user stopped the run.
bool ConvertUpTo2005(int edition, int kind, CString& location, const CString& work, CProgressBar* bar,
                     bool& hadErrors, bool& aborted);

// The 2005 step of kind (1 active, 2 archive) from the work folder into a
// folder of its own, switched into target only when every step of the run
// succeeded. False when anything failed (hadErrors set: the target is as it
// was) or the run was stopped, by the user or by an end from outside
// (aborted set). A converted set the switch refused sets notPutInPlace to
// why (the file and the cause).
bool ConvertIntoTarget(const CString& work, const CString& target, int kind, CProgressBar* bar, const char* failure,
                       bool& hadErrors, bool& aborted, CString* notPutInPlace = nullptr);
// Whether the data in folder (set 1 active, 2 archive) were made by a newer
// version of Quorvane, by the restore's check; says so, naming the file,
// when they were: a conversion must not replace them.
bool RefuseNewerTarget(const CString& folder, int set);
// After a failed run: the source location the chain replaced by the work
// folder comes back, and the work folders go, unless the location lies in
// them (archives unpacked from a backup set wait there for their turn).
void EndFailedRun(CString& location, const CString& original);

// The new data folder (the active data and the archives below it) and the
// program folder's work folders, for this run alone: claimed before anything
// is asked or read there, and kept to the run's end. False, the user told
// who holds them, when a running Quorvane or another conversion does;
// nothing is claimed then.
bool ClaimRunFolders();
// Gives both claims up at the run's end.
void ReleaseRunFolders();

// "ConvertStatus.zel" in the program folder: "0" for success, "1" for failure.
// A status that cannot be written is told, unless the run was ended from
// outside.
void WriteConvertStatus(bool success);
// "Archive n" of the new data folder.
CString ArchiveFolder(int number);
// Fills an empty Eagle honor roll of the new active data from the Eagle rank
// dates of its scouts and of every new archive's scouts.
void FillEagleHonorRoll();
