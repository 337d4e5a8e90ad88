#include "converter/app/editions.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "converter/app/conversion_run.h"
#include "converter/app/edition2000/files2000.h"
#include "converter/models/edition2005/files05.h"
#include "converter/models/kestrane/filesKE.h"
#include "library/zel.h"
#include "platform/image.h"

namespace {

const EDITION_SOURCE kSources[] = {
    {"QV2000/Data", "ADVW.DAT", "ADVWA.DAT", "*.dat", "*A.dat", "", "", "", "", 31, "QVKEMO.TXT"},
    {"QuorvaneKE/Data", "advancement.qv2", "advancement.qv2a", "*.qv2", "*.qv2a", "QVData.bak", "QVArchive.bak",
     "QVDataPhoto.bak", "QVArchivePhoto.bak", 22, "QVNOTES.TXT"},
    {"Quorvane 2005/Data", "advancement.qv3", "advancement.qv3a", "*.qv3", "*.qv3a", "QV05Data.bak",
     "QV05Archive.bak", "QV05DataPhoto.bak", "QV05ArchivePhoto.bak", 11, "QVNOTES.TXT"},
};

const char* const kEditionNames[] = {"Quorvane 2000", "Quorvane KE", "Quorvane 2005"};

bool IsPicture(const CString& name) {
  const int dot = name.ReverseFind('.');
  const CString extension = dot < 0 ? CString() : name.Mid(dot);
  return extension.CompareNoCase(".bmp") == 0 || extension.CompareNoCase(".gif") == 0 ||
         extension.CompareNoCase(".jpg") == 0;
}

// A numbered file of the set, in any case: the prefix, digits and the
// ending as Quorvane names such a file; empty for another name.
CString NumberedFileName(const CString& name, std::initializer_list<const char*> prefixes,
                         std::initializer_list<const char*> endings) {
  for (const char* prefix : prefixes)
    for (const char* ending : endings) {
      const int head = static_cast<int>(std::strlen(prefix)), tail = static_cast<int>(std::strlen(ending));
      const CString digits = name.Mid(head, name.GetLength() - head - tail);
      if (digits.IsEmpty() || name.Left(head).CompareNoCase(prefix) != 0 ||
          name.Right(tail).CompareNoCase(ending) != 0 ||
          !std::all_of(digits.GetString(), digits.GetString() + digits.GetLength(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
        continue;
      return prefix + digits + ending;
    }
  return CString();
}

// A picture Quorvane names by a prefix and a record number, in any case.
CString NumberedPictureName(const CString& name, std::initializer_list<const char*> prefixes) {
  return NumberedFileName(name, prefixes, {".bmp", ".gif", ".jpg"});
}

int64_t FileBytes(unsigned recordBytes, int lastRecord) {
  return static_cast<int64_t>(recordBytes) * (std::max(lastRecord, 0) + 1);
}

// The file of a table's row that names() picks, else the table's largest.
template <class Row, size_t N, class Names>
int64_t LargestOfTable(const Row (&rows)[N], Names names) {
  int64_t largest = 0;
  for (size_t i = 0; i < N; ++i) {
    int lastRecord = rows[i].LastRecord;
    if constexpr (requires { rows[i].AdultLastRecord; }) lastRecord = std::max(lastRecord, rows[i].AdultLastRecord);
    const int64_t bytes = FileBytes(rows[i].RecordBytes, lastRecord);
    if (names(i)) return bytes;
    largest = std::max(largest, bytes);
  }
  return largest;
}

// The largest a data file of the edition can be whose name same() takes,
// asked of each of the edition's file names.
template <class Same>
int64_t LargestOfEdition(int edition, Same same) {
  if (edition == 0)
    return LargestOfTable(FileRows2000, [&](size_t i) {
      const auto file = static_cast<File2000>(i);
      return same(FileName2000(file, 1)) || same(FileName2000(file, 2));
    });
  if (edition == 1)
    return LargestOfTable(FileRowsKE, [&](size_t i) {
      return same(FileNamesKE[i].FileName) || same(FileNamesKE[i].AdultFileName);
    });
  return LargestOfTable(FileRows05, [&](size_t i) {
    return same(FileNames05[i].FileName) || same(FileNames05[i].AdultFileName);
  });
}

}  // namespace

int64_t LargestSourceFile(int edition, const CString& name) {
  if (IsPicture(name)) return static_cast<int64_t>(kLargestPictureFile);
  return LargestOfEdition(edition, [&name](const char* file) { return file && name.CompareNoCase(file) == 0; });
}

CString SourceFileName(int edition, const CString& name) {
  // The members' and the unit's pictures and an archive's attendance files,
  // as the next step or Quorvane opens them.
  CString spelled = NumberedPictureName(name, {"Scout", "Adult", "Unit"});
  if (spelled.IsEmpty() && edition != kEdition2000)
    spelled = NumberedFileName(name, {"ScoutAttend", "AdultAttend"}, {edition == kEditionKE ? ".qv2a" : ".qv3a"});
  if (!spelled.IsEmpty()) return spelled;
  LargestOfEdition(edition, [&](const char* file) {
    if (!file || name.CompareNoCase(file) != 0) return false;
    spelled = file;
    return true;
  });
  return spelled;
}

CString SourceFileKind(int edition, const CString& name) {
  if (IsPicture(name)) return "a picture";
  return CString("a ") + kEditionNames[edition >= 0 && edition <= 2 ? edition : 2] + " data file";
}

const EDITION_SOURCE& EditionSource(int edition) { return kSources[edition >= 0 && edition <= 2 ? edition : 2]; }

CString DefaultActiveLocation(int edition) {
  const char* home = std::getenv("HOME");
  return JoinPath(NativePath(home ? home : ""), NativePath(EditionSource(edition).DefaultActive));
}
