// Text, fonts and pictures at the Qt boundary.
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/codepage.h"
#include "platform/gdiobj.h"
#include "platform/window_state.h"
#include "platform/qt/qt_internal.h"

QString ToQt(const char* text, int length) {
  if (!text) return QString();
  size_t n = length < 0 ? std::strlen(text) : static_cast<size_t>(length);
  return QString::fromStdString(Utf8From1252(std::string_view(text, n)));
}

CString FromQt(const QString& text) {
  std::string bytes = Utf8To1252(text.toStdString());
  return CString(bytes.data(), static_cast<int>(bytes.size()));
}

namespace {

const char* const kSans = "Liberation Sans";
const char* const kSerif = "Liberation Serif";
const char* const kMono = "Liberation Mono";

// The faces the system names, and the metric-compatible ones installed here.
const char* StandIn(const QString& face) {
  static const struct { const char* face; const char* standIn; } faces[] = {
      {"ms sans serif", kSans}, {"ms shell dlg", kSans}, {"ms shell dlg 2", kSans},
      {"microsoft sans serif", kSans}, {"tahoma", kSans}, {"arial", kSans}, {"helvetica", kSans},
      {"verdana", kSans}, {"segoe ui", kSans}, {"system", kSans}, {"small fonts", kSans},
      {"arial narrow", "Liberation Sans Narrow"}, {"times new roman", kSerif}, {"times", kSerif},
      {"ms serif", kSerif}, {"georgia", kSerif}, {"book antiqua", kSerif}, {"garamond", kSerif},
      {"courier new", kMono}, {"courier", kMono}, {"lucida console", kMono}, {"consolas", kMono},
      {"fixedsys", kMono}, {"terminal", kMono},
  };
  QString key = face.trimmed().toLower();
  for (const auto& f : faces)
    if (key == QLatin1String(f.face)) return f.standIn;
  return nullptr;
}

// Em size over cell height (ascent plus descent) of a face.
double EmPerCell(const QFont& font) {
  static QHash<QString, double> ratios;
  auto it = ratios.find(font.family());
  if (it != ratios.end()) return *it;
  QFont probe(font);
  probe.setPixelSize(1000);
  QFontMetricsF metrics(probe);
  double ratio = metrics.height() > 0 ? 1000.0 / metrics.height() : 1.0;
  ratios.insert(font.family(), ratio);
  return ratio;
}

}  // namespace

QString MappedFace(const char* face) {
  static QHash<QString, QString> cache;
  QString name = ToQt(face ? face : "");
  auto it = cache.find(name);
  if (it != cache.end()) return *it;
  QString mapped;
  if (const char* standIn = StandIn(name)) mapped = QString::fromLatin1(standIn);
  else if (!name.isEmpty() && QFontDatabase::hasFamily(name)) mapped = name;
  else mapped = QString::fromLatin1(kSans);
  cache.insert(name, mapped);
  return mapped;
}

QFont QtFont(const LOGFONT& lf) {
  char face[LF_FACESIZE + 1] = {};
  std::memcpy(face, lf.lfFaceName, LF_FACESIZE);
  QString family = MappedFace(face);
  if (!StandIn(ToQt(face)) && !QFontDatabase::hasFamily(ToQt(face))) {
    int pitchFamily = lf.lfPitchAndFamily;
    if ((pitchFamily & 0x3) == FIXED_PITCH || (pitchFamily & 0xF0) == FF_MODERN) family = QString::fromLatin1(kMono);
    else if ((pitchFamily & 0xF0) == FF_ROMAN) family = QString::fromLatin1(kSerif);
  }
  QFont font(family);
  // Negative heights are the character (em) height, positive ones the cell height.
  double em = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight > 0 ? lf.lfHeight * EmPerCell(font) : 11;
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(em))));
  font.setWeight(static_cast<QFont::Weight>(lf.lfWeight <= 0 ? 400 : std::clamp<int>(lf.lfWeight, 100, 900)));
  font.setItalic(lf.lfItalic != 0);
  font.setUnderline(lf.lfUnderline != 0);
  font.setStrikeOut(lf.lfStrikeOut != 0);
  font.setKerning(false);
  if (lf.lfWidth > 0) {
    double natural = QFontMetricsF(font).averageCharWidth();
    if (natural > 0)
      font.setStretch(std::clamp(static_cast<int>(std::lround(lf.lfWidth * 100.0 / natural)), 1, 4000));
  }
  return font;
}

QFont WindowFont(HWND h) {
  if (IsWindow(h) && IsGdiObject(h->font) && h->font->kind == GdiKind::Font) return QtFont(h->font->font);
  LOGFONT lf = {};
  lf.lfHeight = -11;
  lf.lfWeight = FW_NORMAL;
  std::strcpy(lf.lfFaceName, "MS Sans Serif");
  return QtFont(lf);
}

QPixmap BitmapPixmap(HGDIOBJ bitmap) {
  if (!IsGdiObject(bitmap) || bitmap->width <= 0 || bitmap->height <= 0 ||
      bitmap->pixels.size() < static_cast<size_t>(bitmap->width) * static_cast<size_t>(bitmap->height))
    return QPixmap();
  QImage image(bitmap->width, bitmap->height, QImage::Format_RGB32);
  for (int y = 0; y < bitmap->height; ++y)
    std::copy_n(bitmap->pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(bitmap->width), bitmap->width,
                reinterpret_cast<uint32_t*>(image.scanLine(y)));
  return QPixmap::fromImage(image);
}
