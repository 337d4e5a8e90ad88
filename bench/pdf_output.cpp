// PDF output of a dense report against its peer, a plain QPdfWriter/QPainter
// program drawing the same strings at the same places, both in the same run:
// pages per second and peak memory of each, at 1,500 and 6,000 pages. Each
// writer runs in a child of its own, forked from the same point, so each
// peak is its own; the two children take turns. The table at the end gives
// the ratios; each pair's times go to the error output.
//   build/bench/bench_pdf_output
//
// The places come from our own run: a window system that hands out a
// surface recording every text and line drawn (device pixels, the font as
// drawn) into a draw list, which the peer replays page by page.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "bench/child_run.h"
#include "bench/dense_report.h"
#include "bench/peer_table.h"
#include "library/reporting/pdf_binding.h"
#include "library/reporting/report_drawing.h"
#include "platform/document.h"
#include "platform/process.h"
#include "platform/winsys.h"
#include "program/frame/program_parts.h"
#include "tests/support/forwarding_window_system.h"
#ifdef QV_HAVE_QT
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "platform/qt/qt_window_system.h"
#endif

namespace {

constexpr int kMostPages = 6000;
const CBenchFolder kFolder("pdf");

std::string InFolder(const char* name) { return (std::filesystem::path(kFolder.Path()) / name).string(); }

// The draw list: a head (paper in pixels, dots per inch), then records of a
// kind byte: 'P' a page starts, 'F' a font (its LOGFONT; fonts are numbered
// in order), 'T' a text (x, y, font, colour, length, bytes), 'L' a line
// (x1, y1, x2, y2, width, colour).
class CDrawListSurface : public CDrawSurface {
public:
  explicit CDrawListSurface(const DocumentRequest& request) : path_(request.path), dpi_(request.dotsPerInch) {
    double width = 0, height = 0;
    PageInches(request, width, height);
    paper_ = CSize(static_cast<int>(width * dpi_ + 0.5), static_cast<int>(height * dpi_ + 0.5));
  }
  ~CDrawListSurface() override {
    if (out_) std::fclose(out_);
  }

  SurfaceKind Kind() const override { return SurfaceKind::Printer; }
  CSize PixelSize() const override { return paper_; }
  CSize PixelsPerInch() const override { return CSize(dpi_, dpi_); }

  void Text(CPoint p, const char* text, int length, const LOGFONT& font, COLORREF color,
            const COLORREF* background) override {
    if (background || font.lfEscapement) ++unreplayed_;
    size_t index = 0;
    while (index < fonts_.size() && std::memcmp(&fonts_[index], &font, sizeof font) != 0) ++index;
    if (index == fonts_.size()) {
      fonts_.push_back(font);
      Put('F');
      Put(font);
    }
    Put('T');
    Put(static_cast<int32_t>(p.x));
    Put(static_cast<int32_t>(p.y));
    Put(static_cast<uint16_t>(index));
    Put(static_cast<uint32_t>(color));
    Put(static_cast<uint16_t>(length));
    std::fwrite(text, 1, static_cast<size_t>(length), out_);
  }
  void Line(CPoint from, CPoint to, const LOGPEN& pen) override {
    if (pen.lopnStyle != static_cast<UINT>(PS_SOLID)) ++unreplayed_;
    Put('L');
    for (LONG v : {from.x, from.y, to.x, to.y, pen.lopnWidth.x}) Put(static_cast<int32_t>(v));
    Put(static_cast<uint32_t>(pen.lopnColor));
  }
  void Rectangle(const CRect&, const LOGPEN&, const LOGBRUSH*) override { ++unreplayed_; }
  void Ellipse(const CRect&, const LOGPEN&, const LOGBRUSH*) override { ++unreplayed_; }
  void Polygon(const std::vector<CPoint>&, const LOGPEN&, const LOGBRUSH*) override { ++unreplayed_; }
  void Fill(const CRect&, COLORREF) override { ++unreplayed_; }
  void SetPixel(CPoint, COLORREF) override { ++unreplayed_; }
  COLORREF GetPixel(CPoint) override { return RGB(255, 255, 255); }
  void Image(const CRect&, const GdiObject&, const CRect&, DWORD) override { ++unreplayed_; }
  void Clip(const CRect*) override {}
  void SelectBitmap(GdiObject*) override {}

  // The list is written where the PDF file was asked for.
  bool StartDocument(const char*) override {
    out_ = std::fopen(path_.GetString(), "wb");
    if (!out_) return false;
    Put(static_cast<int32_t>(paper_.cx));
    Put(static_cast<int32_t>(paper_.cy));
    Put(static_cast<int32_t>(dpi_));
    return true;
  }
  bool StartPage() override {
    Put('P');
    return true;
  }
  bool EndPage() override { return true; }
  bool EndDocument(bool aborted) override {
    const bool written = out_ && !std::ferror(out_) && std::fclose(out_) == 0;
    out_ = nullptr;
    return written && !aborted && unreplayed_ == 0;
  }

private:
  template <class T>
  void Put(const T& value) {
    std::fwrite(&value, sizeof value, 1, out_);
  }

  CString path_;
  int dpi_;
  CSize paper_;
  std::FILE* out_ = nullptr;
  std::vector<LOGFONT> fonts_;
  int unreplayed_ = 0;  // drawing the peer would not replay
};

// The window system in use, with document surfaces that record.
class CDrawListSystem : public CForwardingWindowSystem {
public:
  using CForwardingWindowSystem::CForwardingWindowSystem;
  std::unique_ptr<CDrawSurface> CreateDocumentSurface(const DocumentRequest& request) override {
    return std::make_unique<CDrawListSurface>(request);
  }
};

bool SaveOurPdf(int pages) {
  if (!LoadPdfLibrary()) return false;
  CReportDrawing drawing;
  const bool saved = drawing.SaveReport(OUTPUT_PDF, pages);
  ReleasePdfLibrary();
  return saved;
}

// The page file and the draw list go to the disk before any run, so that no
// writeback of them falls into a measured one.
bool Synced(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

// The report of the most pages and its draw list, made once.
bool Prepare() {
  static int ready = 0;
  if (ready) return ready > 0;
  ready = -1;
  WriteDenseReport(kFolder, kMostPages);
  CWindowSystem& before = WindowSystem();
  CDrawListSystem recording(before);
  SetWindowSystem(&recording);
  const bool recorded = SaveOurPdf(kMostPages);
  SetWindowSystem(&before);
  std::error_code error;
  std::filesystem::rename(InFolder("dense.pdf"), InFolder("dense.draws"), error);
  if (recorded && !error && Synced(Report.FilePath) && Synced(InFolder("dense.draws"))) ready = 1;
  return ready > 0;
}

#ifdef QV_HAVE_QT
// The draw list read a block at a time, so that reading costs the peer next
// to nothing and holds little.
class CDrawListReader {
public:
  explicit CDrawListReader(const std::string& path) : in_(std::fopen(path.c_str(), "rb")), block_(1 << 20) {}
  ~CDrawListReader() {
    if (in_) std::fclose(in_);
  }
  // The next n bytes, nullptr past the end.
  const char* Take(size_t n) {
    if (end_ - at_ < n) {
      std::memmove(block_.data(), block_.data() + at_, end_ - at_);
      end_ -= at_;
      at_ = 0;
      if (in_) end_ += std::fread(block_.data() + end_, 1, block_.size() - end_, in_);
      if (end_ < n) return nullptr;
    }
    at_ += n;
    return block_.data() + at_ - n;
  }
  template <class T>
  bool Get(T& value) {
    const char* bytes = Take(sizeof value);
    if (bytes) std::memcpy(&value, bytes, sizeof value);
    return bytes != nullptr;
  }

private:
  std::FILE* in_;
  std::vector<char> block_;
  size_t at_ = 0, end_ = 0;
};

QColor PeerColor(uint32_t c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// The peer: the first pages of the draw list through QPdfWriter and QPainter,
// as a plain Qt program draws text and lines.
bool SavePeerPdf(int pages) {
  CDrawListReader in(InFolder("dense.draws"));
  int32_t width = 0, height = 0, dpi = 0;
  bool ok = in.Get(width) && in.Get(height) && in.Get(dpi) && dpi > 0;
  QPdfWriter writer(QString::fromStdString(InFolder("peer.pdf")));
  writer.setResolution(dpi);
  writer.setPageLayout(QPageLayout(QPageSize(QSizeF(double(width) / dpi, double(height) / dpi), QPageSize::Inch),
                                   QPageLayout::Portrait, QMarginsF()));
  QPainter painter;
  std::vector<QFont> fonts;
  std::vector<qreal> ascents;
  int page = 0, current = -1;
  char kind = 0;
  while (ok && in.Get(kind)) {
    if (kind == 'P') {
      if (++page > pages) break;
      ok = page == 1 ? painter.begin(&writer) : writer.newPage();
    } else if (kind == 'F') {
      LOGFONT lf;
      ok = in.Get(lf);
      QFont font(QString::fromLatin1(lf.lfFaceName));
      font.setPixelSize(std::abs(static_cast<int>(lf.lfHeight)));
      font.setBold(lf.lfWeight >= FW_BOLD);
      font.setItalic(lf.lfItalic != 0);
      fonts.push_back(font);
      ascents.push_back(QFontMetricsF(font, &writer).ascent());
    } else if (kind == 'T') {
      int32_t x = 0, y = 0;
      uint16_t font = 0, length = 0;
      uint32_t color = 0;
      ok = in.Get(x) && in.Get(y) && in.Get(font) && in.Get(color) && in.Get(length) && font < fonts.size();
      const char* text = ok ? in.Take(length) : nullptr;
      if (!text) return false;
      if (font != current) painter.setFont(fonts[font]);
      current = font;
      painter.setPen(PeerColor(color));
      painter.drawText(QPointF(x, y + ascents[font]), QString::fromLatin1(text, length));
    } else if (kind == 'L') {
      int32_t v[5] = {};
      uint32_t color = 0;
      for (int32_t& n : v) ok = ok && in.Get(n);
      ok = ok && in.Get(color);
      painter.setPen(QPen(PeerColor(color), std::max(1, v[4])));
      painter.drawLine(v[0], v[1], v[2], v[3]);
    } else {
      ok = false;
    }
  }
  return ok && page >= pages && painter.end();
}
#else
bool SavePeerPdf(int) { return false; }
#endif

double FileBytes(const char* name) {
  std::error_code error;
  const auto size = std::filesystem::file_size(InFolder(name), error);
  return error ? 0 : static_cast<double>(size);
}

// One pair: ours and the peer, each in a child, taking turns of 25 ms on
// the clock, the one given going first.
struct Pair {
  ChildRun ours, peer;
  bool Ok() const { return ours.cpuSeconds >= 0 && peer.cpuSeconds >= 0; }
};

Pair RunPair(int pages, bool oursFirst) {
  // Both keep freed heap for reuse, as the program does from its start:
  // equal terms, so what differs is the drawing.
  const std::function<bool()> peerRun = [pages] {
    KeepFreedHeapForReuse();
    return SavePeerPdf(pages);
  };
  const std::function<bool()> ourRun = [pages] {
    KeepFreedHeapForReuse();
    return SaveOurPdf(pages);
  };
  constexpr std::chrono::milliseconds kTurn(25);
  Pair pair;
  if (oursFirst)
    std::tie(pair.ours, pair.peer) = RunInTurns(ourRun, peerRun, kTurn);
  else
    std::tie(pair.peer, pair.ours) = RunInTurns(peerRun, ourRun, kTurn);
  return pair;
}

// The value below which a share of the values lie (0.25: the lower quartile).
double Quantile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const double at = share * static_cast<double>(values.size() - 1);
  const size_t below = static_cast<size_t>(at);
  const size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

double Median(const std::vector<double>& values) { return Quantile(values, 0.5); }

// Pairs of runs, ours and the peer's, after one pair that warms the files
// and caches both read and is not counted. The machine is shared, and one
// run's processor time moves with the processor it gets and what else runs
// beside it (by up to half from one run to the next at a load average of
// 8): the two runs of a pair take turns on one processor, so that both meet
// the same, and the figure is the median of the pairs' ratios, with its
// spread beside it. Each goes first in turn. The time reported is our
// median processor time.
void BM_PdfAgainstPeer(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  const int pairs = std::max(1, static_cast<int>(state.range(1)));
  if (!Prepare()) return state.SkipWithError("the report or its draw list was not made");
  if (!RunPair(pages, true).Ok()) return state.SkipWithError("a warming run failed");
  std::vector<double> ratios, ours, peer, oursPeak, peerPeak, oursFirst, peerFirst;
  for (auto _ : state) {
    for (int i = 0; i < pairs; ++i) {
      const bool first = i % 2 == 0;
      const Pair pair = RunPair(pages, first);
      if (!pair.Ok()) {
        const ChildRun& failed = pair.ours.cpuSeconds < 0 ? pair.ours : pair.peer;
        std::fprintf(stderr, "%s run ended with status 0x%x\n", &failed == &pair.ours ? "our" : "the peer's",
                     failed.status);
        return state.SkipWithError(&failed == &pair.ours ? "ours failed" : "the peer failed");
      }
      const double ratio = pair.ours.cpuSeconds / pair.peer.cpuSeconds;
      std::fprintf(stderr, "%d pages, pair %d (%s first): ours %.3f s, peer %.3f s processor time, ratio %.3f\n", pages,
                   i + 1, first ? "ours" : "peer", pair.ours.cpuSeconds, pair.peer.cpuSeconds, ratio);
      ratios.push_back(ratio);
      (first ? oursFirst : peerFirst).push_back(ratio);
      ours.push_back(pair.ours.cpuSeconds), peer.push_back(pair.peer.cpuSeconds);
      oursPeak.push_back(static_cast<double>(pair.ours.peakKb));
      peerPeak.push_back(static_cast<double>(pair.peer.peakKb));
    }
    state.SetIterationTime(Median(ours));
  }
  state.counters["pages"] = pages;
  state.counters["pairs"] = static_cast<double>(ratios.size());
  state.counters["ours_pages_per_s"] = pages / Median(ours);
  state.counters["peer_pages_per_s"] = pages / Median(peer);
  state.counters["time_ratio"] = Median(ratios);
  state.counters["time_ratio_q1"] = Quantile(ratios, 0.25);
  state.counters["time_ratio_q3"] = Quantile(ratios, 0.75);
  state.counters["time_ratio_min"] = Quantile(ratios, 0);
  state.counters["time_ratio_max"] = Quantile(ratios, 1);
  state.counters["time_ratio_ours_first"] = Median(oursFirst);
  state.counters["time_ratio_peer_first"] = Median(peerFirst);
  state.counters["ours_peak_kb"] = Median(oursPeak);
  state.counters["peer_peak_kb"] = Median(peerPeak);
  state.counters["peak_ratio"] = Median(oursPeak) / Median(peerPeak);
  state.counters["ours_bytes_per_page"] = FileBytes("dense.pdf") / pages;
  state.counters["peer_bytes_per_page"] = FileBytes("peer.pdf") / pages;
}
// Arguments: pages, pairs.
BENCHMARK(BM_PdfAgainstPeer)
    ->ArgNames({"pages", "pairs"})
    ->Args({1500, 15})
    ->Args({kMostPages, 5})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

class PdfPeerReporter : public CPeerTableReporter {
protected:
  void PrintTable() override {
    std::printf("\nPDF output, ours against a plain QPdfWriter/QPainter program, in processor time: the median\n"
                "of the pairs' ratios, the middle half and all of them, and the medians when ours went first\n"
                "and when the peer did (goal: time <= 1.00x, peak memory <= 1.10x)\n");
    std::printf("  %6s %5s %9s %9s %7s %11s %11s %7s %7s %9s %9s %6s\n", "pages", "pairs", "ours p/s", "peer p/s",
                "time x", "middle", "all", "o 1st", "p 1st", "ours KB", "peer KB", "peak x");
    const Result* first = nullptr;
    for (const auto& entry : Results()) {
      const Result& r = entry.second;
      auto at = [&](const char* counter) { return r.counters.count(counter) ? r.counters.at(counter) : 0.0; };
      std::printf("  %6.0f %5.0f %9.1f %9.1f %7.2f   %.2f-%.2f   %.2f-%.2f %7.2f %7.2f %9.0f %9.0f %6.2f\n",
                  at("pages"), at("pairs"), at("ours_pages_per_s"), at("peer_pages_per_s"), at("time_ratio"),
                  at("time_ratio_q1"), at("time_ratio_q3"), at("time_ratio_min"), at("time_ratio_max"),
                  at("time_ratio_ours_first"), at("time_ratio_peer_first"), at("ours_peak_kb"),
                  at("peer_peak_kb"), at("peak_ratio"));
      if (!first) first = &r;
      else if (first->counters.count("ours_peak_kb") && r.counters.count("ours_peak_kb"))
        std::printf("  our peak at %.0f pages over at %.0f pages: %.2f (flat: 1.00)\n", at("pages"),
                    first->counters.at("pages"), at("ours_peak_kb") / first->counters.at("ours_peak_kb"));
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  ConnectProgramParts();
#ifdef QV_HAVE_QT
  // Nothing is shown: no display is needed.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  InstallQtWindowSystem(argc, argv);
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  PdfPeerReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
