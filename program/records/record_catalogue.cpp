/*
 * Answers questions about the record files from the catalogue rows: whether a file belongs to the
 * open set, how many records it holds on disk, and which names a backup lists. The first two
 * depend on the global FileSet, while the name list takes its set as an argument.
 */
#include "program/records/record_catalogue.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "library/foundation/data_file.h"
#include "library/foundation/globals.h"

namespace {

struct LISTED_FILE {
  DataFileId Id;
  bool Adult;  // the adult file of a paired class
};

// The order in which backups and restores list a set's files.
constexpr LISTED_FILE kListOrder[] = {
    {DataFileId::ScoutIndex, false},   {DataFileId::ScoutData, false},     {DataFileId::Advancement, false},
    {DataFileId::Varsity, false},      {DataFileId::Venture, false},       {DataFileId::SeaScout, false},
    {DataFileId::DutyToGod, false},    {DataFileId::EagleHonorRoll, false}, {DataFileId::Fund, false},
    {DataFileId::OA, false},           {DataFileId::MOS, false},           {DataFileId::ParentIndex, false},
    {DataFileId::ParentData, false},   {DataFileId::AdultIndex, false},    {DataFileId::AdultData, false},
    {DataFileId::Fund, true},          {DataFileId::OA, true},             {DataFileId::MOS, true},
    {DataFileId::Activity, false},     {DataFileId::ActivityDesc, false},  {DataFileId::Attend, false},
    {DataFileId::ActivityTotals, false}, {DataFileId::POCIndex, false},    {DataFileId::POCData, false},
    {DataFileId::MBCIndex, false},     {DataFileId::MBCData, false},       {DataFileId::UnitInfo, false},
    {DataFileId::RecharterInfo, false}, {DataFileId::TourPermit, false},   {DataFileId::DBAccess, false},
    {DataFileId::UserList, false},
};
// 29 catalogue rows without the preferences make 28, and the adult files of the three paired rows
// make 31.
static_assert(std::size(kListOrder) == 31);

}  // namespace

// The range tests must stay first, because FileSet indexes an array of four.
bool InOpenSet(const DATA_FILE& file) { return FileSet >= 0 && FileSet < 4 && file.InFileSet[FileSet]; }

int RecordsOnFile(const DATA_FILE& file) {
  std::error_code error;
  const uintmax_t size =
      std::filesystem::file_size(BuildPath(file.FileName, CString(), FileSet).GetString(), error);
  if (error) return 0;
  // The division drops an incomplete record at the end: 13000 bytes of ScoutData at 6104 each
  // count as 2. The cap is 250 there, since LastRecord is 249.
  return static_cast<int>(std::min<uintmax_t>(size / file.RecordBytes, file.LastRecord + 1));
}

void DataFileNames(char names[][50], int* count, int set, const char* prefix) {
  if (set < 0 || set > 3)
    return;
  for (const LISTED_FILE& listed : kListOrder) {
    const DATA_FILE& file = CatalogueEntry(listed.Id);
    if (!file.InFileSet[set])
      continue;
    // An entry holds 49 characters and the terminator; a longer name is cut off. Writing starts at
    // the caller's count, so earlier entries stay.
    std::snprintf(names[*count], 50, "%s%s", prefix, listed.Adult ? file.AdultFileName : file.FileName);
    ++*count;
  }
}
