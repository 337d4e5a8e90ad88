// Pages of memory the program has not used since they were mapped.
#pragma once
#include <cstddef>
#include <vector>

// For each of pages whole pages from from (page aligned): true where the page
// lies in private anonymous memory (zero-filled globals, the heap) and has
// never been touched, so the system hands it over zero-filled at its first
// use. False wherever that cannot be vouched for: a page in use or swapped
// out, memory backed by a file or shared, or no page map to ask.
std::vector<bool> UntouchedPages(const void* from, size_t pages);
// The system's page size.
size_t PageBytes();
