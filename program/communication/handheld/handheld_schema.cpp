/*
 * Describes the tables of the handheld database as lists of fields, and derives from them both the
 * database itself and the layout the upload works with. Small helpers append groups of fields, one
 * function per larger table combines them, and HandheldTables keeps the results in one list.
 * CreateHandheldSchema and HandheldUploadTables both walk that list, so a changed field reaches
 * the two sides together. The remaining functions turn a row's text back into a date or a phone
 * type and report an engine error.
 */
#include "program/communication/handheld/handheld_schema.h"

#include <cstring>
#include <vector>

#include "library/foundation/code_tables.h"
#include "library/foundation/date8.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/messages.h"

namespace {

// One field of a table: a text of a width, or a number (width 0).
struct HandheldField {
  CString name;
  // CreateHandheldSchema takes a width above 0 as the sign of a text, so a text field must never
  // be given width 0.
  int width = 0;
};
using FieldList = std::vector<HandheldField>;

struct HandheldTable {
  // Only the pointer is kept, so the name must outlive the table list; the string literals in
  // HandheldTables do.
  const char* name;
  FieldList fields;
};

void Text(FieldList& fields, const CString& name, int width = 50) { fields.push_back({name, width}); }
void Number(FieldList& fields, const CString& name) { fields.push_back({name, 0}); }

// A phone as area code, number and extension, after its label when it has one.
void Phone(FieldList& fields, const CString& name, bool labelled = true) {
  // "HomePhone" gives HomePhoneLabel, HomePhoneArea, HomePhone and HomePhoneExt, in this order;
  // without a label the first is left out.
  if (labelled) Text(fields, name + "Label");
  Text(fields, name + "Area");
  Text(fields, name);
  Text(fields, name + "Ext");
}

// Prefix "Parent1" with count 3 gives Parent1Phone1 to Parent1Phone3, twelve fields in all. An
// empty prefix gives plain Phone1, Phone2 and so on.
void Phones(FieldList& fields, const CString& prefix, int count) {
  for (int n = 1; n <= count; ++n) {
    CString name;
    name.Format("%sPhone%d", prefix, n);
    Phone(fields, name);
  }
}

void Address(FieldList& fields) {
  for (const char* name : {"Address1", "Address2", "City", "State", "Zip"}) Text(fields, name);
}

void Vehicles(FieldList& fields, int count) {
  for (int n = 1; n <= count; ++n) {
    CString name;
    name.Format("Vehicle%d", n);
    // Three fields for each vehicle: Vehicle1, Vehicle1Belts, Vehicle1Plate, then those of
    // Vehicle2.
    Text(fields, name);
    Text(fields, name + "Belts");
    Text(fields, name + "Plate");
  }
}

// Emergency contacts, physician, insurance and the medical record, as scouts and adults have them.
void Medical(FieldList& fields) {
  Text(fields, "EmContact");
  Phone(fields, "EmPhone", false);
  Text(fields, "EmContact2");
  Phone(fields, "EmPhone2", false);
  Text(fields, "Doctor");
  Phone(fields, "DocPhone", false);
  Text(fields, "Insurance");
  Phone(fields, "InsPhone", false);
  for (const char* name : {"Policy", "GroupPolicy", "Class1", "Class2", "Class3", "Tetanus"}) Text(fields, name);
  Text(fields, "Medications", 80);
  Text(fields, "Allergies", 80);
  Text(fields, "Other", 150);
  Text(fields, "SpecialNeeds", 70);
}

// Position and date alternate: LeadPos1, PosDate1, LeadPos2, PosDate2.
void Positions(FieldList& fields, int count) {
  for (int n = 1; n <= count; ++n) {
    CString position, date;
    position.Format("LeadPos%d", n);
    date.Format("PosDate%d", n);
    Text(fields, position);
    Text(fields, date);
  }
}

// One width serves all the names. The callers pass 400 or more, which AddHandheldField turns into
// memo fields.
FieldList Memos(std::initializer_list<const char*> names, int width) {
  FieldList fields;
  for (const char* name : names) Text(fields, name, width);
  return fields;
}

FieldList DefinitionFields() {
  FieldList fields;
  for (int n = 1; n <= 40; ++n) {
    CString name;
    name.Format("Item%d", n);
    // A width of 1000 is past the limit of a text field, so the forty items become memos.
    Text(fields, name, 1000);
  }
  return fields;
}

FieldList ScoutFields() {
  FieldList fields;
  Number(fields, "Index");
  Number(fields, "ParentRecno");
  Text(fields, "Name");
  Phones(fields, "", 2);
  Text(fields, "Email", 60);
  Text(fields, "DOB");
  Text(fields, "Patrol");
  Positions(fields, 2);
  Text(fields, "Rank");
  Medical(fields);
  Number(fields, "SwimmingLevel");
  return fields;
}

FieldList ParentFields() {
  FieldList fields;
  // Each parent takes fifteen fields: the name, twelve for three phones, the email and the number
  // ending in "Updated". The address, home phone and vehicles follow once for the whole row.
  for (int n = 1; n <= 3; ++n) {
    CString parent;
    parent.Format("Parent%d", n);
    Text(fields, parent);
    Phones(fields, parent, 3);
    Text(fields, parent + "Email", 60);
    Number(fields, parent + "Updated");
  }
  Address(fields);
  Phone(fields, "HomePhone");
  Vehicles(fields, 3);
  return fields;
}

FieldList PartialBadgeFields() {
  FieldList fields;
  // Five fields for each badge, 75 in all: the number Badge1, then the texts Badge1Reqt,
  // Badge1Startdate, Badge1LastProgress and Badge1Year.
  for (int n = 1; n <= 15; ++n) {
    CString badge;
    badge.Format("Badge%d", n);
    Number(fields, badge);
    // "Startdate" is how the companion's table names it; reads ignore case.
    for (const char* part : {"Reqt", "Startdate", "LastProgress", "Year"}) Text(fields, badge + part);
  }
  return fields;
}

FieldList AdvancementFields() {
  FieldList fields;
  Number(fields, "InitialDisplay");
  for (const char* rank : {"Scout", "Tenderfoot", "SecondClass", "FirstClass", "Star", "Life", "Eagle"})
    Text(fields, rank, 400);
  Text(fields, "CurrentPalm");
  Text(fields, "Palm", 400);
  Number(fields, "CurrentRank");
  for (const char* note : {"MBNeededStar", "MBNeededLife", "MBNeededEagle", "MBNeededPalm"}) Text(fields, note);
  return fields;
}

FieldList AdultFields() {
  FieldList fields;
  Number(fields, "Index");
  Text(fields, "Name");
  Text(fields, "Spouse");
  Phones(fields, "", 4);
  Text(fields, "Email", 60);
  Text(fields, "DOB");
  Positions(fields, 4);
  Medical(fields);
  Address(fields);
  Vehicles(fields, 2);
  Number(fields, "AdultUpdated");
  return fields;
}

FieldList CounselorFields() {
  FieldList fields;
  Number(fields, "Index");
  Text(fields, "Name");
  Phones(fields, "", 4);
  Text(fields, "Email", 60);
  Text(fields, "Remarks", 80);
  Address(fields);
  for (const char* date : {"OrigCertification", "Recertification", "Orientation", "YouthProtectionTrg"})
    Text(fields, date);
  // 255 is the widest a field can be and still be made as dbText; one more would make it a memo.
  Text(fields, "BadgeList", 255);
  Number(fields, "MBCUpdated");
  return fields;
}

FieldList ActivityFields() {
  FieldList fields;
  Number(fields, "Index");
  Text(fields, "Type");
  Text(fields, "Date");
  Text(fields, "Time");
  Number(fields, "TimeAMPM");
  Text(fields, "Time2");
  Number(fields, "Time2AMPM");
  for (const char* name : {"AmountLabel", "Amount", "Location", "Remarks"}) Text(fields, name);
  Number(fields, "RecalcAttend");
  return fields;
}

// The list is built on the first call and kept, so the reference returned stays valid for later
// use. Its order is the order in which tables are created and handed to the upload. The field
// names of "Varsity", "Venture" and "SeaScout" have to match the DATE_RUN lists in the header, in
// the same order.
const std::vector<HandheldTable>& HandheldTables() {
  static const std::vector<HandheldTable> tables = {
      {"Definition", DefinitionFields()},
      {"MBlist", {{"MBName", 50}, {"MBReqt", 255}}},
      {"Scouts", ScoutFields()},
      {"Parents", ParentFields()},
      {"MeritBadges", Memos({"BadgeList"}, 2000)},
      {"PartialMB", PartialBadgeFields()},
      {"Advancement", AdvancementFields()},
      {"Varsity", Memos({"Letter", "Denali"}, 400)},
      {"Venture", Memos({"Arts", "Ministry", "Outdoor", "Seascout", "Sports", "Quest", "Trust", "Gold", "Silver"}, 400)},
      {"SeaScout", Memos({"Apprentice", "Ordinary", "Able", "Quartermaster"}, 400)},
      {"ScoutAwards", Memos({"AwardList"}, 3000)},
      {"Adults", AdultFields()},
      {"AdultAwards", Memos({"AwardList"}, 3000)},
      {"AdultTraining", Memos({"TrainingList"}, 7000)},
      {"MBC", CounselorFields()},
      {"Activities", ActivityFields()},
      {"ScoutAttend", Memos({"MarkerList"}, 1500)},
      {"AdultAttend", Memos({"MarkerList"}, 1500)},
  };
  return tables;
}

constexpr int kFieldAttributes = dbVariableField | dbUpdatableField;

}  // namespace

void AddHandheldField(CDaoTableDef& table, const char* field, bool text, int width) {
  CDaoFieldInfo info;
  info.m_strName = field;
  // Width 255 gives dbText and 400 gives dbMemo. For a number the width is ignored and the size is
  // the four bytes of a dbLong.
  info.m_nType = !text ? dbLong : width <= 255 ? dbText : dbMemo;
  info.m_lSize = text ? width : 4;
  info.m_lAttributes = kFieldAttributes;
  // DAO refuses an empty string in a text field unless this is set, so without it a blank value
  // could not be stored.
  info.m_bAllowZeroLength = text;
  table.CreateField(info);
}

void AddHandheldKey(CDaoTableDef& table, const char* field) {
  // The field comes first because the index below refers to it by name.
  AddHandheldField(table, field, false, 4);
  CDaoIndexFieldInfo key;
  key.m_strName = field;
  CDaoIndexInfo index;
  index.m_strName = field;
  // The index only points at key, a local, so CreateIndex has to run before this function returns.
  index.m_pFieldInfos = &key;
  index.m_nFields = 1;
  index.m_bPrimary = true;
  index.m_bUnique = true;
  table.CreateIndex(index);
}

void CreateHandheldSchema(CDaoDatabase& database) {
  for (const HandheldTable& made : HandheldTables()) {
    CDaoTableDef table(&database);
    table.Create(made.name);
    // The key is not in the field lists; it is added here, ahead of the others, which makes it the
    // first field of each table.
    AddHandheldKey(table, "ZELRecno");
    for (const HandheldField& field : made.fields) AddHandheldField(table, field.name, field.width > 0, field.width);
    // Append is what puts the finished definition into the database, so the key and the fields
    // have to be added before it.
    table.Append();
    table.Close();
  }
}

std::vector<DaoTableFields> HandheldUploadTables() {
  std::vector<DaoTableFields> tables;
  for (const HandheldTable& made : HandheldTables()) {
    // The version is read apart, and the badge list goes only to the handheld.
    if (std::strcmp(made.name, "Definition") == 0 || std::strcmp(made.name, "MBlist") == 0) continue;
    // The key is put in front by hand, as CreateHandheldSchema does, so the layout has the same
    // field order as the table. Sixteen of the eighteen tables get this far.
    DaoTableFields table{made.name, {"ZELRecno"}};
    for (const HandheldField& field : made.fields) table.fields.push_back(field.name);
    tables.push_back(table);
  }
  return tables;
}

CString GetFieldDate(CDaoRecordset& rows, const char* field) {
  CDate8 date;
  return date.GetDate(GetFieldText(rows, field));
}

int GetFieldPhoneLabel(CDaoRecordset& rows, const char* field) {
  CString text = GetFieldText(rows, field);
  // A label may fill its twelve characters without a closing zero, hence the bounded length. Case
  // is ignored and the first match wins. A result of 0 means either the first label or a text that
  // matches none, and the caller cannot tell them apart.
  for (int i = 0; i < 8; ++i)
    if (text.CompareNoCase(CString(PhoneLabel[i], static_cast<int>(strnlen(PhoneLabel[i], 12)))) == 0) return i;
  return 0;
}

bool HandheldDatabaseOk(const CDaoDatabase& database) {
  if (!database.Failed()) return true;
  // Each call on a failed database shows the message again, so a caller should ask once and keep
  // the answer.
  Error(database.ErrorText(), "Handheld Database");
  return false;
}
