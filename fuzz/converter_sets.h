// What the converter's targets share: a sound data set of an earlier edition
// (every file one zero record, with the few bytes a convertible set needs:
// its indexes reset as the edition resets them), changed by the input, then
// checked and, when the check passes, converted by the edition's steps up to
// the current format, as a run of the converter chains them. A step that
// fails after the check passed (an area failure question, or a file the
// converter could not read or write) aborts, and so does a converted set
// that the next start of Quorvane finds damaged.
//
// With QV_FUZZ_SEEDS_ACCEPTED set (the seed replay of the targets whose
// seeds must all reach the conversion), an input the check refuses aborts.
//
// Input: patches, each a file byte (index into the set's files; 0x80 set:
// the file is cut to the offset instead), a three-byte offset (little
// endian), a length byte and that many bytes written at the offset (the file
// grows with zeros to take them).
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/afx.h"

struct SET_FILE_FUZZ {
  CString Name;
  std::string Bytes;
};

// An edition step: (folder, status) into FileDir[1]; false when it failed.
using EDITION_STEP_FUZZ = std::function<bool(const CString& folder, int& status)>;

struct EDITION_FUZZ {
  std::vector<SET_FILE_FUZZ> Files;  // the sound set
  // True when the set is sound.
  std::function<bool(const CString& folder)> Check;
  // The steps of the chain as a run takes them: all but the last in the
  // source folder, the last (to the current format) into the target.
  std::vector<EDITION_STEP_FUZZ> Steps;
};

// An index record of an earlier edition as the edition resets it: position
// p of its order holds record p - 1.
template <class Layout>
void ResetOrder(std::string& record) {
  constexpr size_t positions = std::extent_v<decltype(Layout::Order)>;
  for (size_t p = 1; p < positions; ++p) {
    const int32_t slot = static_cast<int32_t>(p - 1);
    std::memcpy(record.data() + offsetof(Layout, Order) + sizeof slot * p, &slot, sizeof slot);
  }
}

int RunConverterFuzz(const EDITION_FUZZ& edition, const uint8_t* data, size_t size);
