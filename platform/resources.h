// Resources embedded at build time: each deliverable's files under resources/.
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

struct EmbeddedResource {
  const char* deliverable;  // "zel", "quorvane", "convertqv"
  const char* name;         // path below the deliverable's folder
  std::string_view data;
};

void RegisterResource(const char* deliverable, const char* name, const char* data, size_t size);
// Looks a resource up by its name in any deliverable; nullptr when missing.
const EmbeddedResource* FindResource(std::string_view name);
// Every resource whose name starts with prefix, in name order.
std::vector<const EmbeddedResource*> ListResources(std::string_view prefix = {});
// The pages of every embedded file go back to the system until they are read
// again, from the program's file (ReleaseFilePages, platform/process.h).
void ReleaseResourcePages();
