// Implode and explode per content (a full unit's record files, text, pictures),
// literal coding and dictionary size: speed and compressed size, with the
// other decoder of the format (Debian's libdynamite, binary streams only)
// expanding the same streams in the same run, and zlib for reference. The
// table at the end gives our expansion speed over the other decoder's.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_folder.h"
#include "bench/peer_table.h"
#include "bench/unit_sample/unit_sample.h"
#include "library/foundation/implode.h"
#include "program/frame/program_parts.h"

namespace {

// Reads the whole file into memory and cuts it to limit afterwards, so limit bounds the result and
// not the reading. A file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path, size_t limit = SIZE_MAX) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() > limit) bytes.resize(limit);
  return bytes;
}

// Every file of the sample data set, at most 256 KB of each (about 5 MB).
std::string Records() {
  const CBenchFolder folder("implode");
  std::string all;
  if (WriteUnitSample(folder.Path().c_str(), 1)) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) files.push_back(entry.path());
    // Directory iteration has no fixed order. Sorting keeps the joined bytes, and so the
    // compressed size, the same from run to run.
    std::sort(files.begin(), files.end());
    // 256 << 10 is 262,144 bytes; a longer file gives just its beginning, so that no single file
    // dominates the mix.
    for (const auto& file : files) all += ReadFile(file, 256 << 10);
  }
  return all;
}

// The developer guide and the record headers: prose and code.
std::string Text() {
  std::string all = ReadFile(QV_SOURCE_DIR "/docs/guide.md");
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(QV_SOURCE_DIR "/program/records"))
    if (entry.path().extension() == ".h" || entry.path().extension() == ".cpp") files.push_back(entry.path());
  // The guide is already in front; only the sources after it need a fixed order.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) all += ReadFile(file);
  return all;
}

// A member photo as a 24-bit bitmap: smooth shading with sensor noise, then
// the program's own palette bitmaps.
std::string Pictures() {
  // A row is 1,920 bytes, a multiple of 4, so the rows need none of the padding the bitmap format
  // otherwise asks for.
  const int width = 640, height = 480, row = width * 3;
  // 14 bytes of file header and 40 of info header. Fields not set below stay zero, which includes
  // the compression field: uncompressed pixels.
  std::string bmp(54, '\0');
  // Copies bytes because offsets such as 2 and 10 are not aligned for a 32-bit store. The value
  // goes in as the machine holds it, which fits the format on a little-endian machine.
  auto put32 = [&](size_t at, uint32_t v) { std::memcpy(bmp.data() + at, &v, 4); };
  bmp[0] = 'B';
  bmp[1] = 'M';
  // The file size: 54 + 1,920 * 480 = 921,654. The palette bitmaps appended later are not part of
  // it.
  put32(2, 54 + row * height);
  put32(10, 54);
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  // Two 16-bit fields in one write: the shift binds tighter than the or, so the low half is 1
  // plane and the high half 24 bits per pixel.
  put32(26, 1 | 24 << 16);
  // The fixed seed gives the same noise in every run; other noise would change the compressed
  // size.
  std::mt19937 random(3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // 1 inside a circle of radius 150 around (320, 260), else 0. At x = 320, row 111 is inside
      // (149 squared is 22,201) and row 110 is not (22,500 is not below 22,500).
      const int face = (x - 320) * (x - 320) + (y - 260) * (y - 260) < 150 * 150;
      // Blue, green, red, the order of the bytes in the file. The background runs from 60, 90, 140
      // in the first pixel to 179, 169, 81 in the last.
      const int base[3] = {face ? 120 : 60 + y / 4, face ? 150 : 90 + x / 8, face ? 200 : 140 - y / 8};
      // The noise is -4 to 4. The cast to int comes before the subtraction, since an unsigned 0 -
      // 4 would wrap to a huge number.
      for (int c = 0; c < 3; ++c) bmp += static_cast<char>(std::clamp(base[c] + static_cast<int>(random() % 9) - 4, 0, 255));
    }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(QV_SOURCE_DIR "/resources/zel/bitmaps"))
    files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& file : files) bmp += ReadFile(file);
  return bmp;
}

// All three contents are made together on the first call, whichever benchmark makes it. The
// callers fetch their input before their timed loop, so this work is not measured.
const std::map<std::string, std::string>& Contents() {
  static const std::map<std::string, std::string> contents = {
      {"records", Records()}, {"text", Text()}, {"pictures", Pictures()}};
  return contents;
}

// Packs each combination once and keeps it, so Explode and PeerExplode expand the very same
// stream. The returned reference stays good when later streams are added, because a std::map does
// not move its elements.
const std::string& Packed(const std::string& content, unsigned type, unsigned dictionary) {
  static std::map<std::string, std::string> packed;
  const std::string key = content + "/" + std::to_string(type) + "/" + std::to_string(dictionary);
  auto found = packed.find(key);
  if (found == packed.end()) {
    found = packed.emplace(key, std::string()).first;
    ImplodeBytes(Contents().at(content), found->second, type, dictionary);
  }
  return found->second;
}

// The other decoder, loaded at run time so that the benchmarks build without it.
using DynamiteIo = size_t (*)(void* buffer, size_t size, void* cookie);
using DynamiteExplode = int (*)(DynamiteIo reader, DynamiteIo writer, void* cookie);

// Looks the function up once and remembers the answer, null included when the library or the
// symbol is missing. The library is not closed again, so the pointer stays usable.
DynamiteExplode Dynamite() {
  static const DynamiteExplode explode = [] {
    void* library = dlopen("libdynamite.so.0", RTLD_NOW);
    return library ? reinterpret_cast<DynamiteExplode>(dlsym(library, "dynamite_explode")) : nullptr;
  }();
  return explode;
}

// The state behind the cookie of both callbacks. It owns neither string; next counts the bytes of
// in already handed out.
struct DynamiteBuffers {
  const std::string* in;
  size_t next;
  std::string* out;
};

size_t DynamiteRead(void* buffer, size_t size, void* cookie) {
  auto* b = static_cast<DynamiteBuffers*>(cookie);
  // Near the end the decoder gets less than it asked for, then 0. With 10 bytes in the stream,
  // next at 8 and size 4, this call gives 2 and the following one 0.
  const size_t n = std::min(size, b->in->size() - b->next);
  std::memcpy(buffer, b->in->data() + b->next, n);
  b->next += n;
  return n;
}

size_t DynamiteWrite(void* buffer, size_t size, void* cookie) {
  static_cast<DynamiteBuffers*>(cookie)->out->append(static_cast<const char*>(buffer), size);
  return size;
}

void BM_Implode(benchmark::State& state, const std::string& content, unsigned type, unsigned dictionary) {
  const std::string& in = Contents().at(content);
  std::string packed;
  for (auto _ : state) {
    ImplodeBytes(in, packed, type, dictionary);
    benchmark::DoNotOptimize(packed.data());
  }
  // Counts plain bytes, not packed ones, as the other benchmarks here do, so that their speeds can
  // be compared.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
  // Packed over plain size: 250,000 bytes from 1,000,000 give 0.25, and smaller is better.
  state.counters["ratio"] = static_cast<double>(packed.size()) / static_cast<double>(in.size());
  state.counters["packed"] = static_cast<double>(packed.size());
}

void BM_Explode(benchmark::State& state, const std::string& content, unsigned type, unsigned dictionary) {
  const std::string& in = Contents().at(content);
  const std::string& packed = Packed(content, type, dictionary);
  std::string plain;
  for (auto _ : state) {
    // The comparison with the input is inside the timed loop, here and in BM_PeerExplode, so both
    // times carry the same extra work.
    if (ExplodeBytes(packed, plain) != CMP_NO_ERROR || plain != in) state.SkipWithError("bad stream");
    benchmark::DoNotOptimize(plain.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}

void BM_PeerExplode(benchmark::State& state, const std::string& content, unsigned type, unsigned dictionary) {
  if (!Dynamite()) {
    state.SkipWithError("libdynamite.so.0 missing: install Debian's dynamite");
    return;
  }
  const std::string& in = Contents().at(content);
  const std::string& packed = Packed(content, type, dictionary);
  std::string plain;
  // Makes room beforehand, so that the appends of DynamiteWrite do not spend timed work on growing
  // the string.
  plain.reserve(in.size());
  for (auto _ : state) {
    // DynamiteWrite appends, so the last run's output has to go first.
    plain.clear();
    // A new cookie for each run puts the read position back to 0.
    DynamiteBuffers buffers{&packed, 0, &plain};
    if (Dynamite()(DynamiteRead, DynamiteWrite, &buffers) != 0 || plain != in) state.SkipWithError("bad stream");
    benchmark::DoNotOptimize(plain.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}

void BM_Crc(benchmark::State& state) {
  const std::string& in = Contents().at("records");
  for (auto _ : state) benchmark::DoNotOptimize(UpdateCrc32(0xFFFFFFFFu, in.data(), in.size()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}

void BM_ZlibCompress6(benchmark::State& state, const std::string& content) {
  const std::string& in = Contents().at(content);
  // compressBound is zlib's upper limit for this input length, so the buffer suffices even if the
  // data does not shrink.
  std::string packed(compressBound(in.size()), '\0');
  uLongf size = 0;
  for (auto _ : state) {
    // compress2 takes the room in size and leaves the compressed length there. Without this line
    // the next run would be offered only the previous length.
    size = packed.size();
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(in.data()), in.size(), 6);
    benchmark::DoNotOptimize(packed.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
  state.counters["ratio"] = static_cast<double>(size) / static_cast<double>(in.size());
}

void BM_ZlibUncompress(benchmark::State& state, const std::string& content) {
  const std::string& in = Contents().at(content);
  std::string packed(compressBound(in.size()), '\0'), plain(in.size(), '\0');
  // Holds the room before compress2 and the stream's length after it; the timed loop passes that
  // length on.
  uLongf size = packed.size();
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(in.data()), in.size(), 6);
  for (auto _ : state) {
    // Set anew for each run, since uncompress overwrites it with the length it produced.
    uLongf out = plain.size();
    uncompress(reinterpret_cast<Bytef*>(plain.data()), &out, reinterpret_cast<const Bytef*>(packed.data()), size);
    benchmark::DoNotOptimize(plain.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}

// Prints the usual table, then our expansion speed over the other decoder's
// for every stream both expanded.
class PeerReporter : public CPeerTableReporter {
 protected:
  void PrintTable() override {
    bool headed = false;
    for (const auto& [name, peer] : Results()) {
      // Searching backwards from position 0 can match only at the start, so this is a test for the
      // prefix.
      if (name.rfind("PeerExplode/", 0) != 0) continue;
      // Dropping "Peer" leaves our benchmark's name: "PeerExplode/text/binary/1024" becomes
      // "Explode/text/binary/1024". The names registered in main must keep this pattern.
      const Result* ours = Find(name.substr(4));
      // Our side may be absent, for example when a filter on the command line chose only the other
      // decoder.
      if (!ours) continue;
      if (!headed) std::printf("\nexpansion speed, ours / libdynamite (above 1: ours faster)\n");
      headed = true;
      // substr(12) drops "PeerExplode/" from the label. Times are divided, not speeds, so theirs
      // is on top: 6 ms against our 2 ms prints 3.00.
      std::printf("  %-28s %5.2f\n", name.substr(12).c_str(), peer.time / ours->time);
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  ConnectProgramParts();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  for (const char* content : {"records", "text", "pictures"}) {
    for (unsigned type : {CMP_BINARY, CMP_ASCII})
      for (unsigned dictionary : {CMP_DICT_1024, CMP_DICT_2048, CMP_DICT_4096}) {
        // The same stream name ends the names of all its benchmarks, such as "records/ascii/2048";
        // PeerReporter pairs them by it.
        const std::string stream = std::string(content) + (type == CMP_ASCII ? "/ascii/" : "/binary/") +
                                   std::to_string(dictionary);
        benchmark::RegisterBenchmark(("Implode/" + stream).c_str(), BM_Implode, content, type, dictionary)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Explode/" + stream).c_str(), BM_Explode, content, type, dictionary)
            ->Unit(benchmark::kMillisecond);
        // The other decoder reads binary literal coding only.
        if (type == CMP_BINARY)
          benchmark::RegisterBenchmark(("PeerExplode/" + stream).c_str(), BM_PeerExplode, content, type, dictionary)
              ->Unit(benchmark::kMillisecond);
      }
    // zlib runs once per content, outside the inner loops, as it has neither the literal coding
    // nor the dictionary choice.
    benchmark::RegisterBenchmark((std::string("ZlibCompress6/") + content).c_str(), BM_ZlibCompress6, content)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("ZlibUncompress/") + content).c_str(), BM_ZlibUncompress, content)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("Crc", BM_Crc)->Unit(benchmark::kMillisecond);
  PeerReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
