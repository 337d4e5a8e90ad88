// What the converter's targets share: a sound data set of an earlier edition
// (every file one zero record, with the few bytes a convertible set needs),
// changed by the input, then checked and, when the check passes, converted
// by the edition's step and the later editions' steps after it, as a run of
// the converter chains them. A step that fails after the check passed (an
// area failure question, or a file the converter could not read or write)
// aborts, and so does a converted set that the next start of Quorvane finds
// damaged.
//
// Input: patches, each a file byte (index into the set's files; 0x80 set:
// the file is cut to the offset instead), a three-byte offset (little
// endian), a length byte and that many bytes written at the offset (the file
// grows with zeros to take them).
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/afx.h"

struct SET_FILE_FUZZ {
  CString Name;
  std::string Bytes;
};

// A step: (source folder, status) into FileDir[1]; false when it failed.
using EditionFuzzStep = std::function<bool(const CString& folder, int& status)>;

struct EDITION_FUZZ {
  std::vector<SET_FILE_FUZZ> Files;  // the sound set
  // True when the set is sound.
  std::function<bool(const CString& folder)> Check;
  // The edition's own step, then those of the later editions up to the
  // current one.
  EditionFuzzStep Step;
  std::vector<EditionFuzzStep> Later;
};

int RunConverterFuzz(const EDITION_FUZZ& edition, const uint8_t* data, size_t size);
