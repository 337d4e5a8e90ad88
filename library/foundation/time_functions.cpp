#include "library/foundation/time_functions.h"

CString GetMilitaryTime(CString time) {
  int value = 0;
  CString letters;
  for (int i = 0; i < time.GetLength(); ++i) {
    const char c = time[i];
    // A typed time has at most four digits; the cap only keeps garbage
    // from overflowing.
    if (c >= '0' && c <= '9' && value <= 99999)
      value = value * 10 + (c - '0');
    else if (c == 'A' || c == 'P')
      letters += c;
  }
  if (value != 0 && value < 1200 && letters == "P")
    value += 1200;
  else if (value >= 1200 && letters == "A")
    value -= 1200;
  CString text;
  text.Format("%04d", value);
  return text;
}
