// A copy of a handheld's download kept as Quorvane keeps it, for the tests
// of the commands that replace the set it was written from.
#pragma once
#include <gtest/gtest.h>

#include <utility>

#include "program/records/handheld_copies_kept.h"

// Only its mark, in the "Definition" table's row -10; an empty mark makes
// the copy kept before downloads were marked.
inline void KeepHandheldCopy(const CString& path, const char* mark) {
  CDaoDatabase db;
  ASSERT_TRUE(db.Create(path));
  CDaoTableDef table(&db);
  ASSERT_TRUE(table.Create("Definition"));
  for (const auto& [name, type] : {std::pair{"ZELRecno", dbLong}, std::pair{"Item3", dbText}}) {
    CDaoFieldInfo field;
    field.m_strName = name;
    field.m_nType = type;
    field.m_lSize = type == dbLong ? 4 : 50;
    ASSERT_TRUE(table.CreateField(field));
  }
  ASSERT_TRUE(table.Append());
  CDaoRecordset rows(&db);
  ASSERT_TRUE(rows.Open(dbOpenTable, "Definition"));
  ASSERT_TRUE(rows.AddNew());
  ASSERT_TRUE(rows.SetFieldValue("ZELRecno", COleVariant(-10)));
  WriteHandheldMark(rows, mark);
  ASSERT_TRUE(rows.Update());
}
