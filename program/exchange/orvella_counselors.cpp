/*
 * Reads a delimited counselor export into reset counselor records and stores them in the unit's
 * counselor files. ReadOrvellaCounselors fills only the caller's vector; SaveOrvellaCounselors
 * then does the removing and adding inside one SaveAsOne call. The steps of that save work through
 * shared globals: MBCIndex gives a counselor's position and slot, and MBCData holds the one record
 * being read or written. Removed slots are remembered during the save and leave the member groups
 * only after it has succeeded.
 */
#include "program/exchange/orvella_counselors.h"

#include <cstdlib>

#include "library/foundation/parsers.h"
#include "program/exchange/field_layouts.h"
#include "program/exchange/import_lines.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/kept_records.h"
#include "program/records/member_groups.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/members/member_links.h"

namespace {

constexpr int kFields = 55, kFieldWidth = 60;
constexpr int kFirstBadgeField = 20, kBadgeFields = 30;

// Badge numbers index the badge tables and the list ends at its first 0:
// only numbered badges the unit knows are taken, one after the other.
bool KnownBadge(int badge) {
  // The range test has to come first, since badge serves as an index into BadgeName right after
  // it. An empty or non-numeric field arrives here as 0 from atoi and is refused.
  return badge > 0 && badge < CAdvancementDefinitions::BADGES && AdvancementDefinitions().BadgeName[badge][0] != '\0';
}

MBC_DATA Counselor(const std::vector<CString>& fields) {
  CMBCData record;
  auto field = [&fields](int n) { return ImportField(fields, n); };
  record.Active = 1;
  FULL_NAME& name = record.Name;
  CopyText(name.Last, Cut(field(1), 19));
  CopyText(name.First, Cut(field(2), 15));
  CopyText(name.Nickname, Cut(field(2), 15));
  CopyText(record.Address.Line1, Cut(field(3), 29));
  CopyText(record.Address.City, Cut(field(4), 19));
  CopyText(record.Address.State, Cut(field(5), 2));
  CopyText(record.Address.Zip, Cut(field(6), 10));
  CopyText(record.Address.Country, FieldText(UnitInfo.Country));
  constexpr int16_t kTypes[4] = {7, 1, 2, 3};  // home, work, fax, cellular
  for (int i = 0; i < 4; ++i) {
    PHONE_NUMBER& phone = record.Phone[i];
    phone.Type = kTypes[i];
    ParseAreaCode(field(7 + i).GetString(), phone.AreaCode, phone.Number);
  }
  CopyText(record.Email1, Cut(field(11), 58));
  CopyText(record.Remarks, Cut(field(19), 79));
  int taught = 0;
  for (int n = kFirstBadgeField; n < kFirstBadgeField + kBadgeFields; ++n) {
    const int badge = std::atoi(field(n).GetString());
    // taught grows only on an accepted badge, so fields reading 5, 0, 9 (with 5 and 9 known) give
    // 5, 9 without a 0 between them that would end the list early.
    if (KnownBadge(badge)) record.BadgeTaught[taught++] = badge;
  }
  return record;
}

}  // namespace

bool ReadOrvellaCounselors(const CString& path, const char* delimiter, std::vector<MBC_DATA>& counselors,
                           IMPORT_LINES_READ* read) {
  counselors.clear();
  CImportLines file(path, ORVELLA_BYTES, delimiter);
  if (!file.IsOpen()) return false;
  IMPORT_LINES_READ met;
  const std::vector<CString> names = LayoutFieldNames(LAYOUT_MBC);
  CString line;
  while (file.Next(ORVELLA_LINE, line)) {
    const std::vector<CString> fields = SplitImportLine(line, kFields, kFieldWidth, delimiter);
    met.quotes.Note(file.LineNumber(), CountImportFields(line, delimiter), CountQuotedFields(fields));
    if (file.LineNumber() == 1) met.heading = FieldNamesHeading(fields[0], fields[1], names);
    // The first name is looked at only when there is a last name, so empty holds the number of the
    // first missing field, 1 or 2, and 0 lets the line in.
    const int empty = fields[0].IsEmpty() ? 1 : fields[1].IsEmpty() ? 2 : 0;
    if (empty > 0) {
      met.stop.At(file.Reader(), line, delimiter, empty);
      break;
    }
    counselors.push_back(Counselor(fields));
    ++met.lines;
  }
  met.tooLong = file.TooLongLines();
  met.text = file.Text();
  if (read) *read = met;
  return true;
}

bool RemoveAllCounselors(std::vector<int>& removed) {
  removed.clear();
  for (int p = 1; p <= MBCIndex.Listed(); ++p) {
    const int slot = MBCIndex.Order[p];
    if (!MBCData.Read(slot, CString(), false)) return false;
    // BreakMBCLinks is given no slot, so the counselor has to be set up beforehand through the
    // record just read and MBCIndex.Current.
    MBCIndex.Current = p;
    BreakMBCLinks(true, true, true);
    removed.push_back(slot);
  }
  return MBCIndex.Create() && MBCData.Create();
}

void ForgetRemovedCounselors(const std::vector<int>& removed) {
  for (int slot : removed) RemoveMemberFromGroups(MEMBER_MBC, slot);
}

bool SaveOrvellaCounselors(const std::vector<MBC_DATA>& counselors, bool replace, int& added) {
  std::vector<int> removed;
  const bool saved = SaveAsOne(
      [&] {
        removed.clear();
        added = 0;
        if (replace && !RemoveAllCounselors(removed)) return false;
        for (const MBC_DATA& counselor : counselors) {
          const int position = MBCIndex.Add(counselor.Name.Last, counselor.Name.First, false, -1);
          // Position 0 means that the index took no entry. Leaving the loop, rather than returning
          // false, still writes the index below and so keeps the counselors added so far.
          if (position == 0) break;
          MBCIndex.Current = position;
          const int slot = MBCIndex.Order[position];
          MBCIndex.Active[slot] = 1;
          // Only the MBC_DATA part is replaced; the file object around it keeps its own state for
          // the Write that follows.
          static_cast<MBC_DATA&>(MBCData) = counselor;
          if (!MBCData.Write(slot)) return false;
          ++added;
        }
        return MBCIndex.Write();
      },
      MBCIndex, MBCData, AdultData, ParentData, POCData);
  // Groups keep slots: a slot a new counselor takes must not carry an old mark.
  if (saved) ForgetRemovedCounselors(removed);
  return saved;
}
