#include "platform/path_text.h"

#include <string>
#include <string_view>

#include "platform/codepage.h"

namespace {

bool IsUtf8(std::string_view part) {
  for (size_t at = 0; at < part.size();)
    if (NextUtf8(part, at) == kNotACharacter) return false;
  return true;
}

// The part in Windows-1252, or false where it is no UTF-8 or holds a
// character the code page lacks.
bool PartIn1252(std::string_view part, std::string& text) {
  text.clear();
  for (size_t at = 0; at < part.size();) {
    char byte = '?';
    if (!CharacterTo1252(NextUtf8(part, at), byte)) return false;
    text += byte;
  }
  return true;
}

// Part by part: a typed name joined to a folder named in UTF-8 is converted
// without converting the folder a second time.
template <typename Convert>
CString EachPart(const CString& path, Convert convert) {
  const std::string_view whole(path.GetString(), static_cast<size_t>(path.GetLength()));
  std::string out;
  out.reserve(whole.size());
  for (size_t start = 0; start <= whole.size();) {
    size_t end = whole.find('/', start);
    if (end == std::string_view::npos) end = whole.size();
    convert(whole.substr(start, end - start), out);
    if (end < whole.size()) out += '/';
    start = end + 1;
  }
  return CString(out.data(), static_cast<int>(out.size()));
}

}  // namespace

CString PathFromText(const CString& text) {
  return EachPart(text, [](std::string_view part, std::string& out) {
    out += IsUtf8(part) ? std::string(part) : Utf8From1252(part);
  });
}

CString TextFromPath(const CString& path) {
  std::string converted;
  return EachPart(path, [&converted](std::string_view part, std::string& out) {
    out += PartIn1252(part, converted) ? converted : std::string(part);
  });
}
