// A user's delimited import file read into a sound empty data set. The
// first byte picks the area (0-14 as "Select area:" numbers them), the
// second the delimiter (even: comma, odd: tab); the rest is the file. The
// columns take every field number the area's import layout has, in order.
// Whatever the file holds, the import must end with the indexes and the
// activity table in order, no more records than lines, and data the next
// start opens.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/next_start_check.h"
#include "library/foundation/data_file.h"
#include "library/foundation/globals.h"
#include "program/exchange/delimited_import.h"
#include "program/exchange/field_layouts.h"
#include "program/exchange/import_lines.h"
#include "program/frame/program_parts.h"
#include "program/records/activity.h"
#include "program/records/data_sets.h"
#include "program/records/member_indexes.h"
#include "program/records/record_catalogue.h"
#include "program/records/record_file.h"

namespace {

struct SET_FILE {
  CString Path;
  std::string Sound;
};

std::string ReadAll(const CString& path) {
  std::ifstream in(path.GetString(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The files of the empty active set, made once and put back for every input.
std::vector<SET_FILE>& SetFiles() {
  static std::vector<SET_FILE> files = [] {
    std::vector<SET_FILE> made;
    if (!CreateEmptyDataSet(FileDir[1])) std::abort();
    for (const DATA_FILE& row : DataFileCatalogue) {
      if (row.InFileSet[0] || !row.InFileSet[1]) continue;
      for (int kind = 0; kind < (row.AdultFileName ? 2 : 1); ++kind) {
        const CString path = BuildPath(kind ? row.AdultFileName : row.FileName, CString(), 1);
        made.push_back({path, ReadAll(path)});
      }
    }
    return made;
  }();
  return files;
}

// The layout kind of each area, as the import asks for it.
constexpr int kLayoutKind[15] = {LAYOUT_ACTIVITY,      LAYOUT_ADULT,          LAYOUT_SPECIAL_AWARDS,
                                 LAYOUT_ADULT_TRAINING, LAYOUT_SCOUT,          LAYOUT_SPECIAL_AWARDS,
                                 LAYOUT_SCOUT_TRAINING, LAYOUT_RANK_DATES,     LAYOUT_BADGES_BY_NUMBER,
                                 LAYOUT_VARSITY,        LAYOUT_VENTURING,      LAYOUT_SEA_SCOUT,
                                 LAYOUT_DUTY_TO_GOD,    LAYOUT_MBC,            LAYOUT_POC};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  FuzzSetUp(ConnectProgramParts);
  for (const SET_FILE& file : SetFiles())
    WriteInput(file.Path, reinterpret_cast<const uint8_t*>(file.Sound.data()), file.Sound.size());
  ReadOpenSet();
  const int area = data[0] % 15;
  const char delimiter = data[1] % 2 ? '\t' : ',';
  FIELD_LAYOUT layout = {};
  ExportFieldLayout(layout, kLayoutKind[area], false);
  std::vector<int> fields;
  for (int n = 1; n < FIELD_LAYOUT_ENTRIES; ++n)
    if (layout[n][0] != '\0') fields.push_back(n);
  const CString path = JoinPath(FuzzFolder("import"), "import.txt");
  WriteInput(path, data + 2, size - 2);
  IMPORTED_ADVANCEMENT advancement;
  const int count = ImportDelimitedFile(path, delimiter, area, fields, advancement);
  size_t lines = 1;
  for (size_t i = 2; i < size; ++i) lines += data[i] == '\n';
  // A line longer than the buffer is read as several.
  lines += (size - 2) / (IMPORT_LINE_BUFFER - 1);
  if (count < 0 || static_cast<size_t>(count) > lines) std::abort();
  if (!ScoutIndex.OrderIsSound() || !AdultIndex.OrderIsSound() || !MBCIndex.OrderIsSound() ||
      !POCIndex.OrderIsSound() || !Activity.OrderIsSound())
    std::abort();
  AbortUnlessNextStartOpens();
  FuzzCleanUp();
  return 0;
}
