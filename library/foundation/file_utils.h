// Files and folders: copying by pattern, finding, erasing, testing, creating
// folders, room on a target, and reading delimited text. Paths are native;
// there are no drive letters or diskettes here.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/afx.h"

class CStatic;

// Why a copy stopped: the file being copied and where to, and either no room
// for it on the target's disk or the system's error (errno).
struct COPY_FAILURE {
  CString source;
  CString target;
  bool noRoom = false;
  int error = 0;
};
// Copies every file of source (or source/subfolder) that matches one of the
// comma-separated patterns to the same place under target; "readme.txt" is
// never copied. The target subfolder must exist. A failure stops the copy
// and is described in failure when one is given.
bool FilterCopy(CString source, CString target, const char* patterns, CStatic* status, CString subfolder,
                COPY_FAILURE* failure = nullptr);
// Calls visit with the name of each file of folder that FilterCopy copies
// for these patterns, in its order, until visit returns false (then false):
// the plain files; whatever else bears such a name is passed over.
bool ForEachFilterFile(const CString& folder, const char* patterns, const std::function<bool(const CString&)>& visit);
// The same for every entry by such a name, those FilterCopy passes over
// included (a folder, a named pipe, a device, a link to nothing).
bool ForEachFilterEntry(const CString& folder, const char* patterns, const std::function<bool(const CString&)>& visit);
// One file, when the target's disk has room for it; a failure is described
// in failure when one is given.
bool CopyFileWithRoom(const CString& source, const CString& target, COPY_FAILURE* failure = nullptr,
                      LINKED_TARGET linked = LINKED_TARGET::Follow);
// True when folder/file (or the folder alone for an empty file) matches an
// entry; wildcards allowed. Tells the user when report is set.
bool FileExists(CString folder, CString file, bool report);
// The name of the entry of folder that file names without regard to case,
// as FileExists finds it (the entry of that very name first, whatever it
// is); empty when there is none. What such a find found is opened by this
// name: another case is another file here.
CString FoundFileName(const CString& folder, const CString& file);
// Every entry of folder that file names without regard to case, in byte order.
std::vector<CString> FileSpellings(const CString& folder, const CString& file);
// folder/file by the name FoundFileName finds, else as given: the path to
// read, write or remove a file a list without regard to case names.
CString FoundFilePath(const CString& folder, const CString& file);
// The file of folder that holds what the user saved under name (text, its
// extension included), found as FoundFilePath finds it: the name meets the
// file system in UTF-8, and a file saved under the text's Windows-1252 bytes
// (as NamedFiles lists it) is that file when none is named in UTF-8.
CString NamedFilePath(const CString& folder, const CString& name);
// The names (text) of the files of folder whose names end in extension
// (".mbr"), up to their first period.
std::vector<CString> NamedFiles(const CString& folder, const CString& extension);
// Searches the folder tree for the file; folder is the start and receives
// the folder found. With newest, the most recently written copy wins; reset
// forgets the best copy of earlier calls. Our work folders are passed by
// (a switch's ".restore-…" anywhere, the program folder's "Temp",
// "TempDecrypt" and "TempEmail"): what they hold is on its way, never the
// user's data. A link to a folder is looked into (the file right in it, as
// a data folder named through a link is read) but never searched through,
// so no search runs in circles or into another disk's tree.
bool FindFile(CString file, CString& folder, bool newest, bool reset);
// FindFile over every place that holds users' files (FixedDriveRoots).
bool FindFileAllDrives(CString file, CString& folder, bool newest);
// The roots a whole-computer search goes through: the home folder and the
// mount points of other disks, those that exist.
std::vector<CString> FixedDriveRoots();
// There are no diskette drives: always true, nothing asked.
bool InsertDiskette(char drive, int diskNumber);
void TurnOffReadOnlyFlag(CString path);
// Files here carry no archive attribute: nothing to do.
void TurnOffArchiveFlag(CString path);
// The numbers n of the entries of folder named exactly as
// Format("%s%03d%s", before, n, after) names them (case counts), in no
// order: one reading of the folder instead of a look for every number.
std::vector<int> NumberedFiles(const CString& folder, const char* before, const char* after);
// Deletes the files of folder that match pattern; with subfolders, also the
// matching folders with all they hold. Links are deleted as links and never
// followed, a link in the folder's place included (false); an empty or
// relative folder name is refused.
bool EraseFiles(CString folder, const char* pattern, CStatic* status, bool subfolders);
// Overwrites the file with blanks, then deletes it.
bool WipeFile(CString path);
// Creates the folder with its missing parents; tells the user on failure,
// naming the folder and why.
bool MakeDirectory(CString path);
// Room on the target's volume for the source file; tells the user when not
// and report is set.
bool CheckDiskSpace(const char* sourceFile, CString target, bool report, bool offerErase);
// The words of that: the file, the room it needs and what the disk that
// holds target has free.
CString NoRoomText(const char* sourceFile, CString target);
bool CheckDiskSpace(int64_t bytes, CString target);
// Size of folder/file (of file alone when folder is empty); 0 when missing.
int64_t GetFileSize(CString file, CString folder);
// Why an outside file about to be read ("a Tallybook scout file": what)
// may not be, naming it; empty when it may. Only a plain file is read: a
// folder, a named pipe, a socket or a device is refused before it is opened
// (a pipe nobody writes to would hold the program for good), as is a file of
// more than largest bytes or more than memory holds (MemoryForWholeFile),
// and one that cannot be looked at (with the cause), and a link to a file
// that is not there. A file that is not there is left to the caller, whose
// open names it missing in its words.
// Open it with OpenPlainFile (platform/files.h), never waiting on it.
CString OutsideFileRefusal(const CString& path, int64_t largest, const char* what);
// Why an outside folder ("the members' pictures": what) cannot be read,
// naming it by its kind: a file, a named pipe, a socket, a device, a link
// to nothing, or one that cannot be looked at (with the cause); empty for a
// folder and when nothing is there.
CString OutsideFolderRefusal(const CString& path, const char* what);
// Why the file at path could not be opened to write as what ("the
// conversion report"), OpenFileToWrite (platform/files.h) having failed with
// error, naming it: what stands in its place when it is no file (a link, a
// folder, a named pipe, a socket, a device), else the cause.
CString WriteRefusal(const CString& path, int error, const char* what);
// The same for one of the programs' own work folders that MakeWorkFolder
// (platform/files.h) could not make: what stands in its place (a file, a
// named pipe, a device), else the cause.
CString WorkFolderRefusal(const CString& path, int error, const char* what);
// The same told to the user by Error with the caption; true when the file
// may be read.
bool OutsideFileFits(const CString& path, int64_t largest, const char* what, const char* caption);
// The words of that: "The file\n\n<path>\n\nis too large to be <what>: it
// holds <size> bytes, and at most <largest> can be read."
CString TooLargeText(const CString& path, int64_t size, int64_t largest, const char* what);
// "The file\n\n<path>\n\ncannot be read as <what>.\n\n<why>", why in the
// words of FileFailureWords for the error number of a failed look or open.
CString UnreadableFileText(const CString& path, const char* what, int error);
CString GetFileName(CString path);
CString GetFolderName(CString path);
// Replaces in place the characters a file name may not hold (by "_" with
// underscores, blanks included; else by blanks), then trims blanks.
void CleanFileName(char* name, bool underscores);
// True where name is a file's name as typed (CleanFileName changes nothing
// but blanks at its ends) or the user agrees, asked under caption, to save it
// as what CleanFileName leaves: nothing is saved or replaced under a name the
// user did not see. A name that leaves nothing is refused with words.
bool AcceptFileName(const CString& name, const char* caption);
// A name typed for a file, up to its first period: the extension is ours.
CString NameBeforePeriod(const CString& typed);
// Identifies the volume that holds path (upper-case hexadecimal).
CString GetCDSerialNumber(CString path);
// Splits a command line into at most count arguments of up to 259 characters.
void ParseCommandLine(const char* commandLine, char arguments[][260], int count);
// The user's folder for application settings.
CString GetAppDataFolder();
bool IsDefaultFolder(CString name);
// Text reading as the Windows text mode gives it: CR LF comes as "\n".
// Reads up to size characters into buffer (size+1 bytes); the count read.
int ReadText(FILE* file, char* buffer, int size);
// Reads one line (at most size-1 characters) and removes every character of
// trailing from its end; false at the end of the file.
bool ReadLine(FILE* file, char* buffer, int size, const char* trailing);
// Reads one field of up to size characters into buffer (size+1 bytes); the
// result is the delimiter or newline that ended it (kept in the buffer), 0 at
// the end of the file.
char ReadField(FILE* file, char* buffer, int size, const char* delimiters, bool skipRest);
// There are no removable volumes to take offline here: 1.
int EjectVolume(CString drive);
// The open-file dialog, starting in the deepest existing folder of path and
// offering the one filter pattern given; true with path set on OK.
bool SelectFile(CString& path, CString filter);
// The program folder, or program folder/file.
CString DefaultTargetPath(CString file);
