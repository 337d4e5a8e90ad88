// Online-service transfers: 4 files of 50 MB uploaded and downloaded again
// over FTPS on 127.0.0.1 (Debian's pyftpdlib), once through CSembrix and once
// through the curl tool on the same files and server in the same run. The
// "curl_ratio" counter is our time over curl's (it should stay below 1.2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_folder.h"
#include "library/foundation/builtin_settings.h"
#include "library/foundation/globals.h"
#include "library/foundation/text_scrambling.h"
#include "library/services/sembrix.h"
#include "tests/support/loopback_peer.h"
#include "tests/support/test_authority.h"

namespace {

constexpr const char* kPython = "/usr/bin/python3";
constexpr int kFiles = 4;
// 50u << 20 is 52,428,800 bytes, a multiple of eight, so the word buffer in MakeFiles covers a
// file exactly with 6,553,600 words.
constexpr size_t kFileSize = 50u << 20;
// Used both for the curl passes and for the benchmark's iteration count, so the two averages rest
// on the same number of runs.
constexpr int kRuns = 2;
const char kUser[] = "troop42", kPassword[] = "Trail-Mix";

const CBenchFolder folder("sembrix_transfer");

std::string Name(int n) { return "data" + std::to_string(n) + ".bin"; }

// The files to send, in a folder of their own.
std::string MakeFiles() {
  const std::string source = folder.Path() + "/source";
  std::filesystem::create_directories(source);
  // The fixed seed gives the same bytes in every run, and one generator runs on through the files,
  // so their contents differ from each other.
  std::mt19937_64 random(42);
  std::vector<uint64_t> words(kFileSize / sizeof(uint64_t));
  for (int n = 0; n < kFiles; ++n) {
    for (uint64_t& word : words) word = random();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(source + "/" + Name(n), std::ios::binary)
        .write(reinterpret_cast<const char*>(words.data()), static_cast<std::streamsize>(kFileSize));
  }
  return source;
}

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The curl tool: all uploads in one process, then all downloads in another.
double CurlTool(int port, const std::string& source) {
  const std::string base = "ftp://localhost:" + std::to_string(port) + "/";
  // With --ssl-reqd curl fails instead of falling back to an unencrypted connection, which would
  // make the comparison unequal.
  std::vector<std::string> common = {"curl", "-s", "--ssl-reqd", "--cacert", std::string(TestAuthority().ca),
                                     "--user", std::string(kUser) + ":" + kPassword};
  std::vector<std::string> up = common, down = common;
  for (int n = 0; n < kFiles; ++n) {
    // The "curl" prefix keeps these apart from the names CSembrix sends: curldata0.bin here,
    // data0.bin there.
    up.insert(up.end(), {"-T", source + "/" + Name(n), base + "curl" + Name(n)});
    down.insert(down.end(), {base + "curl" + Name(n), "-o", folder.Path() + "/curl" + Name(n)});
  }
  // Process start and log-on of both curl runs fall inside this time; a failure of either gives
  // -1, which the caller tests for.
  const auto start = std::chrono::steady_clock::now();
  if (RunProgram(up) != 0 || RunProgram(down) != 0) return -1;
  return Seconds(start);
}

}  // namespace

static void BM_SembrixTransfers(benchmark::State& state) {
  static CLoopbackPeer server(kPython, "install python3-pyftpdlib and python3-openssl");
  const std::string root = folder.Path() + "/home";
  // The server is static and outlives a call, so a later call of this function finds its port set
  // and does not start it again.
  if (server.Port() == 0) {
    std::filesystem::create_directories(root);
    if (TestAuthority().ca.IsEmpty() ||
        !server.Start({QV_SOURCE_DIR "/tests/library/services/sembrix/ftp_server.py", "--port", "{port}", "--root",
                       root, "--user", kUser, "--password", kPassword, "--commands", "/dev/null", "--cert",
                       std::string(TestAuthority().certificate), "--key", std::string(TestAuthority().key)},
                      nullptr, "/dev/null")) {
      state.SkipWithError("pyftpdlib is missing: install python3-pyftpdlib and python3-openssl");
      return;
    }
  }
  std::strcpy(FileDir[0], folder.Path().c_str());
  LoadRecordKey();
  SetSembrixCertificateFile(TestAuthority().ca);
  char stored[101] = {};
  std::strcpy(stored, kPassword);
  // Logon gets this encoded copy, whereas the curl tool is given the plain password.
  EncodeName(stored, EncodeString, 1, 0);
  const std::string source = MakeFiles();

  double curl = 0;
  for (int run = 0; run < kRuns; ++run) {
    const double seconds = CurlTool(server.Port(), source);
    if (seconds < 0) {
      state.SkipWithError("the curl tool failed");
      return;
    }
    curl += seconds / kRuns;
  }
  double ours = 0;
  for (auto _ : state) {
    CSembrix sembrix(nullptr, "");
    if (!sembrix.Logon("localhost", kUser, stored, server.Port(), 1, "", false)) {
      state.SkipWithError("log-on failed");
      return;
    }
    // The files are put in the work folder before the clock starts.
    for (int n = 0; n < kFiles; ++n)
      std::filesystem::copy_file(source + "/" + Name(n), std::string(CSembrix::TempFolder()) + "/" + Name(n),
                                 std::filesystem::copy_options::overwrite_existing);
    const auto start = std::chrono::steady_clock::now();
    bool done = true;
    // The transfer stands before "&& done" so that a failed file does not stop the later ones from
    // being tried.
    for (int n = 0; n < kFiles; ++n) done = sembrix.Upload(Name(n).c_str(), "") && done;
    // The work copies go before the downloads, so a file found there afterwards came from the
    // server. The removal is inside the timed span.
    for (int n = 0; n < kFiles; ++n) std::filesystem::remove(std::string(CSembrix::TempFolder()) + "/" + Name(n));
    for (int n = 0; n < kFiles; ++n) done = sembrix.Download(Name(n).c_str(), "") && done;
    ours += Seconds(start);
    sembrix.Logoff(false);
    if (!done) {
      state.SkipWithError("a transfer failed");
      return;
    }
  }
  state.counters["curl_s"] = curl;
  // Mean against mean: 6 s over 2 iterations with a curl mean of 2.5 s gives 3 / 2.5 = 1.2. Log-on
  // and file copying are not in our time, though the benchmark's own milliseconds include them.
  state.counters["curl_ratio"] = ours / static_cast<double>(state.iterations()) / curl;
}
BENCHMARK(BM_SembrixTransfers)->Unit(benchmark::kMillisecond)->Iterations(kRuns);
