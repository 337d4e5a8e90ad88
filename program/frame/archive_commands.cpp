/*
 * Switches the program between the active data and an archive, and scans the listed archives to
 * remove those without members. Both jobs go through slot 2 of FileDir: the archive's path is put
 * there first, and SwitchFileSet then opens it. FileSet tells which set is open and so decides the
 * direction of the switch and the words of the menu item. The scan goes back to the active set
 * after an archive has been counted, before its folder may be erased.
 */
#include "program/frame/archive_commands.h"

#include <unistd.h>

#include <cstring>

#include "library/foundation/data_location.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "platform/afxwin.h"
#include "program/administration/create_archive_dlg.h"
#include "program/frame/main_frame.h"
#include "program/records/activity.h"
#include "program/records/data_sets.h"
#include "program/records/index_rebuild.h"
#include "program/records/member_indexes.h"
#include "program/records/record_passes.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"

namespace {

constexpr int kActiveSet = 1, kArchiveSet = 2;
constexpr int kMaxArchives = CCreateArchiveDlg::kMaxArchives;

void ShowDataSetInTitle() {
  if (auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd())) frame->ShowDataSetInTitle();
}

// Opens the archive in FileDir slot 2 and tells whether it holds no member;
// the active data are open again afterwards. When a switch left other data
// open, nothing more may be done with the archives.
enum ArchiveContents { ARCHIVE_UNREADABLE, ARCHIVE_EMPTY, ARCHIVE_USED, SCAN_BROKEN };

ArchiveContents OpenAndCount() {
  // A failed switch is judged by where it left FileSet: with the active set still open the scan
  // can go on to the next archive, otherwise it has to end.
  if (!SwitchFileSet(kArchiveSet)) {
    // A damaged archive leaves its data open; counting on would read a stale set.
    return FileSet == kActiveSet ? ARCHIVE_UNREADABLE : SCAN_BROKEN;
  }
  // Taken before the switch back, because the same two global indexes serve both data sets.
  const bool empty = ScoutIndex.Count == 0 && AdultIndex.Count == 0;
  if (!SwitchFileSet(kActiveSet)) return SCAN_BROKEN;
  return empty ? ARCHIVE_EMPTY : ARCHIVE_USED;
}

// The archive counts as removed once its files are gone.
bool RemoveArchiveFolder(const char* folder) {
  if (!EraseFiles(folder, "*.*", nullptr, false)) return false;
  // rmdir takes only an empty directory, so a folder that still holds a subfolder stays, and the
  // result is true all the same.
  rmdir(folder);
  return true;
}

CString RemovedReport(const std::vector<CString>& removed) {
  CString report;
  report.Format("The following archive%s contained no members and %s been removed:\n\n",
                removed.size() == 1 ? "" : "s", removed.size() == 1 ? "has" : "have");
  for (const CString& name : removed) report += name + "\n";
  return report;
}

}  // namespace

void OpenArchiveFiles() {
  CWaitCursor wait;
  char previous[sizeof FileDir[kArchiveSet]];
  // The slot is overwritten before the switch is tried, so the old path is kept here and put back
  // when the archive does not open.
  std::memcpy(previous, FileDir[kArchiveSet], sizeof previous);
  if (FileSet == kActiveSet) {
    const int number = SelectArchive("Open Archive");
    // Zero means there is nothing to open; FileDir has not been touched yet.
    if (number == 0) return;
    CopyText(FileDir[kArchiveSet], BuildArchivePath(number));
    if (!SwitchFileSet(kArchiveSet)) {
      std::memcpy(FileDir[kArchiveSet], previous, sizeof previous);
      return;
    }
    CString text;
    text.Format("Archive %d successfully loaded", number);
    Success(text, "Info", 75);
    ConfigFile(1);
  } else {
    if (!SwitchFileSet(kActiveSet)) return;
    Success("Active files successfully loaded", "Info", 75);
  }
  // Reached only after a switch that worked, in either direction, so the indexes are rebuilt for
  // the set just opened.
  RebuildScoutIndex(false, nullptr);
  RebuildAdultIndex(nullptr);
  DeleteOrphanMemberFiles();
  if (FileSet == kActiveSet) RecalcActivityTotals(nullptr);
  ShowDataSetInTitle();
}

CString ArchiveSwitchText() {
  if (FileSet != kArchiveSet) return "&Open Archive Files...";
  CString text;
  text.Format("&Open Active %s Data", UnitTypeWord(UnitInfo.UnitLevel).GetString());
  return text;
}

void DeleteEmptyArchives() {
  if (!YesNo("This procedure will scan your existing archive files and will remove any archives that do not contain "
             "any scouts or adults.\n\nDo you wish to continue?",
             "Delete Empty Archives", false))
    return;
  CWaitCursor wait;
  char names[kMaxArchives][20] = {};
  const int count = GetArchiveList(names, false);
  std::vector<CString> removed;
  for (int i = 0; i < count; ++i) {
    CopyText(FileDir[kArchiveSet], BuildArchivePath(GetArchiveNumber(names[i])));
    const ArchiveContents contents = OpenAndCount();
    // The archives not yet visited stay as they are; those removed so far are still reported
    // below.
    if (contents == SCAN_BROKEN) break;
    // The active set is open again by now, so no file of the folder being erased belongs to the
    // open set. A name is listed only when the erasing worked.
    if (contents == ARCHIVE_EMPTY && RemoveArchiveFolder(FileDir[kArchiveSet])) removed.emplace_back(names[i]);
  }
  if (removed.empty()) {
    Message("No unused archives were located.", "Info");
    return;
  }
  CString report = RemovedReport(removed);
  // With 3 archives listed and 2 removed, one remains and the report is enough; with 3 of 3
  // removed, the code goes on to create a new one.
  if (static_cast<int>(removed.size()) < count) {
    Message(report, "Info");
    return;
  }
  CString text;
  text.Format("%s\n\nYou currently have no archive files remaining. Since the system requires at least one set of "
              "archive files, we will now create an archive for you.",
              report.GetString());
  Message(text, "Info");
  CCreateArchiveDlg create(true);
  create.DoModal();
}
