// The backup container: a 99-character header text, then for each file a
// 184-byte entry header and the file's implode stream. There is no trailer:
// the file ends after the last entry.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/afx.h"

class CStatic;

// The files of a backup set, one container each, as the restore looks for
// them; the online service's shared copy is such a set.
constexpr int BACKUP_SET_FILES = 4;
extern const char* const BackupSetFiles[BACKUP_SET_FILES];

constexpr int ZIP_HEADER_LENGTH = 99;
constexpr int ZIP_NAME_SIZE = 176;

struct ZIP_ENTRY_HEADER {
  uint32_t CompressedSize;  // data bytes that follow this header
  uint32_t Crc;             // PKZIP CRC-32 of the plain file; 0 for an empty file
  char Name[ZIP_NAME_SIZE];  // "file" or "folder\file", zero-terminated
};
static_assert(sizeof(ZIP_ENTRY_HEADER) == 184);

// The files a restore must find in the container before it changes
// anything: each name followed by the extension ("Archive 1\\ScoutData" and
// ".qv4a"; none when the names are whole). The container has no count, so a
// file cut at an entry boundary is caught only by this list.
struct NEEDED_FILES {
  const char (*names)[50] = nullptr;
  int count = 0;
  const char* extension = nullptr;
  // When set, the comma-separated patterns of the other entries the set
  // may hold: an entry neither named above nor matching one is passed over,
  // never expanded.
  const char* others = nullptr;
  // When set, the most bytes an entry may expand to (0: no bound of its
  // own); more stops the restore as a damaged file. The whole restore is
  // bounded by the free space of its target in any case.
  int64_t (*largest)(const char* entry) = nullptr;
  // When set, an entry the lists do not take refuses the whole container
  // (a package from outside that must hold nothing but its set).
  bool refuseOthers = false;
  // When set, the target is a work folder of its own, emptied before and
  // after use, whose files are synced where they are taken to: nothing is
  // synced there.
  bool workFolder = false;
  // When set, made true when the user answered No to the question about
  // the container's header: the restore was stopped by him, and told.
  bool* declined = nullptr;
};

// Fills the 100-byte buffer with "name   version" padded with blanks to 99
// characters.
void GetZipHeader(char* header, CString programName, CString version);

// Builds a container of the named files of source, with the header text,
// and copies it to targetFolder/targetFileName (to targetFolder when no name
// is given).
bool ZipFileList(const char* headerText, CString sourceFolder, const char fileNames[][50], int count,
                 CString targetFolder, CString targetFileName, CStatic* status);
// Restores a container built by ZipFileList into the target folder.
bool UnzipFileList(const char* headerText, const char* containerPath, CString targetFolder, const char* kindWord,
                   const NEEDED_FILES& needed = {});

// Add the files of source (or source/subfolder) matching the comma-separated
// patterns, or the data files of a set, to "backup.tmp" in the target folder.
// The first file added creates it with the header; first is then cleared, so
// several calls build one container.
bool FilterCopyZip(CString sourceFolder, CString targetFolder, const char* patterns, bool& first, const char* header,
                   CStatic* status, CString subfolder);
bool BackupFilesZip(CString sourceFolder, CString targetFolder, const char baseNames[][50], int count, int fileSet,
                    bool& first, const char* header, CStatic* status);

// Adds sourceFolder/entryName to the container (creating it when first).
bool CompressFileToZIP(const char* containerPath, const char* sourceFolder, const char* entryName, bool first,
                       const char* header);
// Restores every entry of the container into the target folder, all or
// nothing (see library/foundation/restore_switch.h): the target's files are
// replaced only when every entry and every needed file checked out. Files of
// the target that the container does not hold stay.
bool UncompressZIPFile(const char* containerPath, const char* targetFolder, const char* header, const char* kindWord,
                       const NEEDED_FILES& needed = {});
// The same for a container's bytes in memory; containerName names it in the
// messages.
bool UncompressZIPBytes(const std::string& bytes, const char* containerName, const char* targetFolder,
                        const char* header, const char* kindWord, const NEEDED_FILES& needed = {});
// The same for the earlier editions' sets: one folder level is created.
bool UncompressOldZIPFile(const char* containerPath, const char* targetFolder, const char* header,
                          const char* kindWord, const NEEDED_FILES& needed = {});

// What ties a picture file to the data file it was made with: the data
// file's size and CRC-32 ("<size> <crc>"), empty when it cannot be read.
CString ContainerTie(const char* dataContainerPath);
// Writes the tie into the container's first entry header, after its name's
// terminating zero: readers take the name up to that zero, so the container
// reads as before. False when it cannot be written or does not fit.
bool TieContainer(const char* containerPath, const CString& tie);
// The entry names of a container and the tie written into it (empty for a
// container written before there were ties); false when its entry headers
// cannot be read.
bool ReadContainerEntries(const char* containerPath, std::vector<CString>& names, CString& tie);

// At start-up, before any data file is read: completes or undoes a restore
// that a killed run left half switched in folder and removes the work files
// of killed backups and restores there ("~~~.$$$", "compressed.tmp",
// "backup.tmp", "*.~new" and the ".restore-" work folders). False when an
// interrupted restore could not be finished.
bool CleanInterruptedWork(const char* folder);

// Compresses one file into one implode stream; CRC and size out. The
// destination is written 0600 and never through a link.
bool CompressFileA(unsigned long* crc, unsigned long* compressedSize, const char* sourcePath,
                   const char* destinationPath);
