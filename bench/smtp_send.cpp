// Sending mail: 100 messages with a 200 KB attachment over one SMTP session
// to Debian's aiosmtpd on 127.0.0.1 (a sink that drops what it gets), once
// through CSMTPMail and once through Python's smtplib in the same run. The
// "smtplib_ratio" counter is our time over smtplib's (it should stay below
// 1.5).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <random>
#include <string>

#include "bench/bench_folder.h"
#include "library/foundation/globals.h"
#include "library/services/smtp_mail.h"
#include "tests/support/loopback_peer.h"

namespace {

constexpr const char* kPython = "/usr/bin/python3";
constexpr int kMessages = 100;
// Used both for the smtplib runs and for the benchmark's iterations, so the two means rest on the
// same number of sessions.
constexpr int kRuns = 3;

const CBenchFolder folder("smtp_send");

// The fixed seed gives the same 204,800 bytes on every run, so both senders encode the same
// content. The stream is a temporary, closed at the end of its statement, so the file is complete
// before its path is returned.
std::string Attachment() {
  const std::string path = folder.Path() + "/roster.pdf";
  std::mt19937 random(42);
  std::string bytes(200 * 1024, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// The clock starts after the imports, so the interpreter's start is not counted. It stops once the
// with block has ended the session, and the attachment is read afresh for each message.
const char* const kSmtplib = R"(
import sys, time, smtplib
from email.message import EmailMessage
port, path, count = int(sys.argv[1]), sys.argv[2], int(sys.argv[3])
start = time.perf_counter()
with smtplib.SMTP("127.0.0.1", port, timeout=60) as smtp:
    smtp.ehlo()
    for n in range(count):
        m = EmailMessage()
        m["From"] = "leader@example.org"
        m["To"] = "Pat Smith <pat@example.org>"
        m["Subject"] = "Campout"
        m.set_content("Bring a lamp.")
        with open(path, "rb") as f:
            m.add_attachment(f.read(), maintype="application", subtype="pdf", filename="roster.pdf")
        smtp.send_message(m)
print(time.perf_counter() - start)
)";

}  // namespace

static void BM_CSMTPMail(benchmark::State& state) {
  // Static, so a repeated call of this function finds the sink still running; it is started only
  // while it has no port.
  static CLoopbackPeer sink(kPython, "install python3-aiosmtpd");
  if (sink.Port() == 0 &&
      !sink.Start({"-m", "aiosmtpd", "-n", "-l", "127.0.0.1:{port}", "-c", "aiosmtpd.handlers.Sink"}, nullptr,
                  "/dev/null")) {
    state.SkipWithError("aiosmtpd is missing: install python3-aiosmtpd");
    return;
  }
  std::strcpy(FileDir[0], folder.Path().c_str());
  const CString attachment = Attachment().c_str();
  const CString port = std::to_string(sink.Port()).c_str();
  // smtplib's time for the same work, taken in this run as often as ours.
  const std::string out = folder.Path() + "/smtplib.txt";
  double smtplib = 0;
  // Each run adds its share of the mean: 0.6, 0.9 and 0.9 s add 0.2, 0.3 and 0.3, giving 0.8 s.
  for (int run = 0; run < kRuns; ++run) {
    if (RunProgram({kPython, "-c", kSmtplib, std::string(port), std::string(attachment), std::to_string(kMessages)},
                   out.c_str()) != 0) {
      state.SkipWithError("smtplib could not send");
      return;
    }
    double seconds = 0;
    std::ifstream(out) >> seconds;
    smtplib += seconds / kRuns;
  }
  double ours = 0;
  for (auto _ : state) {
    // Log-on, all the messages and log-off are timed, as the script times its whole session.
    const auto start = std::chrono::steady_clock::now();
    CSMTPMail mail(nullptr, 0, "", "");
    if (!mail.Logon("127.0.0.1", port, "", "", 0, 0)) {
      state.SkipWithError("log-on failed");
      return;
    }
    for (int n = 0; n < kMessages; ++n)
      benchmark::DoNotOptimize(mail.SendMessage("leader@example.org", "Pat Smith", "pat@example.org", "Campout",
                                                "Bring a lamp.", attachment));
    mail.Logoff();
    ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["smtplib_s"] = smtplib;
  // The sum is divided by the iterations first: 2.4 s over 3 iterations is 0.8 s, and against a
  // smtplib mean of 0.8 s the ratio is 1.0.
  state.counters["smtplib_ratio"] = ours / static_cast<double>(state.iterations()) / smtplib;
}
BENCHMARK(BM_CSMTPMail)->Unit(benchmark::kMillisecond)->Iterations(kRuns);
