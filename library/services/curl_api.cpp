/*
 * Fills a table of libcurl function pointers through the lazy loader.
 */
#include "library/services/curl_api.h"

const CurlApi* Curl() {
  return LoadLazyApi<CurlApi>(QV_LIBCURL, [](CLazyLibrary& library, CurlApi& api) {
    return true QV_CURL_FUNCTIONS(QV_LAZY_RESOLVE);
  });
}
