// Damage the source check must find in each edition (a member file one
// record short, a family link past the family file, a count past its
// table): the run is refused with the file named, before anything changes,
// and the target's earlier converted set stays byte for byte.
#include <gtest/gtest.h>

#include <functional>

#include "converter/app/convert_active_dlg.h"
#include "converter/app/edition2000/files2000.h"
#include "platform/headless.h"
#include "tests/converter/app/conversion_fixture.h"
#include "tests/support/edition2000/unit2000.h"

namespace {

// Builds a whole source set of one of three editions, spoils one file of it, and drives the active
// dialog over it without a screen. The first test works through a table of damages, each paired
// with the words the refusal must hold, and compares folder snapshots from before and after the
// run. The second leaves the source whole and makes the conversion step itself fail on a read.
// Both set the replaced step and the dialog's answers before DoModal, since the whole run happens
// inside that call.
constexpr int IDC_EDITION_KE = 1000, IDC_EDITION_2000 = 1001, IDC_EDITION_2005 = 1002, IDC_LOCATION = 1008;

// The last record of a file goes.
void CutOneRecord(const CString& folder, const char* name, unsigned recordBytes) {
  const CString path = JoinPath(folder, name);
  const std::string bytes = ReadBytes(path);
  // Without this check a file shorter than one record would make the subtraction below wrap round.
  // Two records of 40,816 bytes, 81,632 in all, come out as 40,816, so record 0 stays and record 1
  // is gone.
  ASSERT_GE(bytes.size(), recordBytes);
  WriteBytes(path, bytes.substr(0, bytes.size() - recordBytes));
}

class DamagedSourceTest : public ConversionTest {
 protected:
  void WriteSet2000(const std::function<void(CFixture2000&)>& damage) {
    CFixture2000 fixture;
    UNIT_SIZE_2000 size;
    size.Scouts = 2;
    size.Adults = 1;
    CUnitBuilder2000(fixture, "").Build(size);
    // The damage goes in after Build and before WriteSet, so the set reaches the disk already
    // spoiled. An empty function leaves it whole, for the cases that cut a file afterwards.
    if (damage) damage(fixture);
    ASSERT_TRUE(fixture.WriteSet(source_.GetString(), 1));
  }
  // An earlier conversion's set in the new data folder, which the run must
  // leave as it is.
  void WriteEarlierSet() {
    // The index is a global object, so entries left from an earlier case are dropped before this
    // one is filled and written.
    ScoutIndex.Reset();
    ASSERT_NE(ScoutIndex.Add("Earlier", "Scout", "", "", false, -1), 0);
    ASSERT_TRUE(ScoutIndex.Write(NewDataFolder));
    WriteBytes(JoinPath(NewDataFolder, "UnitInfo.qv4"), "the unit as converted before");
    WriteBytes(JoinPath(FileDir[0], "ConvertStatus.zel"), "0");
  }
};

struct DAMAGE_CASE {
  const char* name;
  int edition;  // radio button
  std::function<void()> write;
  const char* fault;  // in the refusal, with the file named
};

TEST_F(DamagedSourceTest, RefusedWithTheFileNamedAndTheTargetUnchanged) {
  // A reference, not a copy: the cases run after the loop has called SetUp again and must see the
  // source folder as it is then.
  const CString& s = source_;
  // Writes the good unit first, then only the named file again with the damage in it. With no
  // damage it stops after the good unit, and the second argument goes unused.
  const auto unit05 = [this](const std::function<void(CFixture05&)>& damage, const char* only) {
    WriteUnit(source_.GetString());
    if (!damage) return;
    damage(fixture_);
    fixture_.Write(source_.GetString(), ".qv3", 'A', only);
  };
  const auto setKE = [this](const std::function<void(CFixture05&)>& damage, const char* only) {
    WriteSetKE();
    if (!damage) return;
    damage(ke_);
    ke_.Write(source_.GetString(), ".qv2", 'A', only);
  };
  // Counts are set one past their limit (11 for 10, 31 for 30, 201 for 200), so a check that is
  // off by one would let them through. Records count from 0: a link to family 3 is past the end
  // only while the family file holds three records or fewer.
  const DAMAGE_CASE cases[] = {
      {"2005 advancement one record short", IDC_EDITION_2005,
       [&] {
         unit05(nullptr, "");
         CutOneRecord(s, "Advancement.qv3", 40816);
       },
       "Advancement.qv3: record 1, listed at position 2 of ScoutIndex.qv3, is past the end of the file"},
      {"2005 adult's Order of the Arrow record missing", IDC_EDITION_2005,
       [&] {
         unit05(nullptr, "");
         CutOneRecord(s, "AdultOA.qv3", 1496);
       },
       "AdultOA.qv3: record 0, listed at position 1 of AdultIndex.qv3, is past the end of the file"},
      {"2005 family link past the family file", IDC_EDITION_2005,
       [&] {
         unit05([](CFixture05& f) { f.SetInt("ScoutData", 1, "FamilyRecord", 3); }, "ScoutData");
       },
       "ScoutData.qv3: record 1: FamilyRecord 3 is past the end of ParentData.qv3"},
      {"2005 family count past its table", IDC_EDITION_2005,
       [&] {
         unit05([](CFixture05& f) { f.SetInt("ParentData", 0, "ScoutCount", 11); }, "ParentData");
       },
       "ParentData.qv3: record 0: ScoutCount 11 outside 0 to 10"},
      {"Kestrane venture one record short", IDC_EDITION_KE,
       [&] {
         setKE(nullptr, "");
         CutOneRecord(s, "Venture.qv2", 1756);
       },
       "Venture.qv2: record 1, listed at position 2 of ScoutIndex.qv2, is past the end of the file"},
      {"Kestrane family link past the family file", IDC_EDITION_KE,
       [&] {
         setKE([](CFixture05& f) { f.SetInt("ScoutData", 1, "FamilyRecord", 4); }, "ScoutData");
       },
       "ScoutData.qv2: record 1: FamilyRecord 4 is past the end of ParentData.qv2"},
      {"Kestrane family count past its table", IDC_EDITION_KE,
       [&] {
         setKE([](CFixture05& f) { f.SetInt("ParentData", 0, "ScoutCount", 11); }, "ParentData");
       },
       "ParentData.qv2: record 0: ScoutCount 11 outside 0 to 10"},
      {"2000 scout positions one record short", IDC_EDITION_2000,
       [&] {
         WriteSet2000(nullptr);
         CutOneRecord(s, "SPERW.DAT", Row2000(File2000::SPerW).RecordBytes);
       },
       "SPERW.DAT: record 1, listed at entry 2 of S_NDXW.DAT, is past the end of the file"},
      {"2000 badge count past its table", IDC_EDITION_2000,
       [&] {
         WriteSet2000([](CFixture2000& f) { f.SetShort("MBCOUNSW", 0, "Count", 31); });
       },
       "MBCOUNSW.DAT: record 0: 31 badges, outside 0 to 30"},
      {"2000 index count past its table", IDC_EDITION_2000,
       [&] {
         WriteSet2000([](CFixture2000& f) { f.SetShort("S_NDXW", 0, "Head.Count", 201); });
       },
       "S_NDXW.DAT: count 201 outside 0 to 200"},
  };
  for (const DAMAGE_CASE& c : cases) {
    SCOPED_TRACE(c.name);
    // Run by hand so that each case starts from a newly set up fixture; the framework calls the
    // pair only once for the whole test.
    TearDown();
    SetUp();
    c.write();
    WriteEarlierSet();
    // Taken after the damage and the earlier set are written, so any difference found later comes
    // from the run itself.
    const auto before = Snapshot(NewDataFolder);
    const auto sourceBefore = Snapshot(oldProgram_);
    bool stepRan = false;
    ConversionSteps().from2005 = [&stepRan](CString, int&, CProgressBar*) { return stepRan = true; };
    ExpectDialog(CConvertActiveDlg::IDD, [&](CHeadlessUser& user) {
      user.Click(c.edition);
      user.Type(IDC_LOCATION, source_);
      // The answers are queued in the order the boxes appear, and before the click on OK that
      // raises them. The overwrite question comes first because an earlier set is in place.
      user.AnswerNextBox(IDYES);  // "Overwrite Existing Files"
      user.AnswerNextBox(IDOK);   // the refusal
      user.Click(IDOK);
      user.Click(IDCANCEL);
    });
    CConvertActiveDlg active;
    active.DoModal();
    const Strings boxes = Boxes();
    // Stops the test here if a box is missing, as the lines below index both.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].rfind("Overwrite Existing Files: ", 0), 0u);
    EXPECT_EQ(boxes[1], "Info: Unable to convert the data files: they appear to be damaged. Please try your "
                        "conversion again with a good copy of your data files.");
    // The full text of the box carries the detail that Boxes() leaves out. The added line break
    // makes the fault end its line, so "outside 0 to 10" cannot match "outside 0 to 100".
    EXPECT_NE(MessageBoxPairs()[1].first.find(std::string(c.fault) + "\n"), std::string::npos)
        << MessageBoxPairs()[1].first;
    EXPECT_FALSE(stepRan);
    EXPECT_EQ(Snapshot(NewDataFolder), before);
    EXPECT_EQ(Snapshot(oldProgram_), sourceBefore);
    EXPECT_FALSE(FolderExists(TempFolder()));
    EXPECT_EQ(Status(), "0");
  }
}

// A read that fails inside a step ends it with the converter's own message,
// naming the file and the cause; the main program's fatal-error question and
// its File/Restore and File/Repair advice never show in the converter.
TEST_F(DamagedSourceTest, AFailedReadInAStepIsToldInTheConvertersWords) {
  WriteUnit(source_.GetString());
  // The source is whole and passes the check, so the failure arises inside the step: record 7 lies
  // past the end of the small unit's scout file. The folder handed in is the work folder, which is
  // why the message names the file there.
  ConversionSteps().from2005 = [](CString folder, int&, CProgressBar*) { return ScoutData05.Read(7, folder); };
  // No edition is clicked, so the run depends on the dialog opening with 2005 chosen; the second
  // box's text confirms it. No earlier set is written either, so no overwrite question needs an
  // answer.
  ExpectDialog(CConvertActiveDlg::IDD, [&](CHeadlessUser& user) {
    user.Type(IDC_LOCATION, source_);
    user.AnswerNextBox(IDOK);  // the failed read
    user.AnswerNextBox(IDOK);  // the step's failure
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CConvertActiveDlg active;
  active.DoModal();
  ASSERT_EQ(MessageBoxPairs().size(), 2u);
  EXPECT_EQ(MessageBoxPairs()[0].second, "Error");
  EXPECT_EQ(MessageBoxPairs()[0].first, "Unable to convert your data: the file " +
                                            std::string(JoinPath(TempFolder(), "ScoutData.qv3").GetString()) +
                                            " could not be read.\n\nThe file is shorter than its records need: it "
                                            "is damaged or was cut short.");
  EXPECT_EQ(Boxes()[1], "Error: One or more errors occurred while converting your QV2005 Active Data Files.");
  EXPECT_TRUE(active.m_HadErrors);
  EXPECT_FALSE(active.m_Converted);
  // The folder held nothing before the run, so an empty snapshot shows that the failed step left
  // nothing behind.
  EXPECT_EQ(Snapshot(NewDataFolder).size(), 0u);
  EXPECT_FALSE(FolderExists(TempFolder()));
}

}  // namespace
