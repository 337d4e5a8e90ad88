#include "tests/support/sqlite_peer.h"

#include <cstdint>
#include <cstdlib>

#include "tests/support/loopback_peer.h"
#include "tests/support/test_support.h"

const char* SqliteHint() { return "sqlite3 is missing: apt-get install sqlite3"; }

bool SqliteAvailable() { return CLoopbackPeer("sqlite3", SqliteHint()).Available(); }

std::string SqliteQuery(const std::string& file, const std::string& sql) {
  std::string output = std::string(JoinPath(TestHome(), "sqlite_output.txt"));
  if (RunProgram({"sqlite3", "-batch", "-noheader", "-separator", "|", file, sql}, output.c_str()) != 0) return "";
  return ReadBytes(output.c_str());
}

namespace {

// A record's variable-length integer at bytes[at]; at moves past it.
uint64_t Varint(const std::string& bytes, size_t& at) {
  uint64_t value = 0;
  for (int i = 0; i < 9 && at < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[at++]);
    value = (value << 7) | (byte & 0x7f);
    if (byte < 0x80) break;
  }
  return value;
}

size_t BigEndian16(const std::string& bytes, size_t at) {
  return (static_cast<unsigned char>(bytes[at]) << 8) | static_cast<unsigned char>(bytes[at + 1]);
}

// Where the page whose number the shell printed begins in the file; false
// when it printed none.
bool PageStart(const std::string& file, const std::string& page, size_t& start) {
  const std::string pageSize = SqliteQuery(file, "PRAGMA page_size");
  if (page.empty() || pageSize.empty() || std::atol(page.c_str()) < 1) return false;
  start = (std::stoul(page) - 1) * std::stoul(pageSize);
  return true;
}

}  // namespace

bool DamageLastRow(const std::string& file, const std::string& table) {
  size_t start = 0;
  if (!PageStart(file,
                 SqliteQuery(file, "SELECT max(pageno) FROM dbstat WHERE name = '" + table + "' AND pagetype = 'leaf'"),
                 start))
    return false;
  std::string bytes = ReadBytes(file.c_str());
  // The first page begins with the file's header of 100 bytes.
  const size_t header = start + (start == 0 ? 100 : 0);
  if (header + 12 > bytes.size()) return false;
  const size_t cells = BigEndian16(bytes, header + 3);
  if (cells == 0) return false;
  // The cell pointers are in the order of the rows' keys: the last is the last row.
  size_t at = start + BigEndian16(bytes, header + 8 + 2 * (cells - 1));
  const uint64_t payload = Varint(bytes, at);
  Varint(bytes, at);  // the row's key
  Varint(bytes, at);  // the record's header size
  // The first field's type made a text of 57 bytes, more than it held: the
  // fields then run past the record's end or miss it.
  if (payload < 2 || at >= bytes.size() || static_cast<unsigned char>(bytes[at]) >= 0x7f) return false;
  bytes[at] = 0x7f;
  return WriteBytes(file.c_str(), bytes);
}

bool DamageRootPage(const std::string& file, const std::string& table) {
  size_t start = 0;
  if (!PageStart(file, SqliteQuery(file, "SELECT rootpage FROM sqlite_schema WHERE name = '" + table + "'"), start))
    return false;
  std::string bytes = ReadBytes(file.c_str());
  // Page 1 begins with the file's header: it is the root of the schema only.
  if (start == 0 || start + 8 > bytes.size()) return false;
  bytes.replace(start, 8, 8, '\xff');
  return WriteBytes(file.c_str(), bytes);
}
