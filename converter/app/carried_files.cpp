#include "converter/app/carried_files.h"

#include "library/zel.h"

namespace {

CString& NotCarried() {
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

bool CarryFile(const CString& from, const CString& to, const CString& shown) {
  COPY_FAILURE failure;
  if (CopyFileWithRoom(from, to, &failure)) return true;
  AddFileNotCarried(shown, CopyFailureWords(failure));
  return false;
}

void CarryPictures(const CString& folder) {
  const CString photos = JoinPath(FileDir[FileSet], "Photo");
  MakeDirectory(photos);
  ForEachFilterFile(folder, kPicturePatterns, [&](const CString& name) {
    CarryFile(JoinPath(folder, name), JoinPath(photos, name), name);
    return true;
  });
}
