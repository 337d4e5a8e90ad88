/*
 * Builds a data set on disk from the edition's sound files and the input's patches, has the
 * edition check it, and runs an accepted set through the conversion steps in order. The steps
 * report trouble in two ways, by their return value with a status and by message boxes, which a
 * handler turns into gFailed. The loop looks at both after each step.
 */
#include "converter/app/converter_parts.h"
#include "fuzz/converter_sets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "converter/app/conversion_failures.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/next_start_check.h"
#include "library/foundation/globals.h"
#include "platform/msgbox.h"

namespace {

constexpr size_t kPatchHead = 5;
constexpr size_t kLargestFile = 1 << 20;

std::vector<SET_FILE_FUZZ> Patched(const EDITION_FUZZ& edition, const uint8_t* data, size_t size) {
  std::vector<SET_FILE_FUZZ> files = edition.Files;
  for (size_t at = 0; at + kPatchHead <= size;) {
    // The modulo makes every file byte valid: with 10 files, 0x8C cuts file 12 % 10 = 2.
    const size_t file = (data[at] & 0x7F) % files.size();
    const bool cut = (data[at] & 0x80) != 0;
    const size_t offset = data[at + 1] | (data[at + 2] << 8) | (static_cast<size_t>(data[at + 3]) << 16);
    const size_t length = data[at + 4];
    at += kPatchHead;
    std::string& bytes = files[file].Bytes;
    if (cut) {
      if (offset < bytes.size()) bytes.resize(offset);
      continue;
    }
    // The last patch may claim more bytes than the input has left, so only the rest is written.
    // With none, an offset past the end still grows the file.
    const size_t taken = std::min(length, size - at);
    // Drops this patch and all behind it; those already applied stay.
    if (offset + taken > kLargestFile) break;
    if (bytes.size() < offset + taken) bytes.resize(offset + taken, '\0');
    std::memcpy(bytes.data() + offset, data + at, taken);
    at += taken;
  }
  return files;
}

// Set by a box that tells of a failure: an area's question or an error.
bool gFailed = false;

}  // namespace

int RunConverterFuzz(const EDITION_FUZZ& edition, const uint8_t* data, size_t size) {
  FuzzSetUp(ConnectConverterParts);
  const CString source = FuzzFolder("source");
  for (const SET_FILE_FUZZ& file : Patched(edition, data, size))
    if (!WriteInput(JoinPath(source, file.Name), reinterpret_cast<const uint8_t*>(file.Bytes.data()),
                    file.Bytes.size()))
      std::abort();
  const bool accepted = edition.Check(source);
  // The seeds are sets the check accepts, so that they reach the conversion.
  if (!accepted && std::getenv("QV_FUZZ_SEEDS_ACCEPTED")) std::abort();
  if (accepted) {
    const CString target = FuzzFolder("target");
    FileSet = 1;
    // Cleared for each input, as one process runs many.
    gFailed = false;
    SetMessageBoxHandler([](const char*, const char* caption, UINT type) {
      const std::string named = caption ? caption : "";
      if (named == "Error" || named.find(" FILES") != std::string::npos) gFailed = true;
      return (type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
    });
    const CConversionFailureReports reports;
    bool converted = true;
    for (size_t step = 0; converted && step < edition.Steps.size(); ++step) {
      // With three steps, the first two write back into source, where the next one reads.
      const CString into = step + 1 < edition.Steps.size() ? source : target;
      std::snprintf(FileDir[1], sizeof FileDir[1], "%s", into.GetString());
      // Starts at 1 so that a step returning false without setting it counts as a failure.
      int status = 1;
      converted = edition.Steps[step](source, status);
      // A stop without a failure is the step's own refusal (satellites given out).
      if (gFailed || (!converted && status != -1)) std::abort();
    }
    // Quorvane's next start opens what was converted.
    if (converted) AbortUnlessNextStartOpens();
  }
  FuzzCleanUp();
  return 0;
}
