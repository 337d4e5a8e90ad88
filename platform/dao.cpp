/*
 * Implements DAO-style database, table definition and recordset classes on top of SQLite, with
 * text in Windows-1252 in memory and UTF-8 in the file. Besides its data tables, a file carries
 * two tables describing fields and indexes: the table definition writes them along with each new
 * table, and the recordset and the checking read build their statements from them. A database is
 * created or opened first, then tables are defined or recordsets opened through it, and closing it
 * commits. All three classes report to the database, which keeps the first error; once it is set,
 * reads and writes are refused.
 */
#include "platform/dao.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/lazy_library.h"

// Folds each byte exactly as DaoNameEqual does, so that names differing only in case, such as
// "Name" and "NAME", give the same hash. If one folding changes the other must too, or a hashed
// lookup would miss names that count as equal. The multiplication wraps, as unsigned arithmetic
// may.
size_t DaoNameHash::operator()(std::string_view name) const {
  size_t hash = 14695981039346656037ull;
  for (char c : name) hash = (hash ^ FoldUpper1252(static_cast<unsigned char>(c))) * 1099511628211ull;
  return hash;
}

// The folding maps one byte to one byte, so names of different lengths can never match and are
// settled before any character is read.
bool DaoNameEqual::operator()(std::string_view a, std::string_view b) const {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldUpper1252(static_cast<unsigned char>(a[i])) != FoldUpper1252(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

namespace {

// The engine is loaded with the first database opened: a run that never
// exchanges with the handheld does not map it.
#define QV_SQLITE_FUNCTIONS(X) \
  X(sqlite3_bind_int) X(sqlite3_bind_null) X(sqlite3_bind_text) X(sqlite3_clear_bindings) X(sqlite3_close_v2) \
  X(sqlite3_column_bytes) X(sqlite3_column_int) X(sqlite3_column_int64) X(sqlite3_column_text) \
  X(sqlite3_column_type) X(sqlite3_db_config) X(sqlite3_errmsg) X(sqlite3_exec) X(sqlite3_extended_errcode) \
  X(sqlite3_finalize) X(sqlite3_open_v2) X(sqlite3_prepare_v2) X(sqlite3_reset) X(sqlite3_step)

// The function list above drives both this struct's members and their lookup in LoadSqlite. A new
// engine call is therefore added to the list only, and both places follow.
struct SqliteApi {
  QV_SQLITE_FUNCTIONS(QV_LAZY_MEMBER)
};

// The list expands behind "true", so the lookups form one expression with a single outcome for the
// whole engine. A null result means it could not be loaded; Start tests for that before anything
// here uses Sql().
const SqliteApi* LoadSqlite() {
  return LoadLazyApi<SqliteApi>(QV_LIBSQLITE, [](CLazyLibrary& library, SqliteApi& api) {
    return true QV_SQLITE_FUNCTIONS(QV_LAZY_RESOLVE);
  });
}

// Every call but the opening one runs with a database or statement open,
// so the engine is loaded by then.
const SqliteApi& Sql() { return *LoadSqlite(); }

// Where the file describes its fields and indexes.
constexpr const char* kFieldTable = "ZELFields";
// The first table has one row per field, the second one row per field of an index.
// CDaoTableDef::Append fills both, and Open takes a file without the first as foreign.
constexpr const char* kIndexTable = "ZELIndexes";

// Table and field names cannot be bound as parameters, so they go into the statement text. A quote
// inside a name is doubled to keep it from ending the name early: a"b becomes "a""b".
CString Quoted(const CString& name) {
  CString quoted = name;
  quoted.Replace("\"", "\"\"");
  return "\"" + quoted + "\"";
}

// A table's fields, quoted and joined for a statement.
CString ColumnList(const std::vector<DaoFieldDescription>& fields) {
  CString columns;
  for (const DaoFieldDescription& field : fields) columns += (columns.IsEmpty() ? "" : ", ") + Quoted(field.name);
  return columns;
}

// Every field of every row, in the order the rows were added.
CString SelectRows(const CString& table, const std::vector<DaoFieldDescription>& fields) {
  // Column i of the result is fields[i], since the list is written in that order.
  // CDaoRecordset::Step relies on this to fill its row by position.
  return "SELECT " + ColumnList(fields) + " FROM " + Quoted(table) + " ORDER BY rowid";
}

bool SameName(const char* a, const char* b) { return DaoNameEqual{}(a, b); }

// A step that neither gave a row nor reached the end: the engine failed (a
// damaged file, a failed read), and the rows so far are not the whole.
bool StepFailed(int result) { return result != SQLITE_ROW && result != SQLITE_DONE; }

// The engine could not read or write the file itself (damaged, unreadable,
// locked, full), as against a statement the file's tables do not fit.
bool FileFailure(int code) {
  // An extended code keeps its primary code in the low byte. SQLITE_IOERR_READ, for instance, is
  // 266, and 266 & 0xff is 10, which is SQLITE_IOERR.
  switch (code & 0xff) {
    case SQLITE_CORRUPT: case SQLITE_NOTADB: case SQLITE_IOERR: case SQLITE_CANTOPEN: case SQLITE_FULL:
    case SQLITE_PERM: case SQLITE_READONLY: case SQLITE_BUSY: case SQLITE_LOCKED: case SQLITE_NOMEM:
    case SQLITE_PROTOCOL:
      return true;
    default:
      return false;
  }
}

// The two description tables live among the data tables, so their names are closed to callers in
// any letter case.
bool Reserved(const CString& name) {
  return SameName(name, kFieldTable) || SameName(name, kIndexTable);
}

// The length comes from the engine and not from a terminator. A NULL column arrives as a null
// pointer with length zero, which is still a valid empty view.
CString TextOf(const unsigned char* utf8, int bytes) {
  return CString(Utf8To1252(std::string_view(reinterpret_cast<const char*>(utf8), static_cast<size_t>(bytes))));
}

// The file's encoding of a Windows-1252 text into a buffer that keeps its room.
void StoreUtf8(std::string& out, const char* text, int length) {
  // ASCII bytes are the same in both encodings, so such a text is copied straight into the buffer.
  // A single byte from 0x80 up sends the whole text through the conversion: 0xE9 becomes the two
  // bytes 0xC3 0xA9.
  bool ascii = true;
  for (int i = 0; ascii && i < length; ++i) ascii = static_cast<unsigned char>(text[i]) < 0x80;
  if (ascii)
    out.assign(text, static_cast<size_t>(length));
  else
    out = Utf8From1252(std::string_view(text, static_cast<size_t>(length)));
}

}  // namespace

// ---- COleVariant

COleVariant::COleVariant(int32_t value, unsigned short type) : vt(type == VT_NULL ? VT_NULL : VT_I4), lVal(value) {}
COleVariant::COleVariant(const char* text) : vt(VT_BSTR), strVal(text) {}
COleVariant::COleVariant(const CString& text) : vt(VT_BSTR), strVal(text) {}

COleVariant COleVariant::Null() {
  COleVariant value;
  value.vt = VT_NULL;
  return value;
}

// ---- CDaoDatabase

CDaoDatabase::~CDaoDatabase() { Close(); }

// Only the first error is kept, since later ones usually follow from it. The message names the
// narrowest place known: field, else table, else the file's path. The result is always false, so a
// caller can return it directly.
bool CDaoDatabase::Fail(const CString& table, const CString& field, const CString& cause) {
  if (error_.IsEmpty()) {
    if (!field.IsEmpty())
      error_.Format("Table \"%s\", field \"%s\": %s", table, field, cause);
    else if (!table.IsEmpty())
      error_.Format("Table \"%s\": %s", table, cause);
    else
      error_.Format("Database \"%s\": %s", path_, cause);
  }
  return false;
}

// The damaged_ flag is settled only while no error is held, so it describes the same failure as
// the kept message. Call this before the next engine call on the connection, because the code and
// message it reads belong to the latest one.
bool CDaoDatabase::FailEngine(const CString& table, const CString& field) {
  if (!Failed()) damaged_ = db_ && FileFailure(Sql().sqlite3_extended_errcode(db_));
  return Fail(table, field, db_ ? CString(Sql().sqlite3_errmsg(db_)) : CString("The database is not open."));
}

// The table and field serve only to place the error message; they do not affect the statement.
// After an earlier error nothing more is run.
bool CDaoDatabase::Execute(const char* sql, const CString& table, const CString& field) {
  if (Failed() || !db_) return false;
  if (Sql().sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return FailEngine(table, field);
  return true;
}

bool CDaoDatabase::Start(const char* path, int flags) {
  if (!LoadSqlite()) return Fail("", "", "The database engine could not be loaded.");
  if (Sql().sqlite3_open_v2(path, &db_, flags, nullptr) != SQLITE_OK) {
    // A failed open can still leave a handle, and that handle holds the reason. The message is
    // read first, then the handle is released and cleared so that the database counts as closed.
    FailEngine("", "");
    Sql().sqlite3_close_v2(db_);
    db_ = nullptr;
    return false;
  }
  // A field the file describes but lacks is an error, never read as the
  // text of its quoted name.
  Sql().sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  Sql().sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  // Both sides keep the file whole: one transaction from opening to closing.
  return Execute("BEGIN", "", "");
}

// The file is made here and not by the engine, which is then opened without leave to create one.
// An empty file is a valid new database to SQLite. An existing file is refused and left untouched.
// If an error already stands, Fail keeps that one in place of "already open".
bool CDaoDatabase::Create(const char* path, const char* /*locale*/, int /*options*/) {
  if (Failed() || db_) return Fail("", "", "A database is already open.");
  path_ = path;
  // The file holds members' medical and birth data: owner-only, and never
  // through a link someone planted.
  int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  // O_EXCL does not follow a link in the last part of the path, so a link found there is also
  // reported as an existing file.
  if (fd < 0) return Fail("", "", errno == EEXIST ? CString("The file already exists.") : CString(strerror(errno)));
  close(fd);
  if (!Start(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW)) return false;
  // Both statements go to the engine in one call, separated by a semicolon. The column order
  // matters, because Append inserts by position without naming the columns.
  CString sql;
  sql.Format(
      "CREATE TABLE %s (TableName TEXT NOT NULL, FieldName TEXT NOT NULL, Position INTEGER NOT NULL, "
      "Type INTEGER NOT NULL, Size INTEGER NOT NULL, Attributes INTEGER NOT NULL, "
      "AllowZeroLength INTEGER NOT NULL, Required INTEGER NOT NULL);"
      "CREATE TABLE %s (TableName TEXT NOT NULL, IndexName TEXT NOT NULL, FieldName TEXT NOT NULL, "
      "Position INTEGER NOT NULL, Descending INTEGER NOT NULL, IsPrimary INTEGER NOT NULL, "
      "IsUnique INTEGER NOT NULL)",
      kFieldTable, kIndexTable);
  return Execute(sql, "", "");
}

// Opens an existing file only, as no flag lets the engine create one. The database stays open only
// if the probe below succeeds; otherwise it is closed again with the reason kept.
bool CDaoDatabase::Open(const char* path, bool /*exclusive*/, bool readOnly, const char* /*connect*/) {
  if (Failed() || db_) return Fail("", "", "A database is already open.");
  path_ = path;
  if (!Start(path, (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOFOLLOW)) return false;
  // SQLite may open a file without reading its content, so a successful Start does not show that
  // this is a database. The count forces a read. It gives one row even for an empty table, so
  // SQLITE_ROW is the one good outcome.
  sqlite3_stmt* probe = nullptr;
  CString sql;
  sql.Format("SELECT count(*) FROM %s", kFieldTable);
  int result = Sql().sqlite3_prepare_v2(db_, sql, -1, &probe, nullptr);
  if (result == SQLITE_OK) result = Sql().sqlite3_step(probe);
  // No database at all, or one without the description of its fields, is
  // not ours; any other failure is the engine's on a damaged file.
  if (result == SQLITE_NOTADB || result == SQLITE_ERROR)
    Fail("", "", "The file is not a handheld database.");
  else if (result != SQLITE_ROW)
    FailEngine("", "");
  // Finalized only after FailEngine has taken the message, and before Close releases the
  // connection. Finalizing a null statement, left by a failed preparation, does nothing.
  Sql().sqlite3_finalize(probe);
  if (result == SQLITE_ROW) return true;
  Close();
  return false;
}

// A second call does nothing, since the handle is cleared. The engine puts off freeing the
// connection until its last statement is finalized, so a recordset can still be closed after its
// database. The kept error is not cleared.
void CDaoDatabase::Close() {
  if (!db_) return;
  // What was written stays, even after an error ended the command.
  Sql().sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  Sql().sqlite3_close_v2(db_);
  db_ = nullptr;
}

// Writes the whole database to a work file and then renames it over the path, so that a failure
// before the rename leaves whatever stood at the path as it was.
bool CDaoDatabase::SaveCopy(const char* path) {
  if (!db_ || Failed()) return false;
  const CString work = ReplacementTempPath(path);
  // The engine fills an empty file it is given: made afresh here, private,
  // and never through a link left in its place.
  ::unlink(work);
  const int fd = ::open(work, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return Fail("", "", strerror(errno));
  ::close(fd);
  // The path goes into the statement as a text literal, where a single quote is written twice.
  CString target = work;
  target.Replace("'", "''");
  // VACUUM cannot run inside a transaction, so the one begun in Start is committed first, and none
  // is begun again. The work file is synced before the rename so that the new name never stands
  // for content not yet on the disk; the folder is synced last to keep the rename itself. The
  // first step to fail skips the rest.
  const bool copied = Execute("COMMIT", "", "") && Execute("VACUUM INTO '" + target + "'", "", "") &&
                      SyncFile(work) && ::rename(work, path) == 0 && SyncFolderOf(path);
  // After a successful rename nothing is left under the work name, so this matters only for the
  // steps before it.
  if (!copied) ::unlink(work);
  return copied;
}

// Calls visit with each table name in the field description until it returns false. A table
// without a described field does not appear. The reader argument is only the name used in an error
// message.
template <typename Visit>
bool CDaoDatabase::VisitTables(const char* reader, Visit visit) {
  if (!db_ || Failed()) return false;
  sqlite3_stmt* query = nullptr;
  CString sql;
  sql.Format("SELECT DISTINCT TableName FROM %s", kFieldTable);
  int result = Sql().sqlite3_prepare_v2(db_, sql, -1, &query, nullptr);
  if (result == SQLITE_OK) {
    result = SQLITE_DONE;
    bool more = true;
    while (more && (result = Sql().sqlite3_step(query)) == SQLITE_ROW)
      more = visit(TextOf(Sql().sqlite3_column_text(query, 0), Sql().sqlite3_column_bytes(query, 0)));
  }
  // A visitor that stopped early leaves SQLITE_ROW here and a full pass leaves SQLITE_DONE;
  // neither is a failure. A failed preparation also ends up here.
  if (StepFailed(result)) FailEngine(reader, "");
  Sql().sqlite3_finalize(query);
  return !Failed();
}

// Returns the name as the file spells it, whatever the case asked for: with "Clients" in the file,
// "CLIENTS" gives "Clients". An empty result means either no such table or an engine error, so
// callers check Failed() to tell them apart.
CString CDaoDatabase::TableName(const char* name) {
  CString found;
  const bool listed = VisitTables(name, [&](const CString& table) {
    if (SameName(table, name)) found = table;
    return found.IsEmpty();
  });
  return listed ? found : CString();
}

// The engine compares the table name byte for byte here, so pass the spelling TableName returned;
// another case finds no rows. The list is in Position order. It is empty both for an unknown table
// and after an error.
std::vector<DaoFieldDescription> CDaoDatabase::Fields(const char* table) {
  std::vector<DaoFieldDescription> fields;
  if (!db_ || Failed()) return fields;
  sqlite3_stmt* query = nullptr;
  CString sql;
  sql.Format("SELECT FieldName, Type, Size, Attributes FROM %s WHERE TableName = ?1 ORDER BY Position", kFieldTable);
  int result = Sql().sqlite3_prepare_v2(db_, sql, -1, &query, nullptr);
  if (result == SQLITE_OK) {
    std::string utf8 = Utf8From1252(table);
    Sql().sqlite3_bind_text(query, 1, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    while ((result = Sql().sqlite3_step(query)) == SQLITE_ROW) {
      DaoFieldDescription field;
      field.name = TextOf(Sql().sqlite3_column_text(query, 0), Sql().sqlite3_column_bytes(query, 0));
      field.type = static_cast<short>(Sql().sqlite3_column_int(query, 1));
      field.size = Sql().sqlite3_column_int(query, 2);
      field.attributes = Sql().sqlite3_column_int(query, 3);
      fields.push_back(field);
    }
  }
  // A list cut short by the engine is no table's list.
  if (StepFailed(result)) {
    FailEngine(table, "");
    fields.clear();
  }
  Sql().sqlite3_finalize(query);
  return fields;
}

// Reads the whole file once to find damage before its data is used. Needed tables and fields must
// be described, and their tables must read to the end. In the other tables only a failure of the
// file itself counts.
bool CDaoDatabase::ReadEveryTable(const std::vector<DaoTableFields>& needed) {
  std::vector<CString> tables;
  // The names are collected first, so the listing query is finished before any table is read.
  VisitTables("", [&](const CString& table) {
    tables.push_back(table);
    return true;
  });
  // What a reader relies on is looked for before any row is read.
  for (const DaoTableFields& wanted : needed) {
    const CString table = TableName(wanted.table);
    if (Failed()) break;
    if (table.IsEmpty()) return Fail(wanted.table, "", "There is no such table.");
    const std::vector<DaoFieldDescription> fields = Fields(table);
    for (const CString& field : wanted.fields) {
      if (Failed()) break;
      bool described = false;
      for (const DaoFieldDescription& made : fields) described = described || SameName(made.name, field);
      if (!described) return Fail(table, field, "There is no such field.");
    }
  }
  for (const CString& table : tables) {
    const std::vector<DaoFieldDescription> fields = Fields(table);
    if (Failed()) break;
    // For example, a described table missing from the file fails its preparation with
    // SQLITE_ERROR. That is passed over if nobody needs the table and is an error if it is in the
    // needed list.
    bool relied = false;
    for (const DaoTableFields& wanted : needed) relied = relied || SameName(wanted.table, table);
    sqlite3_stmt* select = nullptr;
    int result = Sql().sqlite3_prepare_v2(db_, SelectRows(table, fields), -1, &select, nullptr);
    // A step computes every column of the select, reading the row's pages
    // as a recordset's step does; a damaged one fails it.
    if (result == SQLITE_OK)
      while ((result = Sql().sqlite3_step(select)) == SQLITE_ROW) {
      }
    // A table or field the file describes but lacks fails the statement, not
    // the file: only where a reader relies on it.
    if (FileFailure(result) || (relied && result != SQLITE_DONE)) FailEngine(table, "");
    Sql().sqlite3_finalize(select);
  }
  return !Failed();
}

// ---- CDaoTableDef

bool CDaoTableDef::Fail(const CString& field, const CString& cause) { return database_->Fail(name_, field, cause); }

// Only starts a definition: the file is not changed until Append. What an earlier definition
// gathered is dropped, so the object can be used again.
bool CDaoTableDef::Create(const char* name, int /*attributes*/, const char* /*sourceTable*/, const char* /*connect*/) {
  name_ = name;
  fields_.clear();
  indexFields_.clear();
  indexName_.Empty();
  if (database_->Failed()) return false;
  if (!database_->IsOpen()) return Fail("", "The database is not open.");
  if (name_.IsEmpty() || Reserved(name_)) return Fail("", "This name cannot be used for a table.");
  // TableName also returns an empty name when the engine fails, so the error is checked before the
  // empty name is taken to mean the table is free.
  const bool exists = !database_->TableName(name_).IsEmpty();
  if (database_->Failed()) return false;
  if (exists) return Fail("", "The table already exists.");
  return true;
}

// The order of these calls becomes the order of the columns and the Position stored for each
// field. Names that differ only in case count as duplicates.
bool CDaoTableDef::CreateField(CDaoFieldInfo& info) {
  if (database_->Failed()) return false;
  if (info.m_strName.IsEmpty()) return Fail("", "A field needs a name.");
  if (info.m_nType != dbLong && info.m_nType != dbText && info.m_nType != dbMemo)
    return Fail(info.m_strName, "The field's type is not supported.");
  for (const CDaoFieldInfo& field : fields_)
    if (SameName(field.m_strName, info.m_strName)) return Fail(info.m_strName, "The field already exists.");
  fields_.push_back(info);
  return true;
}

// A table has at most one index, and its fields must have been created before this call. A failure
// halfway leaves some index fields gathered, but the error then held by the database keeps Append
// from using them.
bool CDaoTableDef::CreateIndex(CDaoIndexInfo& info) {
  if (database_->Failed()) return false;
  if (!indexName_.IsEmpty()) return Fail(info.m_strName, "The table has its index already.");
  for (int i = 0; i < info.m_nFields; ++i) {
    const CString& field = info.m_pFieldInfos[i].m_strName;
    bool known = false;
    for (const CDaoFieldInfo& made : fields_) known = known || SameName(made.m_strName, field);
    if (!known) return Fail(field, "The index names a field the table does not have.");
    indexFields_.push_back(field);
  }
  indexName_ = info.m_strName;
  // A primary index is unique even if the caller did not ask for it.
  unique_ = info.m_bUnique || info.m_bPrimary;
  primary_ = info.m_bPrimary;
  return true;
}

// Creates the table, then its index, then the rows describing both. The description must match the
// real columns, because recordsets build their SQL from it alone.
bool CDaoTableDef::Append() {
  if (database_->Failed()) return false;
  if (fields_.empty()) return Fail("", "A table needs a field.");
  CString columns;
  for (const CDaoFieldInfo& field : fields_) {
    bool key = false;
    for (const CString& indexed : indexFields_) key = key || SameName(indexed, field.m_strName);
    if (!columns.IsEmpty()) columns += ", ";
    // Text and memo fields are both plain TEXT to the engine, which enforces no length. The size
    // is only stored in the description, and CDaoRecordset::SetText checks against it.
    columns += Quoted(field.m_strName) + (field.m_nType == dbLong ? " INTEGER" : " TEXT");
    // A primary key always has a value.
    if ((key && primary_) || field.m_bRequired) columns += " NOT NULL";
  }
  CString sql = "CREATE TABLE " + Quoted(name_) + " (" + columns + ")";
  if (!database_->Execute(sql, name_, "")) return false;
  if (!indexName_.IsEmpty()) {
    CString keyColumns;
    for (const CString& field : indexFields_) keyColumns += (keyColumns.IsEmpty() ? "" : ", ") + Quoted(field);
    // Index names are one name space for the whole file; the table's name keeps them apart.
    sql = CString(unique_ ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + Quoted(name_ + "." + indexName_) + " ON " +
          Quoted(name_) + " (" + keyColumns + ")";
    if (!database_->Execute(sql, name_, indexName_)) return false;
  }
  sqlite3_stmt* row = nullptr;
  CString insert;
  insert.Format("INSERT INTO %s VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)", kFieldTable);
  if (Sql().sqlite3_prepare_v2(database_->db_, insert, -1, &row, nullptr) != SQLITE_OK)
    return database_->FailEngine(name_, "");
  std::string table = Utf8From1252(name_.str());
  bool stored = true;
  // Each pass binds all eight parameters anew, so nothing carries over from the field before. The
  // statement has to be reset before it can be bound again. Position counts from 0.
  for (size_t i = 0; stored && i < fields_.size(); ++i) {
    const CDaoFieldInfo& field = fields_[i];
    std::string name = Utf8From1252(field.m_strName.str());
    Sql().sqlite3_bind_text(row, 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
    Sql().sqlite3_bind_text(row, 2, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    Sql().sqlite3_bind_int(row, 3, static_cast<int>(i));
    Sql().sqlite3_bind_int(row, 4, field.m_nType);
    Sql().sqlite3_bind_int(row, 5, field.m_lSize);
    Sql().sqlite3_bind_int(row, 6, field.m_lAttributes);
    Sql().sqlite3_bind_int(row, 7, field.m_bAllowZeroLength ? 1 : 0);
    Sql().sqlite3_bind_int(row, 8, field.m_bRequired ? 1 : 0);
    stored = Sql().sqlite3_step(row) == SQLITE_DONE;
    Sql().sqlite3_reset(row);
  }
  Sql().sqlite3_finalize(row);
  if (!stored) return database_->FailEngine(name_, "");
  // Descending is a fixed 0 in the text, so ?5 and ?6 fill the sixth and seventh columns,
  // IsPrimary and IsUnique. Without an index the loop below has nothing to insert.
  insert.Format("INSERT INTO %s VALUES (?1, ?2, ?3, ?4, 0, ?5, ?6)", kIndexTable);
  if (Sql().sqlite3_prepare_v2(database_->db_, insert, -1, &row, nullptr) != SQLITE_OK)
    return database_->FailEngine(name_, "");
  std::string index = Utf8From1252(indexName_.str());
  for (size_t i = 0; stored && i < indexFields_.size(); ++i) {
    std::string name = Utf8From1252(indexFields_[i].str());
    Sql().sqlite3_bind_text(row, 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
    Sql().sqlite3_bind_text(row, 2, index.data(), static_cast<int>(index.size()), SQLITE_TRANSIENT);
    Sql().sqlite3_bind_text(row, 3, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    Sql().sqlite3_bind_int(row, 4, static_cast<int>(i));
    Sql().sqlite3_bind_int(row, 5, primary_ ? 1 : 0);
    Sql().sqlite3_bind_int(row, 6, unique_ ? 1 : 0);
    stored = Sql().sqlite3_step(row) == SQLITE_DONE;
    Sql().sqlite3_reset(row);
  }
  Sql().sqlite3_finalize(row);
  if (!stored) return database_->FailEngine(name_, indexName_);
  return true;
}

// Drops the gathered fields without touching the file; a table already appended stays.
void CDaoTableDef::Close() {
  fields_.clear();
  indexFields_.clear();
}

// ---- CDaoRecordset

CDaoRecordset::~CDaoRecordset() { Close(); }

bool CDaoRecordset::Fail(const CString& field, const CString& cause) { return database_->Fail(table_, field, cause); }

// Prepares one select and one insert that serve until Close, then moves to the first row. An empty
// table opens successfully with no current row.
bool CDaoRecordset::Open(int type, const char* table, int /*options*/) {
  Close();
  if (database_->Failed()) return false;
  if (!database_->IsOpen()) return database_->Fail(table, "", "The database is not open.");
  if (type != dbOpenTable) return database_->Fail(table, "", "Only whole tables can be opened.");
  // Names in the SQL come from the file's own description, never from the caller.
  CString name = database_->TableName(table);
  if (database_->Failed()) return false;
  if (name.IsEmpty()) return database_->Fail(table, "", "There is no such table.");
  table_ = name;
  fields_ = database_->Fields(name);
  if (database_->Failed()) return false;
  // Close leaves this map as it was, so positions from a table opened earlier have to be removed
  // here.
  fieldIndex_.clear();
  CString values;
  for (size_t i = 0; i < fields_.size(); ++i) {
    fieldIndex_[fields_[i].name.str()] = static_cast<int>(i);
    CString value;
    // Parameters count from 1 and fields from 0, so three fields give "?1, ?2, ?3". Update binds
    // with the same shift.
    value.Format("%s?%d", i ? ", " : "", static_cast<int>(i) + 1);
    values += value;
  }
  CString select = SelectRows(name, fields_);
  CString insert = "INSERT INTO " + Quoted(name) + " (" + ColumnList(fields_) + ") VALUES (" + values + ")";
  // If only the insert fails to prepare, the select stays held until Close finalizes it.
  if (Sql().sqlite3_prepare_v2(database_->db_, select, -1, &select_, nullptr) != SQLITE_OK ||
      Sql().sqlite3_prepare_v2(database_->db_, insert, -1, &insert_, nullptr) != SQLITE_OK)
    return database_->FailEngine(name, "");
  bool moved = MoveFirst();
  // Decided once, by whether the table had a first row on opening. Rows added later do not change
  // it.
  empty_ = !onRow_;
  return moved;
}

void CDaoRecordset::Close() {
  // A recordset never opened has no statements, and the engine may not be loaded.
  if (select_) Sql().sqlite3_finalize(select_);
  if (insert_) Sql().sqlite3_finalize(insert_);
  // Cleared so that a second Close, such as the destructor's, does not finalize them again. A row
  // begun with AddNew but not yet updated is lost.
  select_ = insert_ = nullptr;
  table_.Empty();
  fields_.clear();
  row_.clear();
  newRow_.clear();
  onRow_ = adding_ = false;
  empty_ = true;
}

// An unknown name is recorded as an error as well as returned as -1, so callers only need to stop
// on a negative index.
int CDaoRecordset::FieldIndex(const char* field) {
  auto found = fieldIndex_.find(std::string_view(field));
  if (found != fieldIndex_.end()) return found->second;
  Fail(field, "There is no such field.");
  return -1;
}

// Only the type of each pending value is reset; the text buffers keep their memory for the next
// row. A field left at VT_EMPTY is written as NULL by Update. Calling this again before Update
// discards the values set so far.
bool CDaoRecordset::AddNew() {
  if (database_->Failed()) return false;
  if (!IsOpen()) return database_->Fail("", "", "The table is not open.");
  newRow_.resize(fields_.size());
  for (PendingValue& value : newRow_) value.vt = VT_EMPTY;
  adding_ = true;
  return true;
}

bool CDaoRecordset::SetFieldValue(const char* field, const char* text) {
  return SetText(field, text, static_cast<int>(std::strlen(text)));
}

bool CDaoRecordset::SetFieldValue(const char* field, const CString& text) {
  return SetText(field, text.GetString(), text.GetLength());
}

bool CDaoRecordset::SetText(const char* field, const char* text, int length) {
  if (database_->Failed()) return false;
  if (!adding_) return Fail(field, "No row is being added.");
  int index = FieldIndex(field);
  if (index < 0) return false;
  const DaoFieldDescription& description = fields_[static_cast<size_t>(index)];
  if (description.type == dbLong) return Fail(description.name, "A number field cannot hold a text.");
  // The length counts Windows-1252 characters, before conversion. Ten accented letters fit a field
  // of size 10 although they take twenty bytes in UTF-8. A text that is too long is refused, not
  // cut, and memo fields are held to their size too.
  if (length > description.size) {
    CString cause;
    cause.Format("A text of %d characters is longer than the field's %d.", length, description.size);
    return Fail(description.name, cause);
  }
  PendingValue& pending = newRow_[static_cast<size_t>(index)];
  pending.vt = VT_BSTR;
  StoreUtf8(pending.utf8, text, length);
  return true;
}

// Text goes to the text overload. A number for a text field also takes that way, so its digits
// must fit: 12345 is refused by a field of size 4. A value that is neither text nor number becomes
// NULL.
bool CDaoRecordset::SetFieldValue(const char* field, const COleVariant& value) {
  if (value.vt == VT_BSTR) return SetFieldValue(field, value.strVal);
  if (database_->Failed()) return false;
  if (!adding_) return Fail(field, "No row is being added.");
  int index = FieldIndex(field);
  if (index < 0) return false;
  const DaoFieldDescription& description = fields_[static_cast<size_t>(index)];
  // A number for a text field is written as its digits.
  if (value.vt == VT_I4 && description.type != dbLong) return SetFieldValue(field, CString(std::to_string(value.lVal)));
  PendingValue& pending = newRow_[static_cast<size_t>(index)];
  pending.vt = value.vt == VT_I4 ? VT_I4 : VT_NULL;
  pending.number = value.lVal;
  return true;
}

bool CDaoRecordset::Update() {
  if (database_->Failed()) return false;
  if (!adding_) return Fail("", "No row is being added.");
  // Cleared before the insert runs, so each row needs its own AddNew, even after a failed one.
  adding_ = false;
  for (size_t i = 0; i < newRow_.size(); ++i) {
    const PendingValue& value = newRow_[i];
    int column = static_cast<int>(i) + 1;
    if (value.vt == VT_I4)
      Sql().sqlite3_bind_int(insert_, column, value.number);
    else if (value.vt == VT_BSTR)
      Sql().sqlite3_bind_text(insert_, column, value.utf8.data(), static_cast<int>(value.utf8.size()), SQLITE_STATIC);
    else
      Sql().sqlite3_bind_null(insert_, column);
  }
  // Texts are bound without a copy, so the pending row must stay unchanged until this step is done
  // and the bindings are cleared.
  int result = Sql().sqlite3_step(insert_);
  // The result was saved above, and the reset makes the statement ready to be bound for the next
  // row.
  Sql().sqlite3_reset(insert_);
  Sql().sqlite3_clear_bindings(insert_);
  if (result == SQLITE_DONE) return true;
  // The low byte covers every kind of constraint: SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 &
  // 0xff is 19, SQLITE_CONSTRAINT. The pending values are still in place, so the refused key can
  // be shown. A table without the field looked for gets the engine's own message.
  if ((Sql().sqlite3_extended_errcode(database_->db_) & 0xff) == SQLITE_CONSTRAINT) {
    // Name the key field and value the engine refused.
    for (size_t i = 0; i < fields_.size(); ++i)
      if (SameName(fields_[i].name, "ZELRecno")) {
        CString cause;
        if (newRow_[i].vt == VT_I4)
          cause.Format("The key %d is in the table already.", static_cast<int>(newRow_[i].number));
        else
          cause = "The row has no key.";
        return Fail(fields_[i].name, cause);
      }
  }
  return database_->FailEngine(table_, "");
}

// The old row is dropped first, so no stale values remain at the end or after a failure. Reaching
// the end is a success with onRow_ false; only an engine failure returns false.
bool CDaoRecordset::Step() {
  row_.clear();
  int result = Sql().sqlite3_step(select_);
  onRow_ = result == SQLITE_ROW;
  if (StepFailed(result)) return database_->FailEngine(table_, "");
  if (!onRow_) return true;
  row_.resize(fields_.size());
  for (size_t i = 0; i < fields_.size(); ++i) {
    int column = static_cast<int>(i);
    // The case follows the type of the stored value and not the field's description, since SQLite
    // lets a column hold mixed types. Whatever is neither NULL nor an integer is read as text.
    switch (Sql().sqlite3_column_type(select_, column)) {
      case SQLITE_NULL:
        row_[i] = COleVariant::Null();
        break;
      case SQLITE_INTEGER:
        row_[i] = COleVariant(static_cast<int32_t>(Sql().sqlite3_column_int64(select_, column)));
        break;
      default:
        row_[i] = COleVariant(
            TextOf(Sql().sqlite3_column_text(select_, column), Sql().sqlite3_column_bytes(select_, column)));
        break;
    }
  }
  return true;
}

bool CDaoRecordset::MoveFirst() {
  if (database_->Failed()) return false;
  if (!IsOpen()) return database_->Fail("", "", "The table is not open.");
  // The reset runs the select from its start again, so rows added since the last pass are
  // included. On a freshly prepared statement it changes nothing.
  Sql().sqlite3_reset(select_);
  return Step();
}

// With two rows, MoveFirst and one MoveNext reach both, a second MoveNext succeeds with no current
// row, and a third is an error. The check is needed because stepping a finished statement would
// make the engine begin again at the first row.
bool CDaoRecordset::MoveNext() {
  if (database_->Failed()) return false;
  if (!onRow_) return Fail("", "There is no current row.");
  return Step();
}

// NULL is returned for a stored NULL and for an error alike; Failed() on the database tells which.
// The value is a copy, so it remains valid after the recordset moves on.
COleVariant CDaoRecordset::GetFieldValue(const char* field) {
  if (database_->Failed()) return COleVariant::Null();
  if (!onRow_) {
    Fail(field, "There is no current row.");
    return COleVariant::Null();
  }
  int index = FieldIndex(field);
  return index < 0 ? COleVariant::Null() : row_[static_cast<size_t>(index)];
}
