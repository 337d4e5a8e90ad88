/*
 * Names, finds and stores the picture files of members. A photo is identified by prefix, record
 * number and type, and PhotoName is the one place that turns these into a file name, so storing,
 * looking up and recognizing names agree. The folder comes from the FileDir slot of a data set,
 * and an empty folder name stands for no such set. SavePhoto works on the set that FileSet names,
 * while the lookups take the set as an argument.
 */
#include "library/foundation/member_photos.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/picture.h"
#include "library/foundation/string_utils.h"

namespace {

const char* const kExtensions[] = {"bmp", "gif", "jpg"};

CString PhotoFolder(int set) {
  if (set < 0 || set > 3 || !FileDir[set][0]) return CString();
  return JoinPath(FileDir[set], "Photo");
}

// The type must be 1 to 3, as it indexes the extensions; callers check it first. Type 2, "Adult"
// and 12 give "Adult012.gif". The number has at least three digits, and more from 1000 on.
CString PhotoName(int type, const char* prefix, int record) {
  CString name;
  name.Format("%s%03d.%s", prefix, record, kExtensions[type - 1]);
  return name;
}

// The type a file name's last three characters give; 0 for any other.
int PictureType(const CString& path) {
  // Only the last three letters count, in any case: "A.JPG" gives 3, but "a.jpeg" ends in "peg"
  // and gives 0.
  CString ending = path.Right(3);
  ending.MakeLower();
  for (int type = PICTURE_BMP; type <= PICTURE_JPG; ++type)
    if (ending == kExtensions[type - 1]) return type;
  return PICTURE_NONE;
}

bool SameFile(const char* a, const char* b) {
  std::error_code ec;
  // When either file is missing this is false, so a first photo goes on to be copied.
  return std::filesystem::equivalent(a, b, ec);
}

// Stores source as the member's photo in folder; the type, or 0.
int CopyPhoto(const CString& source, const CString& folder, const char* prefix, int record) {
  CImage picture;
  // The file has to load as a picture, whatever its name says, before anything in the folder is
  // touched.
  if (!LoadPictureFile(source, picture, false)) return PICTURE_NONE;
  int type = PictureType(source);
  if (type == PICTURE_NONE) return PICTURE_NONE;
  CString target = JoinPath(folder, PhotoName(type, prefix, record));
  // The member's stored photo was chosen again; it is already in place and must not be copied onto
  // itself.
  if (SameFile(source, target)) return type;
  // A write-protected old photo could otherwise block its replacement.
  TurnOffReadOnlyFlag(target);
  if (!CheckDiskSpace(source, target, true, false)) return PICTURE_NONE;
  // The copy replaces the old photo only when complete, so a failure keeps it.
  if (!CopyFileTo(source, target)) {
    Error("Unable to copy picture to Photo folder.", "Error");
    return PICTURE_NONE;
  }
  return type;
}

}  // namespace

CString GetPhotoPath(int type, const char* prefix, int record, int set) {
  CString folder = PhotoFolder(set);
  if (type < PICTURE_BMP || type > PICTURE_JPG || folder.IsEmpty()) return CString();
  return JoinPath(folder, PhotoName(type, prefix, record));
}

CString MemberPhotoName(const CString& name) {
  const int type = PictureType(name);
  if (type == PICTURE_NONE) return CString();
  for (const char* prefix : {"Scout", "Adult"}) {
    const CString digits = name.Mid(static_cast<int>(std::strlen(prefix)), 3);
    if (digits.GetLength() != 3 || !AllDigits(digits, false)) continue;
    // The name is rebuilt from its number and compared as a whole. "SCOUT007.JPG" yields
    // "Scout007.jpg", while "Scout007x.jpg" also has three digits but differs from the rebuilt
    // name and is refused.
    const CString photo = PhotoName(type, prefix, std::atoi(digits));
    if (photo.CompareNoCase(name) == 0) return photo;
  }
  return CString();
}

// The result is grouped by type, and a record with files of two types appears twice.
std::vector<PHOTO_FILE> PhotoFiles(const char* prefix, int set) {
  std::vector<PHOTO_FILE> photos;
  const CString folder = PhotoFolder(set);
  for (int type = PICTURE_BMP; type <= PICTURE_JPG; ++type)
    for (int record : NumberedFiles(folder, prefix, CString(".") + kExtensions[type - 1]))
      photos.push_back({record, type});
  return photos;
}

int SavePhoto(char* source, const char* prefix, int record) {
  if (!source || !*source) return PICTURE_NONE;
  CString path = source;
  // The path is copied and the buffer emptied before the steps that can fail, so the caller finds
  // it empty after a failure too.
  source[0] = '\0';
  CString folder = PhotoFolder(FileSet);
  if (folder.IsEmpty()) return PICTURE_NONE;
  MakeDirectory(folder);
  return CopyPhoto(path, folder, prefix, record);
}

bool PhotosExist(CString folder, CString setWord, CString prefix) {
  if (folder.IsEmpty()) return false;
  if (!setWord.IsEmpty()) return FileExists(folder, prefix + setWord + "Photo.bak", false);
  for (const char* extension : kExtensions)
    if (FileExists(folder, CString("*.") + extension, false)) return true;
  return false;
}
