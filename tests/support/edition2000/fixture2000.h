// 2000 data sets built byte by byte from the layout description
// (layouts2000.txt) with the 2005 fixture writer: shorts, bytes and the
// index heads by field name, and the files of the active or an archive set.
#pragma once
#include <string>
#include <vector>

#include "tests/support/edition2005/fixture05.h"

const std::vector<LAYOUT_FILE05>& Layouts2000();

class CFixture2000 : public CFixture05 {
 public:
  CFixture2000() : CFixture05(Layouts2000(), "") {}

  // A 16-bit short, element index of the field.
  void SetShort(const std::string& file, int n, const std::string& path, int value, int index = 0);
  int GetShort(const std::string& file, int n, const std::string& path, int index = 0);
  // Byte index of a byte field (letters, flags).
  void SetByte(const std::string& file, int n, const std::string& path, int value, int index = 0);
  // Any 16-bit short at a byte offset, for heads a test damages.
  void SetShortAt(const std::string& file, int n, int offset, int value);

  // The index head of file ("S_NDXW", "A_NDXW", "MB_NDXW", "P_NDXW"): the
  // count and the members' record numbers in order.
  void SetIndex(const std::string& file, const std::vector<int>& members);

  // Every file of the set of status (1 active: "NAME.DAT"; 2 archive:
  // "NAMEA.DAT", active-only files left out) into folder.
  bool WriteSet(const std::string& folder, int status = 1, const std::string& only = "");
};
