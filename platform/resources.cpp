#include "platform/resources.h"

#include <algorithm>
#include <deque>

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
