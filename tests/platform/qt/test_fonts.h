// Fonts for drawing tests, as LOGFONT describes them.
#pragma once
#include <cstdio>

#include "platform/wintypes.h"

inline LOGFONT Font(const char* face, int height, int weight = FW_NORMAL, bool italic = false, int width = 0) {
  LOGFONT lf = {};
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfWeight = weight;
  lf.lfItalic = italic ? 1 : 0;
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", face);
  return lf;
}
