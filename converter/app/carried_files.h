// What a run carries beside the records (the members' pictures, an
// archive's attendance files, the old notes), and the source's files it
// could not carry, each with why: the closing box names them, so none is
// dropped under a success box.
#pragma once
#include "library/foundation/file_utils.h"

// The pictures a set keeps beside its data files.
constexpr const char* kPicturePatterns = "*.bmp,*.gif,*.jpg";

// A run's list of files not carried starts empty.
void StartFilesNotCarried();
// name: the file as the user knows it; why: what kept it out.
void AddFileNotCarried(const CString& name, const CString& why);
// The run's files not carried, each in a paragraph of its own after two
// line breaks; empty when every file went.
CString FilesNotCarried();
// What stopped a copy: the room it needs and the room there is, or the
// system's error.
CString CopyFailureWords(const COPY_FAILURE& failure);
// Copies from to to; one that cannot be copied is kept as not carried, by
// the name shown. The copy is the program's own file (what: "a picture"): a
// link in its place is never written through, and it and anything else
// there that is no file are named by their own name and kind.
bool CarryFile(const CString& from, const CString& to, const CString& shown, const char* what);
// The members' pictures of folder, each by its name, into the Photo folder
// of the set being converted.
void CarryPictures(const CString& folder);
// The scouts' slots of every edition.
constexpr int kScoutSlots = 250;
// An archive's attendance files of folder, one per member slot
// ("ScoutAttend007<from>"), unchanged as "ScoutAttend007<to>" into the set
// being converted; one whose name is no slot's (a number beyond the slots,
// other than three digits) is named when the run ends.
void CarryAttendanceFiles(const CString& folder, const char* from, const char* to, int adultSlots);
