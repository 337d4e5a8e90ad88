// Member photos: one picture file per member in the "Photo" folder of a data
// set, named by a kind prefix ("Scout", "Adult", "Unit"), the record number
// and the picture type's extension.
#pragma once
#include <vector>

#include "platform/afx.h"

// Picture types kept in member records.
constexpr int PICTURE_NONE = 0, PICTURE_BMP = 1, PICTURE_GIF = 2, PICTURE_JPG = 3;

// The photo file of a member in a data set (slot of FileDir); empty for a
// type outside 1 to 3.
CString GetPhotoPath(int type, const char* prefix, int record, int set);
// The name a scout's or an adult's photo has ("Scout000.jpg", "Adult012.gif"),
// for the name in any case; empty for any other name.
CString MemberPhotoName(const CString& name);
// The photos of a member kind that the Photo folder of a data set holds,
// named as GetPhotoPath names them: found with one reading of the folder.
struct PHOTO_FILE {
  int record;
  int type;
};
std::vector<PHOTO_FILE> PhotoFiles(const char* prefix, int set);
// Copies the picture named by source into the open set's Photo folder as the
// member's photo and returns its type, 0 when nothing could be stored. The
// source buffer is emptied unless it was empty already.
int SavePhoto(char* source, const char* prefix, int record);
// With a set word ("Data", "Archive", "Transfer"): whether folder holds the
// photo backup <prefix><set word>Photo.bak. Without: whether folder holds
// any picture of the three types.
bool PhotosExist(CString folder, CString setWord, CString prefix);
