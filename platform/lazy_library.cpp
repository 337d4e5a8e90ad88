/*
 * Wraps dlopen and dlsym; no handle is ever closed, so function pointers resolved from a library
 * outlive the CLazyLibrary that found them.
 */
#include "platform/lazy_library.h"

#include <dlfcn.h>

#include <cstdio>

CLazyLibrary::CLazyLibrary(const char* soname) : m_handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}

void* CLazyLibrary::Symbol(const char* name) const { return m_handle ? dlsym(m_handle, name) : nullptr; }

void ReportMissingLibrary(const char* soname) {
  const char* reason = dlerror();
  std::fprintf(stderr, "%s could not be loaded%s%s\n", soname, reason ? ": " : "", reason ? reason : "");
}
