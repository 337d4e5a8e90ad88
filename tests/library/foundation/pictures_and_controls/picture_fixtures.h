// Picture files for the tests, built byte by byte.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

// A bottom-up Windows bitmap file of 1 bit (black and white, colour table
// black then white) or 24 bits per pixel; colour(x, y) gives 0xRRGGBB with y
// counted from the top, and for 1 bit any non-zero colour is white.
std::string BitmapFile(int width, int height, int bitsPerPixel,
                       const std::function<uint32_t(int x, int y)>& colour);
// A plain white bitmap; 1 bit keeps large fixtures small.
std::string WhiteBitmap(int width, int height);
// A 1 x 1 GIF of red, or of the transparent colour.
std::string TinyGif(bool transparent = false);
// Writes bytes to path, creating its folder.
void WriteFixture(const char* path, const std::string& bytes);
