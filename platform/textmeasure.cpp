#include "platform/textmeasure.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "platform/codepage.h"

namespace {

const char* const kSans = "Liberation Sans";
const char* const kSerif = "Liberation Serif";
const char* const kMono = "Liberation Mono";

// The faces the system names, and the metric-compatible ones pinned here.
const char* PinnedStandIn(const std::string& lower) {
  static const struct { const char* face; const char* standIn; } faces[] = {
      {"ms sans serif", kSans}, {"ms shell dlg", kSans}, {"ms shell dlg 2", kSans},
      {"microsoft sans serif", kSans}, {"tahoma", kSans}, {"arial", kSans}, {"helvetica", kSans},
      {"verdana", kSans}, {"segoe ui", kSans}, {"system", kSans}, {"small fonts", kSans},
      {"arial narrow", "Liberation Sans Narrow"}, {"times new roman", kSerif}, {"times", kSerif},
      {"ms serif", kSerif}, {"georgia", kSerif}, {"book antiqua", kSerif}, {"garamond", kSerif},
      {"courier new", kMono}, {"courier", kMono}, {"lucida console", kMono}, {"consolas", kMono},
      {"fixedsys", kMono}, {"terminal", kMono},
  };
  for (const auto& f : faces)
    if (lower == f.face) return f.standIn;
  return nullptr;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(FoldLower1252(static_cast<unsigned char>(c)));
  return s;
}

// One face's design metrics, in font units, and the advance of every byte.
struct FaceData {
  CString family, file;
  int index = 0;
  bool bold = false, italic = false;
  bool measured = false;  // the figures below read from the file
  int unitsPerEm = 2048, ascent = 0, descent = 0, externalGap = 0, averageWidth = 0, maxAdvance = 0;
  long advance[256] = {};
};

struct FontChoiceOf {
  FaceData* face;
  FontChoice choice;
};

struct Fonts {
  std::mutex lock;
  FT_Library library = nullptr;
  std::map<std::string, bool> installed;  // family names asked of fontconfig
  std::map<std::tuple<std::string, bool, bool>, FaceData> faces;
  // Reports measure with a handful of fonts over and over: the last few resolved are kept.
  struct Recent {
    LOGFONT font = {};
    FontChoiceOf sized = {nullptr, {}};
  };
  Recent recent[8];
  size_t next = 0;
};

Fonts& AllFonts() {
  static auto* fonts = new Fonts;
  return *fonts;
}

// The file fontconfig gives for a family and style, as Qt finds its fonts.
FcPattern* Match(const char* family, bool bold, bool italic) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  return match;
}

bool HasFamily(FcPattern* match, const std::string& lower) {
  FcChar8* name = nullptr;
  for (int i = 0; match && FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (Lower(reinterpret_cast<const char*>(name)) == lower) return true;
  return false;
}

bool Installed(Fonts& fonts, const std::string& family) {
  std::string lower = Lower(family);
  auto it = fonts.installed.find(lower);
  if (it != fonts.installed.end()) return it->second;
  FcPattern* match = Match(family.c_str(), false, false);
  bool found = HasFamily(match, lower);
  if (match) FcPatternDestroy(match);
  fonts.installed[lower] = found;
  return found;
}

// A face name's pinned stand-in, or the name itself where the system has
// that family; empty otherwise. Must be called with the lock held.
std::string InstalledName(Fonts& fonts, const std::string& name) {
  if (const char* standIn = PinnedStandIn(Lower(name))) return standIn;
  return !name.empty() && Installed(fonts, name) ? name : std::string();
}

// The code point of each Windows-1252 byte.
char32_t CodePoint(unsigned char byte) {
  char c = static_cast<char>(byte);
  std::string utf8 = Utf8From1252(std::string_view(&c, 1));
  const auto* u = reinterpret_cast<const unsigned char*>(utf8.data());
  if (utf8.size() == 1) return u[0];
  if (utf8.size() == 2) return (char32_t(u[0] & 0x1F) << 6) | (u[1] & 0x3F);
  if (utf8.size() == 3) return (char32_t(u[0] & 0x0F) << 12) | (char32_t(u[1] & 0x3F) << 6) | (u[2] & 0x3F);
  return '?';
}

void Find(FaceData& data) {
  FcPattern* match = Match(data.family, data.bold, data.italic);
  FcChar8* file = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    data.file = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match, FC_INDEX, 0, &data.index);
  }
  if (match) FcPatternDestroy(match);
}

// The face's file and figures, found and read when first asked for: the
// windows are drawn through Qt, which finds and reads the file itself, so a
// start looks up and measures nothing before its first paint.
void Measure(Fonts& fonts, FaceData& data) {
  data.measured = true;
  Find(data);
  if (!fonts.library && FT_Init_FreeType(&fonts.library) != 0) fonts.library = nullptr;
  FT_Face face = nullptr;
  if (!fonts.library || data.file.IsEmpty() || FT_New_Face(fonts.library, data.file, data.index, &face) != 0) {
    // No font file at all: a plain average-width face keeps layouts usable.
    data.ascent = 1854;
    data.descent = 434;
    data.averageWidth = data.maxAdvance = 1024;
    std::fill(std::begin(data.advance), std::end(data.advance), 1024L);
    return;
  }
  data.unitsPerEm = face->units_per_EM ? face->units_per_EM : 2048;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
  // Windows takes the cell from the OS/2 table's Windows metrics.
  data.ascent = os2 && os2->usWinAscent ? os2->usWinAscent : face->ascender;
  data.descent = os2 && os2->usWinDescent ? os2->usWinDescent : -face->descender;
  data.averageWidth = os2 ? os2->xAvgCharWidth : face->max_advance_width / 2;
  data.maxAdvance = hhea ? hhea->advance_Width_Max : face->max_advance_width;
  if (hhea)
    data.externalGap = std::max(0, hhea->Line_Gap + hhea->Ascender - hhea->Descender - data.ascent - data.descent);
  for (int b = 0; b < 256; ++b) {
    FT_Fixed advance = 0;
    FT_UInt glyph = FT_Get_Char_Index(face, CodePoint(static_cast<unsigned char>(b)));
    if (FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance) == 0) data.advance[b] = advance;
  }
  FT_Done_Face(face);
}

// The family, bold and italic a face name and the LOGFONT's style come to.
struct Style {
  std::string family;
  bool bold, italic;
};

Style StyleOf(Fonts& fonts, const LOGFONT& lf) {
  char face[LF_FACESIZE + 1] = {};
  std::memcpy(face, lf.lfFaceName, LF_FACESIZE);
  Style style{"", lf.lfWeight >= FW_SEMIBOLD, lf.lfItalic != 0};
  std::string name = face;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  // "Arial Bold", "Times New Roman Bold Italic": the style named in the face.
  for (;;) {
    style.family = InstalledName(fonts, name);
    if (!style.family.empty()) return style;
    size_t blank = name.rfind(' ');
    if (blank == std::string::npos) break;
    std::string word = Lower(name.substr(blank + 1));
    if (word == "bold") style.bold = true;
    else if (word == "italic" || word == "oblique") style.italic = true;
    else if (word != "regular") break;
    name.resize(blank);
  }
  int pitchFamily = lf.lfPitchAndFamily;
  if ((pitchFamily & 0x3) == FIXED_PITCH || (pitchFamily & 0xF0) == FF_MODERN) style.family = kMono;
  else if ((pitchFamily & 0xF0) == FF_ROMAN) style.family = kSerif;
  else style.family = kSans;
  return style;
}

// Must be called with the lock held.
FaceData& FaceOf(Fonts& fonts, const Style& style) {
  auto key = std::make_tuple(style.family, style.bold, style.italic);
  auto it = fonts.faces.find(key);
  if (it != fonts.faces.end()) return it->second;
  FaceData& data = fonts.faces[key];
  data.family = style.family.c_str();
  data.bold = style.bold;
  data.italic = style.italic;
  return data;
}

// Must be called with the lock held.
void EnsureMeasured(Fonts& fonts, FaceData& face) {
  if (!face.measured) Measure(fonts, face);
}

using Sized = FontChoiceOf;

// The kept choice itself, valid while the lock is held: a copy would copy
// its family and file names at every text measured.
const Sized& SizedFont(Fonts& fonts, const LOGFONT& lf) {
  for (const Fonts::Recent& r : fonts.recent)
    if (r.sized.face && std::memcmp(&r.font, &lf, sizeof lf) == 0) return r.sized;
  Style style = StyleOf(fonts, lf);
  FaceData& face = FaceOf(fonts, style);
  // A cell height or a width is sized by the face's own figures.
  if (lf.lfHeight > 0 || lf.lfWidth > 0) EnsureMeasured(fonts, face);
  FontChoice c;
  c.family = face.family;
  c.bold = style.bold;
  c.italic = style.italic;
  // Negative heights are the em, positive ones the cell; Windows sizes fonts in whole pixels.
  double em = lf.lfHeight < 0   ? -static_cast<double>(lf.lfHeight)
              : lf.lfHeight > 0 ? static_cast<double>(lf.lfHeight) * face.unitsPerEm / (face.ascent + face.descent)
                                : 11.0;
  c.pixelSize = std::max(1, static_cast<int>(std::lround(em)));
  if (lf.lfWidth > 0 && face.averageWidth > 0) {
    double natural = static_cast<double>(face.averageWidth) * c.pixelSize / face.unitsPerEm;
    c.stretch = std::clamp(static_cast<int>(std::lround(lf.lfWidth * 100.0 / natural)), 1, 4000);
  }
  Fonts::Recent& slot = fonts.recent[fonts.next++ % std::size(fonts.recent)];
  slot.font = lf;
  slot.sized = {&face, c};
  return slot.sized;
}

// SizedFont with its face's figures read.
const Sized& MeasuredFont(Fonts& fonts, const LOGFONT& lf) {
  const Sized& s = SizedFont(fonts, lf);
  EnsureMeasured(fonts, *s.face);
  return s;
}

long Scaled(const Sized& s, double units, bool horizontal) {
  double stretch = horizontal ? s.choice.stretch / 100.0 : 1.0;
  return std::lround(units * s.choice.pixelSize * stretch / s.face->unitsPerEm);
}

}  // namespace

FontChoice ResolveFont(const LOGFONT& font) {
  Fonts& fonts = AllFonts();
  std::lock_guard<std::mutex> hold(fonts.lock);
  return SizedFont(fonts, font).choice;
}

CString StandInFamily(const char* face) {
  LOGFONT lf = {};
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", face ? face : "");
  return ResolveFont(lf).family;
}

CString InstalledFamily(const char* face) {
  Fonts& fonts = AllFonts();
  std::lock_guard<std::mutex> hold(fonts.lock);
  return InstalledName(fonts, face ? face : "");
}

CSize MeasureString(const LOGFONT& font, const char* text, int length) {
  Fonts& fonts = AllFonts();
  std::lock_guard<std::mutex> hold(fonts.lock);
  const Sized& s = MeasuredFont(fonts, font);
  long long units = 0;
  for (int i = 0; text && i < length; ++i) units += s.face->advance[static_cast<unsigned char>(text[i])];
  return CSize(static_cast<int>(Scaled(s, static_cast<double>(units), true)),
               static_cast<int>(Scaled(s, s.face->ascent, false) + Scaled(s, s.face->descent, false)));
}

TEXTMETRIC MeasureFont(const LOGFONT& font, CSize dotsPerInch) {
  Fonts& fonts = AllFonts();
  std::lock_guard<std::mutex> hold(fonts.lock);
  const Sized& s = MeasuredFont(fonts, font);
  TEXTMETRIC tm;
  tm.tmAscent = Scaled(s, s.face->ascent, false);
  tm.tmDescent = Scaled(s, s.face->descent, false);
  tm.tmHeight = tm.tmAscent + tm.tmDescent;
  tm.tmInternalLeading = std::max<LONG>(0, tm.tmHeight - s.choice.pixelSize);
  tm.tmExternalLeading = Scaled(s, s.face->externalGap, false);
  tm.tmAveCharWidth = Scaled(s, s.face->averageWidth, true);
  tm.tmMaxCharWidth = Scaled(s, s.face->maxAdvance, true);
  tm.tmWeight = font.lfWeight ? font.lfWeight : FW_NORMAL;
  tm.tmItalic = font.lfItalic;
  tm.tmUnderlined = font.lfUnderline;
  tm.tmStruckOut = font.lfStrikeOut;
  tm.tmPitchAndFamily = font.lfPitchAndFamily;
  tm.tmCharSet = font.lfCharSet;
  tm.tmDigitizedAspectX = dotsPerInch.cx;
  tm.tmDigitizedAspectY = dotsPerInch.cy;
  return tm;
}

// A character height (negative), rounded as Windows rounds it.
LONG FontHeightForPoints(int points) { return -((points * 96 + 36) / 72); }

int PointsForFontHeight(LONG height) {
  const LONG pixels = height < 0 ? -height : height;
  return static_cast<int>((pixels * 72 + 48) / 96);
}
