#include "tests/support/sqlite_peer.h"

#include "tests/support/loopback_peer.h"
#include "tests/support/test_support.h"

const char* SqliteHint() { return "sqlite3 is missing: apt-get install sqlite3"; }

bool SqliteAvailable() { return CLoopbackPeer("sqlite3", SqliteHint()).Available(); }

std::string SqliteQuery(const std::string& file, const std::string& sql) {
  std::string output = std::string(JoinPath(TestHome(), "sqlite_output.txt"));
  if (RunProgram({"sqlite3", "-batch", "-noheader", "-separator", "|", file, sql}, output.c_str()) != 0) return "";
  return ReadBytes(output.c_str());
}
