// Records defined at namespace scope start as zeros: the program's image
// holds them as zero pages. Their constructors take ZeroStorage to set only
// what differs from zero; clearing them again would write every page of
// them before main, a page fault each, long before their files are read.
#pragma once

struct ZERO_STORAGE {
  explicit constexpr ZERO_STORAGE() = default;
};
inline constexpr ZERO_STORAGE ZeroStorage{};
