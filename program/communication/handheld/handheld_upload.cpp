#include "program/communication/handheld/handheld_upload.h"

#include <cstring>
#include <utility>
#include <vector>

#include "library/foundation/builtin_settings.h"
#include "library/foundation/code_tables.h"
#include "library/foundation/date8.h"
#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "library/foundation/program_info.h"
#include "platform/dao.h"
#include "platform/files.h"
#include "platform/window.h"
#include "program/administration/startup.h"
#include "program/communication/handheld/handheld_download.h"
#include "program/communication/handheld/handheld_schema.h"
#include "program/communication/handheld/handheld_values.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_services.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"
#include "program/records/mbc_data.h"
#include "program/records/protected_fields.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"
#include "program/scouts/family_copy.h"

namespace {

constexpr int kAwardFields = 100;
constexpr int kAwardFieldSize = 40;
constexpr int kTrainingFields = 100;
constexpr int kTrainingFieldSize = 100;

// What one upload has found so far.
struct UPLOAD_STATE {
  // Rows whose key names no record (the desktop writes none such).
  int skippedRows = 0;
};

UPLOAD_STATE& State() {
  static UPLOAD_STATE state;
  return state;
}

// Visits the rows of a table whose keys name one of count records and hands
// each key to merge until it returns false. Rows of the negative keys are the
// desktop's own lists; keys past the records come only from a damaged file
// and would reach a fatal record read, so they are passed over and counted.
template <typename Merge>
bool ForEachRow(CDaoDatabase& db, const char* table, int count, Merge merge) {
  CDaoRecordset rows(&db);
  if (!rows.Open(dbOpenTable, table)) return true;
  if (!HasRecords(rows)) return true;
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    const int key = GetFieldLong(rows, "ZELRecno");
    if (key < 0) continue;
    if (key >= count) {
      ++State().skippedRows;
      continue;
    }
    if (!merge(rows, key)) return false;
  }
  return true;
}

bool HasRight(int area) { return DBAccess.HasAccess(area, false) != 0; }

// "Phone1" ... "Phone4" for n 0 to 3.
CString PhoneName(int n) {
  CString name;
  name.Format("Phone%d", n + 1);
  return name;
}

// The rank slot the scout last read works on: one past his highest
// completed slot.
int WorkingRankSlot() {
  for (int slot = LAST_SLOT; slot >= 1; --slot)
    if (RankDatesTable[slot][0]) return slot + 1;
  return 1;
}

// One award of a record's list.
struct AWARD {
  CString name;
  CString date;
  int presented = 0;
};

// An entry of "AwardList" as an award. The entry the download wrote for one
// of the record's awards gives that award back unchanged, its stored date
// with its century included. Any other entry is name, short date and the
// presented letter; an entry whose eight characters before the letter are no
// date has no date (the desktop writes an award without date so).
template <size_t N>
AWARD ReadAwardEntry(const CString& entry, const char (&names)[N][30], const char (&dates)[N][9],
                     const int32_t (&presented)[N]) {
  for (size_t i = 0; i < N; ++i)
    if (names[i][0] && HandheldAwardEntry(names[i], dates[i], presented[i]) == entry)
      return {FieldText(names[i]), FieldText(dates[i]), presented[i]};
  AWARD award;
  const int length = entry.GetLength();
  award.presented = entry.Right(1) == "Y" ? 1 : 0;
  int nameLength = length - 1;
  if (length >= 9) {
    CDate8 date;
    award.date = date.GetDate(entry.Mid(length - 9, 8));
    if (!award.date.IsEmpty()) nameLength = length - 9;
  }
  award.name = entry.Left(nameLength).Left(29);
  return award;
}

// Replaces a record's award list by the row's; false when the row leaves it
// as the download wrote it.
template <size_t N, typename Add>
bool ReplaceAwards(CDaoRecordset& rows, char (&names)[N][30], char (&dates)[N][9], int32_t (&presented)[N],
                   Add add) {
  const CString list = GetFieldText(rows, "AwardList");
  if (list == HandheldAwardList(names, dates, presented, N)) return false;
  char fields[kAwardFields][kAwardFieldSize];
  const int count = ParseString(kAwardFields, kAwardFieldSize, list, fields, "\t", true);
  AWARD awards[kAwardFields];
  int kept = 0;
  for (int i = 0; i < count; ++i)
    if (fields[i][0]) awards[kept++] = ReadAwardEntry(fields[i], names, dates, presented);
  std::memset(names, 0, sizeof names);
  std::memset(dates, 0, sizeof dates);
  std::memset(presented, 0, sizeof presented);
  for (int i = 0; i < kept; ++i)
    if (!awards[i].name.IsEmpty()) add(awards[i]);
  return true;
}

// A course of "TrainingList": the entry the download wrote for one of the
// adult's courses gives it back unchanged; any other is the course's name
// with its code in brackets, then the short date (none when the last eight
// characters are no date).
std::pair<CString, CString> ReadTrainingEntry(const CString& entry, const CTrainingNames& courses) {
  for (int i = 0; i < ADULT_TRAINING; ++i)
    if (AdultData.TrainingCode[i][0] && HandheldTrainingEntry(courses, i) == entry)
      return {FieldText(AdultData.TrainingCode[i]), FieldText(AdultData.TrainingDate[i])};
  CString text = entry, date;
  if (entry.GetLength() >= 8) {
    CDate8 reader;
    date = reader.GetDate(entry.Right(8));
    if (!date.IsEmpty()) text = entry.Left(entry.GetLength() - 8);
  }
  char parts[5][40];
  const int count = ParseString(5, 40, text, parts, "()", false);
  CString code = count > 0 ? FieldText(parts[count - 1]) : CString();
  code.Trim();
  return {code.Left(9), date};
}

// The take-back of one field: a value left as the download wrote it for the
// record changes nothing, so what the handheld never touched stays exactly
// as stored; a changed text is cut to the record's field.
template <size_t N>
void TakeText(CDaoRecordset& rows, const char* field, char (&stored)[N]) {
  const CString text = GetFieldText(rows, field);
  if (text != FieldText(stored)) CopyText(stored, text);
}

// shown is the date as the download read it, stored the record's.
template <size_t N>
void TakeDate(CDaoRecordset& rows, const char* field, const char (&shown)[N], char (&stored)[N]) {
  if (GetFieldText(rows, field) != HandheldShortDate(FieldText(shown))) CopyText(stored, GetFieldDate(rows, field));
}

// name + "Label", "Area", "" and "Ext", the label only with label set.
void TakePhone(CDaoRecordset& rows, const CString& name, PHONE_NUMBER& phone, bool label) {
  if (label) {
    const int type = phone.Type >= 0 && phone.Type < 8 ? phone.Type : 0;
    if (GetFieldText(rows, name + "Label") != FieldText(PhoneLabel[type]))
      phone.Type = static_cast<int16_t>(GetFieldPhoneLabel(rows, name + "Label"));
  }
  TakeText(rows, name + "Area", phone.AreaCode);
  TakeText(rows, name, phone.Number);
  TakeText(rows, name + "Ext", phone.Extension);
}

// Both addresses from one text split at ";" or ","; the download leaves the
// second out when the pair does not fit, so an unchanged text keeps both.
template <size_t N>
void TakeEmails(CDaoRecordset& rows, const char* field, char (&first)[N], char (&second)[N]) {
  const CString text = GetFieldText(rows, field);
  if (text == HandheldEmailPair(FieldText(first), FieldText(second))) return;
  char parts[2][N];
  ParseString(2, N, text, parts, ";,", false);
  // "a, b" is typed as often as "a,b": no address begins with a blank.
  CString one = FieldText(parts[0]), two = FieldText(parts[1]);
  CopyText(first, one.Trim());
  CopyText(second, two.Trim());
}

void TakeAddress(CDaoRecordset& rows, ADDRESS& address) {
  TakeText(rows, "Address1", address.Line1);
  TakeText(rows, "Address2", address.Line2);
  TakeText(rows, "City", address.City);
  TakeText(rows, "State", address.State);
  TakeText(rows, "Zip", address.Zip);
}

}  // namespace

void ReadDateList(CDaoRecordset& rows, const char* field, char (*dates)[9], int count, int rankSlot, int scout) {
  const CString list = GetFieldText(rows, field);
  std::vector<char> fields(static_cast<size_t>(count) * 9);
  ParseString(count, 9, list, fields.data(), "\t", true);
  const int working = rankSlot > 0 ? WorkingRankSlot() : 0;
  CDate8 reader;
  for (int i = 0; i < count; ++i) {
    const CString text = FieldText(&fields[static_cast<size_t>(i) * 9], 9);
    if (text == HandheldDateList(dates[i], 1)) continue;
    const CString date = text == "__/__/__" ? CString() : reader.GetDate(text);
    if (date == FieldText(dates[i])) continue;
    std::memset(dates[i], 0, sizeof dates[i]);
    CopyText(dates[i], date);
    if (rankSlot > 0 && scout >= 0 && scout < SCOUT_SLOTS) {
      ScoutIndex.Changed[1][scout] = 1;
      if (rankSlot == working) ScoutIndex.Changed[0][scout] = 1;
    }
  }
}

namespace {

// Reads every run of a table's row back into the record's dates, without
// flags; true when a date changed.
template <size_t N, size_t M>
bool ReadDateRuns(CDaoRecordset& rows, const DATE_RUN (&runs)[N], char (&dates)[M][9]) {
  char before[M][9];
  std::memcpy(before, dates, sizeof before);
  char(*run)[9] = dates;
  for (const DATE_RUN& r : runs) {
    ReadDateList(rows, r.field, run, r.count, 0, -1);
    run += r.count;
  }
  return std::memcmp(before, dates, sizeof before) != 0;
}

// An older-youth record merged from its table; written only when changed.
template <typename Record, size_t N>
bool MergeDateRuns(CDaoDatabase& db, const char* table, Record& record, const DATE_RUN (&runs)[N]) {
  if (!HasRight(ACCESS_ADVANCEMENT)) return true;
  return ForEachRow(db, table, SCOUT_SLOTS, [&](CDaoRecordset& rows, int key) {
    if (!record.Read(key)) return false;
    return !ReadDateRuns(rows, runs, record.RequirementDate) || record.Write(key);
  });
}

}  // namespace

bool MergeVarsity(CDaoDatabase& db) { return MergeDateRuns(db, "Varsity", Varsity, kVarsityRuns); }
bool MergeVenture(CDaoDatabase& db) { return MergeDateRuns(db, "Venture", Venture, kVentureRuns); }
bool MergeSeaScout(CDaoDatabase& db) { return MergeDateRuns(db, "SeaScout", SeaScout, kSeaScoutRuns); }

bool MergeScoutAwards(CDaoDatabase& db) {
  if (!HasRight(ACCESS_SCOUTS)) return true;
  return ForEachRow(db, "ScoutAwards", SCOUT_SLOTS, [](CDaoRecordset& rows, int key) {
    if (!Advancement.Read(key, CString(), false, true)) return false;
    CAdvancement& a = Advancement;
    if (!ReplaceAwards(rows, a.AwardName, a.AwardDate, a.AwardPresented,
                       [&](const AWARD& award) { a.AddAward(award.name, award.date, award.presented); }))
      return true;
    return Advancement.Write(key, CString(), true);
  });
}

bool MergeAdultAwards(CDaoDatabase& db) {
  if (!HasRight(ACCESS_ADULTS)) return true;
  return ForEachRow(db, "AdultAwards", ADULT_SLOTS, [](CDaoRecordset& rows, int key) {
    if (!AdultData.Read(key, CString(), false)) return false;
    CAdultData& a = AdultData;
    if (!ReplaceAwards(rows, a.AwardName, a.AwardDate, a.AwardPresented,
                       [&](const AWARD& award) { a.AddAward(award.name, award.date, award.presented); }))
      return true;
    return AdultData.Write(key);
  });
}

bool MergeAdultTraining(CDaoDatabase& db) {
  if (!HasRight(ACCESS_ADULTS)) return true;
  const CTrainingNames courses(UserList, true, false);
  return ForEachRow(db, "AdultTraining", ADULT_SLOTS, [&](CDaoRecordset& rows, int key) {
    if (!AdultData.Read(key, CString(), false)) return false;
    const CString list = GetFieldText(rows, "TrainingList");
    if (list == HandheldTrainingList(courses)) return true;
    char fields[kTrainingFields][kTrainingFieldSize];
    const int count = ParseString(kTrainingFields, kTrainingFieldSize, list, fields, "\t", true);
    std::pair<CString, CString> kept[kTrainingFields];
    int n = 0;
    for (int i = 0; i < count; ++i)
      if (fields[i][0]) kept[n++] = ReadTrainingEntry(fields[i], courses);
    std::memset(AdultData.TrainingCode, 0, sizeof AdultData.TrainingCode);
    std::memset(AdultData.TrainingDate, 0, sizeof AdultData.TrainingDate);
    for (int i = 0; i < n; ++i)
      if (!kept[i].first.IsEmpty()) AdultData.AddTraining(kept[i].first, kept[i].second);
    return AdultData.Write(key);
  });
}

bool MergeAdults(CDaoDatabase& db) {
  if (!HasRight(ACCESS_ADULTS)) return true;
  return ForEachRow(db, "Adults", ADULT_SLOTS, [](CDaoRecordset& rows, int key) {
    // The download read the record with its shown values ("N/A" for a class 2
    // physical not needed); the stored ones are merged.
    if (!AdultData.Read(key)) return false;
    const ADULT_DATA shown = AdultData;
    if (!AdultData.Read(key, CString(), false)) return false;
    CAdultData& a = AdultData;
    const ADULT_DATA before = a;
    TakeAddress(rows, a.HomeAddress);
    TakePhone(rows, "Phone1", a.Phone[0], false);
    for (int n = 1; n < 4; ++n) TakePhone(rows, PhoneName(n), a.Phone[n], true);
    TakeEmails(rows, "Email", a.Email1, a.Email2);
    TakeText(rows, "EmContact", a.EmergencyContact1);
    TakePhone(rows, "EmPhone", a.EmergencyPhone1, false);
    TakeText(rows, "EmContact2", a.EmergencyContact2);
    TakePhone(rows, "EmPhone2", a.EmergencyPhone2, false);
    TakeText(rows, "Doctor", a.Doctor);
    TakePhone(rows, "DocPhone", a.DoctorPhone, false);
    TakeText(rows, "Insurance", a.Insurance);
    TakePhone(rows, "InsPhone", a.InsurancePhone, false);
    TakeText(rows, "Policy", a.PolicyNumber);
    TakeText(rows, "GroupPolicy", a.PolicyGroup);
    TakeDate(rows, "Class1", shown.Class1Physical, a.Class1Physical);
    TakeDate(rows, "Class2", shown.Class2Physical, a.Class2Physical);
    TakeDate(rows, "Class3", shown.Class3Physical, a.Class3Physical);
    TakeDate(rows, "Tetanus", shown.TetanusShot, a.TetanusShot);
    TakeText(rows, "Medications", a.Medications);
    TakeText(rows, "Allergies", a.Allergies);
    const CString other = GetFieldText(rows, "Other");
    if (other != GetAdultOtherMedical(nullptr, true).Left(150)) SetAdultOtherMedical(other);
    if (std::memcmp(&before, static_cast<const ADULT_DATA*>(&a), sizeof before) != 0 && !a.Write(key)) return false;
    if (GetFieldLong(rows, "AdultUpdated") != 0) {
      const int contact = a.POCLink, relative = a.RelativeLink, counselor = a.MBCLink;
      if (contact >= 0) CopyAdultToPOC(key, false);
      if (relative >= 0) {
        CopyAdultToParent(key, false);
        // The copy to the family leaves the adult record to its caller.
        if (!AdultData.Write(key)) return false;
      }
      if (counselor >= 0) CopyAdultToMBC(key, false);
    }
    return true;
  });
}

bool MergeCounselors(CDaoDatabase& db) {
  if (!HasRight(ACCESS_COUNSELORS)) return true;
  return ForEachRow(db, "MBC", MBC_SLOTS, [](CDaoRecordset& rows, int key) {
    if (!MBCData.Read(key)) return false;
    CMBCData& c = MBCData;
    const MBC_DATA before = c;
    TakeAddress(rows, c.Address);
    TakePhone(rows, "Phone1", c.Phone[0], false);
    for (int n = 1; n < 4; ++n) TakePhone(rows, PhoneName(n), c.Phone[n], true);
    TakeEmails(rows, "Email", c.Email1, c.Email2);
    if (std::memcmp(&before, static_cast<const MBC_DATA*>(&c), sizeof before) != 0 && !c.Write(key)) return false;
    if (GetFieldLong(rows, "MBCUpdated") != 0) {
      // The copies read and write the linked records themselves.
      const int adult = c.AdultLink, relative = c.RelativeLink, contact = c.POCLink;
      if (adult >= 0) CopyMBCToAdult(key, false);
      if (relative >= 0) CopyMBCToParent(key, false);
      if (contact >= 0) CopyMBCToPOC(key, false);
    }
    return true;
  });
}

namespace {

// The handheld's format version on "Definition" row -2; empty when it has
// none.
CString HandheldVersion(CDaoDatabase& db) {
  CDaoRecordset rows(&db);
  if (!rows.Open(dbOpenTable, "Definition") || !HasRecords(rows)) return CString();
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext())
    if (GetFieldLong(rows, "ZELRecno") == -2) return GetFieldText(rows, "Item40");
  return CString();
}

// The message for a handheld of another format version.
CString VersionMessage(const CString& version) {
  CString text;
  if (std::strcmp(version, HandheldFormatVersion) < 0) {
    text.Format("This version of %s is newer than the version of QV-Hikora that you are currently using. You must "
                "download and install the latest version of QV-Hikora before you will be able to sync your data."
                "\n\nYou can download a new SETUP file for the latest version at:\n\n",
                GetProductName().GetString());
    return text + BuiltinSetting("HikoraDownloadPage");
  }
  text.Format("This version of %s is older than the version of QV-Hikora that you are currently using. You must "
              "download and install the latest Quorvane program update before you will be able to sync your data."
              "\n\nYou can download the latest program update from our website:\n\n",
              GetProductName().GetString());
  return text + BuiltinSetting("UpdatePage");
}

}  // namespace

bool ReadHandheldDatabase(bool showMessages) {
  const CString path = HandheldDatabasePath();
  if (!FileExists(path)) {
    if (showMessages) Message("Unable to locate handheld database.", "Info");
    return false;
  }
  CDaoDatabase db;
  db.Open(path, false, false, "");
  if (!db.IsOpen()) {
    if (showMessages) Message("Unable to access database.", "Info");
    return false;
  }
  State() = UPLOAD_STATE();
  CWaitCursor wait;
  const CString version = HandheldVersion(db);
  if (!version.IsEmpty() && version != HandheldFormatVersion) {
    Message(VersionMessage(version), "Info");
    return false;
  }
  MergeVarsity(db);
  MergeVenture(db);
  MergeSeaScout(db);
  MergeScoutAwards(db);
  MergeAdults(db);
  MergeAdultAwards(db);
  MergeAdultTraining(db);
  MergeCounselors(db);
  HandheldDatabaseOk(db);
  db.Close();
  if (State().skippedRows > 0 && showMessages) {
    CString text;
    text.Format("%d rows of the handheld database were passed over: they name no record of this unit.",
                State().skippedRows);
    Message(text, "Info");
  }
  if (!OpenDatabase(false, false)) ExitProgram();
  return false;
}
