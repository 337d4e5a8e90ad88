#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <link.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/cstring.h"
#include "platform/process.h"
#include "platform/resources.h"

namespace {

constexpr size_t kPage = 4096;
constexpr size_t kPages = 4;

constexpr std::array<uint32_t, kPages * kPage / 4> FilePagesPattern() {
  std::array<uint32_t, kPages * kPage / 4> words{};
  for (size_t i = 0; i < words.size(); ++i) words[i] = static_cast<uint32_t>(i * 2654435761u) | 1;
  return words;
}

// In the test program's read-only data, its initialised data and its
// zero-initialised data.
alignas(kPage) const std::array<uint32_t, kPages * kPage / 4> filePagesReadOnly = FilePagesPattern();
alignas(kPage) std::array<uint32_t, kPages * kPage / 4> filePagesWritten = FilePagesPattern();
alignas(kPage) std::array<uint32_t, kPages * kPage / 4> filePagesZeroed;

// Whether the page holding the address is mapped in this process, from its
// page table: mincore would tell whether a file's page is cached, mapped or not.
bool PageMapped(const void* address) {
  const int fd = open("/proc/self/pagemap", O_RDONLY);
  uint64_t entry = 0;
  const off_t at = static_cast<off_t>(reinterpret_cast<uintptr_t>(address) / kPage * sizeof entry);
  const bool read = fd >= 0 && pread(fd, &entry, sizeof entry, at) == sizeof entry;
  if (fd >= 0) close(fd);
  return read && (entry >> 63) != 0;
}

// The bytes as they are, also those between globals that the address
// sanitizer guards.
__attribute__((no_sanitize("address"))) std::vector<char> BytesAt(const char* begin, size_t size) {
  std::vector<char> bytes(size);
  const volatile char* from = begin;
  for (size_t i = 0; i < size; ++i) bytes[i] = from[i];
  return bytes;
}

// The test program's part that the loader relocated and then made read-only.
std::vector<char> RelocatedPart(const char*& begin) {
  std::pair<const char*, size_t> relro{};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        for (int i = 0; i < info->dlpi_phnum; ++i)
          if (info->dlpi_phdr[i].p_type == PT_GNU_RELRO)
            *static_cast<std::pair<const char*, size_t>*>(out) = {
                reinterpret_cast<const char*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr),
                info->dlpi_phdr[i].p_memsz};
        return 1;
      },
      &relro);
  begin = relro.first;
  return BytesAt(relro.first, relro.second);
}

struct FilePagesCase {
  const char* what;
  // Where the pages are, and what they hold once prepared.
  const char* (*prepare)(std::vector<char>& content);
  size_t from, to;              // bytes from the start
  std::vector<size_t> dropped;  // pages no longer mapped afterwards
};

const char* ReadOnlyPages(std::vector<char>& content) {
  const char* begin = reinterpret_cast<const char*>(filePagesReadOnly.data());
  content.assign(begin, begin + sizeof filePagesReadOnly);
  return begin;
}

const char* WrittenPages(std::vector<char>& content) {
  for (uint32_t& word : filePagesWritten) word = ~word;
  const char* begin = reinterpret_cast<const char*>(filePagesWritten.data());
  content.assign(begin, begin + sizeof filePagesWritten);
  return begin;
}

const char* ZeroedPagesWritten(std::vector<char>& content) {
  filePagesZeroed = FilePagesPattern();
  const char* begin = reinterpret_cast<const char*>(filePagesZeroed.data());
  content.assign(begin, begin + sizeof filePagesZeroed);
  return begin;
}

const char* RelocatedPages(std::vector<char>& content) {
  const char* begin = nullptr;
  content = RelocatedPart(begin);
  return begin;
}

const char* HeapPages(std::vector<char>& content) {
  static std::vector<char> heap(kPages * kPage + kPage, 'h');
  const uintptr_t aligned = (reinterpret_cast<uintptr_t>(heap.data()) + kPage - 1) & ~(kPage - 1);
  const char* begin = reinterpret_cast<const char*>(aligned);
  content.assign(begin, begin + kPages * kPage);
  return begin;
}

// Releases the range and checks, page by page, what is mapped afterwards and
// that every byte reads as before. Exits with 0 when all is as expected.
void ReleaseAndCheck(const FilePagesCase& c) {
  std::vector<char> content;
  const char* begin = c.prepare(content);
  const size_t to = c.to ? c.to : content.size();
  for (size_t at = 0; at < content.size(); at += kPage)
    if (!PageMapped(begin + at)) {
      std::fprintf(stderr, "page %zu not mapped before\n", at / kPage);
      std::exit(1);
    }
  ReleaseFilePages(begin + c.from, begin + to);
  bool ok = true;
  for (size_t page = 0; page * kPage < content.size(); ++page) {
    bool expected = true;
    for (size_t dropped : c.dropped) expected = expected && dropped != page;
    if (PageMapped(begin + page * kPage) != expected) {
      std::fprintf(stderr, "page %zu %s\n", page, expected ? "dropped" : "still mapped");
      ok = false;
    }
  }
  if (BytesAt(begin, content.size()) != content) {
    std::fprintf(stderr, "content changed\n");
    ok = false;
  }
  std::exit(ok ? 0 : 1);
}

// Pages of the program's file that nothing writes go, and read the same
// afterwards; pages the program or the loader wrote stay as written, as does
// anything outside a loaded file. Each case in a process of its own, whose
// pages no other test released or touched.
TEST(FilePages, ReleasedOnlyWholeAndUnwritten) {
  ASSERT_EQ(static_cast<size_t>(sysconf(_SC_PAGESIZE)), kPage);
  const char* relocated = nullptr;
  ASSERT_GE(RelocatedPart(relocated).size(), 2 * kPage) << "too small to hold a whole page";
  const std::vector<FilePagesCase> cases = {
      {"read-only data", ReadOnlyPages, 0, 0, {0, 1, 2, 3}},
      {"read-only data, partial pages at the ends", ReadOnlyPages, kPage / 2, 3 * kPage + 1, {1, 2}},
      {"read-only data, less than a page", ReadOnlyPages, kPage + 8, 2 * kPage - 8, {}},
      {"initialised data written", WrittenPages, 0, 0, {}},
      {"zero-initialised data written", ZeroedPagesWritten, 0, 0, {}},
      {"relocated, then made read-only", RelocatedPages, 0, 0, {}},
      {"heap", HeapPages, 0, 0, {}},
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const FilePagesCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EXIT(ReleaseAndCheck(c), testing::ExitedWithCode(0), "");
  }
}

// Touches every embedded file, releases their pages and checks that no whole
// page of a file is mapped and that every file reads the same afterwards.
void ReleaseEmbeddedFilesAndCheck() {
  const std::vector<const EmbeddedResource*> files = ListResources();
  std::vector<std::string> before;
  for (const EmbeddedResource* file : files) before.emplace_back(file->data);
  ReleaseResourcePages();
  size_t pages = 0, mapped = 0;
  for (const EmbeddedResource* file : files) {
    const auto begin = reinterpret_cast<uintptr_t>(file->data.data());
    const uintptr_t end = begin + file->data.size();
    for (uintptr_t at = (begin + kPage - 1) & ~(kPage - 1); at + kPage <= end; at += kPage) {
      ++pages;
      mapped += PageMapped(reinterpret_cast<const void*>(at));
    }
  }
  bool same = true;
  for (size_t i = 0; i < files.size(); ++i) same = same && files[i]->data == before[i];
  std::fprintf(stderr, "%zu files, %zu whole pages, %zu still mapped, %s\n", files.size(), pages, mapped,
               same ? "same" : "changed");
  std::exit(pages > 0 && mapped == 0 && same ? 0 : 1);
}

TEST(FilePages, EmbeddedFilesReleased) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ReleaseEmbeddedFilesAndCheck(), testing::ExitedWithCode(0), "");
}

// The string table of the symbols of the loaded file holding an address.
std::pair<const char*, size_t> SymbolNames(const void* address) {
  Dl_info file{};
  if (!dladdr(address, &file)) return {};
  struct Search {
    const void* base;
    std::pair<const char*, size_t> names;
  } search{file.dli_fbase, {}};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        auto& search = *static_cast<Search*>(data);
        // The file's first segment lies at its load address.
        if (reinterpret_cast<const void*>(info->dlpi_addr) != search.base) return 0;
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          if (info->dlpi_phdr[i].p_type != PT_DYNAMIC) continue;
          for (auto* d = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
               d->d_tag != DT_NULL; ++d) {
            const auto at = [info](ElfW(Addr) a) { return a < info->dlpi_addr ? info->dlpi_addr + a : a; };
            if (d->d_tag == DT_STRTAB) search.names.first = reinterpret_cast<const char*>(at(d->d_un.d_ptr));
            if (d->d_tag == DT_STRSZ) search.names.second = d->d_un.d_val;
          }
        }
        return 1;
      },
      &search);
  return search.names;
}

// Reads ZEL's symbol names, releases the loader's tables and checks that no
// whole page of the names is mapped, and that a name is still looked up
// right: the loader reads the tables back from the file.
void ReleaseLoaderTablesAndCheck() {
  const auto [names, size] = SymbolNames(reinterpret_cast<const void*>(&ReleaseLoaderTables));
  if (!names || size < 2 * kPage) {
    std::fprintf(stderr, "no symbol names found\n");
    std::exit(1);
  }
  const std::vector<char> before = BytesAt(names, size);
  // Its calls bound now, which would read the tables back.
  PageMapped(names);
  ReleaseLoaderTables();
  const auto begin = reinterpret_cast<uintptr_t>(names);
  size_t pages = 0, mapped = 0;
  for (uintptr_t at = (begin + kPage - 1) & ~(kPage - 1); at + kPage <= begin + size; at += kPage) {
    ++pages;
    mapped += PageMapped(reinterpret_cast<const void*>(at));
  }
  const bool found = dlsym(RTLD_DEFAULT, "_Z16ReleaseFilePagesPKvS0_") == reinterpret_cast<void*>(&ReleaseFilePages);
  const bool same = BytesAt(names, size) == before;
  std::fprintf(stderr, "%zu whole pages, %zu still mapped, %s, %s\n", pages, mapped, found ? "found" : "not found",
               same ? "same" : "changed");
  std::exit(mapped == 0 && found && same ? 0 : 1);
}

// Releases the code of the program and ZEL, checks that a page of ZEL's code
// away from the release's own is no longer mapped, and that a call into it
// still answers: the code comes back from the file as it was.
void ReleaseProgramCodeAndCheck() {
  // Code that runs between the release and the look: a fault maps the pages around it too.
  const uintptr_t running[] = {reinterpret_cast<uintptr_t>(&ReleaseProgramCode),
                               reinterpret_cast<uintptr_t>(&PageMapped),
                               reinterpret_cast<uintptr_t>(&ReleaseProgramCodeAndCheck)};
  struct Candidate {
    const void* code;
    bool (*call)();
  };
  const Candidate candidates[] = {
      {reinterpret_cast<const void*>(&CurrentTime), [] { return CurrentTime() > 0; }},
      {reinterpret_cast<const void*>(static_cast<int (*)(const char*, const char*)>(&CompareNoCase1252)),
       [] { return CompareNoCase1252("Troop", "TROOP") == 0; }},
      {reinterpret_cast<const void*>(&ListResources), [] { return ListResources("no such prefix/").empty(); }}};
  const Candidate* far = nullptr;
  for (const Candidate& c : candidates) {
    const auto at = reinterpret_cast<uintptr_t>(c.code);
    bool near = false;
    for (uintptr_t code : running) near |= (at > code ? at - code : code - at) < 64 * kPage;
    if (near) continue;
    // Mapped now, by a call.
    if (c.call() && PageMapped(c.code)) far = &c;
  }
  if (!far) {
    std::fprintf(stderr, "no code far enough from the release\n");
    std::exit(1);
  }
  ReleaseProgramCode();
  const bool released = !PageMapped(far->code);
  const bool answers = far->call();
  std::fprintf(stderr, "%s, %s\n", released ? "released" : "still mapped", answers ? "answers" : "no answer");
  std::exit(released && answers ? 0 : 1);
}

TEST(FilePages, ProgramCodeReleasedAndRunAgain) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ReleaseProgramCodeAndCheck(), testing::ExitedWithCode(0), "");
}

TEST(FilePages, LoaderTablesReleasedAndReadBack) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ReleaseLoaderTablesAndCheck(), testing::ExitedWithCode(0), "");
}

}  // namespace
