// Files the program makes again from its data whenever they are stale or
// lost (the home page): replaced whole, never synced, so no write of one
// waits for the disk.
#pragma once
#include <cstddef>

bool WriteDerivedFile(const char* path, const void* data, size_t size);
