// Test inputs shaped like what goes into a backup: fixed-length records,
// text and pictures.
#pragma once
#include <cstdint>
#include <random>
#include <string>

namespace sample {

inline std::string Text() {
  return "Troop 123 court of honor, March 2007.\r\n"
         "Eagle: Smith, John Q.  Life: Jones, Peter; Brown, Alex.\r\n"
         "Merit badges: Camping, Cooking, First Aid, Citizenship in the Nation, Camping.\r\n"
         "Thanks to every parent who drove, cooked and camped with us this year!\r\n";
}

// The same seed gives the same bytes in every run, since mt19937's sequence is fixed by the
// standard; the low 8 bits of each draw are used.
inline std::string Random(size_t size, uint32_t seed) {
  std::mt19937 gen(seed);
  std::string s(size, '\0');
  for (char& c : s) c = static_cast<char>(gen() & 0xFF);
  return s;
}

// One fixed-length member record: names, address, dates, counters, padding.
inline std::string Record(int n, std::mt19937& gen) {
  static const char* last[] = {"Smith", "Jones", "Brown", "Garcia", "Miller", "Davis", "Wilson", "Anderson"};
  static const char* first[] = {"John", "Peter", "Alex", "Maria", "Sam", "Lee", "Chris", "Pat"};
  std::string r(620, '\0');
  // Overwrites as many bytes as the text has, so the record keeps its 620 bytes and the zeros
  // between fields stay as padding.
  auto put = [&](size_t at, const std::string& text) { r.replace(at, text.size(), text); };
  put(0, last[gen() % 8]);
  put(20, first[gen() % 8]);
  put(40, std::to_string(100 + gen() % 9000) + " Oak Street");
  put(90, "Springfield");
  put(120, "IL");
  put(124, std::to_string(62700 + gen() % 99));
  // Months 10 to 12 and days 10 to 27 have two digits without padding, so the date is always 8
  // characters.
  put(140, "2007" + std::to_string(10 + gen() % 3) + std::to_string(10 + gen() % 18));
  for (int i = 0; i < 40; ++i)
    if (gen() % 3 == 0) put(160 + 9 * static_cast<size_t>(i), "200" + std::to_string(gen() % 8) + "0612");
  const int32_t counter = n * 7;
  // Copies the counter's raw bytes in the machine's own byte order: record 3 holds the number 21
  // at offset 600.
  r.replace(600, 4, reinterpret_cast<const char*>(&counter), 4);
  return r;
}

// Builds whole records, then cuts the last one: 20000 bytes take 33 records (20460 bytes), of
// which the final 460 bytes are dropped.
inline std::string Records(size_t size, uint32_t seed) {
  std::mt19937 gen(seed);
  std::string s;
  for (int n = 0; s.size() < size; ++n) s += Record(n, gen);
  s.resize(size);
  return s;
}

// About a megabyte: records, text, a run of zeros and incompressible bytes.
inline std::string Mixed() {
  std::string s = Records(600000, 7);
  for (int i = 0; i < 1000; ++i) s += Text();
  s += std::string(50000, '\0');
  // Fills up to exactly 1 MiB. The parts before come to 600000 + 248000 + 50000 = 898000 bytes,
  // leaving 150576; if they grew past 1048576 the unsigned subtraction would wrap round.
  s += Random(1048576 - s.size(), 11);
  return s;
}

}  // namespace sample
