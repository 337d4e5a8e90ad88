// Implode and explode throughput on 10 MB of data-file-like records, with
// zlib's compress2 at level 6 on the same bytes for reference.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <random>
#include <string>

#include "library/foundation/implode.h"

namespace {

// Fixed-length member records as the data files hold them: names, address,
// dates, counters and zero padding, with a text file now and then.
const std::string& Records() {
  static const std::string data = [] {
    static const char* last[] = {"Smith", "Jones", "Brown", "Garcia", "Miller", "Davis", "Wilson", "Anderson"};
    static const char* first[] = {"John", "Peter", "Alex", "Maria", "Sam", "Lee", "Chris", "Pat"};
    std::mt19937 gen(42);
    std::string s;
    s.reserve(10u << 20);
    for (int n = 0; s.size() < (10u << 20); ++n) {
      std::string r(620, '\0');
      auto put = [&](size_t at, const std::string& text) { r.replace(at, text.size(), text); };
      put(0, last[gen() % 8]);
      put(20, first[gen() % 8]);
      put(40, std::to_string(100 + gen() % 9000) + " Oak Street");
      put(90, "Springfield");
      put(120, "IL");
      put(124, std::to_string(62700 + gen() % 99));
      for (int i = 0; i < 40; ++i)
        if (gen() % 3 == 0) put(160 + 9 * static_cast<size_t>(i), "200" + std::to_string(gen() % 8) + "0612");
      r[600] = static_cast<char>(n & 0xFF);
      r[601] = static_cast<char>(n >> 8);
      s += r;
      if (n % 500 == 0)
        s += "Troop 123 court of honor. Eagle: Smith, John Q. Life: Jones, Peter; Brown, Alex.\r\n"
             "Merit badges: Camping, Cooking, First Aid, Citizenship in the Nation.\r\n";
    }
    s.resize(10u << 20);
    return s;
  }();
  return data;
}

void Implode(benchmark::State& state) {
  const std::string& in = Records();
  const unsigned type = static_cast<unsigned>(state.range(0));
  std::string packed;
  for (auto _ : state) {
    ImplodeBytes(in, packed, type, CMP_DICT_4096);
    benchmark::DoNotOptimize(packed.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
  state.counters["ratio"] = static_cast<double>(packed.size()) / static_cast<double>(in.size());
}

void Explode(benchmark::State& state) {
  const std::string& in = Records();
  std::string packed, plain;
  ImplodeBytes(in, packed, static_cast<unsigned>(state.range(0)), CMP_DICT_4096);
  for (auto _ : state) {
    if (ExplodeBytes(packed, plain) != CMP_NO_ERROR || plain.size() != in.size()) state.SkipWithError("bad stream");
    benchmark::DoNotOptimize(plain.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}

void Crc(benchmark::State& state) {
  const std::string& in = Records();
  for (auto _ : state) benchmark::DoNotOptimize(UpdateCrc32(0xFFFFFFFFu, in.data(), in.size()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}

void ZlibCompress6(benchmark::State& state) {
  const std::string& in = Records();
  std::string packed(compressBound(in.size()), '\0');
  uLongf size = 0;
  for (auto _ : state) {
    size = packed.size();
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(in.data()), in.size(), 6);
    benchmark::DoNotOptimize(packed.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
  state.counters["ratio"] = static_cast<double>(size) / static_cast<double>(in.size());
}

void ZlibUncompress(benchmark::State& state) {
  const std::string& in = Records();
  std::string packed(compressBound(in.size()), '\0'), plain(in.size(), '\0');
  uLongf size = packed.size();
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(in.data()), in.size(), 6);
  for (auto _ : state) {
    uLongf out = plain.size();
    uncompress(reinterpret_cast<Bytef*>(plain.data()), &out, reinterpret_cast<const Bytef*>(packed.data()), size);
    benchmark::DoNotOptimize(plain.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}

}  // namespace

BENCHMARK(Implode)->Arg(CMP_BINARY)->Arg(CMP_ASCII)->Unit(benchmark::kMillisecond);
BENCHMARK(Explode)->Arg(CMP_BINARY)->Arg(CMP_ASCII)->Unit(benchmark::kMillisecond);
BENCHMARK(Crc)->Unit(benchmark::kMillisecond);
BENCHMARK(ZlibCompress6)->Unit(benchmark::kMillisecond);
BENCHMARK(ZlibUncompress)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
