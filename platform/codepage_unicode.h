// One Windows-1252 byte as the UTF-16 unit it stands for (every byte is one),
// for conversions that need not pass through UTF-8. Apart from codepage.h,
// which nearly every source includes.
#pragma once

char16_t UnicodeFrom1252(unsigned char c);
