// What each earlier edition's source looks like, by edition code (0 = 2000,
// 1 = Kestrane, 2 = 2005). Locations are relative to the user's home folder
// here; the earlier programs kept them on drive C.
#pragma once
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
