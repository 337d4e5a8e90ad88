#include "program/communication/handheld/handheld_upload.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "library/foundation/builtin_settings.h"
#include "library/foundation/code_tables.h"
#include "library/foundation/data_file.h"
#include "library/foundation/date8.h"
#include "library/foundation/messages.h"
#include "library/foundation/parsers.h"
#include "library/foundation/program_info.h"
#include "platform/dao.h"
#include "platform/files.h"
#include "platform/window.h"
#include "program/advancement/rules/import_check.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/advancement/rules/derived_dates.h"
#include "program/communication/handheld/handheld_copies.h"
#include "program/communication/handheld/handheld_download.h"
#include "program/communication/handheld/handheld_schema.h"
#include "program/communication/handheld/handheld_upload_rows.h"
#include "program/communication/handheld/handheld_values.h"
#include "program/database/startup.h"
#include "program/shared/import_errors.h"
#include "program/members/family_copy.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
#include "program/records/advancement_services.h"
#include "program/records/db_access.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"

namespace {

constexpr int kAwardFields = 100;
constexpr int kAwardFieldSize = 40;
constexpr int kTrainingFields = 100;
constexpr int kTrainingFieldSize = 100;

// "Phone1" ... "Phone4" for n 0 to 3.
CString PhoneName(int n) {
  CString name;
  name.Format("Phone%d", n + 1);
  return name;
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
// as the download wrote it (shown: the list the download read).
template <size_t N, typename Add>
bool ReplaceAwards(CDaoRecordset& rows, const char (&shownNames)[N][30], const char (&shownDates)[N][9],
                   const int32_t (&shownPresented)[N], char (&names)[N][30], char (&dates)[N][9],
                   int32_t (&presented)[N], Add add) {
  const CString shownList = HandheldAwardList(shownNames, shownDates, shownPresented, N);
  const CString list = HandheldValue(rows, "AwardList", shownList);
  if (list == shownList) return false;
  char fields[kAwardFields][kAwardFieldSize];
  const int count = ParseString(kAwardFields, kAwardFieldSize, list, fields, "\t", true);
  AWARD awards[kAwardFields];
  int kept = 0;
  for (int i = 0; i < count; ++i)
    if (fields[i][0]) awards[kept++] = ReadAwardEntry(fields[i], shownNames, shownDates, shownPresented);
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

// The take-back of one field: a value left as the download wrote it
// (shown) changes nothing, so what the handheld never touched stays exactly
// as stored; a changed text is cut to the record's field.
template <size_t N>
void TakeText(CDaoRecordset& rows, const char* field, const char (&shown)[N], char (&stored)[N]) {
  const CString text = HandheldValue(rows, field, FieldText(shown));
  if (text != FieldText(shown)) CopyText(stored, text);
}

template <size_t N>
void TakeDate(CDaoRecordset& rows, const char* field, const char (&shown)[N], char (&stored)[N]) {
  const CString date = HandheldShortDate(FieldText(shown));
  if (HandheldValue(rows, field, date) != date) CopyText(stored, GetFieldDate(rows, field));
}

// name + "Label", "Area", "" and "Ext", the label only with label set.
void TakePhone(CDaoRecordset& rows, const CString& name, const PHONE_NUMBER& shown, PHONE_NUMBER& phone, bool label) {
  if (label) {
    const int type = shown.Type >= 0 && shown.Type < 8 ? shown.Type : 0;
    const CString label = FieldText(PhoneLabel[type]);
    if (HandheldValue(rows, name + "Label", label) != label)
      phone.Type = static_cast<int16_t>(GetFieldPhoneLabel(rows, name + "Label"));
  }
  TakeText(rows, name + "Area", shown.AreaCode, phone.AreaCode);
  TakeText(rows, name, shown.Number, phone.Number);
  TakeText(rows, name + "Ext", shown.Extension, phone.Extension);
}

// Both addresses from one text split at ";" or ","; the download leaves the
// second out when the pair does not fit, so an unchanged text keeps both.
template <size_t N>
void TakeEmails(CDaoRecordset& rows, const char* field, const char (&shownFirst)[N], const char (&shownSecond)[N],
                char (&first)[N], char (&second)[N]) {
  const CString pair = HandheldEmailPair(FieldText(shownFirst), FieldText(shownSecond));
  const CString text = HandheldValue(rows, field, pair);
  if (text == pair) return;
  char parts[2][N];
  ParseString(2, N, text, parts, ";,", false);
  // "a, b" is typed as often as "a,b": no address begins with a blank.
  CString one = FieldText(parts[0]), two = FieldText(parts[1]);
  std::memset(first, 0, N);
  std::memset(second, 0, N);
  CopyText(first, one.Trim());
  CopyText(second, two.Trim());
}

void TakeAddress(CDaoRecordset& rows, const ADDRESS& shown, ADDRESS& address) {
  TakeText(rows, "Address1", shown.Line1, address.Line1);
  TakeText(rows, "Address2", shown.Line2, address.Line2);
  TakeText(rows, "City", shown.City, address.City);
  TakeText(rows, "State", shown.State, address.State);
  TakeText(rows, "Zip", shown.Zip, address.Zip);
}

// The emergency contacts, physician, insurance and medical fields that
// scouts and adults share, of one record.
struct MEDICAL {
  char (*contact[2])[30];
  PHONE_NUMBER* phone[2];
  char (*doctor)[30];
  PHONE_NUMBER* doctorPhone;
  char (*insurance)[30];
  PHONE_NUMBER* insurancePhone;
  char (*policy)[20];
  char (*group)[20];
  char (*classes[3])[9];
  char (*tetanus)[9];
  char (*medications)[80];
  char (*allergies)[80];
};

MEDICAL MedicalOf(SCOUT_DATA& s) {
  return {{&s.EmergencyContact[0], &s.EmergencyContact[1]},
          {&s.EmergencyPhone[0], &s.EmergencyPhone[1]},
          &s.Doctor,
          &s.DoctorPhone,
          &s.InsuranceCompany,
          &s.InsurancePhone,
          &s.PolicyNumber,
          &s.PolicyGroup,
          {&s.Physical[0], &s.Physical[1], &s.Physical[2]},
          &s.TetanusDate,
          &s.Medications,
          &s.Allergies};
}

MEDICAL MedicalOf(ADULT_DATA& a) {
  return {{&a.EmergencyContact1, &a.EmergencyContact2},
          {&a.EmergencyPhone1, &a.EmergencyPhone2},
          &a.Doctor,
          &a.DoctorPhone,
          &a.Insurance,
          &a.InsurancePhone,
          &a.PolicyNumber,
          &a.PolicyGroup,
          {&a.Class1Physical, &a.Class2Physical, &a.Class3Physical},
          &a.TetanusShot,
          &a.Medications,
          &a.Allergies};
}

void TakeMedical(CDaoRecordset& rows, const MEDICAL& shown, const MEDICAL& stored) {
  TakeText(rows, "EmContact", *shown.contact[0], *stored.contact[0]);
  TakePhone(rows, "EmPhone", *shown.phone[0], *stored.phone[0], false);
  TakeText(rows, "EmContact2", *shown.contact[1], *stored.contact[1]);
  TakePhone(rows, "EmPhone2", *shown.phone[1], *stored.phone[1], false);
  TakeText(rows, "Doctor", *shown.doctor, *stored.doctor);
  TakePhone(rows, "DocPhone", *shown.doctorPhone, *stored.doctorPhone, false);
  TakeText(rows, "Insurance", *shown.insurance, *stored.insurance);
  TakePhone(rows, "InsPhone", *shown.insurancePhone, *stored.insurancePhone, false);
  TakeText(rows, "Policy", *shown.policy, *stored.policy);
  TakeText(rows, "GroupPolicy", *shown.group, *stored.group);
  static const char* const kClasses[] = {"Class1", "Class2", "Class3"};
  for (int i = 0; i < 3; ++i) TakeDate(rows, kClasses[i], *shown.classes[i], *stored.classes[i]);
  TakeDate(rows, "Tetanus", *shown.tetanus, *stored.tetanus);
  TakeText(rows, "Medications", *shown.medications, *stored.medications);
  TakeText(rows, "Allergies", *shown.allergies, *stored.allergies);
}

// A family person's three phones, e-mail text and Updated value.
bool TakeFamilyPerson(CDaoRecordset& rows, int person, const FAMILY_PERSON& shown, FAMILY_PERSON& stored) {
  CString field;
  field.Format("Parent%d", person + 1);
  for (int n = 0; n < 3; ++n) {
    CString phone;
    phone.Format("%sPhone%d", field.GetString(), n + 1);
    TakePhone(rows, phone, shown.Phone[n], stored.Phone[n], true);
  }
  TakeEmails(rows, field + "Email", shown.Email1, shown.Email2, stored.Email1, stored.Email2);
  return GetFieldLong(rows, field + "Updated") != 0;
}

template <typename T>
bool Differs(const T& before, const T& after) {
  return std::memcmp(&before, &after, sizeof before) != 0;
}

}  // namespace

bool MergeScoutsAndFamilies(CDaoDatabase& db) {
  if (!HasUploadRight(ACCESS_SCOUTS)) return true;
  const bool scouts = ForEachRow(db, "Scouts", RecordsOnFile(ScoutData.Catalogue), [](CDaoRecordset& rows, int key) {
    if (!ScoutData.Read(key)) return false;
    // Nothing before this table changes a scout record: as read it is what
    // the download gave the handheld.
    SCOUT_DATA shown = ScoutData;
    const CString shownOther = GetScoutOtherMedical(nullptr, true).Left(150);
    CScoutData& s = ScoutData;
    for (int n = 0; n < 2; ++n) TakePhone(rows, PhoneName(n), shown.Phone[n], s.Phone[n], true);
    TakeEmails(rows, "Email", shown.Email1, shown.Email2, s.Email1, s.Email2);
    TakeMedical(rows, MedicalOf(shown), MedicalOf(s));
    const CString other = HandheldValue(rows, "Other", shownOther);
    if (other != shownOther) SetScoutOtherMedical(other);
    return !Differs(shown, static_cast<const SCOUT_DATA&>(s)) || s.Write(key);
  });
  if (!scouts) return false;
  return ForEachRow(db, "Parents", RecordsOnFile(ParentData.Catalogue), [](CDaoRecordset& rows, int key) {
    if (!ParentData.Read(key)) return false;
    CParentData& f = ParentData;
    const PARENT_DATA before = f;
    const PARENT_DATA* snapshot = Snapshot(UploadState().snapshot.families, key);
    const PARENT_DATA& shown = snapshot ? *snapshot : before;
    TakeAddress(rows, shown.HomeAddress, f.HomeAddress);
    TakePhone(rows, "HomePhone", shown.HomePhone, f.HomePhone, false);
    FAMILY_PERSON* persons[3] = {&f.Parent[0], &f.Parent[1], &f.Alternate};
    const FAMILY_PERSON* shownPersons[3] = {&shown.Parent[0], &shown.Parent[1], &shown.Alternate};
    bool updated[3];
    for (int i = 0; i < 3; ++i) updated[i] = TakeFamilyPerson(rows, i, *shownPersons[i], *persons[i]);
    if (Differs(before, static_cast<const PARENT_DATA&>(f)) && !f.Write(key)) return false;
    // The copies work on ParentData and write it with its new links.
    for (int i = 0; i < 3; ++i) {
      if (!updated[i]) continue;
      FAMILY_PERSON& p = i == 2 ? ParentData.Alternate : ParentData.Parent[i];
      if (p.POCLink >= 0) CopyParentToPOC(i + 1, false);
      if (p.MBCLink >= 0) CopyParentToMBC(i + 1, false);
      if (p.AdultLink >= 0) CopyParentToAdult(i + 1, false);
    }
    return true;
  });
}

bool MergeScoutAwards(CDaoDatabase& db) {
  if (!HasUploadRight(ACCESS_SCOUTS)) return true;
  return ForEachRow(db, "ScoutAwards", RecordsOnFile(Advancement.Catalogue), [](CDaoRecordset& rows, int key) {
    if (!Advancement.Read(key, CString(), false, true)) return false;
    CAdvancement& a = Advancement;
    // A badge placed earlier in this upload may have added an award.
    const ADVANCEMENT* snapshot = Snapshot(UploadState().snapshot.advancement, key);
    const ADVANCEMENT current = a;
    const ADVANCEMENT& shown = snapshot ? *snapshot : current;
    if (!ReplaceAwards(rows, shown.AwardName, shown.AwardDate, shown.AwardPresented, a.AwardName, a.AwardDate,
                       a.AwardPresented,
                       [&](const AWARD& award) { a.AddAward(award.name, award.date, award.presented); }))
      return true;
    return Advancement.Write(key, CString(), true);
  });
}

bool MergeAdultAwards(CDaoDatabase& db) {
  if (!HasUploadRight(ACCESS_ADULTS)) return true;
  return ForEachRow(db, "AdultAwards", RecordsOnFile(AdultData.Catalogue), [](CDaoRecordset& rows, int key) {
    if (!AdultData.Read(key, CString(), false)) return false;
    CAdultData& a = AdultData;
    const ADULT_DATA shown = a;
    if (!ReplaceAwards(rows, shown.AwardName, shown.AwardDate, shown.AwardPresented, a.AwardName, a.AwardDate,
                       a.AwardPresented,
                       [&](const AWARD& award) { a.AddAward(award.name, award.date, award.presented); }))
      return true;
    return AdultData.Write(key);
  });
}

bool MergeAdultTraining(CDaoDatabase& db) {
  if (!HasUploadRight(ACCESS_ADULTS)) return true;
  const CTrainingNames courses(UserList, true, false);
  return ForEachRow(db, "AdultTraining", RecordsOnFile(AdultData.Catalogue), [&](CDaoRecordset& rows, int key) {
    if (!AdultData.Read(key, CString(), false)) return false;
    // The list was written from the adult as shown, with the courses his
    // counselor record adds; entries are read against that.
    const ADULT_DATA stored = AdultData;
    if (const auto* snapshot = Snapshot(UploadState().snapshot.adults, key))
      static_cast<ADULT_DATA&>(AdultData) = snapshot->first;
    const CString shownList = HandheldTrainingList(courses);
    const CString list = HandheldValue(rows, "TrainingList", shownList);
    const bool unchanged = list == shownList;
    char fields[kTrainingFields][kTrainingFieldSize];
    const int count = unchanged ? 0 : ParseString(kTrainingFields, kTrainingFieldSize, list, fields, "\t", true);
    std::pair<CString, CString> kept[kTrainingFields];
    int n = 0;
    for (int i = 0; i < count; ++i)
      if (fields[i][0]) kept[n++] = ReadTrainingEntry(fields[i], courses);
    static_cast<ADULT_DATA&>(AdultData) = stored;
    if (unchanged) return true;
    std::memset(AdultData.TrainingCode, 0, sizeof AdultData.TrainingCode);
    std::memset(AdultData.TrainingDate, 0, sizeof AdultData.TrainingDate);
    for (int i = 0; i < n; ++i)
      if (!kept[i].first.IsEmpty()) AdultData.AddTraining(kept[i].first, kept[i].second);
    return AdultData.Write(key);
  });
}

bool MergeAdults(CDaoDatabase& db) {
  if (!HasUploadRight(ACCESS_ADULTS)) return true;
  return ForEachRow(db, "Adults", RecordsOnFile(AdultData.Catalogue), [](CDaoRecordset& rows, int key) {
    // The download read the record with its shown values ("N/A" for a class 2
    // physical not needed); the stored ones are merged.
    std::pair<ADULT_DATA, CString> shown;
    if (const auto* snapshot = Snapshot(UploadState().snapshot.adults, key)) {
      shown = *snapshot;
    } else {
      if (!AdultData.Read(key)) return false;
      shown = {AdultData, GetAdultOtherMedical(nullptr, true).Left(150)};
    }
    if (!AdultData.Read(key, CString(), false)) return false;
    CAdultData& a = AdultData;
    const ADULT_DATA before = a;
    ADULT_DATA& was = shown.first;
    TakeAddress(rows, was.HomeAddress, a.HomeAddress);
    TakePhone(rows, "Phone1", was.Phone[0], a.Phone[0], false);
    for (int n = 1; n < 4; ++n) TakePhone(rows, PhoneName(n), was.Phone[n], a.Phone[n], true);
    TakeEmails(rows, "Email", was.Email1, was.Email2, a.Email1, a.Email2);
    TakeMedical(rows, MedicalOf(was), MedicalOf(a));
    const CString other = HandheldValue(rows, "Other", shown.second);
    if (other != shown.second) SetAdultOtherMedical(other);
    if (Differs(before, static_cast<const ADULT_DATA&>(a)) && !a.Write(key)) return false;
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
  if (!HasUploadRight(ACCESS_COUNSELORS)) return true;
  return ForEachRow(db, "MBC", RecordsOnFile(MBCData.Catalogue), [](CDaoRecordset& rows, int key) {
    if (!MBCData.Read(key)) return false;
    CMBCData& c = MBCData;
    const MBC_DATA before = c;
    const MBC_DATA* snapshot = Snapshot(UploadState().snapshot.counselors, key);
    const MBC_DATA& shown = snapshot ? *snapshot : before;
    TakeAddress(rows, shown.Address, c.Address);
    TakePhone(rows, "Phone1", shown.Phone[0], c.Phone[0], false);
    for (int n = 1; n < 4; ++n) TakePhone(rows, PhoneName(n), shown.Phone[n], c.Phone[n], true);
    TakeEmails(rows, "Email", shown.Email1, shown.Email2, c.Email1, c.Email2);
    if (Differs(before, static_cast<const MBC_DATA&>(c)) && !c.Write(key)) return false;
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

// "Unable to access database.", with the engine's words when it failed on
// the file (a damaged file).
CString AccessFailureText(const CDaoDatabase& db) {
  return db.Damaged() ? "Unable to access database.\n\n" + db.ErrorText() : CString("Unable to access database.");
}

// The database's first failure, told once: the engine's on the file as the
// file it cannot access, any other (a table or field the file lacks) as it is.
void TellUploadFailure(const CDaoDatabase& db) {
  if (db.Damaged())
    Message(AccessFailureText(db), "Info");
  else
    HandheldDatabaseOk(db);
}

// The file as a whole, before anything of it is merged: the engine's failure
// on it as the file the upload cannot access, a table or field it lacks
// named.
void TellUploadRefusal(const CDaoDatabase& db) {
  if (db.Damaged())
    Message(AccessFailureText(db), "Info");
  else
    Error("Nothing was loaded from your handheld: its database lacks a part the upload reads.\n\n" + db.ErrorText(),
          "Handheld Database");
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

UPLOAD_STATE& UploadState() {
  static UPLOAD_STATE state;
  return state;
}

const HANDHELD_ROW* SentRow(const char* table, int key) {
  const HANDHELD_ROWS& sent = UploadState().sent;
  const auto rows = sent.find(table);
  if (rows == sent.end()) return nullptr;
  const auto row = rows->second.find(key);
  return row == rows->second.end() ? nullptr : &row->second;
}

namespace {

// The kept row's field, null without one.
const CString* SentField(const char* field) {
  const HANDHELD_ROW* row = UploadState().sentRow;
  if (!row) return nullptr;
  const auto found = row->find(field);
  return found == row->end() ? nullptr : &found->second;
}

std::vector<CString> TabEntries(const CString& list) {
  std::vector<CString> entries;
  const std::string& text = list.str();
  for (size_t start = 0;;) {
    const size_t tab = text.find('\t', start);
    entries.emplace_back(text.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return entries;
    start = tab + 1;
  }
}

}  // namespace

bool HandheldLeftField(CDaoRecordset& rows, const char* field) {
  const CString* sent = SentField(field);
  return sent && GetFieldText(rows, field) == *sent;
}

CString HandheldValue(CDaoRecordset& rows, const char* field, const CString& shown) {
  return HandheldLeftField(rows, field) ? shown : GetFieldText(rows, field);
}

CString HandheldListValue(CDaoRecordset& rows, const char* field, const CString& shown) {
  const CString text = GetFieldText(rows, field);
  const CString* sent = SentField(field);
  if (!sent) return text;
  const std::vector<CString> entries = TabEntries(text), given = TabEntries(*sent), own = TabEntries(shown);
  // An entry missing at the end reads as an empty one, as the list's reader
  // takes it.
  const auto at = [](const std::vector<CString>& list, size_t i) { return i < list.size() ? list[i] : CString(); };
  std::string merged;
  for (size_t i = 0; i < std::max(entries.size(), given.size()); ++i) {
    if (i > 0) merged += '\t';
    merged += (at(entries, i) == at(given, i) ? at(own, i) : at(entries, i)).str();
  }
  return CString(std::move(merged));
}

bool HasUploadRight(int area) { return DBAccess.HasAccess(area, false) != 0; }

int WorkingRankSlot() {
  for (int slot = LAST_SLOT; slot >= 1; --slot)
    if (RankDatesTable[slot][0]) return slot + 1;
  return 1;
}

void MarkAdvancementChanged(int scout, bool currentRank) {
  if (scout < 0 || scout >= SCOUT_SLOTS) return;
  ScoutIndex.Changed[1][scout] = 1;
  if (currentRank) ScoutIndex.Changed[0][scout] = 1;
  std::vector<int>& touched = UploadState().touched;
  if (std::find(touched.begin(), touched.end(), scout) == touched.end()) touched.push_back(scout);
}

std::vector<int> TableKeys(CDaoDatabase& db, const char* table, int count) {
  std::vector<int> keys;
  CDaoRecordset rows(&db);
  if (!rows.Open(dbOpenTable, table) || !HasRecords(rows)) return keys;
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    const int key = GetFieldLong(rows, "ZELRecno");
    if (key >= 0 && key < count) keys.push_back(key);
  }
  return keys;
}

void TakeUploadSnapshot(CDaoDatabase& db) {
  UPLOAD_SNAPSHOT& snapshot = UploadState().snapshot;
  // A record that cannot be read has no copy; its merger reports the read.
  for (int key : TableKeys(db, "Parents", RecordsOnFile(ParentData.Catalogue)))
    if (ParentData.Read(key)) snapshot.families[key] = ParentData;
  for (int key : TableKeys(db, "Adults", RecordsOnFile(AdultData.Catalogue)))
    if (AdultData.Read(key)) snapshot.adults[key] = {AdultData, GetAdultOtherMedical(nullptr, true).Left(150)};
  for (int key : TableKeys(db, "MBC", RecordsOnFile(MBCData.Catalogue)))
    if (MBCData.Read(key)) snapshot.counselors[key] = MBCData;
  // The rank check after the upload starts above each reported scout's
  // highest rank from before.
  for (int key : TableKeys(db, "Advancement", RecordsOnFile(Advancement.Catalogue)))
    if (Advancement.Read(key)) {
      snapshot.advancement[key] = Advancement;
      UploadState().previousHighest[key] = std::clamp(HighestSlot, 0, LAST_SLOT);
    }
  for (int key : TableKeys(db, "ScoutAwards", RecordsOnFile(Advancement.Catalogue)))
    if (!snapshot.advancement.count(key) && Advancement.Read(key)) snapshot.advancement[key] = Advancement;
  for (int key : TableKeys(db, "SeaScout", RecordsOnFile(SeaScout.Catalogue)))
    if (SeaScout.Read(key)) snapshot.seaScouts[key] = SeaScout;
}

namespace {

// The rows of the tables, each with the fields named, as texts; rows of the
// negative keys (the desktop's lists) left out.
HANDHELD_ROWS ReadHandheldRows(CDaoDatabase& db, const std::vector<DaoTableFields>& tables) {
  HANDHELD_ROWS read;
  for (const DaoTableFields& table : tables) {
    CDaoRecordset rows(&db);
    if (!rows.Open(dbOpenTable, table.table) || !HasRecords(rows)) continue;
    std::map<int, HANDHELD_ROW>& keyed = read[table.table.str()];
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
      const int key = GetFieldLong(rows, "ZELRecno");
      if (key < 0) continue;
      HANDHELD_ROW& row = keyed[key];
      for (const CString& field : table.fields) row[field.str()] = GetFieldText(rows, field);
    }
  }
  return read;
}

// A table whose rows each name their member: the place its keys are, how
// its title names one, and his name as the download writes it from his
// record now (empty when the record cannot be read).
struct MEMBER_TABLE {
  const char* table;
  const char* title;
  IDENTIFIED_PLACE place;
  int (*count)();
  CString (*name)(int key);
  std::set<int> PASSED_KEYS::*passed;
};

const MEMBER_TABLE kMemberTables[] = {
    {"Scouts", "Scout", IDENTIFIED_PLACE::Scout, [] { return RecordsOnFile(ScoutData.Catalogue); },
     [](int key) { return ScoutData.Read(key) ? HandheldMemberName(ScoutData.Name) : CString(); },
     &PASSED_KEYS::scouts},
    {"Adults", "Adult", IDENTIFIED_PLACE::Adult, [] { return RecordsOnFile(AdultData.Catalogue); },
     [](int key) { return AdultData.Read(key) ? HandheldMemberName(AdultData.Name) : CString(); },
     &PASSED_KEYS::adults},
    {"MBC", "Merit badge counselor", IDENTIFIED_PLACE::Counselor, [] { return RecordsOnFile(MBCData.Catalogue); },
     [](int key) { return MBCData.Read(key) ? HandheldMemberName(MBCData.Name) : CString(); },
     &PASSED_KEYS::counselors},
};

// The tables keyed by what each set of passed keys holds.
const std::pair<const char*, std::set<int> PASSED_KEYS::*> kPassedTables[] = {
    {"Scouts", &PASSED_KEYS::scouts},         {"MeritBadges", &PASSED_KEYS::scouts},
    {"PartialMB", &PASSED_KEYS::scouts},      {"Advancement", &PASSED_KEYS::scouts},
    {"Varsity", &PASSED_KEYS::scouts},        {"Venture", &PASSED_KEYS::scouts},
    {"SeaScout", &PASSED_KEYS::scouts},       {"ScoutAwards", &PASSED_KEYS::scouts},
    {"Parents", &PASSED_KEYS::families},      {"Adults", &PASSED_KEYS::adults},
    {"AdultAwards", &PASSED_KEYS::adults},    {"AdultTraining", &PASSED_KEYS::adults},
    {"MBC", &PASSED_KEYS::counselors},        {"Activities", &PASSED_KEYS::activities},
    {"ScoutAttend", &PASSED_KEYS::activities}, {"AdultAttend", &PASSED_KEYS::activities},
};

CString Field(const HANDHELD_ROW& row, const char* field) {
  const auto found = row.find(field);
  return found == row.end() ? CString() : found->second;
}

const HANDHELD_ROW* RowOf(const HANDHELD_ROWS& rows, const char* table, int key) {
  const auto found = rows.find(table);
  if (found == rows.end()) return nullptr;
  const auto row = found->second.find(key);
  return row == found->second.end() ? nullptr : &row->second;
}

// The kept copy of the download the handheld holds: its rows and the
// identities they were written from.
struct SENT_COPY {
  HANDHELD_ROWS rows;
  HANDHELD_IDENTITIES identities;
  // Written from a set that had its identity: a set without one yet (an
  // earlier set opened read-only, the online copy opened read-only) gives
  // its places none either, and says nothing of whose each row is.
  bool Identified() const { return !identities.set.IsEmpty(); }
  // The place holds the identity it held when the copy was written, in the
  // same set: whoever holds it is the one the handheld was given, renamed
  // or edited since by anyone anywhere.
  bool Same(IDENTIFIED_PLACE kind, int key) const {
    const uint32_t given = identities.Of(kind, key);
    return !SetReplaced() && given != 0 && given == PlaceIdentity(kind, key);
  }
  // The active set is not the one the download was written from.
  bool SetReplaced() const { return identities.set != SetIdentity(); }
};

// What the rows say against the records: the rows passed over, and a line
// naming each that holds a change of the handheld's; apart, those under
// another name than the download wrote in their rows.
struct MEMBER_CHECK {
  PASSED_KEYS passed;
  std::vector<CString> named, misnamed;
};

// Whether the handheld changed any row keyed by key in the tables of the
// kind of keys: its rows differ from the copy's. Without a copy every row
// counts as changed.
bool HandheldChanged(const HANDHELD_ROWS& held, const SENT_COPY* sent, std::set<int> PASSED_KEYS::*keys, int key) {
  if (!sent) return true;
  for (const auto& [table, kind] : kPassedTables) {
    if (kind != keys) continue;
    const HANDHELD_ROW *row = RowOf(held, table, key), *given = RowOf(sent->rows, table, key);
    if (row && (!given || *row != *given)) return true;
  }
  return false;
}

// Passes the key's rows over, named in list when the handheld changed them.
void PassOver(MEMBER_CHECK& check, const HANDHELD_ROWS& held, const SENT_COPY* sent,
              std::set<int> PASSED_KEYS::*keys, int key, const CString& name,
              std::vector<CString> MEMBER_CHECK::*list = &MEMBER_CHECK::named) {
  (check.passed.*keys).insert(key);
  if (HandheldChanged(held, sent, keys, key)) (check.*list).push_back(name);
}

// A member's row merges only under the name the download wrote in it: a row
// of another member put in its place (by hand, by another program) is
// nobody's here, whoever holds the place. With a copy that holds identities,
// it then merges where its place holds the identity it held when the copy
// was written; it is passed over where its member or activity was deleted or
// replaced since (in a set replaced since, every row). Without a copy, or
// with one written from a set that had no identities yet, a row merges only
// where the record holds the name (an activity: type and date) the row was
// written with, and a family only with a scout of it. Keys no download wrote
// (past the records, a slot without an activity) are the mergers' to pass
// over and count.
MEMBER_CHECK CheckRows(const HANDHELD_ROWS& held, const SENT_COPY* sent) {
  MEMBER_CHECK check;
  const bool identified = sent && sent->Identified();
  for (const MEMBER_TABLE& members : kMemberTables) {
    const auto table = held.find(members.table);
    if (table == held.end()) continue;
    const int count = members.count();
    for (const auto& [key, row] : table->second) {
      const CString written = Field(row, "Name");
      const HANDHELD_ROW* given = sent ? RowOf(sent->rows, members.table, key) : nullptr;
      if (key >= count && !given) continue;
      const CString name = CString(members.title) + " \"" + written + "\"";
      if (given && Field(*given, "Name") != written)
        PassOver(check, held, sent, members.passed, key, name, &MEMBER_CHECK::misnamed);
      else if (!(identified ? sent->Same(members.place, key) : written == members.name(key)))
        PassOver(check, held, sent, members.passed, key, name);
    }
  }
  const auto scouts = held.find("Scouts");
  const auto parents = held.find("Parents");
  const int families = RecordsOnFile(ParentData.Catalogue);
  if (parents != held.end()) {
    for (const auto& [family, row] : parents->second) {
      if (family >= families && !(sent && RowOf(sent->rows, "Parents", family))) continue;
      // Named by its first scout of the file.
      CString scout;
      bool everyScoutPassed = true;
      if (scouts != held.end())
        for (const auto& [key, scoutRow] : scouts->second) {
          if (std::atoi(Field(scoutRow, "ParentRecno")) != family) continue;
          if (scout.IsEmpty()) scout = Field(scoutRow, "Name");
          everyScoutPassed = everyScoutPassed && check.passed.scouts.count(key) > 0;
        }
      if (identified ? !sent->Same(IDENTIFIED_PLACE::Family, family) : everyScoutPassed)
        PassOver(check, held, sent, &PASSED_KEYS::families, family, "Family of scout \"" + scout + "\"");
    }
  }
  if (!Activity.Read()) return check;
  const auto activities = held.find("Activities");
  if (activities == held.end()) return check;
  for (const auto& [slot, row] : activities->second) {
    const bool listed = slot < ACTIVITY_SLOTS && Activity.GetIndex(slot) > 0;
    const HANDHELD_ROW* given = sent ? RowOf(sent->rows, "Activities", slot) : &row;
    if (!given && !listed) continue;
    if (!given) given = &row;
    const CString type = Field(*given, "Type"), date = Field(*given, "Date");
    const bool same = identified ? sent->Same(IDENTIFIED_PLACE::Activity, slot)
                                 : listed && type == FieldText(Activity.Type[slot]) &&
                                       date == HandheldShortDate(Activity.Date[slot]);
    if (!same) PassOver(check, held, sent, &PASSED_KEYS::activities, slot, "Activity \"" + type + "\" of " + date);
  }
  return check;
}

// Whether the place's rows are passed over.
bool PassedPlace(const PASSED_KEYS& passed, IDENTIFIED_PLACE kind, int key) {
  const std::set<int>* keys[] = {&passed.scouts, &passed.families, &passed.adults, &passed.counselors,
                                 &passed.activities};
  return keys[static_cast<int>(kind)]->count(key) > 0;
}

// The kept copy of the download whose mark the handheld's file carries,
// read whole; none when it is not that download's (its own mark another), is
// no plain file, cannot be read or holds no identities.
std::optional<SENT_COPY> ReadSentCopy(const CString& mark) {
  CDaoDatabase kept;
  if (!OpenHandheldCopy(mark, kept) || HandheldFileMark(kept) != mark) return std::nullopt;
  SENT_COPY sent;
  std::optional<HANDHELD_IDENTITIES> identities = ReadCopyIdentities(kept);
  if (!identities) return std::nullopt;
  sent.identities = std::move(*identities);
  sent.rows = ReadHandheldRows(kept, HandheldUploadTables());
  if (kept.Failed()) return std::nullopt;
  return sent;
}

// The first data-file failure while the upload writes, kept to be told once
// at its end with what was not merged.
class CUploadFailures {
 public:
  CUploadFailures() {
    SetDataFileFailureHandler([this](const DATA_FILE_FAILURE& failure) {
      if (!failed_) first_ = failure;
      failed_ = true;
    });
  }
  ~CUploadFailures() { SetDataFileFailureHandler({}); }
  CUploadFailures(const CUploadFailures&) = delete;
  CUploadFailures& operator=(const CUploadFailures&) = delete;

  bool Failed() const { return failed_; }
  const DATA_FILE_FAILURE& First() const { return first_; }

 private:
  bool failed_ = false;
  DATA_FILE_FAILURE first_;
};

// The mergers in the order they run, with their area and what they bring.
struct MERGER {
  bool (*merge)(CDaoDatabase&);
  int area;
  const char* what;
};
const MERGER kMergers[] = {
    {MergeScoutsAndFamilies, ACCESS_SCOUTS, "scouts and families"},
    {MergePartialBadges, ACCESS_ADVANCEMENT, "partial merit badges"},
    {MergeMeritBadges, ACCESS_ADVANCEMENT, "merit badges"},
    {MergeAdvancement, ACCESS_ADVANCEMENT, "rank requirements"},
    {MergeVarsity, ACCESS_ADVANCEMENT, "Varsity awards"},
    {MergeVenture, ACCESS_ADVANCEMENT, "Venturing awards"},
    {MergeSeaScout, ACCESS_ADVANCEMENT, "Sea Scout ranks"},
    {MergeScoutAwards, ACCESS_SCOUTS, "scouts' special awards"},
    {MergeAdults, ACCESS_ADULTS, "adults"},
    {MergeAdultAwards, ACCESS_ADULTS, "adults' awards"},
    {MergeAdultTraining, ACCESS_ADULTS, "adults' training"},
    {MergeCounselors, ACCESS_COUNSELORS, "merit badge counselors"},
    {MergeActivities, ACCESS_ACTIVITIES, "activities and attendance"},
};

// Runs every merger; the tables of those that stopped (without the area's
// right a merger merges nothing and that is no stop), joined by ", ".
CString RunMergers(CDaoDatabase& db) {
  CString stopped;
  for (const MERGER& merger : kMergers) {
    if (merger.merge(db) || !HasUploadRight(merger.area)) continue;
    if (!stopped.IsEmpty()) stopped += ", ";
    stopped += merger.what;
  }
  return stopped;
}

// The one message of an upload that could not write all it merged: which
// file, why, and what was not merged.
void TellUnsavedUpload(const CUploadFailures& failures, const CString& stopped) {
  CString text = "Not everything from your handheld was loaded";
  if (failures.Failed()) {
    const DATA_FILE_FAILURE& failure = failures.First();
    const bool read = failure.What == "Unable to Read File";
    text += ": " + failure.Path + (read ? " could not be read." : " could not be saved.");
    const CString cause = FileFailureWords(failure.Error);
    if (!cause.IsEmpty()) text += "\n\n" + cause;
  } else {
    text += ".";
  }
  if (!stopped.IsEmpty()) text += "\n\nNot loaded: " + stopped + ".";
  const IMPORT_CHECK& check = UploadState().rankCheck;
  if (check.erased)
    text += "\n\nRank dates from your handheld that the advancement rules do not allow were taken back; " +
            CString(check.listWritten ? "they are listed in" : "their list could not be written to") + " \"" +
            ImportErrorsPath() + "\".";
  text += "\n\nYour handheld keeps its changes: mend this and sync again. No download is offered now, so that they "
          "are not overwritten.";
  Error(text, "Handheld Database");
}

// The end of an upload after the mergers: totals recounted, the advancement
// rules run over the scouts and the data set reopened; true when the rules
// changed advancement records. What they did is told by TellRulesNews, once
// the upload knows it saved all it merged.
bool FinishUpload() {
  UPLOAD_STATE& state = UploadState();
  if (state.activitiesChanged)
    RecalcActivityTotals(nullptr);
  else if (!state.touched.empty())
    RecalcScoutActivityTotals(state.touched);
  if (state.advancementRows || !state.touched.empty()) ScoutIndex.Write();
  if (state.advancementRows) state.rankCheck = CheckImportedDates(state.previousHighest);
  if (!OpenDatabase(false, false)) ExitProgram();
  if (!state.advancementRows) return state.rankCheck.erased;
  for (int position = 1; position <= ScoutIndex.Listed(); ++position) {
    const int scout = ScoutIndex.SlotAt(position);
    if (!Advancement.Read(scout, CString(), true, true)) continue;
    if (state.badgesPlaced || FillDerivedRankDates(scout, true, CString(), CString())) {
      state.rulesChangedRecords = true;
      return true;
    }
  }
  return state.rankCheck.erased;
}

// What the advancement rules did to a whole upload, in the order they did it.
void TellRulesNews() {
  const UPLOAD_STATE& state = UploadState();
  if (state.rankCheck.erased) {
    TellImportErrors(state.rankCheck);
    Message("One or more of your scouts appear to have been improperly promoted in your handheld. These records "
            "have been updated and will be transferred to your handheld the next time you synchronize your data.",
            "Info");
  }
  if (state.rulesChangedRecords)
    Message("Quorvane has modified the advancement records for one or more of your scouts, either because new MB's "
            "have been placed and/or because certain rank requirements have been auto-credited. These records will "
            "be transferred to your handheld the next time you synchronize your data.",
            "Info");
}

const char kNothingSent[] =
    "Nothing was loaded from your handheld: it did not send its data. The file still holds only what Quorvane "
    "wrote for it, and your handheld keeps its changes. Let the handheld's own sync finish, then sync again.";

// What the leader can do with a file of another unit or an older download.
const char kForeignFile[] =
    "The file seems to come from another unit's download or from an older one. Nothing on this computer was "
    "changed. If the handheld is this unit's, sync it with the computer whose download it holds; a Download "
    "replaces everything on the handheld with this unit's data, its changes included.";

const char kNoCopyQuestion[] =
    "Quorvane has no copy of the download your handheld holds, so it cannot tell which values your handheld "
    "changed. Changes made on this computer since that download may be overwritten by the handheld's older "
    "values.\n\nDo you want to load your handheld's data anyway?";

const char kOtherSetsFile[] = "Nothing was loaded from your handheld: it holds a download of other data than this "
                              "unit's on this computer.";

const char kPassedOver[] =
    "Your handheld's changes to the following were not loaded: each was deleted or replaced since the download.";
const char kNamesDiffer[] =
    "Your handheld's changes to the following were not loaded: their names, or an activity's type and date, differ "
    "on this computer, so they cannot be taken for the member or activity your handheld was given.";
const char kSetReplaced[] =
    "Your handheld's changes to the following were not loaded: since the download the data on this computer were "
    "replaced (restored, converted, new data files or data from another folder), so none of them can be taken for "
    "the member or activity your handheld was given.";
const char kOtherNames[] =
    "Your handheld's changes to the following were not loaded: the download wrote other names in their rows, so "
    "they cannot be taken for the members your handheld was given.";
// A box names this many rows passed over; a longer list names the first few
// and is listed whole for reading and printing.
constexpr size_t kNamedInBox = 15, kFirstNamed = 10;

// The one box of the rows passed over, each of them named; a long list
// whole in the import errors' list, after what this upload's rank check put
// there. lead says why they were passed over.
void TellPassedOver(const char* lead, const std::vector<CString>& named, bool appendToList) {
  CString text = lead + CString("\n");
  const size_t shown = named.size() <= kNamedInBox ? named.size() : kFirstNamed;
  for (size_t i = 0; i < shown; ++i) text += "\n" + named[i];
  if (shown == named.size()) {
    Message(text, "Handheld Database");
    return;
  }
  CString more;
  more.Format("\n\n... and %zu more: ", named.size() - shown);
  CString told;
  told.Format("all %zu are listed for you to read or print in \"%s\".", named.size(),
              ImportErrorsPath().GetString());
  ListImportErrors({{lead, named}}, appendToList, text + more + told,
                   text + more + "their list could not be written to ", "Handheld Database");
}

bool& UnsavedUpload() {
  static bool unsaved = false;
  return unsaved;
}

int& PassedChanges() {
  static int passed = 0;
  return passed;
}

bool EveryUploadRight() {
  return std::all_of(std::begin(kMergers), std::end(kMergers),
                     [](const MERGER& merger) { return HasUploadRight(merger.area); });
}

}  // namespace

bool PassedOver(const char* table, int key) {
  if (UploadState().passed.Empty()) return false;
  for (const auto& [name, passed] : kPassedTables)
    if (DaoNameEqual()(name, table)) return (UploadState().passed.*passed).count(key) > 0;
  return false;
}

bool LastUploadUnsaved() { return UnsavedUpload(); }

int LastUploadChangesPassedOver() { return PassedChanges(); }

bool ReadHandheldDatabase(bool showMessages) {
  UnsavedUpload() = false;
  PassedChanges() = 0;
  const CString path = HandheldDatabasePath();
  if (!FileExists(path)) {
    if (showMessages) Message("Unable to locate handheld database.", "Info");
    return false;
  }
  CDaoDatabase db;
  db.Open(path, false, false, "");
  if (!db.IsOpen()) {
    if (showMessages) Message(AccessFailureText(db), "Info");
    return false;
  }
  UploadState() = UPLOAD_STATE();
  std::fill(std::begin(UploadState().previousHighest), std::end(UploadState().previousHighest), LAST_SLOT);
  CWaitCursor wait;
  const CString version = HandheldVersion(db);
  if (!version.IsEmpty() && version != HandheldFormatVersion) {
    Message(VersionMessage(version), "Info");
    return false;
  }
  // The whole file is read before the first record is written: the engine
  // finds a damaged page (a table's root page overwritten, a record running
  // past its end) only when a read comes to it, and a table merged late would
  // fail after the tables before it were saved. The mergers' own reads meet
  // every page they would; the engine's integrity check would also weigh the
  // indexes, which the upload never reads, and name no table. A table or
  // field the mergers read and the file lacks would stop them half way just
  // as late: it is looked for here too.
  if (!db.ReadEveryTable(HandheldUploadTables())) {
    if (showMessages) TellUploadRefusal(db);
    return false;
  }
  // Measured against the download the handheld holds: the copy of the mark
  // its file carries. The desktop's own file read back (the handheld's sync
  // brought nothing) is no sync: a merge of it would count that download as
  // the handheld's.
  const CString mark = HandheldFileMark(db);
  std::optional<SENT_COPY> sent = ReadSentCopy(mark);
  const HANDHELD_ROWS held = ReadHandheldRows(db, HandheldUploadTables());
  if (sent && IsNewestHandheldMark(mark) && held == sent->rows) {
    if (showMessages) Message(kNothingSent, "Handheld Database");
    // No handheld took that download: its copy would only push out the
    // copies of those the handhelds hold.
    std::remove(HandheldCopyPath(mark));
    return false;
  }
  // The places and the set as the set's files hold them now: another
  // computer sharing the Data folder may have taken or freed places since
  // this one read them.
  ScoutIndex.Read();
  ParentIndex.Read();
  AdultIndex.Read();
  MBCIndex.Read();
  UnitInfo.Read();
  // Rows are merged by key: the places the copy was written from say whose
  // each row is. Without a copy, a file whose mark names another set is
  // another unit's (or of data this unit replaced since): its keys say
  // nothing here. Any other is this unit's, and its rows are measured by
  // their names once the leader has agreed; without messages nobody is
  // asked, and the file merges so.
  const CString markSet = HandheldMarkSet(mark), ownSet = SetIdentity();
  if (!sent && !markSet.IsEmpty() && !ownSet.IsEmpty() && markSet != ownSet) {
    if (showMessages) Error(CString(kOtherSetsFile) + " " + kForeignFile, "Handheld Database");
    return false;
  }
  if (!sent && showMessages && !YesNo(kNoCopyQuestion, "Handheld Database", false)) return false;
  MEMBER_CHECK check = CheckRows(held, sent ? &*sent : nullptr);
  const bool identified = sent && sent->Identified(), replaced = identified && sent->SetReplaced();
  // The copy read back is measured as this one was: against the places the
  // rows were written from; without their identities, against those whose
  // names held. The rows passed over stay so.
  std::optional<HANDHELD_IDENTITIES> readBack = identified ? sent->identities : HandheldIdentitiesNow(db);
  for (auto& [place, identity] : readBack->places)
    if (PassedPlace(check.passed, place.first, place.second)) identity = 0;
  PassedChanges() = static_cast<int>(check.named.size() + check.misnamed.size());
  UploadState().passed = std::move(check.passed);
  if (sent) UploadState().sent = std::move(sent->rows);
  TakeUploadSnapshot(db);
  CUploadFailures failures;
  const CString stopped = RunMergers(db);
  // Failed half way (the disk, after the whole file was read): what the
  // handheld holds beyond that must not be overwritten by a download.
  const bool engineFailed = db.Failed();
  TellUploadFailure(db);
  db.Close();
  if (UploadState().skippedRows > 0 && showMessages) {
    const int skipped = UploadState().skippedRows;
    CString text;
    if (skipped == 1)
      text = "1 row of the handheld database was passed over: it names no record of this unit.";
    else
      text.Format("%d rows of the handheld database were passed over: they name no record of this unit.", skipped);
    Message(text, "Info");
  }
  // A write that fails after the rules ran (the reopened set's, the rules'
  // own) is still this upload's: their news waits for the end, and an upload
  // that could not save all it merged tells only its failure.
  const bool changed = FinishUpload();
  const bool whole = !engineFailed && stopped.IsEmpty() && !failures.Failed();
  UnsavedUpload() = !whole;
  if (!engineFailed && !whole) TellUnsavedUpload(failures, stopped);
  if (whole) TellRulesNews();
  // A long list goes after the dates the rank check listed in this upload.
  const IMPORT_CHECK& listed = UploadState().rankCheck;
  if (whole && showMessages && !check.named.empty())
    TellPassedOver(replaced ? kSetReplaced : identified ? kPassedOver : kNamesDiffer, check.named,
                   listed.erased && listed.listWritten);
  if (whole && showMessages && !check.misnamed.empty())
    TellPassedOver(kOtherNames, check.misnamed,
                   (listed.erased && listed.listWritten) || check.named.size() > kNamedInBox);
  // The copies of the records before the upload are not needed any more.
  UploadState() = UPLOAD_STATE();
  // What an area without its right left unmerged is still news at the next
  // sync. The rows passed over stay so against the copy read back: the
  // handheld still holds them.
  if (whole && EveryUploadRight()) KeepReadBackCopy(mark, readBack);
  if (!whole) PassedChanges() = 0;
  return changed && whole;
}
