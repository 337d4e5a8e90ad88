#include "converter/app/editions.h"

#include <cstdlib>

#include "library/zel.h"

namespace {

const EDITION_SOURCE kSources[] = {
    {"QV2000/Data", "ADVW.DAT", "ADVWA.DAT", "*.dat", "*A.dat", "", "", "", "", 31, "QVKEMO.TXT"},
    {"QuorvaneKE/Data", "advancement.qv2", "advancement.qv2a", "*.qv2", "*.qv2a", "QVData.bak", "QVArchive.bak",
     "QVDataPhoto.bak", "QVArchivePhoto.bak", 22, "QVNOTES.TXT"},
    {"Quorvane 2005/Data", "advancement.qv3", "advancement.qv3a", "*.qv3", "*.qv3a", "QV05Data.bak",
     "QV05Archive.bak", "QV05DataPhoto.bak", "QV05ArchivePhoto.bak", 11, "QVNOTES.TXT"},
};

}  // namespace

const EDITION_SOURCE& EditionSource(int edition) { return kSources[edition >= 0 && edition <= 2 ? edition : 2]; }

CString DefaultActiveLocation(int edition) {
  const char* home = std::getenv("HOME");
  return JoinPath(NativePath(home ? home : ""), NativePath(EditionSource(edition).DefaultActive));
}
