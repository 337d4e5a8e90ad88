/*
 * Copies a source folder's pictures and attendance files into the set that FileDir[FileSet] names,
 * so that set must be chosen first. Both walks hand each file to CarryFile, which adds a failed
 * one to a text shared by the whole program. The text is emptied by StartFilesNotCarried and read
 * by FilesNotCarried.
 */
#include "converter/app/carried_files.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

#include "library/zel.h"

namespace {

CString& NotCarried() {
  // Lives until the program ends, so a run that doesn't empty it first would still show the names
  // of the run before.
  static CString files;
  return files;
}

}  // namespace

void StartFilesNotCarried() { NotCarried().Empty(); }

void AddFileNotCarried(const CString& name, const CString& why) { NotCarried() += "\n\n" + name + "\n" + why; }

CString FilesNotCarried() { return NotCarried(); }

CString CopyFailureWords(const COPY_FAILURE& failure) {
  if (failure.noRoom) return NoRoomText(failure.source, failure.target);
  return failure.error != 0 ? FileFailureWords(failure.error) : CString("The file could not be copied.");
}

bool CarryFile(const CString& from, const CString& to, const CString& shown, const char* what) {
  COPY_FAILURE failure;
  // The copy is the program's own file: never written through a link.
  if (CopyFileWithRoom(from, to, &failure, LINKED_TARGET::Refuse)) return true;
  // What stands in the copy's place and is no file is named, with its kind.
  struct stat st {};
  // lstat looks at a link itself, not its target, so even a link to a regular file counts as
  // standing in the way.
  const bool inPlace = !failure.noRoom && ::lstat(to, &st) == 0 && !S_ISREG(st.st_mode);
  AddFileNotCarried(shown, inPlace ? WriteRefusal(to, failure.error, what) : CopyFailureWords(failure));
  return false;
}

void CarryPictures(const CString& folder) {
  const CString photos = JoinPath(FileDir[FileSet], "Photo");
  MakeDirectory(photos);
  ForEachFilterFile(folder, kPicturePatterns, [&](const CString& name) {
    // The result can be dropped: a failed copy is already on the list.
    CarryFile(JoinPath(folder, name), JoinPath(photos, name), name, "a picture");
    return true;
  });
}

void CarryAttendanceFiles(const CString& folder, const char* from, const char* to, int adultSlots) {
  const struct {
    const char* kind;
    int slots;
  } kinds[] = {{"ScoutAttend", kScoutSlots}, {"AdultAttend", adultSlots}};
  for (const auto& kind : kinds) {
    const int head = static_cast<int>(std::strlen(kind.kind)), tail = static_cast<int>(std::strlen(from));
    ForEachFilterFile(folder, CString(kind.kind) + "*" + from, [&](const CString& name) {
      // Only a slot's own name, its number in three digits.
      const long slot = std::strtol(name.Mid(head, name.GetLength() - head - tail), nullptr, 10);
      // The name is rebuilt from the parsed number and compared whole: "ScoutAttend7" gives 7, is
      // rebuilt as "ScoutAttend007" and so doesn't match. Text without digits parses as 0 and
      // fails the same way.
      CString slotName;
      slotName.Format("%s%03ld", kind.kind, slot);
      if (slot >= 0 && slot < kind.slots && name == slotName + from) {
        CarryFile(JoinPath(folder, name), JoinPath(FileDir[FileSet], slotName + to), name, "an attendance file");
        return true;
      }
      CString why;
      why.Format("Its name is no member's: these files are named %s000%s to %s%03d%s.", kind.kind, from, kind.kind,
                 kind.slots - 1, from);
      AddFileNotCarried(name, why);
      return true;
    });
  }
}
