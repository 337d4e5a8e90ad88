// Builds one report line field by field: the tab-separated texts and their
// layout codes, cut at the line's limits.
#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

#include "library/reporting/report_layouts.h"

class CLineBuilder {
public:
  // text and codes are one line of a builder's arrays; they start empty.
  CLineBuilder(char* text, int32_t* codes) : text_(text), codes_(codes) {
    std::memset(text_, 0, REPORT_LINE_CHARS);
    std::memset(codes_, 0, sizeof(int32_t) * REPORT_LINE_CODES);
  }
  void Field(std::string_view value, int32_t code) {
    if (fields_ == REPORT_LINE_CODES) return;
    if (fields_ > 0) Append("\t");
    Append(value);
    codes_[fields_++] = code;
  }
  int Fields() const { return fields_; }

private:
  void Append(std::string_view part) {
    const size_t room = REPORT_LINE_CHARS - 1 - length_;
    const size_t n = part.size() < room ? part.size() : room;
    if (n > 0) std::memcpy(text_ + length_, part.data(), n);  // an empty view may hold no pointer
    length_ += n;
  }

  char* text_;
  int32_t* codes_;
  size_t length_ = 0;
  int fields_ = 0;
};
