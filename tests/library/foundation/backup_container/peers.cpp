#include "tests/library/foundation/backup_container/peers.h"

#include <cstdlib>

#include "tests/support/test_support.h"

namespace peer {
namespace {

bool OnPath(const char* program) {
  const char* path = std::getenv("PATH");
  CString rest = path ? path : "";
  while (!rest.IsEmpty()) {
    int colon = rest.Find(':');
    CString folder = colon < 0 ? rest : rest.Left(colon);
    rest = colon < 0 ? CString() : rest.Mid(colon + 1);
    if (!folder.IsEmpty() && FileExists(JoinPath(folder, program))) return true;
  }
  return false;
}

CString NodeScript(const char* name) {
  return JoinPath(QV_SOURCE_DIR "/tests/peers/node_modules/node-pkware/dist/bin", name);
}

// Runs a peer on one input file and reads back its output file.
bool Run(const char* program, std::vector<CString> args, const CString& out, std::string& result) {
  int code = -1;
  if (!StartProgram(program, args, true, &code) || code != 0) return false;
  result = ReadBytes(out);
  return true;
}

CString Work(const char* name) { return JoinPath(TestHome(), name); }

}  // namespace

bool HaveDynamite() { return OnPath("dynamite"); }

bool DynamiteExplode(const std::string& packed, std::string& plain) {
  const CString in = Work("peer.imp"), out = Work("peer.out");
  CFile::Remove(out);
  return WriteBytes(in, packed) && Run("dynamite", {in, out}, out, plain);
}

bool HaveNodePkware() { return OnPath("node") && FileExists(NodeScript("explode.js")); }

bool NodeExplode(const std::string& packed, std::string& plain) {
  const CString in = Work("peer.imp"), out = Work("peer.out");
  CFile::Remove(out);
  return WriteBytes(in, packed) && Run("node", {NodeScript("explode.js"), in, "--output=" + out}, out, plain);
}

bool NodeImplode(const std::string& plain, bool ascii, unsigned dictionarySize, std::string& packed) {
  const CString in = Work("peer.txt"), out = Work("peer.imp");
  CFile::Remove(out);
  const char* size = dictionarySize == 1024 ? "--small" : dictionarySize == 2048 ? "--medium" : "--large";
  return WriteBytes(in, plain) &&
         Run("node", {NodeScript("implode.js"), in, ascii ? "--ascii" : "--binary", size, "--output=" + out}, out,
             packed);
}

}  // namespace peer
