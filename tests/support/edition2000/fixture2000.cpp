/*
 * Puts values into in-memory records by field name and reads them back. Find turns a file and
 * field path into a byte offset and element size, SetShort passes the resulting position to
 * SetShortAt, and SetIndex builds an index head through SetShort.
 */
#include "tests/support/edition2000/fixture2000.h"

#include <cstdint>
#include <cstring>

const std::vector<LAYOUT_FILE05>& Layouts2000() {
  static const std::vector<LAYOUT_FILE05> layouts = ReadLayouts05("/tests/support/edition2000/layouts2000.txt");
  return layouts;
}

void CFixture2000::SetShortAt(const std::string& file, int n, int offset, int value) {
  // Only the low 16 bits are kept, so 40000 is read back by GetShort as -25536.
  const auto value16 = static_cast<int16_t>(value);
  std::memcpy(Record(file, n).data() + offset, &value16, 2);
}

void CFixture2000::SetShort(const std::string& file, int n, const std::string& path, int value, int index) {
  const SPOT spot = Find(file, path);
  SetShortAt(file, n, spot.Offset + index * spot.Element, value);
}

int CFixture2000::GetShort(const std::string& file, int n, const std::string& path, int index) {
  const SPOT spot = Find(file, path);
  int16_t value;
  std::memcpy(&value, Record(file, n).data() + spot.Offset + index * spot.Element, 2);
  return value;
}

void CFixture2000::SetByte(const std::string& file, int n, const std::string& path, int value, int index) {
  const SPOT spot = Find(file, path);
  // Byte fields are one element of their whole width: index counts bytes.
  Record(file, n)[static_cast<size_t>(spot.Offset + index)] = static_cast<char>(value);
}

void CFixture2000::SetIndex(const std::string& file, const std::vector<int>& members) {
  // Members beyond the new count keep their old values, so a shorter list relies on Count to end
  // it.
  SetShort(file, 0, "Head.Count", static_cast<int>(members.size()));
  for (size_t i = 0; i < members.size(); ++i) SetShort(file, 0, "Head.Members", members[i], static_cast<int>(i));
}

bool CFixture2000::WriteSet(const std::string& folder, int status, const std::string& only) {
  // Any status other than 1 is written as an archive set.
  return Write(folder, status == 1 ? ".DAT" : "A.DAT", status == 1 ? 'A' : 'R', only);
}
