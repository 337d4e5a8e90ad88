// The handheld companion's database file: small database, table and
// recordset classes over an SQLite file, in the shape the handheld code
// expects of a Jet database.
//
// Rules kept from that engine, which both sides of the file rely on:
// - table and field names compare without regard to case;
// - a text field refuses a value longer than its width;
// - a field never set has no value and reads as empty text; an empty text is
//   a value;
// - a unique index refuses a repeated key;
// - a table's rows are visited in the order they were added.
// Texts are Windows-1252 on this side and UTF-8 in the file. Each field's
// type, width, attributes and place are kept in a table of the file.
//
// Nothing throws. The first engine error of a database is kept with the table,
// field and cause (ErrorText); every later operation on that database then
// does nothing and answers false, so the command ends and says it once.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/cstring.h"

struct sqlite3;
struct sqlite3_stmt;

// Field types.
constexpr short dbLong = 4;
constexpr short dbText = 10;
constexpr short dbMemo = 12;
// Field attributes.
constexpr int dbVariableField = 2;
constexpr int dbUpdatableField = 32;
// Recordset type: a whole table in the order its rows were added.
constexpr int dbOpenTable = 1;
// The locale of a new database: English, code page 1252.
inline constexpr const char* dbLangGeneral = ";LANGID=0x0409;CP=1252;COUNTRY=0";

// Variant types.
constexpr unsigned short VT_EMPTY = 0;
constexpr unsigned short VT_NULL = 1;
constexpr unsigned short VT_I4 = 3;
constexpr unsigned short VT_BSTR = 8;

// A field's value: a number, a text (Windows-1252) or none.
class COleVariant {
public:
  unsigned short vt = VT_EMPTY;
  int32_t lVal = 0;
  CString strVal;

  COleVariant() = default;
  COleVariant(int32_t value, unsigned short type = VT_I4);
  COleVariant(const char* text);
  COleVariant(const CString& text);
  // The value of a field that has none.
  static COleVariant Null();
};

struct CDaoFieldInfo {
  CString m_strName;
  short m_nType = dbText;
  int m_lSize = 0;
  int m_lAttributes = 0;
  short m_nOrdinalPosition = 0;
  bool m_bRequired = false;
  bool m_bAllowZeroLength = false;
  int m_lCollatingOrder = 0;
  CString m_strForeignName;
  CString m_strSourceField;
  CString m_strSourceTable;
  CString m_strValidationRule;
  CString m_strValidationText;
  CString m_strDefaultValue;
};

struct CDaoIndexFieldInfo {
  CString m_strName;
  bool m_bDescending = false;
};

struct CDaoIndexInfo {
  CString m_strName;
  CDaoIndexFieldInfo* m_pFieldInfos = nullptr;
  short m_nFields = 0;
  bool m_bPrimary = false;
  bool m_bUnique = false;
  bool m_bClustered = false;
  bool m_bIgnoreNulls = false;
  bool m_bRequired = false;
  bool m_bForeign = false;
};

// One field of a table as the file describes it.
struct DaoFieldDescription {
  CString name;
  short type = dbText;
  int size = 0;
  int attributes = 0;
};

// A table and the fields a reader of the file relies on.
struct DaoTableFields {
  CString table;
  std::vector<CString> fields;
};

class CDaoDatabase {
public:
  CDaoDatabase() = default;
  CDaoDatabase(const CDaoDatabase&) = delete;
  CDaoDatabase& operator=(const CDaoDatabase&) = delete;
  // Closes the file as Close does.
  ~CDaoDatabase();

  // Makes a new file (owner-only); an existing file is an error. Everything
  // up to Close is one transaction.
  bool Create(const char* path, const char* locale = dbLangGeneral, int options = 0);
  // Opens a file that Create made: a file that is no database, or none of
  // ours, fails as not a handheld database; one the engine fails on, as
  // damaged.
  bool Open(const char* path, bool exclusive = false, bool readOnly = false, const char* connect = "");
  bool IsOpen() const { return db_ != nullptr; }
  // Keeps what was written and closes the file.
  void Close();
  // Writes the database's content, and nothing of the file past its pages,
  // as a new file (owner-only) in path's place, old or new: built beside it,
  // synced and renamed over it. Ends the transaction of an open file first:
  // for a file opened only to be copied.
  bool SaveCopy(const char* path);

  bool Failed() const { return !error_.IsEmpty(); }
  // "Table \"Scouts\", field \"Name\": ..." of the first error.
  const CString& ErrorText() const { return error_; }
  // The first error was the engine's failure to read or write the file (a
  // damaged, unreadable, locked or full file: "database disk image is
  // malformed"), not a table, field or value the file lacks or refuses;
  // ErrorText holds the engine's words.
  bool Damaged() const { return damaged_; }

  // The table's name as it was created, empty when there is none or the
  // engine failed on the list; names compare without regard to case.
  CString TableName(const char* name);
  // The fields of a table in their order; none when the engine failed on
  // the list (the database has failed then).
  std::vector<DaoFieldDescription> Fields(const char* table);
  // Reads every row of every table the file describes, each field as a
  // recordset reads it, keeping nothing: the engine's failure on a damaged
  // page is kept as in any read. Each table of needed must be there with
  // each of its fields: one the file lacks, or describes but lacks, fails as
  // a recordset on it would. Another table described but missing is passed
  // over (a recordset on it fails as ever). False when the database failed.
  bool ReadEveryTable(const std::vector<DaoTableFields>& needed = {});

private:
  friend class CDaoTableDef;
  friend class CDaoRecordset;
  // Keeps the first error and answers false.
  bool Fail(const CString& table, const CString& field, const CString& cause);
  bool FailEngine(const CString& table, const CString& field);
  bool Execute(const char* sql, const CString& table, const CString& field);
  // Gives visit the tables the file describes, by their names as created,
  // while it answers true; false when the engine failed on the list (the
  // error names reader, the table asked for).
  template <typename Visit>
  bool VisitTables(const char* reader, Visit visit);
  bool Start(const char* path, int flags);

  sqlite3* db_ = nullptr;
  CString path_;
  CString error_;
  bool damaged_ = false;
};

class CDaoTableDef {
public:
  explicit CDaoTableDef(CDaoDatabase* database) : database_(database) {}

  bool Create(const char* name, int attributes = 0, const char* sourceTable = nullptr,
              const char* connect = nullptr);
  bool CreateField(CDaoFieldInfo& info);
  bool CreateIndex(CDaoIndexInfo& info);
  // Makes the table with its fields and index in the file.
  bool Append();
  void Close();

private:
  bool Fail(const CString& field, const CString& cause);

  CDaoDatabase* database_;
  CString name_;
  std::vector<CDaoFieldInfo> fields_;
  CString indexName_;
  std::vector<CString> indexFields_;
  bool unique_ = false;
  bool primary_ = false;
};

// Field names looked up without regard to case, without folding copies.
struct DaoNameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const;
};
struct DaoNameEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

class CDaoRecordset {
public:
  explicit CDaoRecordset(CDaoDatabase* database) : database_(database) {}
  CDaoRecordset(const CDaoRecordset&) = delete;
  CDaoRecordset& operator=(const CDaoRecordset&) = delete;
  ~CDaoRecordset();

  // A table-type recordset on the named table, at its first row.
  bool Open(int type, const char* table, int options = 0);
  bool IsOpen() const { return !table_.IsEmpty(); }
  void Close();

  // A new row: fields set before Update go into it, the others stay
  // without value.
  bool AddNew();
  bool SetFieldValue(const char* field, const COleVariant& value);
  bool SetFieldValue(const char* field, const char* text);
  bool SetFieldValue(const char* field, const CString& text);
  bool Update();

  bool MoveFirst();
  bool MoveNext();
  // Also true once the database has failed: every later move does nothing,
  // so a walk over the rows ends there instead of staying on its row.
  bool IsEOF() const { return !onRow_ || database_->Failed(); }
  // Before the first row: only an empty table, as rows are visited forwards.
  bool IsBOF() const { return empty_; }
  COleVariant GetFieldValue(const char* field);

private:
  bool Fail(const CString& field, const CString& cause);
  // The field's place in the table, -1 (after failing) when it has none.
  int FieldIndex(const char* field);
  bool SetText(const char* field, const char* text, int length);
  // Steps to the next row and reads it.
  bool Step();

  CDaoDatabase* database_;
  CString table_;
  std::vector<DaoFieldDescription> fields_;
  std::unordered_map<std::string, int, DaoNameHash, DaoNameEqual> fieldIndex_;
  // The row being added, its texts already in the file's encoding; the
  // buffers serve row after row.
  struct PendingValue {
    unsigned short vt = VT_EMPTY;
    int32_t number = 0;
    std::string utf8;
  };
  bool adding_ = false;
  std::vector<PendingValue> newRow_;
  // The current row of the visit.
  bool onRow_ = false;
  bool empty_ = true;
  std::vector<COleVariant> row_;
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
};
