// The update check's download as a program of its own, so that the programs
// that check for updates never map libcurl and the TLS, Kerberos and PKCS#11
// libraries it pulls in: once loaded they would stay resident for the rest
// of the run.
//
//   qv_https_fetch URL FILE CAFILE MAXBYTES STALLSECONDS MAXSECONDS
//
// One HTTPS GET of URL into FILE (created 0600, never through a link), the
// certificate and host name checked against the system's authorities, or
// CAFILE's when it is not empty; a redirect is followed to an https address
// only. The transfer ends when nothing arrives for STALLSECONDS or when it
// has run MAXSECONDS. While it runs, the bytes received so far go to the
// standard output, a line each time they grow.
// Exit 0 when FILE holds the whole reply and is on the disk; otherwise
// nothing is left at FILE and the code (fetch_exit.h) tells why.
#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "library/services/https_fetch/fetch_exit.h"

namespace {

constexpr long kConnectSeconds = 10;
// A server moving its files answers with a redirect or two; more is a loop.
constexpr long kMostRedirects = 5;
using Clock = std::chrono::steady_clock;

struct Target {
  FILE* file;
  curl_off_t room;  // bytes that may still be written
  Clock::duration stall, whole;
  Clock::time_point started = Clock::now(), lastArrival = Clock::now();
  curl_off_t arrived = 0;
  FetchExit stopped = kFetchFailed;  // why the transfer was stopped here
  bool overflowed = false;
  int writeError = 0;  // errno of the write that failed
};

size_t WriteToFile(char* data, size_t size, size_t count, void* target) {
  Target& to = *static_cast<Target*>(target);
  const size_t bytes = size * count;
  if (static_cast<curl_off_t>(bytes) > to.room) {
    // A reply without its length given ends here, at the limit.
    to.overflowed = true;
    return 0;
  }
  to.room -= static_cast<curl_off_t>(bytes);
  const size_t written = std::fwrite(data, 1, bytes, to.file);
  if (written != bytes) to.writeError = errno;
  return written;
}

// Tells the caller what has arrived; false when nobody reads any more.
bool Report(curl_off_t arrived) {
  char line[32];
  const int length = std::snprintf(line, sizeof line, "%s%lld\n", kFetchGotLine, static_cast<long long>(arrived));
  // A caller slow to read misses a line rather than holding the transfer.
  return write(STDOUT_FILENO, line, static_cast<size_t>(length)) >= 0 || errno != EPIPE;
}

// libcurl calls this at least once a second, also while nothing arrives.
int WatchTransfer(void* target, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
  Target& to = *static_cast<Target*>(target);
  const Clock::time_point now = Clock::now();
  if (received != to.arrived) {
    to.arrived = received;
    to.lastArrival = now;
    if (!Report(received)) return 1;
  }
  to.stopped = now - to.lastArrival >= to.stall ? kFetchStalled
               : now - to.started >= to.whole   ? kFetchOverran
                                                  : kFetchFailed;
  return to.stopped == kFetchFailed ? 0 : 1;
}

CURLcode Fetch(const char* url, const char* caFile, Target& target, long& status) {
  CURL* curl = curl_easy_init();
  if (!curl) return CURLE_FAILED_INIT;
  curl_easy_setopt(curl, CURLOPT_URL, url);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (*caFile) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, WatchTransfer);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &target);
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  // A reply whose given length is too large is refused before its body.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, target.room);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteToFile);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &target);
  const CURLcode result = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  return result;
}

// A count above zero; -1 when the text is not one.
long long PositiveCount(const char* text) {
  char* end = nullptr;
  errno = 0;
  const long long count = std::strtoll(text, &end, 10);
  return *text && !*end && errno == 0 && count > 0 ? count : -1;
}

// A bound in seconds, kept where the clock's arithmetic cannot overflow.
Clock::duration Seconds(const char* text) {
  constexpr long long kLongest = 1LL << 30;
  const long long seconds = PositiveCount(text);
  return std::chrono::seconds(seconds < kLongest ? seconds : kLongest);
}

FetchExit WriteFailure(int error) { return error == ENOSPC || error == EDQUOT ? kFetchDiskFull : kFetchUnusable; }

FetchExit HttpFailure(long status) {
  std::printf("%s%ld\n", kFetchHttpLine, status);
  return kFetchHttpError;
}

// The exit code of the transfer; writeError is errno of a failed write of
// the file after it, 0 when it was written.
FetchExit Outcome(CURLcode result, const Target& target, long status, int writeError) {
  // What a redirect or any other answer left is no file: its status is told.
  const bool answered = status >= 200 && status <= 299;
  if (result == CURLE_OK) return !answered ? HttpFailure(status) : writeError ? WriteFailure(writeError) : kFetchDone;
  if (target.overflowed || result == CURLE_FILESIZE_EXCEEDED) return kFetchTooLarge;
  if (result == CURLE_ABORTED_BY_CALLBACK) return target.stopped;
  if (result == CURLE_WRITE_ERROR) return WriteFailure(target.writeError);
  // A redirect refused (not to https, or too many) ends with its own status.
  if (result == CURLE_HTTP_RETURNED_ERROR || (status >= 300 && status <= 399)) return HttpFailure(status);
  return kFetchFailed;
}

}  // namespace

int main(int argc, char** argv) {
  // Arguments by place only: nothing in a URL or a path is taken for an option.
  if (argc != 7 || !*argv[1] || !*argv[2] || PositiveCount(argv[4]) < 0 || PositiveCount(argv[5]) < 0 ||
      PositiveCount(argv[6]) < 0) {
    std::fprintf(stderr, "usage: qv_https_fetch URL FILE CAFILE MAXBYTES STALLSECONDS MAXSECONDS\n");
    return kFetchUnusable;
  }
  // A caller that has gone is seen as a failed write, and the transfer ends
  // with nothing left behind.
  std::signal(SIGPIPE, SIG_IGN);
  struct stat out {};
  if (fstat(STDOUT_FILENO, &out) == 0 && S_ISFIFO(out.st_mode))
    fcntl(STDOUT_FILENO, F_SETFL, fcntl(STDOUT_FILENO, F_GETFL) | O_NONBLOCK);
  const char* path = argv[2];
  // Made afresh, never through what stands in the file's place: a link, a
  // pipe or a device there is refused (a pipe nobody reads would hold the
  // download for good); an old download goes.
  struct stat old {};
  if (lstat(path, &old) == 0) {
    if (!S_ISREG(old.st_mode)) return kFetchInTheWay;
    if (unlink(path) != 0) return kFetchUnusable;
  }
  const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return errno == EEXIST || errno == ELOOP ? kFetchInTheWay : kFetchUnusable;
  FILE* file = fdopen(fd, "wb");
  if (!file) {
    close(fd);
    unlink(path);
    return kFetchUnusable;
  }
  Target target{file, static_cast<curl_off_t>(PositiveCount(argv[4])), Seconds(argv[5]), Seconds(argv[6])};
  long status = 0;
  const CURLcode result = Fetch(argv[1], argv[3], target, status);
  int writeError = std::fflush(file) == 0 && fsync(fileno(file)) == 0 ? 0 : errno;
  if (std::fclose(file) != 0 && !writeError) writeError = errno;
  const FetchExit exit = Outcome(result, target, status, writeError);
  if (exit != kFetchDone) unlink(path);
  return exit;
}
