/*
 * Runs a Python SMTP server as a child process and reads back what it received from the files it
 * leaves in an output folder. Start creates that folder and turns the options into the server's
 * arguments, so it must come before the calls that read results. Received parses one numbered
 * envelope file per message, while MessageBytes works on the raw client traffic. The fixture
 * prepares the work folder, certificate and log, and ReadWithPythonEmail passes a message file to
 * a second script.
 */
#include "tests/library/services/mail/mail_sink.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <sstream>

#include "library/foundation/globals.h"
#include "library/services/smtp_session.h"
#include "platform/files.h"
#include "tests/support/test_support.h"

namespace mailtest {

namespace {

// An absolute path, so the interpreter that Available checks is the one that runs the server and
// the reader.
constexpr const char* kPython = "/usr/bin/python3";

CString Script(const char* name) { return JoinPath(QV_SOURCE_DIR "/tests/library/services/mail", name); }

// Keeps empty lines but adds none after a final newline: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

CMailSink::CMailSink() : m_peer(kPython, Hint()) {}

bool CMailSink::Available() {
  // The static keeps the answer, so the programs are run at most once per process. The checks stop
  // at the first failure, and Python is not started unless it is executable.
  static const bool there = access(kPython, X_OK) == 0 && RunProgram({kPython, "-c", "import aiosmtpd"}) == 0 &&
                            RunProgram({"openssl", "version"}) == 0;
  return there;
}

const char* CMailSink::Hint() {
  return "the SMTP peer is missing: install python3-aiosmtpd and openssl (scripts/setup.sh)";
}

bool CMailSink::Start(const SinkOptions& options) {
  m_out = MakeTempFolder("mail_sink");
  m_fixedPort = options.fixedPort;
  // Without a fixed port the literal {port} goes into the arguments, and Port() later asks the
  // peer for the number.
  const std::string port = options.fixedPort ? std::to_string(options.fixedPort) : "{port}";
  std::vector<std::string> arguments = {std::string(Script("smtp_sink.py")), "--port", port, "--mode", options.mode,
                                        "--out", std::string(m_out)};
  // Certificate and key are switched together, since a key from the other pair would not match.
  const TestCertificates& certificates = Certificates();
  arguments.insert(arguments.end(),
                   {"--cert", std::string(options.selfSigned ? certificates.selfSigned : certificates.certificate),
                    "--key", std::string(options.selfSigned ? certificates.selfSignedKey : certificates.key)});
  if (options.login) arguments.insert(arguments.end(), {"--login", options.login});
  if (options.loginInClear) arguments.push_back("--auth-clear");
  if (options.stripTls) arguments.push_back("--strip-tls");
  if (options.refuseTls) arguments.push_back("--refuse-tls");
  for (const std::string& refused : options.refused) arguments.insert(arguments.end(), {"--refuse", refused});
  // The server's own complaints (refused certificates and the like) stay
  // beside what it received.
  const CString log = JoinPath(m_out, "server.log");
  // A free port needs no probe from here. With a fixed port, the probe ignores the port it is
  // given and tests the fixed one.
  if (!m_fixedPort) return m_peer.Start(arguments, nullptr, log);
  // A local copy lets the lambda capture the number itself instead of this.
  const int fixed = m_fixedPort;
  return m_peer.Start(arguments, [fixed](int) { return LoopbackPortAnswers(fixed); }, log);
}

int CMailSink::Port() const { return m_fixedPort ? m_fixedPort : m_peer.Port(); }

// Messages are numbered from 1 without gaps: if 1.env and 2.env have content and 3.env reads
// empty, two messages are returned.
std::vector<Delivered> CMailSink::Received() const {
  std::vector<Delivered> all;
  for (int n = 1;; ++n) {
    const CString base = JoinPath(m_out, std::to_string(n).c_str());
    const std::string envelope = ReadBytes(base + ".env");
    if (envelope.empty()) return all;
    Delivered one;
    one.file = base + ".eml";
    for (const std::string& line : Lines(envelope)) {
      const size_t blank = line.find(' ');
      const std::string key = line.substr(0, blank), value = blank == std::string::npos ? "" : line.substr(blank + 1);
      if (key == "from") one.from = value;
      // The key "to" may repeat, one line per recipient; for the other keys the last line wins.
      if (key == "to") one.to.push_back(value);
      if (key == "tls") one.tls = value == "1";
      if (key == "login") one.login = value;
    }
    all.push_back(one);
  }
}

std::vector<std::vector<std::string>> CMailSink::Recipients() const {
  std::vector<std::vector<std::string>> all;
  for (const Delivered& one : Received()) all.push_back(one.to);
  return all;
}

std::string CMailSink::ClientSent() const { return ReadBytes(JoinPath(m_out, "client.txt")); }

// Counts what lies between a DATA line and the line with a single dot, both left out:
// "\r\nDATA\r\nHi\r\n.\r\n" adds 2.
size_t CMailSink::MessageBytes() const {
  const std::string sent = ClientSent();
  const std::string data = "\r\nDATA\r\n", end = "\r\n.\r\n";
  size_t bytes = 0;
  for (size_t at = sent.find(data); at != std::string::npos; at = sent.find(data, at)) {
    at += data.size();
    // When no end is found, npos is larger than any size, so min picks the end of the text and a
    // message cut short still counts.
    const size_t stop = std::min(sent.find(end, at), sent.size());
    bytes += stop - at;
    // The search resumes at the end mark, so a DATA line inside a message is not taken for a new
    // command, and the mark's last line break can begin the next match.
    at = stop;
  }
  return bytes;
}

void CMailTest::SetUp() {
  std::strcpy(FileDir[0], TestHome());
  SetMailCertificateFile(Certificates().ca);
  log = JoinPath(TestHome(), "mail.log");
  // Logged reads the whole file, so lines from an earlier test would be counted with this one's.
  unlink(log);
}

// The certificate setting lives outside the fixture and would otherwise carry over to the next
// test.
void CMailTest::TearDown() { SetMailCertificateFile(""); }

std::vector<std::string> CMailTest::Logged() const {
  std::vector<std::string> texts;
  for (const std::string& line : Lines(ReadBytes(log))) {
    // The stamp takes 17 characters and three blanks follow, 20 in all. A line without text after
    // them fails the test and is left out, as substr would throw on one shorter than 20.
    EXPECT_GT(line.size(), 20u) << line;
    if (line.size() > 20) texts.push_back(line.substr(20));  // after "MM/DD/YY HH:MM:SS   "
  }
  return texts;
}

// The script prints headers, body, attachments and message ids, parted by "--" lines. On failure
// the lists stay empty, but the folder is already set.
bool ReadWithPythonEmail(const CString& file, ReadBack& read) {
  read = ReadBack();
  read.folder = MakeTempFolder("mail_read");
  const CString output = JoinPath(read.folder, "read.txt");
  if (RunProgram({kPython, std::string(Script("read_mail.py")), std::string(file), std::string(read.folder)},
                 output) != 0)
    return false;
  const std::vector<std::string> lines = Lines(ReadBytes(output));
  size_t i = 0;
  // One index runs through all four loops, and each ++i steps over a separator. If the output ends
  // early, the remaining loops do nothing.
  for (; i < lines.size() && lines[i] != "--"; ++i) read.headers.push_back(lines[i]);
  for (++i; i < lines.size() && lines[i] != "--"; ++i) read.body += lines[i] + "\n";
  for (++i; i < lines.size() && lines[i] != "--"; ++i) read.attachments.push_back(lines[i]);
  for (++i; i < lines.size(); ++i) read.messageIds.push_back(lines[i]);
  return true;
}

}  // namespace mailtest
