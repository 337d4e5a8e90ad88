// The look over a 2000 set before the step reads it, and the refusal of a
// damaged set by the source preparation.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "converter/app/edition2000/check2000.h"
#include "converter/app/source_preparation.h"
#include "library/zel.h"
#include "tests/converter/app/from2000/from2000_fixture.h"

namespace {

// A small sound set: two adults, a counselor, a contact, one activity.
void SoundSet(CFixture2000& fixture) {
  // Adult 3 is entry 1 and adult 1 is entry 2. The cases below build on this order: writing 3 into
  // the second slot makes the repeat they expect at entry 2.
  fixture.SetIndex("A_NDXW", {3, 1});
  // Each listed adult needs a record in all three files. Asking for record 3 makes a file four
  // records long, which is where the 13412 bytes of a later case come from: 4 * 3328 + 100.
  for (int r : {1, 3})
    for (const char* file : {"ADATAW", "LPERW", "OAADLTW"}) fixture.Record(file, r);
  fixture.SetText("LPERW", 1, "Last", "Adams");
  fixture.SetText("LPERW", 3, "Nickname", "Cy");
  fixture.SetIndex("MB_NDXW", {0});
  // 30 is the highest badge count the check accepts, so the sound set also covers the upper limit;
  // a later case goes one over it.
  fixture.SetShort("MBCOUNSW", 0, "Count", 30);
  fixture.SetText("MBCOUNSW", 0, "First", "Max");
  fixture.SetIndex("P_NDXW", {0});
  fixture.Record("POCW", 0);
  fixture.SetText("POCW", 0, "Last", "White");
  fixture.SetShort("ACTIVW", 0, "Count", 1);
  // Activities are counted from 1, so slot 1 holds activity 1. It points to record 4, which must
  // exist in both ATTENDW and ACTDSCW; pointing it to record 6 is the case past the file's end.
  fixture.SetShort("ACTIVW", 0, "A3", 4, 1);
  fixture.SetText("ACTIVW", 0, "Remarks", "Service day", 1);
  fixture.Record("ATTENDW", 4);
  fixture.Record("ACTDSCW", 4);
}

// One way to spoil the sound set. A case changes the records before they are written, through
// damage, or the finished files, through damageFiles, for faults such as a missing file or a torn
// record. The status is 1 for the active set and 2 for the archive, and it decides which file
// names the fault must give.
struct CheckCase {
  const char* name;
  int status;
  std::function<void(CFixture2000&)> damage;
  std::function<void(const std::string& folder)> damageFiles;
  std::string fault;  // empty: sound
};

// Rewrites the file with count zero bytes added. To leave part of a record, count must not be a
// multiple of the file's record length.
void AppendBytes(const std::string& path, size_t count) {
  std::string bytes = ReadBytes(path.c_str());
  bytes.append(count, '\0');
  WriteBytes(path.c_str(), bytes);
}

TEST_F(From2000Test, CheckFindsWhatWouldConvertWrongly) {
  const CheckCase cases[] = {
      {"sound", 1, nullptr, nullptr, ""},
      {"sound archive", 2, nullptr, nullptr, ""},
      {"missing file", 1, nullptr, [](const std::string& f) { std::remove((f + "/CHARTER.DAT").c_str()); },
       "CHARTER.DAT: missing"},
      {"missing Venturing file", 1, nullptr, [](const std::string& f) { std::remove((f + "/VENTURW.DAT").c_str()); },
       ""},
      {"part of a record", 1, nullptr, [](const std::string& f) { AppendBytes(f + "/ADATAW.DAT", 100); },
       "ADATAW.DAT: 13412 bytes, not a whole number of 3328-byte records"},
      {"more records than it holds", 1, [](CFixture2000& x) { x.Record("SPERW", 200); }, nullptr,
       "SPERW.DAT: 201 records, more than the 200 it holds"},
      {"empty one-record file", 1, nullptr, [](const std::string& f) { WriteBytes((f + "/TGENW.DAT").c_str(), ""); },
       "TGENW.DAT: holds no record"},
      {"index count above 200", 1, [](CFixture2000& x) { x.SetShort("A_NDXW", 0, "Head.Count", 201); }, nullptr,
       "A_NDXW.DAT: count 201 outside 0 to 200"},
      {"negative index count", 1, [](CFixture2000& x) { x.SetShort("P_NDXW", 0, "Head.Count", -1); }, nullptr,
       "P_NDXW.DAT: count -1 outside 0 to 200"},
      {"record number outside 0-199", 1, [](CFixture2000& x) { x.SetShort("A_NDXW", 0, "Head.Members", 200, 1); },
       nullptr, "A_NDXW.DAT: entry 2 holds 200, outside 0 to 199"},
      {"repeated member", 1, [](CFixture2000& x) { x.SetShort("A_NDXW", 0, "Head.Members", 3, 1); }, nullptr,
       "A_NDXW.DAT: entry 2 repeats record 3"},
      {"listed member past the file's end", 1, [](CFixture2000& x) { x.SetIndex("A_NDXW", {3, 1, 5}); }, nullptr,
       "ADATAW.DAT: record 5, listed at entry 3 of A_NDXW.DAT, is past the end of the file"},
      {"archive names", 2, [](CFixture2000& x) { x.SetIndex("A_NDXW", {3, 1, 5}); }, nullptr,
       "LPERWA.DAT: record 5, listed at entry 3 of A_NDXWA.DAT, is past the end of the file"},
      {"801 activities", 1, [](CFixture2000& x) { x.SetShort("ACTIVW", 0, "Count", 801); }, nullptr,
       "ACTIVW.DAT: count 801 outside 0 to 800"},
      {"activity record 800", 1, [](CFixture2000& x) { x.SetShort("ACTIVW", 0, "A3", 800, 1); }, nullptr,
       "ACTIVW.DAT: activity 1: record 800 outside 0 to 799"},
      {"activity record past the file's end", 1, [](CFixture2000& x) { x.SetShort("ACTIVW", 0, "A3", 6, 1); },
       nullptr, "ATTENDW.DAT: record 6 of activity 1 is past the end of the file"},
      {"31 badges", 1, [](CFixture2000& x) { x.SetShort("MBCOUNSW", 0, "Count", 31); }, nullptr,
       "MBCOUNSW.DAT: record 0: 31 badges, outside 0 to 30"},
      // A scout or adult without a name is kept; Quorvane's start asks for it.
      {"adult without a name", 1, [](CFixture2000& x) { x.SetText("LPERW", 3, "Nickname", ""); }, nullptr, ""},
      {"scout without a name", 1,
       [](CFixture2000& x) {
         // Scout 2 gets a record in every file listed here, so that the missing name is the only
         // thing the check could object to.
         x.SetIndex("S_NDXW", {2});
         for (const char* file : {"SDATAW", "SPERW", "ADVW", "SPECAWW", "LPHISTW", "OASCTW", "VENTURW"})
           x.Record(file, 2);
       },
       nullptr, ""},
      // What Quorvane keeps of any other member or an activity must be there.
      {"counselor without a name", 1, [](CFixture2000& x) { x.SetText("MBCOUNSW", 0, "First", ""); }, nullptr,
       "MBCOUNSW.DAT: record 0, listed at entry 1 of MB_NDXW.DAT, has no name"},
      {"contact without a name", 1, [](CFixture2000& x) { x.SetText("POCW", 0, "Last", ""); }, nullptr,
       "POCW.DAT: record 0, listed at entry 1 of P_NDXW.DAT, has no name"},
      {"activity without a text", 1, [](CFixture2000& x) { x.SetText("ACTIVW", 0, "Remarks", "", 1); }, nullptr,
       "ACTIVW.DAT: activity 1 has no date, type, location or remarks"},
      {"activity known by its type alone", 1,
       [](CFixture2000& x) {
         // With the remarks gone, the activity's letter C is all that is left. It leads to the
         // type in slot 4, whose code "Camp" serves as the activity's text, so the set still
         // passes.
         x.SetText("ACTIVW", 0, "Remarks", "", 1);
         x.SetByte("ACTIVW", 0, "Letter", 'C', 1);
         x.SetByte("ACTDEFW", 0, "Letter", 'C', 4);
         x.SetText("ACTDEFW", 0, "Code", "Camp", 4);
       },
       nullptr, ""},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CString folder = MakeTempFolder("check2000");
    CFixture2000 fixture;
    SoundSet(fixture);
    // The order matters: record changes have to come before WriteSet to reach the files, and file
    // changes after it, or WriteSet would write over them.
    if (c.damage) c.damage(fixture);
    ASSERT_TRUE(fixture.WriteSet(folder.GetString(), c.status));
    if (c.damageFiles) c.damageFiles(folder.GetString());
    CString faults;
    EXPECT_EQ(Check2000Set(folder, c.status, &faults), c.fault.empty());
    // A sound set must leave the fault text empty. Otherwise the expected fault is looked for with
    // its line end, so a message that runs on does not match, while further faults beside it are
    // allowed.
    if (c.fault.empty())
      EXPECT_TRUE(faults.IsEmpty()) << faults.GetString();
    else
      EXPECT_NE(std::string(faults.GetString()).find(c.fault + "\n"), std::string::npos) << faults.GetString();
  }
  // The check hands its faults back as text and shows no box itself; the box comes from the source
  // preparation, tested below.
  EXPECT_TRUE(MessageBoxLines().empty());
}

TEST_F(From2000Test, DamagedSetIsRefusedBeforeConversion) {
  const CString source = MakeTempFolder("source2000");
  const CString work = MakeTempFolder("work2000");
  CFixture2000 fixture;
  SoundSet(fixture);
  // Slot 1 is entry 2, so record 3 is now listed twice and adult 1 not at all.
  fixture.SetShort("A_NDXW", 0, "Head.Members", 3, 1);
  ASSERT_TRUE(fixture.WriteSet(source.GetString(), 1));
  // The bytes are kept from before the call, so that the refusal can be shown to leave the source
  // file as it was.
  const std::string before = ReadBytes((std::string(source.GetString()) + "/A_NDXW.DAT").c_str());
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(CopySourceFiles2000(source, work, "*.dat"));
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].second, "Info");
  EXPECT_NE(boxes[0].first.find("A_NDXW.DAT: entry 2 repeats record 3"), std::string::npos) << boxes[0].first;
  EXPECT_EQ(ReadBytes((std::string(source.GetString()) + "/A_NDXW.DAT").c_str()), before) << "the source unchanged";

  // The box of the refused run has to go first, or the last check would find it and fail for the
  // sound set.
  ClearMessageBoxes();
  CFixture2000 sound;
  SoundSet(sound);
  // The archive set goes into the same folder, but its names differ (A_NDXWA.DAT), so it does not
  // overwrite the damaged A_NDXW.DAT. The preparation must look only at the set that the pattern
  // names.
  ASSERT_TRUE(sound.WriteSet(source.GetString(), 2));
  EXPECT_TRUE(CopySourceFiles2000(source, work, "*A.dat")) << "the archive set is checked under its own names";
  EXPECT_TRUE(MessageBoxLines().empty());
}

}  // namespace
