// Replacing many files of a folder at once, all or nothing, also when the
// program is killed. The new files are staged complete in a work folder
// ".restore-XXXXXX" inside the target; then a journal listing them is synced
// and each file is switched in by rename, the file it replaces kept in the
// work folder until the switch is done. (A rename exchange of two folders
// would lose the target's subfolders and the files no backup carries, and
// the target's path must stay; so files are switched, under the journal.) A failure undoes the switch; a
// journal found later (the program was killed) is completed, or undone when
// completing fails, before anything else uses the folder. Files of the
// target that nothing replaces or retires, subfolders too, stay as they are.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/afx.h"

class CDescriptorFile;

class CRestoreSwitch {
public:
  // With oneFolderLevel an entry may create only its first folder (the
  // earlier editions' sets); deeper ones must exist.
  explicit CRestoreSwitch(bool oneFolderLevel = false) : oneFolderLevel_(oneFolderLevel) {}
  CRestoreSwitch(const CRestoreSwitch&) = delete;
  CRestoreSwitch& operator=(const CRestoreSwitch&) = delete;
  // Drops whatever was staged and not switched in.
  ~CRestoreSwitch();

  // Finishes an interrupted switch in target, then makes the work folder.
  bool Begin(const char* target);
  // Creates the staged file of the entry "folder\file" (an earlier one of
  // the same name goes); false when the name cannot be staged.
  bool Stage(const char* name, CDescriptorFile& out);
  // The staged file, written and closed, goes in with the switch; a dropped
  // one does not.
  void Keep(const char* name);
  void Drop(const char* name);
  // The target's file of that name goes with the switch (set aside until it
  // is done, put back when it is taken back), unless a kept file replaces it;
  // a folder goes whole, in one step, unless a kept file goes below it.
  void Retire(const char* name);
  // The same for every spelling of the name the target holds now (its
  // readers find a name in any case): a set written there leaves none of
  // another set's files.
  void RetireEverySpelling(const char* name);
  // True when an entry of that name (compared without regard to case) is kept.
  bool Holds(const char* name) const;
  // Switches every kept file into the target; false with the target as it was.
  // Each kept file, staged, moved or copied, first takes the group and rights
  // of the file it replaces, or of a new file of its folder (GiveReplacedRights).
  bool Commit();
  // After a switch refused before it began, or taken back because a step
  // failed: the path below the target that stood in the way (errno says
  // how); empty otherwise, or when no one entry failed.
  const std::string& Refused() const { return refused_; }
  // The same, but the files it replaces stay set aside until Confirm, and
  // PutBack takes the switch back: for new files the program must open
  // before the old ones may go. A run killed before Confirm has the switch
  // taken back by the next Begin or FinishInterruptedRestores.
  bool CommitHeld();
  void Confirm();
  // Two held switches of different folders that go in together, both
  // begun: a kill leaves both in or both out, as the decider's undo mark
  // says (each commit notes the other's work folder beside its journal).
  // Once both are committed and proven, the decider settles (from then on
  // a kill leaves both in), the follower is confirmed, then the decider.
  void Follow(CRestoreSwitch& decider);
  bool Settle();
  // False when the switch could not be taken back (the next start does it).
  bool PutBack();
  // Stages the file at path as the entry: moved when it lies on the same
  // file system, else copied; kept.
  bool StageFile(const char* name, const char* path);
  // Stages every file of folder (not its subfolders), and of its "Photo"
  // folder where it has one, as entries below prefix ("" or "Archive n/"):
  // a data set made elsewhere goes into the target with one commit.
  bool StageSet(const CString& folder, const CString& prefix);
  // For a target that is a work folder of its own, emptied before and after
  // use, whose files are synced where they are taken to: the commit then
  // switches without a journal and syncs nothing.
  void SyncNothing() { synced_ = false; }
  // The files the switch set aside (or left staged) are removed on a thread
  // of their own once it is done; WaitForRemovedFiles waits for them.
  void RemoveLater() { removeLater_ = true; }

private:
  void Close();

  bool Switch(bool held);

  bool oneFolderLevel_;
  bool keepWork_ = false;
  bool held_ = false;
  bool synced_ = true;
  bool removeLater_ = false;
  CString work_;
  // The linked switch's work folder, and what it is to this one.
  const char* link_ = nullptr;
  std::string linked_;
  int targetFd_ = -1, workFd_ = -1;
  std::vector<std::string> kept_;
  std::vector<std::string> retired_;
  std::string refused_;
};

// Waits until the work folders of switches made with RemoveLater are gone;
// a switch's Begin waits too.
void WaitForRemovedFiles();

// Whether a folder of that name is a switch's work folder: it holds only
// copies on their way in or out, never a folder's own files.
bool IsSwitchWorkFolder(const char* name);

// Completes or undoes every interrupted switch found in folder and removes
// its work folder; one in use by a running program is left alone. False when
// one could not be finished (it stays for the next try).
bool FinishInterruptedRestores(const char* folder);

// A folder a switch may have written (a backup's), made ready for reading.
// Settle finishes or takes back every switch cut short there, as
// FinishInterruptedRestores does. Where one cannot be settled (the folder
// cannot be written: a read-only medium, a disc) the folder stays as it is,
// the user is told so once, and Path gives the file that counts by the
// switch's journal: with the journal and no undo mark the new files (in the
// work folder where not yet switched in; a retired file counts as absent),
// else the old ones (set aside in the work folder where they were); a file
// the switch adds counts as absent when it goes back.
class CSwitchedFolder {
public:
  // False when a switch there could not be settled (or the folder not
  // looked into); caption is the title of the notice, shown when a switch
  // is left for Path to read past.
  bool Settle(const CString& folder, const char* caption);
  // The file that counts for the name (relative to the folder); empty when
  // it counts as absent. The name is found in any case, the exact spelling
  // first, among the switch's entries as in the folder where no switch is
  // left.
  CString Path(const char* name) const;
  // False, after telling the user, when a file of the set names (relative
  // to the folder) is there under more than one spelling where no switch is
  // left: two sets were put in the folder, and which files belong together
  // cannot be told.
  bool HoldsOneSet(const char* const* names, int count, const char* caption) const;

private:
  CString folder_;
  // Relative names of unsettled switches and the path that counts for each.
  std::vector<std::pair<std::string, std::string>> counted_;
};
