/*
 * Checks the implode encoder, the explode decoder and the CRC against several independent
 * references. Sample inputs go through the encoder and back through the decoder, and outside
 * implementations take over one side of that trip where they are installed. StreamWriter and short
 * hex streams feed the decoder without our encoder, so a mistake shared by both sides can still
 * show. Further tests cover compressed sizes, error codes, refusing callbacks, and a CRC compared
 * with its bit-by-bit definition.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "library/foundation/implode.h"
#include "tests/library/foundation/backup_container/peers.h"
#include "tests/library/foundation/backup_container/sample_data.h"

namespace {

// Digits must come in pairs with spaces only between pairs: std::stoi gets two characters at a
// time and p moves by two, so an odd digit at the end would carry p past the terminator. "82"
// gives the byte 130.
std::string FromHex(const char* hex) {
  std::string bytes;
  for (const char* p = hex; *p;) {
    if (*p == ' ') { ++p; continue; }
    bytes += static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16));
    p += 2;
  }
  return bytes;
}

struct Input {
  const char* name;
  std::string bytes;
};

// Built on the first call and kept, so the tests share one copy of the large samples.
const std::vector<Input>& Inputs() {
  static const std::vector<Input> inputs = {
      {"empty", ""},
      {"one byte", "A"},
      {"one high byte", "\xE9"},
      {"text", sample::Text()},
      {"binary", sample::Random(70000, 3)},
      {"records", sample::Records(200000, 5)},
      {"mixed 1 MB", sample::Mixed()},
  };
  return inputs;
}

constexpr unsigned kTypes[] = {CMP_BINARY, CMP_ASCII};
constexpr unsigned kDictionaries[] = {CMP_DICT_1024, CMP_DICT_2048, CMP_DICT_4096};

// The number of low distance bits, which is also the second byte of a stream. The 64 distance
// codes times 2 to this power span the dictionary: 64 << 4 is 1024, 64 << 6 is 4096.
unsigned DictionaryBits(unsigned size) { return size == 1024 ? 4 : size == 2048 ? 5 : 6; }

TEST(Implode, RoundTripsInBothModesAndEveryDictionary) {
  for (const Input& in : Inputs())
    for (unsigned type : kTypes)
      for (unsigned dict : kDictionaries) {
        SCOPED_TRACE(testing::Message() << in.name << " type " << type << " dictionary " << dict);
        std::string packed, back;
        ASSERT_EQ(ImplodeBytes(in.bytes, packed, type, dict), CMP_NO_ERROR);
        // The shortest stream has four bytes: two of header, then an end code of 1 flag bit, 7
        // code bits and 8 extra bits. Stopping here also keeps the two index reads below in range.
        ASSERT_GE(packed.size(), 4u);
        EXPECT_EQ(static_cast<unsigned>(packed[0]), type);
        EXPECT_EQ(static_cast<unsigned>(packed[1]), DictionaryBits(dict));
        ASSERT_EQ(ExplodeBytes(packed, back), CMP_NO_ERROR);
        // Comparing inside EXPECT_TRUE keeps a failure from printing up to a megabyte of bytes.
        EXPECT_TRUE(back == in.bytes) << "expanded " << back.size() << " of " << in.bytes.size() << " bytes";
      }
}

TEST(Implode, CompressesLikeARealCompressor) {
  std::string packed;
  const std::string records = sample::Records(200000, 5);
  ASSERT_EQ(ImplodeBytes(records, packed, CMP_BINARY, CMP_DICT_4096), CMP_NO_ERROR);
  EXPECT_LT(packed.size(), records.size() / 4);

  std::string text;
  for (int i = 0; i < 50; ++i) text += sample::Text();
  ASSERT_EQ(ImplodeBytes(text, packed, CMP_ASCII, CMP_DICT_4096), CMP_NO_ERROR);
  EXPECT_LT(packed.size(), text.size() / 10);

  // Coded literals pay off on text that has no repeats to find.
  std::string binary, ascii;
  ASSERT_EQ(ImplodeBytes(sample::Text(), binary, CMP_BINARY, CMP_DICT_4096), CMP_NO_ERROR);
  ASSERT_EQ(ImplodeBytes(sample::Text(), ascii, CMP_ASCII, CMP_DICT_4096), CMP_NO_ERROR);
  EXPECT_LT(ascii.size(), binary.size() * 9 / 10);

  // Bytes with nothing to find grow by at most the flag bit of each literal.
  const std::string noise = sample::Random(100000, 9);
  ASSERT_EQ(ImplodeBytes(noise, packed, CMP_BINARY, CMP_DICT_4096), CMP_NO_ERROR);
  // A plain literal costs 9 bits, so 100000 bytes take 112500; the 4 covers the two header bytes
  // and the two-byte end code.
  EXPECT_LE(packed.size(), noise.size() * 9 / 8 + 4);

  // A bigger dictionary reaches repeats the smaller one cannot.
  std::string spaced;
  const std::string block = sample::Random(1500, 4);
  for (int i = 0; i < 40; ++i) spaced += block;
  std::string small, large;
  ASSERT_EQ(ImplodeBytes(spaced, small, CMP_BINARY, CMP_DICT_1024), CMP_NO_ERROR);
  ASSERT_EQ(ImplodeBytes(spaced, large, CMP_BINARY, CMP_DICT_2048), CMP_NO_ERROR);
  // The block repeats 1500 bytes back, beyond 1024 but within 2048. The small dictionary must
  // write nearly all 60000 bytes as literals, while the large one can copy 39 of the 40 blocks.
  EXPECT_LT(large.size() * 5, small.size());
}

// Streams written out bit by bit from the format's rules.
TEST(Explode, HandMadeStreamsGiveKnownBytes) {
  // The middle piece needs its explicit length 3 because it holds a zero byte. The final "orv"
  // starts at 9 + 2 + 518 + 3 = 532 and its first copy at 2, which gives the distance 530.
  const std::string run = "Quorvane Qu" + std::string(518, 'u') + std::string("\n\0\xFF", 3) + "orv";
  struct Case {
    const char* what;
    const char* hex;
    std::string plain;
  } cases[] = {
      {"binary, 1024: literals A I, length 11 distance 2", "00 04 82 24 25 8f 80 7f", "AIAIAIAIAIAIA"},
      {"ascii, 1024: the same with coded literals", "01 04 62 41 f2 08 f8 07", "AIAIAIAIAIAIA"},
      {"binary, 2048: end code only", "00 05 01 ff", ""},
      {"ascii, 4096: end code only", "01 06 01 ff", ""},
      {"binary, 4096: length 2, the longest length 518, distance 530",
       "00 06 a2 d4 79 23 c7 4e 18 37 65 40 b6 08 f0 1f a0 00 c0 ff bd 28 e0 1f", run},
      {"ascii, 4096: the same", "01 06 20 2a eb 1a 04 c7 b0 fd 16 01 fe 03 c4 20 09 00 dc 8b 02 fe 01", run},
  };
  // Bits fill a byte from the lowest up: in the first case 82 is the literal flag 0 followed by
  // 0x41, 'A', shifted up by one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string plain;
    ASSERT_EQ(ExplodeBytes(FromHex(c.hex), plain), CMP_NO_ERROR);
    EXPECT_EQ(plain, c.plain);
  }
}

// Writes binary streams from the format's rules, so that the decoder meets
// matches that our encoder would not choose.
class StreamWriter {
 public:
  // The header goes through the same bit buffer as the data and leaves it byte-aligned. Use 4 to 6
  // here, the values the decoder accepts.
  explicit StreamWriter(int dictionaryBits) : dictionaryBits_(dictionaryBits) {
    Raw(CMP_BINARY, 8);
    Raw(static_cast<unsigned>(dictionaryBits), 8);
  }
  void Literal(uint8_t c) {
    Raw(0, 1);
    Raw(c, 8);
    plain_ += static_cast<char>(c);
  }
  // Also extends the expected bytes a byte at a time, as the format defines.
  void Match(int length, unsigned distance) {
    // Indexed by symbol: the width of its code, the first length it stands for, and the extra bits
    // that pick a length from there. Symbol 0 is length 3, with a shorter code than length 2;
    // symbol 15 covers 264 to 519.
    static const uint8_t lengthBits[16] = {2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 7, 7};
    static const int lengthBase[16] = {3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264};
    static const int lengthExtra[16] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    // Code widths for the high part of distance - 1; the low bits follow uncoded.
    static const uint8_t distanceBits[64] = {2, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6,
                                             7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
                                             7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
    // The search has no other end than a fit, so length must lie in 2 to 519. Length 11 stops at
    // symbol 8, which covers 10 and 11, and its extra bit is 1.
    int symbol = 0;
    while (length < lengthBase[symbol] || length >= lengthBase[symbol] + (1 << lengthExtra[symbol])) ++symbol;
    Raw(1, 1);
    Code(lengthBits, symbol);
    Raw(static_cast<unsigned>(length - lengthBase[symbol]), lengthExtra[symbol]);
    // Length 519 is the end code: it carries no distance and adds no plain bytes. That leaves 518
    // as the longest real match.
    if (length == 519) return;
    // A match of length 2 keeps just two low bits, so it reaches back at most 64 * 4 = 256 bytes
    // whatever the dictionary. Distance 1024 with 4 low bits splits into code 63 and low part 15.
    const int low = length == 2 ? 2 : dictionaryBits_;
    Code(distanceBits, static_cast<int>((distance - 1) >> low));
    Raw((distance - 1) & ((1u << low) - 1), low);
    // The size grows with each step, so a distance below the length reads bytes this loop has just
    // added: "AB" with length 5, distance 2 adds "ABABA". The distance must be from 1 to the bytes
    // written so far.
    for (int i = 0; i < length; ++i) plain_ += plain_[plain_.size() - distance];
  }
  // Call it once, after the last literal or match: it appends the end code and pads the last byte
  // with zero bits.
  std::string Finish() {
    Match(519, 0);
    if (used_ > 0) Raw(0, 8 - used_);
    return bytes_;
  }
  const std::string& Plain() const { return plain_; }

 private:
  // Canonical prefix codes from their lengths, stored inverted, first bit first.
  template <size_t N>
  void Code(const uint8_t (&lengths)[N], int symbol) {
    // Codes are handed out by rising width and, within a width, by symbol order. For the length
    // table, symbol 0 gets 00, symbol 1 gets 010 and symbol 2 gets 011; inverted they are stored
    // as 11, 101 and 100.
    unsigned code = 0;
    for (int length = 1, previous = 0; length <= 16; ++length)
      for (size_t s = 0; s < N; ++s) {
        if (lengths[s] != length) continue;
        // Widens the running code when the width grows; within one width the shift is zero.
        code <<= length - previous;
        previous = length;
        if (static_cast<int>(s) == symbol) {
          // Raw takes the lowest bit first, so the code goes in one bit at a time to put its
          // highest bit in front.
          for (int b = length - 1; b >= 0; --b) Raw(~code >> b & 1u, 1);
          return;
        }
        ++code;
      }
  }
  // Writes the low count bits, lowest first; a count of 0, as for symbols without extra bits,
  // writes nothing.
  void Raw(unsigned bits, int count) {
    for (int b = 0; b < count; ++b) {
      acc_ |= (bits >> b & 1u) << used_;
      if (++used_ == 8) {
        bytes_ += static_cast<char>(acc_);
        acc_ = 0;
        used_ = 0;
      }
    }
  }

  int dictionaryBits_;
  std::string bytes_, plain_;
  // Bits not yet forming a whole byte; used_ stays below 8 between calls.
  unsigned acc_ = 0;
  int used_ = 0;
};

// Overlapping matches are expanded in chunks: a fill for distance 1, doubling
// copies for short distances. Each case is checked against the expansion a
// byte at a time.
TEST(Explode, OverlappingMatchesGiveTheBytesOfAByteByByteCopy) {
  const std::string noise = sample::Random(70000, 12);
  // Supplies history for the matches that follow; count must not exceed the 70000 bytes of noise.
  auto literals = [&](StreamWriter& w, size_t count) {
    for (size_t i = 0; i < count; ++i) w.Literal(static_cast<uint8_t>(noise[i]));
  };
  struct Case {
    const char* what;
    int dictionaryBits;
    std::function<void(StreamWriter&)> write;
  } cases[] = {
      {"distance 1 at the window start, the longest length", 6,
       [&](StreamWriter& w) { w.Literal('z'), w.Match(518, 1); }},
      {"distance 1 at the window start, the shortest length", 4, [&](StreamWriter& w) { w.Literal(0), w.Match(2, 1); }},
      {"every short distance at the longest length", 6,
       [&](StreamWriter& w) {
         // Twenty bytes of history make the largest distance below, 20, valid from the start.
         literals(w, 20);
         for (unsigned d = 1; d <= 20; ++d) w.Match(518, d);
       }},
      {"distance just below, at and above the length", 5,
       [&](StreamWriter& w) {
         // The distances run from 2 to 519, so 600 literals cover the farthest one.
         literals(w, 600);
         for (int length : {3, 8, 9, 64, 65, 517, 518})
           for (int delta : {-1, 0, 1}) w.Match(length, static_cast<unsigned>(length + delta));
       }},
      {"the farthest distance of each dictionary", 4,
       [&](StreamWriter& w) {
         // 1024 is the farthest distance with 4 low bits, and 256 the farthest for length 2.
         literals(w, 1024);
         w.Match(518, 1024), w.Match(2, 256), w.Match(300, 1023);
       }},
      {"matches on both sides of the output refill", 6,
       [&](StreamWriter& w) {
         literals(w, 4096);
         // Runs of overlapping and far matches well past two refills of the
         // output, with the farthest distance right after each refill.
         for (int i = 0; w.Plain().size() < 200000; ++i) {
           // The differing cycles of 7, 9, 5 and 3 keep changing how lengths and distances pair
           // up, and the varying lengths shift where matches fall against the refill.
           w.Match(518 - i % 7, 1 + static_cast<unsigned>(i % 9));
           w.Match(257 + i % 5, 4096 - static_cast<unsigned>(i % 3));
           w.Literal(static_cast<uint8_t>(i));
         }
       }},
      {"literals up to the refill, then an overlapping match across it", 6,
       [&](StreamWriter& w) {
         // The literals end at 65015 and the first match at 65533, so the second match crosses
         // 65536 after three bytes, one period of its distance.
         literals(w, 65536 - 518 - 3);
         w.Match(518, 2), w.Match(518, 3), w.Match(518, 4096);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StreamWriter writer(c.dictionaryBits);
    c.write(writer);
    const std::string stream = writer.Finish();
    std::string plain;
    ASSERT_EQ(ExplodeBytes(stream, plain), CMP_NO_ERROR);
    EXPECT_TRUE(plain == writer.Plain()) << "expanded " << plain.size() << " of " << writer.Plain().size() << " bytes";
    // Guards against StreamWriter and our decoder misreading the format in the same way.
    if (peer::HaveDynamite()) {
      ASSERT_TRUE(peer::DynamiteExplode(stream, plain));
      EXPECT_TRUE(plain == writer.Plain()) << "the other decoder reads the stream differently";
    }
  }
}

// The encoder takes a match that does not overlap where one codes as short as
// the overlapping one: the stream stays as small and expands faster.
TEST(Implode, PrefersAnEquallyCheapMatchThatDoesNotOverlap) {
  // The ranges used below, 0 to 19, 20 to 24 and 25 to 29, give bytes from 0x80 up that occur once
  // each, so they offer no matches.
  auto distinct = [](int from, int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(0x80 + from + i);
    return bytes;
  };
  // After "HK0" come eleven zeros: as long from one byte back (overlapping)
  // as from the run after "P", 24 bytes back.
  const std::string plain = distinct(0, 20) + "P" + std::string(11, '0') + "U" + "HK0J" + distinct(20, 5) + "HK0" +
                            std::string(11, '0') + "T" + distinct(25, 5);
  StreamWriter expected(6);
  for (size_t i = 0; i < 22; ++i) expected.Literal(static_cast<uint8_t>(plain[i]));
  expected.Match(10, 1);
  for (size_t i = 32; i < 42; ++i) expected.Literal(static_cast<uint8_t>(plain[i]));
  // Bytes 42 to 44 copy "HK0" from 33, and bytes 45 to 55 copy the zeros from 21. Distances 24 and
  // 1 share the same distance code with 6 low bits, so both cost the same, but 24 is not below the
  // length 11.
  expected.Match(3, 9);
  expected.Match(11, 24);
  for (size_t i = 56; i < plain.size(); ++i) expected.Literal(static_cast<uint8_t>(plain[i]));
  // Proves the hand-made choice of matches spells the input before the encoder is judged by it.
  ASSERT_EQ(expected.Plain(), plain);

  std::string packed;
  ASSERT_EQ(ImplodeBytes(plain, packed, CMP_BINARY, CMP_DICT_4096), CMP_NO_ERROR);
  // Compares exact bytes, so a change in how the encoder picks matches fails here even if its
  // stream still expands correctly.
  EXPECT_EQ(packed, expected.Finish());
}

TEST(Explode, RefusesBadStreamsWithoutCrashing) {
  std::string plain;
  EXPECT_EQ(ExplodeBytes(FromHex("02 04 01 ff"), plain), CMP_INVALID_MODE);
  // The accepted dictionary bytes are 4 to 6; 3 and 7 are the nearest values outside.
  EXPECT_EQ(ExplodeBytes(FromHex("00 03 01 ff"), plain), CMP_INVALID_DICTSIZE);
  EXPECT_EQ(ExplodeBytes(FromHex("00 07 01 ff"), plain), CMP_INVALID_DICTSIZE);
  EXPECT_EQ(ExplodeBytes("", plain), CMP_BAD_DATA);
  // Literal A, then length 3 from five bytes back: before the start.
  EXPECT_EQ(ExplodeBytes(FromHex("00 04 82 3e 05 fc 03"), plain), CMP_BAD_DATA);

  // Every cut of a stream is refused: the end code is what ends a stream.
  for (unsigned type : kTypes) {
    std::string packed;
    ASSERT_EQ(ImplodeBytes(sample::Records(3000, 2) + sample::Text(), packed, type, CMP_DICT_1024), CMP_NO_ERROR);
    // The loop stops one byte short of the full stream, so it also shows that the encoder leaves
    // no spare byte after the end code.
    for (size_t cut = 0; cut < packed.size(); ++cut)
      ASSERT_EQ(ExplodeBytes(packed.substr(0, cut), plain), CMP_BAD_DATA) << "cut at " << cut;
  }

  // Garbage after a valid header ends with some result, never a crash or a hang.
  for (uint32_t seed = 0; seed < 300; ++seed) {
    std::string junk = FromHex(seed % 2 ? "00 06" : "01 04") + sample::Random(2000, seed);
    // The result is ignored because junk may happen to contain an end code.
    ExplodeBytes(junk, plain);
    // A match gives at most 518 bytes and takes more than two bits, so 259 bytes per input bit is
    // a loose ceiling: about 4.1 million for 2002 bytes.
    EXPECT_LE(plain.size(), junk.size() * 8 * 259u);
  }
}

bool Refuse(char*, unsigned*, void*) { return false; }
// A reader that hands out 'x' until the counter behind param runs out, then returns 0 for the end
// of input.
unsigned Give(char* buffer, unsigned* size, void* param) {
  auto* left = static_cast<size_t*>(param);
  const unsigned n = static_cast<unsigned>(std::min<size_t>(*size, *left));
  std::memset(buffer, 'x', n);
  *left -= n;
  return n;
}

TEST(Implode, ReportsBadArgumentsAndARefusingWriter) {
  std::string packed;
  EXPECT_EQ(ImplodeBytes("abc", packed, 2, CMP_DICT_4096), CMP_INVALID_MODE);
  EXPECT_EQ(ImplodeBytes("abc", packed, CMP_BINARY, 3000), CMP_INVALID_DICTSIZE);
  size_t left = 100000;
  EXPECT_EQ(Implode(Give, Refuse, &left, CMP_ASCII, CMP_DICT_2048), CMP_ABORT);

  std::string stream;
  // The stream is valid, so the abort below can come only from the refusing writer.
  ASSERT_EQ(ImplodeBytes(sample::Text(), stream, CMP_ASCII, CMP_DICT_2048), CMP_NO_ERROR);
  struct Source {
    const std::string* bytes;
    size_t next = 0;
  } source{&stream};
  // Captures nothing and keeps its position in the Source behind param; at the end n is 0.
  auto read = [](char* buffer, unsigned* size, void* param) -> unsigned {
    auto* s = static_cast<Source*>(param);
    const size_t n = std::min<size_t>(*size, s->bytes->size() - s->next);
    std::memcpy(buffer, s->bytes->data() + s->next, n);
    s->next += n;
    return static_cast<unsigned>(n);
  };
  EXPECT_EQ(Explode(read, Refuse, &source), CMP_ABORT);
}

TEST(Crc32, IsThePkzipCrc) {
  const std::string check = "123456789";
  // UpdateCrc32 works on the raw register: the caller starts it with all ones and inverts the
  // result. 0xCBF43926 is the standard CRC-32 check value for these nine digits.
  EXPECT_EQ(UpdateCrc32(0xFFFFFFFFu, check.data(), check.size()) ^ 0xFFFFFFFFu, 0xCBF43926u);
  const std::string data = sample::Mixed();
  uint32_t whole = UpdateCrc32(0xFFFFFFFFu, data.data(), data.size());
  uint32_t parts = 0xFFFFFFFFu;
  // 4099 is 3 more than a multiple of 16, so successive pieces start at shifting alignments.
  for (size_t at = 0; at < data.size(); at += 4099)
    parts = UpdateCrc32(parts, data.data() + at, std::min<size_t>(4099, data.size() - at));
  EXPECT_EQ(parts, whole);
}

// Long runs take a faster way than the byte table: every length and start
// around its block sizes, and runs split anywhere, give the CRC of the plain
// bit-by-bit definition.
TEST(Crc32, LongRunsGiveTheBitByBitCrc) {
  // Uses the same raw register as UpdateCrc32, without the final inversion, so results compare
  // directly.
  const auto bitByBit = [](uint32_t crc, const std::string& bytes, size_t at, size_t size) {
    for (size_t i = at; i < at + size; ++i) {
      crc ^= static_cast<unsigned char>(bytes[i]);
      for (int k = 0; k < 8; ++k) crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc;
  };
  const std::string bytes = sample::Random(70000, 11) + std::string(1000, '\0') + std::string(1000, '\xFF');
  // The largest size is 16 short of the end, so even a start at 15 stays inside the buffer.
  for (size_t at : {size_t{0}, size_t{1}, size_t{7}, size_t{15}})
    for (size_t size : {size_t{63}, size_t{64}, size_t{65}, size_t{79}, size_t{80}, size_t{127}, size_t{128},
                        size_t{129}, size_t{255}, size_t{1000}, size_t{4099}, bytes.size() - 16}) {
      SCOPED_TRACE(testing::Message() << "from " << at << ", " << size << " bytes");
      EXPECT_EQ(UpdateCrc32(0xFFFFFFFFu, bytes.data() + at, size), bitByBit(0xFFFFFFFFu, bytes, at, size));
      // A second starting value stands for a register in the middle of a run.
      EXPECT_EQ(UpdateCrc32(0x12345678u, bytes.data() + at, size), bitByBit(0x12345678u, bytes, at, size));
    }
  uint32_t parts = 0xFFFFFFFFu;
  // Steps go 1, 4, 13, 40, 121, 364, 96 and so on; the + 1 keeps them above zero, so the loop
  // advances. The position moves by the old step before the next one is computed.
  for (size_t at = 0, step = 1; at < bytes.size(); at += step, step = step * 3 % 997 + 1)
    parts = UpdateCrc32(parts, bytes.data() + at, std::min(step, bytes.size() - at));
  EXPECT_EQ(parts, bitByBit(0xFFFFFFFFu, bytes, 0, bytes.size()));
}

TEST(ImplodePeers, DynamiteReadsOurBinaryStreams) {
  if (!peer::HaveDynamite()) GTEST_SKIP() << "dynamite is not installed (scripts/setup.sh installs it)";
  for (const Input& in : Inputs())
    for (unsigned dict : kDictionaries) {
      SCOPED_TRACE(testing::Message() << in.name << " dictionary " << dict);
      std::string packed, plain;
      ASSERT_EQ(ImplodeBytes(in.bytes, packed, CMP_BINARY, dict), CMP_NO_ERROR);
      ASSERT_TRUE(peer::DynamiteExplode(packed, plain));
      EXPECT_TRUE(plain == in.bytes);
    }
}

TEST(ImplodePeers, NodePkwareReadsOurStreamsAndWeReadItsStreams) {
  if (!peer::HaveNodePkware()) GTEST_SKIP() << "node-pkware is not installed (scripts/setup.sh installs it)";
  // The peer starts slowly: each input goes through it with one dictionary
  // per literal coding, turn about, and the megabyte is left to the others.
  size_t turn = 0;
  for (const Input& in : Inputs()) {
    if (in.bytes.empty() || in.bytes.size() > 500000) continue;
    for (unsigned type : kTypes) {
      const unsigned dict = kDictionaries[turn++ % 3];
      SCOPED_TRACE(testing::Message() << in.name << " type " << type << " dictionary " << dict);
      std::string packed, plain;
      ASSERT_EQ(ImplodeBytes(in.bytes, packed, type, dict), CMP_NO_ERROR);
      ASSERT_TRUE(peer::NodeExplode(packed, plain));
      EXPECT_TRUE(plain == in.bytes);

      // node-pkware writes no stream at all for fewer than three bytes.
      if (in.bytes.size() < 3) continue;
      // From here packed holds the peer's stream, so the last check tests our decoder alone.
      ASSERT_TRUE(peer::NodeImplode(in.bytes, type == CMP_ASCII, dict, packed));
      ASSERT_EQ(ExplodeBytes(packed, plain), CMP_NO_ERROR);
      EXPECT_TRUE(plain == in.bytes);
    }
  }
}

TEST(ImplodePeers, StormLibReadsOurStreamsAndWeReadItsStreams) {
  if (!peer::HaveStormLib()) GTEST_SKIP() << "StormLib is not installed (scripts/setup.sh installs libstorm-dev)";
  for (const Input& in : Inputs())
    for (unsigned type : kTypes)
      for (unsigned dict : kDictionaries) {
        SCOPED_TRACE(testing::Message() << in.name << " type " << type << " dictionary " << dict);
        std::string packed, plain;
        ASSERT_EQ(ImplodeBytes(in.bytes, packed, type, dict), CMP_NO_ERROR);
        // The peer refuses any stream of four bytes or fewer (the empty input's).
        if (packed.size() > 4) {
          ASSERT_TRUE(peer::StormExplode(packed, plain));
          EXPECT_TRUE(plain == in.bytes) << "the peer expanded " << plain.size() << " of " << in.bytes.size();
        }

        // Now the peer encodes; its two header bytes must mean the same as ours.
        ASSERT_TRUE(peer::StormImplode(in.bytes, type == CMP_ASCII, dict, packed));
        EXPECT_EQ(static_cast<unsigned>(packed[0]), type);
        EXPECT_EQ(static_cast<unsigned>(packed[1]), DictionaryBits(dict));
        ASSERT_EQ(ExplodeBytes(packed, plain), CMP_NO_ERROR);
        EXPECT_TRUE(plain == in.bytes) << "expanded " << plain.size() << " of " << in.bytes.size();
      }
}

}  // namespace
