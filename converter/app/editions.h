// What each earlier edition's source looks like, by edition code (0 = 2000,
// 1 = Kestrane, 2 = 2005). Locations are relative to the user's home folder
// here; the earlier programs kept them on drive C.
#pragma once
#include <cstdint>

#include "platform/afx.h"

struct EDITION_SOURCE {
  const char* DefaultActive;    // below the home folder
  const char* SearchActive;     // file "Search for files" looks for
  const char* SearchArchive;
  const char* PatternActive;    // data files copied
  const char* PatternArchive;
  const char* BackupActive;     // backup set; empty when the edition had none
  const char* BackupArchive;
  const char* PhotoActive;      // photo backup
  const char* PhotoArchive;
  int ProgressMaximum;          // advances of the steps in the chain
  const char* OldNotes;         // notes file in the old program's folder
};

const EDITION_SOURCE& EditionSource(int edition);
// The default active location of the edition on this computer.
CString DefaultActiveLocation(int edition);

// The largest a file of the edition's source can be, by its name: a data
// file all the records its layout allows, a picture what the picture reader
// takes; a name the set does not know may be as large as its largest file.
int64_t LargestSourceFile(int edition, const CString& name);
// The name the conversion opens a file of the edition by (a data file, a
// member's picture, an archive's attendance file), for its name in any
// case; empty for a name the set does not know.
CString SourceFileName(int edition, const CString& name);
// What such a file is, for the user: "a Quorvane 2005 data file", "a picture".
CString SourceFileKind(int edition, const CString& name);
