// The deliverables ("zel", "quorvane", "convertqv") whose embedded files are
// registered so far, for the runners that check what the start connects.
#pragma once
#include <set>
#include <string>

#include "platform/resources.h"

inline std::set<std::string> RegisteredDeliverables() {
  std::set<std::string> deliverables;
  for (const EmbeddedResource* r : ListResources()) deliverables.insert(r->deliverable);
  return deliverables;
}
