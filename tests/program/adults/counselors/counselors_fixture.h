// Counselor records built byte by byte (offsets of the 2,164-byte record),
// a small badge table, and a helper that runs the counselor record dialog
// with a script.
#pragma once
#include <cstdio>
#include <cstring>

#include "program/adults/mbc_data_dlg.h"
#include "program/records/advancement_definitions.h"
#include "tests/program/adults/adults_fixture.h"

class CounselorsTest : public AdultsTest {
 protected:
  void SetUp() override {
    AdultsTest::SetUp();
    MBCFilter.Reset(false);
    for (auto& name : AdvancementDefinitions().BadgeName) std::memset(name, 0, sizeof name);
    SetBadge(1, "Zoology");
    SetBadge(2, "archery");
    SetBadge(3, "Camping");
    SetBadge(4, "Rabbit Raising#");  // discontinued
  }

  static void SetBadge(int badge, const char* name) {
    std::snprintf(AdvancementDefinitions().BadgeName[badge], sizeof AdvancementDefinitions().BadgeName[badge], "%s", name);
  }

  static RecordImage Counselor(const char* first, const char* last, bool active = true) {
    RecordImage mbc = MBC();
    Name(mbc, kMBCName, first, last, first);
    mbc.Text(kMBCCity, "Oldtown").Int(kMBCActive, active ? 1 : 0);
    mbc.Short(kMBCPhone, 7).Text(kMBCPhone + 2, "434").Text(kMBCPhone + 7, "555-1212");
    return mbc;
  }

  void PutCounselor(const RecordImage& mbc, int slot, const char* last, const char* first) {
    PutMBC(mbc, slot, last, first);
    MBCIndex.Active[slot] = mbc.IntAt(kMBCActive);
    ASSERT_TRUE(MBCIndex.Write());
  }

  // Runs the dialog on the counselor of the slot (edit) or blank (add).
  static INT_PTR RunCounselor(int mode, int slot, DialogScript script, int selection = SELECT_ALL,
                              bool fromAdult = false) {
    if (mode == MBC_EDIT) MBCIndex.Current = MBCIndex.GetIndex(slot);
    CMBCDataDlg dialog(mode, selection, fromAdult, false, false, nullptr);
    ExpectDialog(CMBCDataDlg::IDD, std::move(script));
    return dialog.DoModal();
  }

  RecordImage StoredMBC(int slot) { return Get("MBCData", kMBCBytes, slot); }
};
