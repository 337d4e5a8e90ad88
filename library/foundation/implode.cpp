#include "library/foundation/implode.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace {

// The format's fixed prefix codes, given as the code length of each symbol.
// Codes are canonical (shorter first, then by symbol) and are stored in the
// stream with every bit inverted, first bit first.
constexpr uint8_t kLiteralBits[256] = {
    11, 12, 12, 12, 12, 12, 12, 12, 12, 8,  7,  12, 12, 7,  12, 12,
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 13, 12, 12, 12, 12, 12,
    4,  10, 8,  12, 10, 12, 10, 8,  7,  7,  8,  9,  7,  6,  7,  8,
    7,  6,  7,  7,  7,  7,  8,  7,  7,  8,  8,  12, 11, 7,  9,  11,
    12, 6,  7,  6,  6,  5,  7,  8,  8,  6,  11, 9,  6,  7,  6,  6,
    7,  11, 6,  6,  6,  7,  9,  8,  9,  9,  11, 8,  11, 9,  12, 8,
    12, 5,  6,  6,  6,  5,  6,  6,  6,  5,  11, 7,  5,  6,  5,  5,
    6,  10, 5,  5,  5,  5,  8,  7,  8,  8,  10, 11, 11, 12, 12, 12,
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
    13, 12, 13, 13, 13, 12, 13, 13, 13, 12, 13, 13, 13, 13, 12, 13,
    13, 13, 12, 12, 12, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,
};
// Length symbols: base length, extra bits that follow, code length.
constexpr uint16_t kLengthBase[16] = {3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264};
constexpr uint8_t kLengthExtra[16] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr uint8_t kLengthBits[16] = {2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 7, 7};
// Distance symbols carry the high six bits of distance - 1.
constexpr uint8_t kDistanceBits[64] = {
    2, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
    7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8,
};

constexpr int kMinMatch = 2;
constexpr int kMaxMatch = 518;
constexpr int kEndLength = 519;  // length 264 + 255: the end of the stream
constexpr int kShortMatchReach = 256;  // a match of 2 has only 2 low distance bits
constexpr unsigned kMaxDictionary = 4096;
constexpr int kLiteralPeek = 13, kLengthPeek = 7, kDistancePeek = 8;
constexpr size_t kChunk = 4096;  // bytes handed to the callbacks at a time

// A code as it goes into the stream: its bits in stream order, lowest first.
struct Code {
  uint16_t bits = 0;
  uint8_t length = 0;
};

template <size_t N>
std::array<Code, N> MakeCodes(const uint8_t (&lengths)[N]) {
  std::array<Code, N> codes{};
  unsigned next = 0;
  int previous = 0;
  for (int length = 1; length <= 16; ++length) {
    for (size_t s = 0; s < N; ++s) {
      if (lengths[s] != length) continue;
      next <<= length - previous;
      previous = length;
      const unsigned inverted = ~next & ((1u << length) - 1);
      unsigned reversed = 0;
      for (int b = 0; b < length; ++b) reversed |= ((inverted >> b) & 1u) << (length - 1 - b);
      codes[s] = {static_cast<uint16_t>(reversed), static_cast<uint8_t>(length)};
      ++next;
    }
  }
  return codes;
}

// Lookup by the next `peek` stream bits: symbol | code length << 8; 0 where
// no code starts with those bits.
template <size_t N>
std::vector<uint16_t> MakeDecodeTable(const std::array<Code, N>& codes, int peek) {
  std::vector<uint16_t> table(size_t{1} << peek, 0);
  for (size_t s = 0; s < N; ++s)
    for (size_t fill = codes[s].bits; fill < table.size(); fill += size_t{1} << codes[s].length)
      table[fill] = static_cast<uint16_t>(s | codes[s].length << 8);
  return table;
}

struct Tables {
  std::array<Code, 256> literal = MakeCodes(kLiteralBits);
  std::array<Code, 16> length = MakeCodes(kLengthBits);
  std::array<Code, 64> distance = MakeCodes(kDistanceBits);
  std::vector<uint16_t> literalLookup = MakeDecodeTable(literal, kLiteralPeek);
  std::vector<uint16_t> lengthLookup = MakeDecodeTable(length, kLengthPeek);
  std::vector<uint16_t> distanceLookup = MakeDecodeTable(distance, kDistancePeek);
  std::array<uint8_t, kEndLength + 1> lengthSymbol{};
  // crc[k][b]: the CRC step of byte b followed by k zero bytes, so that
  // eight bytes are taken at a time.
  std::array<std::array<uint32_t, 256>, 8> crc{};

  Tables() {
    for (int s = 0; s < 16; ++s)
      for (int l = kLengthBase[s]; l < kLengthBase[s] + (1 << kLengthExtra[s]); ++l)
        lengthSymbol[l] = static_cast<uint8_t>(s);
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      crc[0][i] = c;
    }
    for (size_t k = 1; k < 8; ++k)
      for (size_t i = 0; i < 256; ++i) crc[k][i] = (crc[k - 1][i] >> 8) ^ crc[0][crc[k - 1][i] & 0xFF];
  }
};

const Tables& T() {
  static const Tables tables;
  return tables;
}

int DictionaryBits(unsigned size) {
  switch (size) {
    case CMP_DICT_1024: return 4;
    case CMP_DICT_2048: return 5;
    case CMP_DICT_4096: return 6;
    default: return 0;
  }
}

// Collects stream bits, lowest first, and hands full chunks to the writer.
class BitSink {
public:
  BitSink(ImplodeWriter write, void* param) : write_(write), param_(param) { out_.reserve(kChunk + 8); }

  void Put(uint32_t bits, int count) {
    acc_ |= static_cast<uint64_t>(bits) << used_;
    used_ += count;
    while (used_ >= 8) {
      out_.push_back(static_cast<char>(acc_ & 0xFF));
      acc_ >>= 8;
      used_ -= 8;
    }
  }
  bool Drain() { return out_.size() < kChunk || Send(); }
  // Pads the last byte with zero bits.
  bool Finish() {
    if (used_ > 0) Put(0, 8 - used_);
    return out_.empty() || Send();
  }

private:
  bool Send() {
    unsigned size = static_cast<unsigned>(out_.size());
    const bool ok = write_(out_.data(), &size, param_);
    out_.clear();
    return ok;
  }

  ImplodeWriter write_;
  void* param_;
  std::vector<char> out_;
  uint64_t acc_ = 0;
  int used_ = 0;
};

struct Match {
  int length = 0;
  unsigned distance = 0;
};

// The compressor's buffer and hash tables, about 1 MB, made once per thread
// and handed from one stream to the next: filling them anew for every file
// of a backup cost more than compressing small files. Each stream numbers
// its positions on from where the last one ended, past a whole dictionary,
// so what an earlier stream left in the tables always lies too far back to
// be taken as a match.
struct CompressorTables {
  std::vector<uint8_t> buffer;
  std::vector<uint64_t> head3, head2, chain;
  uint64_t next = 0;  // where the next stream's positions start
  bool inUse = false;
};

CompressorTables& ThreadTables() {
  thread_local CompressorTables tables;
  return tables;
}

// LZ77 over the dictionary with hash chains, one step of lazy matching and a
// bit-cost check, so that a short far match never costs more than literals.
class Compressor {
public:
  Compressor(ImplodeReader read, ImplodeWriter write, void* param, unsigned type, unsigned dictionary)
      : read_(read), param_(param), sink_(write, param), ascii_(type == CMP_ASCII),
        dictionary_(dictionary), dictionaryBits_(DictionaryBits(dictionary)) {
    CompressorTables& shared = ThreadTables();
    // A writer that compresses again from inside its callback gets tables of its own.
    if (!shared.inUse) {
      shared.inUse = true;
      tables_ = &shared;
    }
    CompressorTables& t = tables_ ? *tables_ : own_;
    if (t.buffer.empty()) {
      t.buffer.resize(kBufferSize);
      t.head3.assign(size_t{1} << kHash3Bits, kNone);
      t.head2.assign(size_t{1} << 16, kNone);
      t.chain.assign(kMaxDictionary, kNone);
    }
    buffer_.swap(t.buffer);
    head3_.swap(t.head3);
    head2_.swap(t.head2);
    chain_.swap(t.chain);
    base_ = t.next;
  }
  ~Compressor() {
    CompressorTables& t = tables_ ? *tables_ : own_;
    t.next = base_ + end_ + kMaxDictionary + 1;
    buffer_.swap(t.buffer);
    head3_.swap(t.head3);
    head2_.swap(t.head2);
    chain_.swap(t.chain);
    if (tables_) tables_->inUse = false;
  }
  Compressor(const Compressor&) = delete;
  Compressor& operator=(const Compressor&) = delete;

  unsigned Run() {
    sink_.Put(ascii_ ? CMP_ASCII : CMP_BINARY, 8);
    sink_.Put(static_cast<uint32_t>(dictionaryBits_), 8);
    uint64_t pos = base_;
    bool havePending = false;
    Match pending;
    for (;;) {
      Refill(pos);
      if (pos >= base_ + end_) break;
      Match m = havePending ? pending : Find(pos);
      havePending = false;
      Insert(pos);
      if (!Worth(m, pos)) {
        Literal(pos++);
      } else {
        // A longer match one byte on beats this one: give a literal instead.
        if (m.length < kLazyLimit && pos + 1 < base_ + end_) {
          pending = Find(pos + 1);
          if (pending.length > m.length && Worth(pending, pos + 1)) {
            havePending = true;
            Literal(pos++);
            if (!sink_.Drain()) return CMP_ABORT;
            continue;
          }
        }
        Emit(m);
        lastDistance_ = m.distance;
        InsertMatched(pos, m.length);
        pos += static_cast<uint64_t>(m.length);
      }
      if (!sink_.Drain()) return CMP_ABORT;
    }
    Emit({kEndLength, 1});
    return sink_.Finish() ? CMP_NO_ERROR : CMP_ABORT;
  }

private:
  static constexpr size_t kBufferSize = size_t{1} << 17;
  static constexpr size_t kLookahead = kMaxMatch + 8;
  static constexpr int kHash3Bits = 15;
  static constexpr int kChainLimit = 48;
  static constexpr int kLazyLimit = 32;
  static constexpr int kInsertWhole = 32, kInsertEnds = 8;
  static constexpr int kNiceLength = 128;
  static constexpr uint64_t kNone = ~uint64_t{0};

  const uint8_t* At(uint64_t pos) const { return buffer_.data() + (pos - base_); }

  // Keeps the dictionary and at least a full match of lookahead in the buffer.
  void Refill(uint64_t pos) {
    if (eof_ || base_ + end_ - pos >= kLookahead) return;
    const size_t keep = static_cast<size_t>(pos - base_) - std::min<size_t>(pos - base_, dictionary_);
    std::memmove(buffer_.data(), buffer_.data() + keep, end_ - keep);
    base_ += keep;
    end_ -= keep;
    while (!eof_ && end_ < kBufferSize) {
      unsigned size = static_cast<unsigned>(kBufferSize - end_);
      const unsigned got = read_(reinterpret_cast<char*>(buffer_.data() + end_), &size, param_);
      if (got == 0) eof_ = true;
      end_ += std::min<size_t>(got, kBufferSize - end_);
    }
  }

  size_t Hash3(const uint8_t* p) const {
    const uint32_t v = p[0] | p[1] << 8 | p[2] << 16;
    return (v * 2654435761u) >> (32 - kHash3Bits);
  }
  size_t Hash2(const uint8_t* p) const { return p[0] | p[1] << 8; }

  void Insert(uint64_t pos) {
    const size_t avail = static_cast<size_t>(base_ + end_ - pos);
    if (avail < 2) return;
    const uint8_t* p = At(pos);
    head2_[Hash2(p)] = pos;
    if (avail < 3) return;
    uint64_t& head = head3_[Hash3(p)];
    chain_[pos % kMaxDictionary] = head;
    head = pos;
  }

  // The places inside a match go into the tables, but of a long one (a run
  // of blanks in a record file) only its first and last: the middle holds
  // what the ends hold, and hashing every byte of it cost more than the rest
  // of the compression.
  void InsertMatched(uint64_t pos, int length) {
    const uint64_t end = pos + static_cast<uint64_t>(length);
    if (length <= kInsertWhole) {
      for (uint64_t q = pos + 1; q < end; ++q) Insert(q);
      return;
    }
    for (uint64_t q = pos + 1; q < pos + kInsertEnds; ++q) Insert(q);
    for (uint64_t q = end - kInsertEnds; q < end; ++q) Insert(q);
  }

  static int CommonLength(const uint8_t* a, const uint8_t* b, int limit) {
    int n = 0;
    while (n + 8 <= limit) {
      uint64_t x, y;
      std::memcpy(&x, a + n, 8);
      std::memcpy(&y, b + n, 8);
      if (x != y) return n + __builtin_ctzll(x ^ y) / 8;
      n += 8;
    }
    while (n < limit && a[n] == b[n]) ++n;
    return n;
  }

  // Longest match within the dictionary; among equals the nearest, unless a
  // farther one of the same cost does not overlap what it writes, which
  // expands faster.
  Match Find(uint64_t pos) const {
    Match best;
    const int avail = static_cast<int>(std::min<uint64_t>(kMaxMatch, base_ + end_ - pos));
    if (avail < kMinMatch) return best;
    const uint8_t* p = At(pos);
    if (avail >= 3) {
      uint64_t c = head3_[Hash3(p)];
      // While the best overlaps, a match as long from `length` up to `reach`
      // bytes back codes as short and replaces it.
      unsigned reach = 0;
      // A repeat goes on at the last match's distance, also where the tables
      // skipped the places inside that match.
      if (lastDistance_ > 0 && lastDistance_ <= dictionary_ && pos - base_ >= lastDistance_) {
        const int length = CommonLength(p, p - lastDistance_, avail);
        if (length >= 3) {
          best = {length, lastDistance_};
          reach = Overlaps(best) && SameCostReach(best) >= static_cast<unsigned>(length) ? SameCostReach(best) : 0;
        }
      }
      for (int tries = kChainLimit; c != kNone && c < pos && tries > 0; --tries) {
        const uint64_t distance = pos - c;
        if (distance > dictionary_ || (best.length >= std::min(avail, kNiceLength) && distance > reach)) break;
        const uint8_t* q = At(c);
        const bool asCheap = distance >= static_cast<uint64_t>(best.length) && distance <= reach;
        const int probe = asCheap ? best.length - 1 : best.length;
        if ((asCheap || best.length < avail) && q[probe] == p[probe]) {
          const int length = CommonLength(p, q, avail);
          if ((length > best.length && length >= 3) || (asCheap && length == best.length)) {
            best = {length, static_cast<unsigned>(distance)};
            reach = Overlaps(best) && SameCostReach(best) >= static_cast<unsigned>(length) ? SameCostReach(best) : 0;
          }
        }
        const uint64_t older = chain_[c % kMaxDictionary];
        if (older >= c) break;
        c = older;
      }
    }
    if (best.length == 0) {
      const uint64_t c = head2_[Hash2(p)];
      if (c != kNone && c < pos && pos - c <= kShortMatchReach && pos - c <= dictionary_) {
        const uint8_t* q = At(c);
        if (q[0] == p[0] && q[1] == p[1]) best = {2, static_cast<unsigned>(pos - c)};
      }
    }
    return best;
  }

  static bool Overlaps(const Match& m) { return m.distance < static_cast<unsigned>(m.length); }

  // The farthest distance that codes in as few bits as the match's own.
  unsigned SameCostReach(const Match& m) const {
    const int low = m.length == 2 ? 2 : dictionaryBits_;
    const uint8_t bits = kDistanceBits[(m.distance - 1) >> low];
    unsigned high = (m.distance - 1) >> low;
    while (high + 1 < std::size(kDistanceBits) && kDistanceBits[high + 1] <= bits) ++high;
    return (high + 1) << low;
  }

  int LiteralCost(uint8_t c) const { return 1 + (ascii_ ? T().literal[c].length : 8); }

  int MatchCost(const Match& m) const {
    const int symbol = T().lengthSymbol[m.length];
    const int low = m.length == 2 ? 2 : dictionaryBits_;
    const unsigned high = (m.distance - 1) >> low;
    return 1 + T().length[symbol].length + kLengthExtra[symbol] + T().distance[high].length + low;
  }

  // Long matches always pay; short ones only when cheaper than their literals.
  bool Worth(const Match& m, uint64_t pos) const {
    if (m.length < kMinMatch) return false;
    if (m.length >= 8) return true;
    int literals = 0;
    const uint8_t* p = At(pos);
    for (int i = 0; i < m.length; ++i) literals += LiteralCost(p[i]);
    return MatchCost(m) < literals;
  }

  void Literal(uint64_t pos) {
    const uint8_t c = *At(pos);
    if (ascii_) {
      const Code& code = T().literal[c];
      sink_.Put(static_cast<uint32_t>(code.bits) << 1, code.length + 1);
    } else {
      sink_.Put(static_cast<uint32_t>(c) << 1, 9);
    }
  }

  void Emit(const Match& m) {
    const int symbol = T().lengthSymbol[m.length];
    const Code& lc = T().length[symbol];
    sink_.Put(1u | static_cast<uint32_t>(lc.bits) << 1, lc.length + 1);
    sink_.Put(static_cast<uint32_t>(m.length - kLengthBase[symbol]), kLengthExtra[symbol]);
    if (m.length == kEndLength) return;
    const int low = m.length == 2 ? 2 : dictionaryBits_;
    const unsigned d = m.distance - 1;
    const Code& dc = T().distance[d >> low];
    sink_.Put(dc.bits, dc.length);
    sink_.Put(d & ((1u << low) - 1), low);
  }

  ImplodeReader read_;
  void* param_;
  BitSink sink_;
  bool ascii_;
  unsigned dictionary_;
  int dictionaryBits_;
  std::vector<uint8_t> buffer_;
  uint64_t base_ = 0;  // stream position of buffer_[0]
  size_t end_ = 0;
  bool eof_ = false;
  unsigned lastDistance_ = 0;  // of the last match written
  std::vector<uint64_t> head3_, head2_, chain_;
  CompressorTables* tables_ = nullptr;
  CompressorTables own_;
};

// Stream bits, lowest first, pulled from the reader as needed.
class BitSource {
public:
  BitSource(ImplodeReader read, void* param) : read_(read), param_(param) {}

  // Makes up to `count` bits available; fewer only at the end of the input.
  void Fill(int count) {
    while (used_ < count) {
      if (next_ == size_ && !Load()) return;
      acc_ |= static_cast<uint64_t>(in_[next_++]) << used_;
      used_ += 8;
    }
  }
  bool Take(int count, unsigned& value) {
    Fill(count);
    if (used_ < count) return false;
    value = static_cast<unsigned>(acc_ & ((uint64_t{1} << count) - 1));
    acc_ >>= count;
    used_ -= count;
    return true;
  }
  // Decodes one symbol of a prefix code through its lookup table.
  bool Decode(const std::vector<uint16_t>& table, int peek, unsigned& symbol) {
    Fill(peek);
    const uint16_t entry = table[acc_ & ((uint64_t{1} << peek) - 1)];
    const int length = entry >> 8;
    if (length == 0 || length > used_) return false;
    symbol = entry & 0xFF;
    acc_ >>= length;
    used_ -= length;
    return true;
  }

private:
  bool Load() {
    if (ended_) return false;
    unsigned size = sizeof in_;
    const unsigned got = read_(reinterpret_cast<char*>(in_), &size, param_);
    next_ = 0;
    size_ = std::min<unsigned>(got, sizeof in_);
    ended_ = size_ == 0;
    return !ended_;
  }

  ImplodeReader read_;
  void* param_;
  uint8_t in_[kChunk];
  unsigned next_ = 0, size_ = 0;
  bool ended_ = false;
  uint64_t acc_ = 0;
  int used_ = 0;
};

class Expander {
public:
  Expander(ImplodeReader read, ImplodeWriter write, void* param)
      : bits_(read, param), write_(write), param_(param), window_(kWindowSize) {}

  unsigned Run() {
    unsigned type, dictionaryBits;
    if (!bits_.Take(8, type) || !bits_.Take(8, dictionaryBits)) return CMP_BAD_DATA;
    if (type > CMP_ASCII) return CMP_INVALID_MODE;
    if (dictionaryBits < 4 || dictionaryBits > 6) return CMP_INVALID_DICTSIZE;
    const Tables& t = T();
    for (;;) {
      if (pos_ + kMaxMatch > kWindowSize && !Flush(true)) return CMP_ABORT;
      unsigned flag;
      if (!bits_.Take(1, flag)) return CMP_BAD_DATA;
      if (flag == 0) {
        unsigned c;
        const bool ok = type == CMP_ASCII ? bits_.Decode(t.literalLookup, kLiteralPeek, c) : bits_.Take(8, c);
        if (!ok) return CMP_BAD_DATA;
        window_[pos_++] = static_cast<uint8_t>(c);
        ++total_;
        continue;
      }
      unsigned symbol, extra;
      if (!bits_.Decode(t.lengthLookup, kLengthPeek, symbol) || !bits_.Take(kLengthExtra[symbol], extra))
        return CMP_BAD_DATA;
      const int length = kLengthBase[symbol] + static_cast<int>(extra);
      if (length == kEndLength) break;
      const int low = length == 2 ? 2 : static_cast<int>(dictionaryBits);
      unsigned high, lowBits;
      if (!bits_.Decode(t.distanceLookup, kDistancePeek, high) || !bits_.Take(low, lowBits)) return CMP_BAD_DATA;
      const size_t distance = (high << low | lowBits) + 1;
      if (distance > total_) return CMP_BAD_DATA;
      CopyMatch(window_.data() + pos_, distance, static_cast<size_t>(length));
      pos_ += static_cast<size_t>(length);
      total_ += static_cast<uint64_t>(length);
    }
    return Flush(false) ? CMP_NO_ERROR : CMP_ABORT;
  }

private:
  static constexpr size_t kWindowSize = size_t{1} << 16;

  // A match may overlap what it writes: a distance of 1 repeats one byte, a
  // short distance repeats a pattern that doubles with every copy, so that no
  // match is expanded a byte at a time.
  static void CopyMatch(uint8_t* to, size_t distance, size_t length) {
    const uint8_t* from = to - distance;
    if (distance == 1) {
      std::memset(to, *from, length);
      return;
    }
    if (distance >= length) {
      std::memcpy(to, from, length);
      return;
    }
    for (size_t done = 0, span = distance; done < length; done += span, span *= 2)
      std::memcpy(to + done, from, std::min(span, length - done));
  }

  // Hands out what is new; keeps the last dictionary's worth for later matches.
  bool Flush(bool keepHistory) {
    unsigned size = static_cast<unsigned>(pos_ - flushed_);
    if (size > 0 && !write_(reinterpret_cast<char*>(window_.data() + flushed_), &size, param_)) return false;
    flushed_ = pos_;
    if (keepHistory && pos_ > kMaxDictionary) {
      std::memmove(window_.data(), window_.data() + pos_ - kMaxDictionary, kMaxDictionary);
      pos_ = flushed_ = kMaxDictionary;
    }
    return true;
  }

  BitSource bits_;
  ImplodeWriter write_;
  void* param_;
  std::vector<uint8_t> window_;
  size_t pos_ = 0, flushed_ = 0;
  uint64_t total_ = 0;
};

struct Memory {
  const std::string* in;
  size_t next;
  std::string* out;
};

unsigned ReadMemory(char* buffer, unsigned* size, void* param) {
  auto* m = static_cast<Memory*>(param);
  const size_t n = std::min<size_t>(*size, m->in->size() - m->next);
  std::memcpy(buffer, m->in->data() + m->next, n);
  m->next += n;
  return static_cast<unsigned>(n);
}

bool WriteMemory(char* buffer, unsigned* size, void* param) {
  static_cast<Memory*>(param)->out->append(buffer, *size);
  return true;
}

}  // namespace

unsigned Implode(ImplodeReader read, ImplodeWriter write, void* param, unsigned type, unsigned dictionarySize) {
  if (type != CMP_BINARY && type != CMP_ASCII) return CMP_INVALID_MODE;
  if (DictionaryBits(dictionarySize) == 0) return CMP_INVALID_DICTSIZE;
  return Compressor(read, write, param, type, dictionarySize).Run();
}

unsigned Explode(ImplodeReader read, ImplodeWriter write, void* param) {
  return Expander(read, write, param).Run();
}

unsigned ImplodeBytes(const std::string& plain, std::string& packed, unsigned type, unsigned dictionarySize) {
  packed.clear();
  Memory m{&plain, 0, &packed};
  return Implode(ReadMemory, WriteMemory, &m, type, dictionarySize);
}

unsigned ExplodeBytes(const std::string& packed, std::string& plain) {
  plain.clear();
  Memory m{&packed, 0, &plain};
  return Explode(ReadMemory, WriteMemory, &m);
}

namespace {

#if defined(__x86_64__)
// The CRC of 64 bytes or more by carry-less multiplication (folding four
// 128-bit lanes, then one, then Barrett reduction; Gopal et al., "Fast CRC
// computation for generic polynomials using PCLMULQDQ", Intel 2009), about
// eight times the table's speed: the CRC of every byte backed up or restored
// cost as much as their writing. Takes the running value; returns it after
// the whole 16-byte blocks, *done telling how many bytes that was.
// x folded forward over 128 bits by k, onto next.
__attribute__((target("pclmul"))) inline __m128i Fold(__m128i x, __m128i k, __m128i next) {
  return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11)), next);
}

__attribute__((target("pclmul,sse4.1"))) uint32_t FoldCrc32(uint32_t crc, const uint8_t* p, size_t size,
                                                             size_t* done) {
  // x^(4*128+32) and x^(4*128-32), x^(128+32) and x^(128-32), x^64, all
  // mod P and bit-reflected; then P and floor(x^64 / P), reflected.
  const __m128i k1k2 = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);
  const __m128i k3k4 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);
  const __m128i k5 = _mm_set_epi64x(0, 0x0163cd6124);
  const __m128i poly = _mm_set_epi64x(0x01f7011641, 0x01db710641);
  const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
  const uint8_t* const start = p;
  const auto load = [](const uint8_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); };
  __m128i x1 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(static_cast<int>(crc)));
  __m128i x2 = load(p + 16), x3 = load(p + 32), x4 = load(p + 48);
  p += 64;
  size -= 64;
  for (; size >= 64; p += 64, size -= 64) {
    x1 = Fold(x1, k1k2, load(p));
    x2 = Fold(x2, k1k2, load(p + 16));
    x3 = Fold(x3, k1k2, load(p + 32));
    x4 = Fold(x4, k1k2, load(p + 48));
  }
  x1 = Fold(x1, k3k4, x2);
  x1 = Fold(x1, k3k4, x3);
  x1 = Fold(x1, k3k4, x4);
  for (; size >= 16; p += 16, size -= 16) x1 = Fold(x1, k3k4, load(p));
  // 128 bits to 64, to 32, then the remainder.
  x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k3k4, 0x10));
  x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), k5, 0x00), _mm_srli_si128(x1, 4));
  __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), poly, 0x10);
  t = _mm_clmulepi64_si128(_mm_and_si128(t, low32), poly, 0x00);
  *done = static_cast<size_t>(p - start);
  return static_cast<uint32_t>(_mm_extract_epi32(_mm_xor_si128(x1, t), 1));
}

// Asked of the processor when first needed: the compiler's own test would
// bring a constructor that asks it at every load of ZEL, and a virtual
// machine answers that question slowly.
bool CanFold() {
  static const bool can = [] {
    unsigned a = 0, b = 0, c = 0, d = 0;
    return __get_cpuid(1, &a, &b, &c, &d) && (c & bit_PCLMUL) && (c & bit_SSE4_1);
  }();
  return can;
}
#endif

}  // namespace

uint32_t UpdateCrc32(uint32_t crc, const void* data, size_t size) {
  const auto& t = T().crc;
  const auto* p = static_cast<const uint8_t*>(data);
#if defined(__x86_64__)
  if (size >= 64 && CanFold()) {
    size_t done = 0;
    crc = FoldCrc32(crc, p, size, &done);
    p += done;
    size -= done;
  }
#endif
  for (; size >= 8; size -= 8, p += 8) {
    const uint32_t lo = crc ^ (p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
    crc = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^ t[3][p[4]] ^
          t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
  }
  for (; size > 0; --size, ++p) crc = t[0][(crc ^ *p) & 0xFF] ^ (crc >> 8);
  return crc;
}
