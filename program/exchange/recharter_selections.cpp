/*
 * Prepares the members' charter codes and Boys' Life flags, kept by record number in
 * RecharterInfo, and fills combo boxes that pair each text with a number as item data. The member
 * walks go through ScoutIndex and AdultIndex from position 1 and load each record into the shared
 * ScoutData or AdultData, replacing what was loaded there. ComputeFullBoysLife judges by the flags
 * in RecharterInfo, not by those in the member records, so they must be set first.
 */
#include "program/exchange/recharter_selections.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "library/foundation/list_loaders.h"
#include "platform/afxwin.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/recharter_info.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"

namespace {
constexpr int kUnitLevels = 5;
}

void ResetRecharterSelections() {
  // Every slot is cleared, whether the index lists it or not, so no code stays behind in a slot
  // the walks below pass over.
  for (auto& slots : RecharterInfo.AdultStatus)
    for (int32_t& code : slots) code = NOT_CHARTERED;
  for (int32_t& code : RecharterInfo.ScoutStatus) code = NOT_CHARTERED;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int record = ScoutIndex.SlotAt(p);
    if (record < 0 || record >= SCOUT_SLOTS || !ScoutData.Read(record)) break;
    RecharterInfo.ScoutBoysLife[record] = ScoutData.BoysLife ? 1 : 0;
  }
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int record = AdultIndex.SlotAt(p);
    if (record < 0 || record >= ADULT_SLOTS || !AdultData.Read(record)) break;
    RecharterInfo.AdultBoysLife[record] = AdultData.BoysLife ? 1 : 0;
  }
}

int ComputeFullBoysLife() {
  bool covered[FAMILY_RECORDS] = {};
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int record = ScoutIndex.SlotAt(p);
    if (record < 0 || record >= SCOUT_SLOTS || !ScoutData.Read(record)) break;
    const int family = ScoutData.FamilyRecord;
    if (family >= 0 && family < FAMILY_RECORDS && RecharterInfo.ScoutBoysLife[record]) covered[family] = true;
  }
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int record = AdultIndex.SlotAt(p);
    if (record < 0 || record >= ADULT_SLOTS || !AdultData.Read(record)) break;
    // The link holds the family's record number times ten plus one more digit: 123 belongs to
    // family 12. Negative links are caught first, since -1 / 10 is 0 and would credit family 0.
    const int family = AdultData.RelativeLink < 0 ? -1 : AdultData.RelativeLink / 10;
    if (family >= 0 && family < FAMILY_RECORDS && RecharterInfo.AdultBoysLife[record]) covered[family] = true;
  }
  // With no family in use nothing fails the test and the result is 1.
  for (int family = 0; family < FAMILY_RECORDS; ++family)
    if (ParentIndex.InUse[family] && !covered[family]) return 0;
  return 1;
}

CString RecharterUnitNumberText() {
  const CString stored = FieldText(RecharterInfo.UnitNumber);
  const CString number = stored.IsEmpty() ? FieldText(UnitInfo.UnitNumber) : stored;
  CString text;
  // "52" gives "0052"; text that does not begin with a number gives "0000".
  text.Format("%04d", std::atoi(number));
  return text;
}

void FillRecharterUnitLevels(CComboBox& box) {
  box.ResetContent();
  LoadComboBox(box, kUnitLevels, AdvancementDefinitions().UnitWord, sizeof AdvancementDefinitions().UnitWord[0], 0,
               true);
}

void FillReportGeneratedBy(CComboBox& box) {
  box.ResetContent();
  // The item data goes to the index AddString returns, because a sorted box may insert the entry
  // anywhere.
  box.SetItemData(box.AddString(""), static_cast<DWORD_PTR>(static_cast<intptr_t>(-1)));
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int record = AdultIndex.SlotAt(p);
    box.SetItemData(box.AddString(AdultIndex.GetName(record, false)), static_cast<DWORD_PTR>(record));
  }
  SelectByItemData(box, Preferences.EnrollmentReportBy, false);
}

void SelectByItemData(CComboBox& box, int data, bool firstWhenMissing) {
  for (int i = 0; i < box.GetCount(); ++i)
    if (static_cast<int>(static_cast<intptr_t>(box.GetItemData(i))) == data) {
      box.SetCurSel(i);
      return;
    }
  box.SetCurSel(firstWhenMissing ? 0 : -1);
}

int SelectedItemData(const CComboBox& box) {
  const int selected = box.GetCurSel();
  // -1 also comes back for the empty entry of FillReportGeneratedBy, so callers treat it like no
  // selection.
  return selected < 0 ? -1 : static_cast<int>(static_cast<intptr_t>(box.GetItemData(selected)));
}
