// libcurl, loaded when the online service or the update check first needs it
// (platform/lazy_library.h).
#pragma once
// The table's calls go through pointers, which curl's checking macros cannot wrap.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include "platform/lazy_library.h"

#define QV_CURL_FUNCTIONS(X)                                                                                   \
  X(curl_easy_init) X(curl_easy_setopt) X(curl_easy_perform) X(curl_easy_cleanup) X(curl_easy_escape)          \
  X(curl_free) X(curl_slist_append) X(curl_slist_free_all) X(curl_multi_init) X(curl_multi_add_handle)         \
  X(curl_multi_perform) X(curl_multi_poll) X(curl_multi_info_read) X(curl_multi_remove_handle)                 \
  X(curl_multi_cleanup) X(curl_easy_getinfo)

struct CurlApi {
  QV_CURL_FUNCTIONS(QV_LAZY_MEMBER)
};

// libcurl's functions; null when it cannot be loaded.
const CurlApi* Curl();
