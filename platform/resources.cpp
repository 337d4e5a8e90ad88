#include "platform/resources.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "platform/process.h"

namespace {

std::deque<EmbeddedResource>& Registry() {
  static std::deque<EmbeddedResource> all;
  return all;
}

}  // namespace

void RegisterResource(const char* deliverable, const char* name, const char* data, size_t size) {
  Registry().push_back({deliverable, name, std::string_view(data, size)});
}

const EmbeddedResource* FindResource(std::string_view name) {
  for (const auto& r : Registry())
    if (name == r.name) return &r;
  return nullptr;
}

std::vector<const EmbeddedResource*> ListResources(std::string_view prefix) {
  std::vector<const EmbeddedResource*> out;
  for (const auto& r : Registry())
    if (std::string_view(r.name).substr(0, prefix.size()) == prefix) out.push_back(&r);
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return std::string_view(a->name) < b->name; });
  return out;
}

void ReleaseResourcePages() {
  // A file's data ends in one zero byte and the next file's starts at the
  // following 16-byte boundary (cmake/QuorvaneTargets.cmake): files that near
  // are one range, so that the pages they share go back too.
  constexpr uintptr_t kBetweenFiles = 16;
  std::vector<std::pair<uintptr_t, uintptr_t>> files;
  for (const auto& r : Registry()) {
    const auto at = reinterpret_cast<uintptr_t>(r.data.data());
    files.emplace_back(at, at + r.data.size());
  }
  std::sort(files.begin(), files.end());
  const auto release = [](uintptr_t from, uintptr_t to) {
    ReleaseFilePages(reinterpret_cast<const void*>(from), reinterpret_cast<const void*>(to));
  };
  uintptr_t from = 0, to = 0;
  for (const auto& [begin, end] : files) {
    if (begin > to + kBetweenFiles) {
      if (from) release(from, to);
      from = begin;
    }
    to = std::max(to, end);
  }
  if (from) release(from, to);
}
