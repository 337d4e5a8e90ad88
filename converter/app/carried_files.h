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
// the name shown.
bool CarryFile(const CString& from, const CString& to, const CString& shown);
// The members' pictures of folder, each by its name, into the Photo folder
// of the set being converted.
void CarryPictures(const CString& folder);
