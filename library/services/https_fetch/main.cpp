// The update check's download as a program of its own, so that the programs
// that check for updates never map libcurl and the TLS, Kerberos and PKCS#11
// libraries it pulls in: once loaded they would stay resident for the rest
// of the run.
//
//   qv_https_fetch URL FILE CAFILE MAXBYTES
//
// One HTTPS GET of URL into FILE (created 0600, never through a link), the
// certificate and host name checked against the system's authorities, or
// CAFILE's when it is not empty. Exit 0 when FILE holds the whole reply and
// is on the disk; otherwise nothing is left at FILE: 1 when the transfer
// failed, 2 when FILE could not be made or the arguments are wrong, 3 when
// the reply is longer than MAXBYTES (no byte past it is written).
#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr long kTimeoutSeconds = 10;
constexpr int kFetched = 0, kFailed = 1, kUnusable = 2, kTooLarge = 3;

struct Target {
  FILE* file;
  curl_off_t room;  // bytes that may still be written
  bool overflowed = false;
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
  return std::fwrite(data, 1, bytes, to.file);
}

CURLcode Fetch(const char* url, const char* caFile, Target& target) {
  CURL* curl = curl_easy_init();
  if (!curl) return CURLE_FAILED_INIT;
  curl_easy_setopt(curl, CURLOPT_URL, url);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (*caFile) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  // A reply whose given length is too large is refused before its body.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, target.room);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteToFile);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &target);
  const CURLcode result = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  return result;
}

// MAXBYTES as a count above zero; -1 when it is not one.
curl_off_t ByteLimit(const char* text) {
  char* end = nullptr;
  errno = 0;
  const long long limit = std::strtoll(text, &end, 10);
  return *text && !*end && errno == 0 && limit > 0 ? static_cast<curl_off_t>(limit) : -1;
}

}  // namespace

int main(int argc, char** argv) {
  // Arguments by place only: nothing in a URL or a path is taken for an option.
  if (argc != 5 || !*argv[1] || !*argv[2] || ByteLimit(argv[4]) < 0) {
    std::fprintf(stderr, "usage: qv_https_fetch URL FILE CAFILE MAXBYTES\n");
    return kUnusable;
  }
  const char* path = argv[2];
  // Made afresh, never through what stands in the file's place: a link, a
  // pipe or a device there is refused (a pipe nobody reads would hold the
  // download for good); an old download goes.
  struct stat old {};
  if (lstat(path, &old) == 0 && (!S_ISREG(old.st_mode) || unlink(path) != 0)) return kUnusable;
  const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return kUnusable;
  FILE* file = fdopen(fd, "wb");
  if (!file) {
    close(fd);
    unlink(path);
    return kUnusable;
  }
  Target target{file, ByteLimit(argv[4])};
  const CURLcode result = Fetch(argv[1], argv[3], target);
  const bool written = std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  const bool closed = std::fclose(file) == 0;
  if (result == CURLE_OK && written && closed) return kFetched;
  unlink(path);
  return target.overflowed || result == CURLE_FILESIZE_EXCEEDED ? kTooLarge : kFailed;
}
