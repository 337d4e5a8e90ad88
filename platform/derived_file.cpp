#include "platform/derived_file.h"

#include <cstdio>

#include "platform/files.h"

bool WriteDerivedFile(const char* path, const void* data, size_t size) {
  ReplacementFile file;
  // Put in place without the syncs of Commit; the work file is gone then,
  // so the object's end finds nothing to remove.
  return file.Open(path) && file.Write(data, size) && std::rename(file.TempPath(), file.Target()) == 0;
}
