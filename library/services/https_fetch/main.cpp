// The update check's download as a program of its own, so that the programs
// that check for updates never map libcurl and the TLS, Kerberos and PKCS#11
// libraries it pulls in: once loaded they would stay resident for the rest
// of the run.
//
//   qv_https_fetch URL FILE CAFILE
//
// One HTTPS GET of URL into FILE (created 0600, never through a link), the
// certificate and host name checked against the system's authorities, or
// CAFILE's when it is not empty. Exit 0 when FILE holds the whole reply and
// is on the disk; otherwise nothing is left at FILE: 1 when the transfer
// failed, 2 when FILE could not be made or the arguments are wrong.
#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {

constexpr long kTimeoutSeconds = 10;
constexpr int kFetched = 0, kFailed = 1, kUnusable = 2;

size_t WriteToFile(char* data, size_t size, size_t count, void* file) {
  return std::fwrite(data, size, count, static_cast<FILE*>(file));
}

CURLcode Fetch(const char* url, const char* caFile, FILE* file) {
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
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteToFile);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
  const CURLcode result = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  // Arguments by place only: nothing in a URL or a path is taken for an option.
  if (argc != 4 || !*argv[1] || !*argv[2]) {
    std::fprintf(stderr, "usage: qv_https_fetch URL FILE CAFILE\n");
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
  const CURLcode result = Fetch(argv[1], argv[3], file);
  const bool written = std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  const bool closed = std::fclose(file) == 0;
  if (result == CURLE_OK && written && closed) return kFetched;
  unlink(path);
  return kFailed;
}
