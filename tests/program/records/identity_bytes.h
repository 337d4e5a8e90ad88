// The bytes of the identities the program gives at random to a set and its
// places (program/records/place_identities.h), zeroed: for comparing the
// files two runs wrote, which are otherwise the same.
#pragma once
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>

inline std::string WithoutIdentities(const std::string& path, std::string bytes) {
  std::string name = path.substr(path.find_last_of("/\\") + 1);
  name = name.substr(0, name.find('.'));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  const struct {
    const char* name;
    size_t from, bytes;
  } kSpans[] = {{"scoutindex", 25012, 2000}, {"adultindex", 33512, 2000}, {"mbcindex", 22012, 2000},
                {"activity", 472012, 8000},  {"unitinfo", 1062, 16}};
  for (const auto& span : kSpans)
    if (name == span.name && bytes.size() >= span.from + span.bytes) bytes.replace(span.from, span.bytes, span.bytes, '\0');
  return bytes;
}
