// Text measured as a report lays out its pages: words of two fonts on a
// printer page in hundredths of an inch, and a paragraph wrapped to a column.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform/afxwin.h"
#include "platform/document.h"

namespace {

// A negative height asks for the size of the characters themselves; in the MM_LOENGLISH units both
// callers set, -12 is 0.12 inch. A face name too long for the field is cut and still ends with a
// zero.
LOGFONT Font(const char* face, int height, int weight) {
  LOGFONT lf = {};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", face);
  return lf;
}

void Measure(benchmark::State& state) {
  CDC dc;
  dc.AttachSurface(OpenDocument(DocumentRequest()));
  dc.SetMapMode(MM_LOENGLISH);
  CFont label, value;
  LOGFONT a = Font("Arial Bold", -12, FW_BOLD), b = Font("Times New Roman", -12, FW_NORMAL);
  label.CreateFontIndirect(&a);
  value.CreateFontIndirect(&b);
  const char* words[] = {"Name:", "Ernest Thompson Seton", "Rank:", "Eagle Scout", "Phone:", "(555) 010-4477"};
  for (auto _ : state) {
    int total = 0;
    for (int i = 0; i < 6; ++i) {
      dc.SelectObject(i % 2 ? &value : &label);
      total += dc.GetTextExtent(words[i]).cx;
    }
    benchmark::DoNotOptimize(total);
  }
  // The fonts are declared after dc and so destroyed before it; the stock font takes their place
  // while they still exist.
  dc.SelectStockObject(SYSTEM_FONT);
  // One pass measures six strings, so the reported rate is per string.
  state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(Measure);

void Wrap(benchmark::State& state) {
  CDC dc;
  dc.AttachSurface(OpenDocument(DocumentRequest()));
  dc.SetMapMode(MM_LOENGLISH);
  CFont body;
  LOGFONT lf = Font("Times New Roman", -14, FW_NORMAL);
  body.CreateFontIndirect(&lf);
  dc.SelectObject(&body);
  const char* text =
      "The troop meets every Tuesday evening at the community hall. Parents are welcome to attend the courts of "
      "honor, and every scout should bring the handbook, a pencil and the permission slip for the spring campout.";
  for (auto _ : state) {
    // DT_CALCRECT writes the measured size back into the box, so a pass starts from a new one: 2.5
    // inches wide, its bottom negative because y grows upwards in this mode.
    CRect box(0, 0, 250, -1000);
    benchmark::DoNotOptimize(dc.DrawText(text, &box, DT_WORDBREAK | DT_CALCRECT));
  }
  dc.SelectStockObject(SYSTEM_FONT);
}
BENCHMARK(Wrap);

}  // namespace
