// Words of a PDF as a reader finds them: pdftotext -bbox, in tenths of a
// millimetre from the page's top left corner.
#pragma once
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "platform/afx.h"
#include "tests/platform/qt/qt_test_support.h"

namespace pdf_words {

struct Word {
  std::string text;
  double left, top;  // tenths of a millimetre
  int page;
};

inline std::vector<Word> WordsOf(const CString& pdf) {
  QByteArray html;
  EXPECT_TRUE(RunTool("pdftotext", {"-bbox", QString::fromUtf8(pdf.GetString()), "-"}, &html));
  std::vector<Word> words;
  static const std::regex token(R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
  const std::string text = html.toStdString();
  int page = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it) {
    if ((*it)[0].str() == "<page ") {
      ++page;
      continue;
    }
    auto tenths = [&](int i) { return std::stod((*it)[i].str()) * 254.0 / 72.0; };
    words.push_back({(*it)[3].str(), tenths(1), tenths(2), page});
  }
  return words;
}

inline const Word* Named(const std::vector<Word>& words, const char* text) {
  for (const Word& w : words)
    if (w.text == text) return &w;
  ADD_FAILURE() << "missing word " << text;
  return nullptr;
}

}  // namespace pdf_words
