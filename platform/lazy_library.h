// System libraries that only a few features use (the network, TLS and the
// cipher of encrypted backups) are opened when one of those features first
// needs them, so a start-up that never does neither loads nor relocates them
// and the dozens of libraries they pull in.
//
// A library's functions are a table of pointers named as the functions are:
//   #define QV_CURL_FUNCTIONS(X) X(curl_easy_init) X(curl_easy_cleanup)
//   struct CurlApi { QV_CURL_FUNCTIONS(QV_LAZY_MEMBER) };
//   const CurlApi* Curl() { return LoadLazyApi<CurlApi>("libcurl.so.4", ...); }
// and the feature calls Curl()->curl_easy_init() after checking Curl() is there.
#pragma once
#include <mutex>

// One member of an API table: a pointer of the declared function's type.
#define QV_LAZY_MEMBER(name) decltype(&::name) name = nullptr;
// Resolves one member of the table api from library, false when it is missing.
#define QV_LAZY_RESOLVE(name) && library.Resolve(#name, api.name)

// Says on the standard error which library could not be loaded; the feature
// then fails as it does when its work fails.
void ReportMissingLibrary(const char* soname);

// An open system library (or nothing, when it could not be opened).
class CLazyLibrary {
 public:
  explicit CLazyLibrary(const char* soname);
  bool IsOpen() const { return m_handle != nullptr; }
  template <typename Function>
  bool Resolve(const char* name, Function& function) {
    function = reinterpret_cast<Function>(Symbol(name));
    return function != nullptr;
  }

 private:
  void* Symbol(const char* name) const;
  void* m_handle;
};

// The table of a library, filled the first time it is asked for; null when the
// library or one of its functions cannot be found.
// fill: bool(CLazyLibrary&, Api&).
template <typename Api, typename Fill>
const Api* LoadLazyApi(const char* soname, Fill fill) {
  static Api api;
  static bool loaded = false;
  static std::once_flag once;
  std::call_once(once, [&] {
    CLazyLibrary library(soname);
    loaded = library.IsOpen() && fill(library, api);
    if (!loaded) ReportMissingLibrary(soname);
  });
  return loaded ? &api : nullptr;
}
