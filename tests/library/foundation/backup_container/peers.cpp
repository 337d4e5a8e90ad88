/*
 * Runs other implementations of the implode format on byte strings held in memory, so that their
 * results can be compared with the library's own. The command line peers get their input as a file
 * in the test home and leave an output file, which is read back only after a clean exit. The
 * library peer is loaded at run time and pulls and pushes its bytes through two callbacks that
 * share one stream object. Callers ask first whether a peer is there, then convert; a false result
 * leaves the caller's output string as it was.
 */
#include "tests/library/foundation/backup_container/peers.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tests/support/test_support.h"

namespace peer {
namespace {

// Walks PATH from left to right, cutting one folder off the front each round. Empty entries are
// skipped, so "/bin::/usr/bin" tries two folders, and an unset PATH finds nothing. Only existence
// is tested, not whether the file may be executed.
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
  // Starts as a failure, so a code that was never filled in cannot pass for exit code 0.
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
  // The program peers share these fixed names, so an output left by an earlier call must go first,
  // or it could be read as this call's result. Two calls at once would overwrite each other's
  // files.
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
  // Any size other than 1024 or 2048 selects the large dictionary, so a wrong value is not
  // reported here.
  const char* size = dictionarySize == 1024 ? "--small" : dictionarySize == 2048 ? "--medium" : "--large";
  return WriteBytes(in, plain) &&
         Run("node", {NodeScript("implode.js"), in, ascii ? "--ascii" : "--binary", size, "--output=" + out}, out,
             packed);
}

namespace {

// The library's two stream functions (C linkage; the header that declares
// them is not installed). Both take a work area of their own layout, a
// little over 36 KB for implode and 13 KB for explode.
using StormRead = unsigned (*)(char* buffer, unsigned* size, void* param);
using StormWrite = void (*)(char* buffer, unsigned* size, void* param);
using StormImplodeFn = unsigned (*)(StormRead, StormWrite, char* work, void* param, unsigned* type,
                                    unsigned* dictionarySize);
using StormExplodeFn = unsigned (*)(StormRead, StormWrite, char* work, void* param);
constexpr size_t kStormWorkSize = 64 * 1024;

struct StormLib {
  StormImplodeFn implode = nullptr;
  StormExplodeFn explode = nullptr;
};

const StormLib& Storm() {
  // The static local makes the library load once, at the first call. The handle is not closed,
  // which keeps both function pointers valid until the process ends. Without the library both stay
  // null.
  static const StormLib lib = [] {
    StormLib found;
    if (void* handle = dlopen("libstorm.so.9", RTLD_NOW | RTLD_LOCAL)) {
      found.implode = reinterpret_cast<StormImplodeFn>(dlsym(handle, "implode"));
      found.explode = reinterpret_cast<StormExplodeFn>(dlsym(handle, "explode"));
    }
    return found;
  }();
  return lib;
}

// Holds the input by reference, so the string must outlive the call that reads it.
struct StormStreams {
  explicit StormStreams(const std::string& input) : in(input) {}
  const std::string& in;
  size_t at = 0;
  std::string out;
};

// Hands out at most the bytes that are left: with 10 left and 4096 asked for, it copies 10 and
// returns 10, and the next call returns 0, the end of the input.
unsigned StormReadBytes(char* buffer, unsigned* size, void* param) {
  auto& s = *static_cast<StormStreams*>(param);
  const size_t n = std::min<size_t>(*size, s.in.size() - s.at);
  std::memcpy(buffer, s.in.data() + s.at, n);
  s.at += n;
  return static_cast<unsigned>(n);
}

void StormWriteBytes(char* buffer, unsigned* size, void* param) {
  static_cast<StormStreams*>(param)->out.append(buffer, *size);
}

}  // namespace

bool HaveStormLib() { return Storm().implode && Storm().explode; }

// The function pointer is called unchecked, so HaveStormLib() must have returned true before.
bool StormExplode(const std::string& packed, std::string& plain) {
  std::vector<char> work(kStormWorkSize);
  StormStreams s(packed);
  if (Storm().explode(StormReadBytes, StormWriteBytes, work.data(), &s) != 0) return false;
  plain = std::move(s.out);
  return true;
}

bool StormImplode(const std::string& plain, bool ascii, unsigned dictionarySize, std::string& packed) {
  std::vector<char> work(kStormWorkSize);
  StormStreams s(plain);
  // The library takes the coding and the dictionary size by address, hence a local variable and
  // the address of the by-value parameter.
  unsigned type = ascii ? 1 : 0;
  if (Storm().implode(StormReadBytes, StormWriteBytes, work.data(), &s, &type, &dictionarySize) != 0) return false;
  packed = std::move(s.out);
  return true;
}

}  // namespace peer
