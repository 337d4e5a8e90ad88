// The handheld database "handheld.qv4": its eighteen tables, the rules its
// fields are made by, and reading fields back.
#pragma once
#include "platform/dao.h"
#include "program/records/handheld_copies_kept.h"

// The requirement runs of the older-youth awards, in the order of their
// record's dates and of their table's fields.
struct DATE_RUN {
  const char* field;
  int count;
};
inline constexpr DATE_RUN kVarsityRuns[] = {{"Letter", 5}, {"Denali", 10}};
inline constexpr DATE_RUN kVentureRuns[] = {{"Arts", 24},   {"Ministry", 21}, {"Outdoor", 28},
                                            {"Seascout", 25}, {"Sports", 14},   {"Quest", 11},
                                            {"Trust", 20},  {"Gold", 11},     {"Silver", 12}};
inline constexpr DATE_RUN kSeaScoutRuns[] = {{"Apprentice", 10}, {"Ordinary", 19}, {"Able", 18}, {"Quartermaster", 17}};

// Makes the eighteen tables, each with its key, index and fields in order, on
// an open, empty database. An engine error is kept in the database.
void CreateHandheldSchema(CDaoDatabase& database);
// The number field ZELRecno and its primary, unique index named after it.
void AddHandheldKey(CDaoTableDef& table, const char* field);
// A text field up to 255 characters, a memo from 256, or a number field.
void AddHandheldField(CDaoTableDef& table, const char* field, bool text, int width);

// The tables the upload merges, each with every field the download makes
// in it (the key first): the layout the upload relies on.
std::vector<DaoTableFields> HandheldUploadTables();

// Reading a row (text and numbers: handheld_copies_kept.h): the stored form
// of the field's date, empty when it is not a date.
CString GetFieldDate(CDaoRecordset& rows, const char* field);
// The field's phone type: its text's place in PhoneLabel, 0 when not there.
int GetFieldPhoneLabel(CDaoRecordset& rows, const char* field);

// Tells the user the database engine's first error, once; true when there
// was none.
bool HandheldDatabaseOk(const CDaoDatabase& database);
