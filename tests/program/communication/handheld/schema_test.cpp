/*
 * Checks a new handheld database from two sides: the layout that CreateHandheldSchema leaves in
 * the file, and the way its fields take and return values. The layout is compared with a compact
 * list held here, which ExpectedFieldRows unfolds into the text a query of ZELFields gives;
 * SQLite's own catalog is then asked for the tables and their indexes. The other two tests go
 * through the CDao classes, reading back what they wrote or provoking an error. Every test gets
 * its own file from NewHandheldDatabase, so none sees another's rows.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "library/foundation/code_tables.h"
#include "platform/afxwin.h"
#include "program/communication/handheld/handheld_schema.h"
#include "tests/support/sqlite_peer.h"
#include "tests/support/test_support.h"

namespace {

// The eighteen tables as the companion expects them: name, then each field
// after the key as name:kind, kind L (number), T<width> (text) or M<width> (memo).
const char* const kHandheldTables[] = {
    "Definition Item1:M1000 Item2:M1000 Item3:M1000 Item4:M1000 Item5:M1000 Item6:M1000 Item7:M1000 Item8:M1000 "
    "Item9:M1000 Item10:M1000 Item11:M1000 Item12:M1000 Item13:M1000 Item14:M1000 Item15:M1000 Item16:M1000 "
    "Item17:M1000 Item18:M1000 Item19:M1000 Item20:M1000 Item21:M1000 Item22:M1000 Item23:M1000 Item24:M1000 "
    "Item25:M1000 Item26:M1000 Item27:M1000 Item28:M1000 Item29:M1000 Item30:M1000 Item31:M1000 Item32:M1000 "
    "Item33:M1000 Item34:M1000 Item35:M1000 Item36:M1000 Item37:M1000 Item38:M1000 Item39:M1000 Item40:M1000",
    "MBlist MBName:T50 MBReqt:T255",
    "Scouts Index:L ParentRecno:L Name:T50 Phone1Label:T50 Phone1Area:T50 Phone1:T50 Phone1Ext:T50 "
    "Phone2Label:T50 Phone2Area:T50 Phone2:T50 Phone2Ext:T50 Email:T60 DOB:T50 Patrol:T50 LeadPos1:T50 "
    "PosDate1:T50 LeadPos2:T50 PosDate2:T50 Rank:T50 EmContact:T50 EmPhoneArea:T50 EmPhone:T50 EmPhoneExt:T50 "
    "EmContact2:T50 EmPhone2Area:T50 EmPhone2:T50 EmPhone2Ext:T50 Doctor:T50 DocPhoneArea:T50 DocPhone:T50 "
    "DocPhoneExt:T50 Insurance:T50 InsPhoneArea:T50 InsPhone:T50 InsPhoneExt:T50 Policy:T50 GroupPolicy:T50 "
    "Class1:T50 Class2:T50 Class3:T50 Tetanus:T50 Medications:T80 Allergies:T80 Other:T150 SpecialNeeds:T70 "
    "SwimmingLevel:L",
    "Parents Parent1:T50 Parent1Phone1Label:T50 Parent1Phone1Area:T50 Parent1Phone1:T50 Parent1Phone1Ext:T50 "
    "Parent1Phone2Label:T50 Parent1Phone2Area:T50 Parent1Phone2:T50 Parent1Phone2Ext:T50 Parent1Phone3Label:T50 "
    "Parent1Phone3Area:T50 Parent1Phone3:T50 Parent1Phone3Ext:T50 Parent1Email:T60 Parent1Updated:L "
    "Parent2:T50 Parent2Phone1Label:T50 Parent2Phone1Area:T50 Parent2Phone1:T50 Parent2Phone1Ext:T50 "
    "Parent2Phone2Label:T50 Parent2Phone2Area:T50 Parent2Phone2:T50 Parent2Phone2Ext:T50 Parent2Phone3Label:T50 "
    "Parent2Phone3Area:T50 Parent2Phone3:T50 Parent2Phone3Ext:T50 Parent2Email:T60 Parent2Updated:L "
    "Parent3:T50 Parent3Phone1Label:T50 Parent3Phone1Area:T50 Parent3Phone1:T50 Parent3Phone1Ext:T50 "
    "Parent3Phone2Label:T50 Parent3Phone2Area:T50 Parent3Phone2:T50 Parent3Phone2Ext:T50 Parent3Phone3Label:T50 "
    "Parent3Phone3Area:T50 Parent3Phone3:T50 Parent3Phone3Ext:T50 Parent3Email:T60 Parent3Updated:L "
    "Address1:T50 Address2:T50 City:T50 State:T50 Zip:T50 HomePhoneLabel:T50 HomePhoneArea:T50 HomePhone:T50 "
    "HomePhoneExt:T50 Vehicle1:T50 Vehicle1Belts:T50 Vehicle1Plate:T50 Vehicle2:T50 Vehicle2Belts:T50 "
    "Vehicle2Plate:T50 Vehicle3:T50 Vehicle3Belts:T50 Vehicle3Plate:T50",
    "MeritBadges BadgeList:M2000",
    "PartialMB Badge1:L Badge1Reqt:T50 Badge1Startdate:T50 Badge1LastProgress:T50 Badge1Year:T50 "
    "Badge2:L Badge2Reqt:T50 Badge2Startdate:T50 Badge2LastProgress:T50 Badge2Year:T50 "
    "Badge3:L Badge3Reqt:T50 Badge3Startdate:T50 Badge3LastProgress:T50 Badge3Year:T50 "
    "Badge4:L Badge4Reqt:T50 Badge4Startdate:T50 Badge4LastProgress:T50 Badge4Year:T50 "
    "Badge5:L Badge5Reqt:T50 Badge5Startdate:T50 Badge5LastProgress:T50 Badge5Year:T50 "
    "Badge6:L Badge6Reqt:T50 Badge6Startdate:T50 Badge6LastProgress:T50 Badge6Year:T50 "
    "Badge7:L Badge7Reqt:T50 Badge7Startdate:T50 Badge7LastProgress:T50 Badge7Year:T50 "
    "Badge8:L Badge8Reqt:T50 Badge8Startdate:T50 Badge8LastProgress:T50 Badge8Year:T50 "
    "Badge9:L Badge9Reqt:T50 Badge9Startdate:T50 Badge9LastProgress:T50 Badge9Year:T50 "
    "Badge10:L Badge10Reqt:T50 Badge10Startdate:T50 Badge10LastProgress:T50 Badge10Year:T50 "
    "Badge11:L Badge11Reqt:T50 Badge11Startdate:T50 Badge11LastProgress:T50 Badge11Year:T50 "
    "Badge12:L Badge12Reqt:T50 Badge12Startdate:T50 Badge12LastProgress:T50 Badge12Year:T50 "
    "Badge13:L Badge13Reqt:T50 Badge13Startdate:T50 Badge13LastProgress:T50 Badge13Year:T50 "
    "Badge14:L Badge14Reqt:T50 Badge14Startdate:T50 Badge14LastProgress:T50 Badge14Year:T50 "
    "Badge15:L Badge15Reqt:T50 Badge15Startdate:T50 Badge15LastProgress:T50 Badge15Year:T50",
    "Advancement InitialDisplay:L Scout:M400 Tenderfoot:M400 SecondClass:M400 FirstClass:M400 Star:M400 Life:M400 "
    "Eagle:M400 CurrentPalm:T50 Palm:M400 CurrentRank:L MBNeededStar:T50 MBNeededLife:T50 MBNeededEagle:T50 "
    "MBNeededPalm:T50",
    "Varsity Letter:M400 Denali:M400",
    "Venture Arts:M400 Ministry:M400 Outdoor:M400 Seascout:M400 Sports:M400 Quest:M400 Trust:M400 Gold:M400 "
    "Silver:M400",
    "SeaScout Apprentice:M400 Ordinary:M400 Able:M400 Quartermaster:M400",
    "ScoutAwards AwardList:M3000",
    "Adults Index:L Name:T50 Spouse:T50 Phone1Label:T50 Phone1Area:T50 Phone1:T50 Phone1Ext:T50 Phone2Label:T50 "
    "Phone2Area:T50 Phone2:T50 Phone2Ext:T50 Phone3Label:T50 Phone3Area:T50 Phone3:T50 Phone3Ext:T50 "
    "Phone4Label:T50 Phone4Area:T50 Phone4:T50 Phone4Ext:T50 Email:T60 DOB:T50 LeadPos1:T50 PosDate1:T50 "
    "LeadPos2:T50 PosDate2:T50 LeadPos3:T50 PosDate3:T50 LeadPos4:T50 PosDate4:T50 EmContact:T50 "
    "EmPhoneArea:T50 EmPhone:T50 EmPhoneExt:T50 EmContact2:T50 EmPhone2Area:T50 EmPhone2:T50 EmPhone2Ext:T50 "
    "Doctor:T50 DocPhoneArea:T50 DocPhone:T50 DocPhoneExt:T50 Insurance:T50 InsPhoneArea:T50 InsPhone:T50 "
    "InsPhoneExt:T50 Policy:T50 GroupPolicy:T50 Class1:T50 Class2:T50 Class3:T50 Tetanus:T50 Medications:T80 "
    "Allergies:T80 Other:T150 SpecialNeeds:T70 Address1:T50 Address2:T50 City:T50 State:T50 Zip:T50 "
    "Vehicle1:T50 Vehicle1Belts:T50 Vehicle1Plate:T50 Vehicle2:T50 Vehicle2Belts:T50 Vehicle2Plate:T50 "
    "AdultUpdated:L",
    "AdultAwards AwardList:M3000",
    "AdultTraining TrainingList:M7000",
    "MBC Index:L Name:T50 Phone1Label:T50 Phone1Area:T50 Phone1:T50 Phone1Ext:T50 Phone2Label:T50 Phone2Area:T50 "
    "Phone2:T50 Phone2Ext:T50 Phone3Label:T50 Phone3Area:T50 Phone3:T50 Phone3Ext:T50 Phone4Label:T50 "
    "Phone4Area:T50 Phone4:T50 Phone4Ext:T50 Email:T60 Remarks:T80 Address1:T50 Address2:T50 City:T50 State:T50 "
    "Zip:T50 OrigCertification:T50 Recertification:T50 Orientation:T50 YouthProtectionTrg:T50 BadgeList:T255 "
    "MBCUpdated:L",
    "Activities Index:L Type:T50 Date:T50 Time:T50 TimeAMPM:L Time2:T50 Time2AMPM:L AmountLabel:T50 Amount:T50 "
    "Location:T50 Remarks:T50 RecalcAttend:L",
    "ScoutAttend MarkerList:M1500",
    "AdultAttend MarkerList:M1500",
};

// The rows of the file's field description that the table above gives:
// "table|field|type|size|attributes", the key first in every table.
std::string ExpectedFieldRows() {
  std::string rows;
  for (const char* line : kHandheldTables) {
    std::istringstream words(line);
    std::string table, field;
    words >> table;
    // The list leaves the key out, so its row is added here. It must come before the fields, since
    // one long text is compared and a row out of place fails it.
    rows += table + "|ZELRecno|4|4|34\n";
    while (words >> field) {
      // The name ends at the colon and the kind is the rest. In Scouts, "Name:T50" gives type 10
      // and size 50, hence "Scouts|Name|10|50|34", while "Index:L" gives "Scouts|Index|4|4|34".
      size_t colon = field.find(':');
      std::string kind = field.substr(colon + 1);
      // 4, 10 and 12 are DAO's type numbers for long, text and memo. A kind that starts with
      // neither L nor T counts as a memo.
      std::string type = kind == "L" ? "4" : kind[0] == 'T' ? "10" : "12";
      std::string size = kind == "L" ? "4" : kind.substr(1);
      rows += table + "|" + field.substr(0, colon) + "|" + type + "|" + size + "|34\n";
    }
  }
  return rows;
}

// Hands back only the path. The database object is local and gone on return, so a caller opens the
// file afresh and finds what was stored there.
CString NewHandheldDatabase() {
  CString path = JoinPath(MakeTempFolder("schema"), "handheld.qv4");
  CDaoDatabase db;
  // EXPECT and not ASSERT, because ASSERT returns without a value and can't be used in a function
  // that returns a CString. After a failure the path still comes back and the caller runs on.
  EXPECT_TRUE(db.Create(path));
  CreateHandheldSchema(db);
  EXPECT_FALSE(db.Failed()) << db.ErrorText().str();
  return path;
}

TEST(HandheldSchema, EighteenTablesWithTheirFieldsInOrder) {
  if (!SqliteAvailable()) GTEST_SKIP() << SqliteHint();
  CString path = NewHandheldDatabase();
  // Ordering by rowid makes the order in which the fields were recorded part of the check, so a
  // field moved within its table fails just as a missing one does.
  EXPECT_EQ(SqliteQuery(path.str(),
                        "SELECT TableName, FieldName, Type, Size, Attributes FROM ZELFields ORDER BY rowid"),
            ExpectedFieldRows());
  // The engine's own view: the tables in order, each key with its unique index.
  std::string tables, indexes;
  for (const char* line : kHandheldTables) {
    // The table name is what stands before the first space. The MBlist line adds "MBlist" to the
    // tables and "MBlist.ZELRecno|1|ZELRecno" to the indexes: index name, unique flag, column.
    std::string table = std::string(line).substr(0, std::string(line).find(' '));
    tables += table + "\n";
    indexes += table + ".ZELRecno|1|ZELRecno\n";
  }
  EXPECT_EQ(SqliteQuery(path.str(), "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'ZEL%' "
                                    "ORDER BY rowid"),
            tables);
  EXPECT_EQ(SqliteQuery(path.str(), "SELECT i.name, i.\"unique\", c.name FROM sqlite_master m, "
                                    "pragma_index_list(m.name) i, pragma_index_info(i.name) c "
                                    "WHERE m.type = 'table' AND m.name NOT LIKE 'ZEL%' ORDER BY m.rowid"),
            indexes);
}

TEST(HandheldSchema, FieldsReadBackInTheirForms) {
  LoadSystemLists();
  CString path = NewHandheldDatabase();
  {
    // The writing database object goes out of scope before another opens the file, so the reads
    // below depend on what reached the file. The recordsets are declared after db and so are
    // destroyed before it, while the database they point to still exists.
    CDaoDatabase db;
    ASSERT_TRUE(db.Open(path));
    CDaoRecordset rows(&db);
    ASSERT_TRUE(rows.Open(dbOpenTable, "PartialMB"));
    EXPECT_FALSE(HasRecords(rows));
    rows.AddNew();
    rows.SetFieldValue("ZELRecno", COleVariant(4));
    rows.SetFieldValue("Badge1", COleVariant(59));
    // The schema spells this field Badge1Startdate; the write must still reach it, as case does
    // not count in names. Opening "partialmb" below asks the same of table names.
    rows.SetFieldValue("Badge1StartDate", "07/04/96");
    // Date fields are plain text, so this is accepted on writing. Only GetFieldDate finds it is no
    // date, and gives an empty one.
    rows.SetFieldValue("Badge1LastProgress", "not a date");
    rows.Update();
    CDaoRecordset scouts(&db);
    ASSERT_TRUE(scouts.Open(dbOpenTable, "Scouts"));
    scouts.AddNew();
    scouts.SetFieldValue("ZELRecno", COleVariant(0));
    // Written in capitals to show that a label is found whatever its case and read back as its
    // position in PhoneLabel, here 2.
    scouts.SetFieldValue("Phone1Label", CString(PhoneLabel[2]).MakeUpper());
    scouts.SetFieldValue("Phone2Label", "Pager?");
    scouts.Update();
    ASSERT_TRUE(HandheldDatabaseOk(db));
  }
  CDaoDatabase db;
  ASSERT_TRUE(db.Open(path));
  CDaoRecordset rows(&db);
  ASSERT_TRUE(rows.Open(dbOpenTable, "partialmb"));
  ASSERT_TRUE(HasRecords(rows));
  EXPECT_EQ(GetFieldLong(rows, "Badge1"), 59);
  // Badge2 and Badge1Reqt were never set in this row: a missing number reads as 0 and a missing
  // text as empty.
  EXPECT_EQ(GetFieldLong(rows, "Badge2"), 0);
  EXPECT_EQ(GetFieldText(rows, "Badge1Reqt").str(), "");
  // The stored "07/04/96" is month, day and two-digit year; it comes back as year, month and day
  // with the century filled in.
  EXPECT_EQ(GetFieldDate(rows, "Badge1Startdate").str(), "19960704");
  EXPECT_EQ(GetFieldDate(rows, "Badge1LastProgress").str(), "");
  CDaoRecordset scouts(&db);
  ASSERT_TRUE(scouts.Open(dbOpenTable, "Scouts"));
  EXPECT_EQ(GetFieldPhoneLabel(scouts, "Phone1Label"), 2);
  // Position 0 is the answer both for a text that matches no label and for a field that was never
  // filled.
  EXPECT_EQ(GetFieldPhoneLabel(scouts, "Phone2Label"), 0);
  EXPECT_EQ(GetFieldPhoneLabel(scouts, "EmPhoneArea"), 0);
}

TEST(HandheldSchema, AnEngineErrorIsToldOnceWithTableAndField) {
  CString path = NewHandheldDatabase();
  CDaoDatabase db;
  ASSERT_TRUE(db.Open(path));
  CDaoRecordset rows(&db);
  rows.Open(dbOpenTable, "MBList");
  rows.AddNew();
  rows.SetFieldValue("ZELRecno", COleVariant(1));
  // One character over the 255 of MBReqt. The MBName text below is also one over its 50, but its
  // error must neither replace this one nor bring a second box: the first fault is the one told.
  rows.SetFieldValue("MBReqt", CString('1', 256));
  rows.Update();
  rows.AddNew();
  rows.SetFieldValue("MBName", CString('x', 51));
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(HandheldDatabaseOk(db));
  EXPECT_EQ(MessageBoxPairs(),
            (std::vector<std::pair<std::string, std::string>>{
                {"Table \"MBlist\", field \"MBReqt\": A text of 256 characters is longer than the field's 255.",
                 "Handheld Database"}}));
}

}  // namespace
