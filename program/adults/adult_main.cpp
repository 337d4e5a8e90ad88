/*
 * Takes one adult's record from display to disk. The pages copy their controls into the global
 * AdultData, OnOK checks the result and writes it together with the index, and OnCancel puts an
 * existing adult's stored record back. AdultIndex.Current holds a position in the index, which can
 * change when a name is saved, so the record number is used where the same adult must be found
 * again. Moving to another adult runs OnCancel with m_bSwitching set, which gives the usual save
 * or discard without closing the sheet.
 */
#include "program/adults/adult_main.h"

#include <cstring>

#include "library/foundation/globals.h"
#include "library/foundation/member_photos.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/record_formatters.h"
#include "program/adults/adult_services.h"
#include "program/members/member_sheet_calls.h"
#include "program/members/scoutnet_checks.h"
#include "program/records/command_guards.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/db_access.h"
#include "program/records/kept_records.h"
#include "program/records/member_filters.h"
#include "program/records/member_groups.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/members/family_copy.h"
#include "program/members/member_links.h"

namespace {

// Bounds the page loops and sizes both title lists and the array in Page, so a new page needs an
// entry in each of them, in the same order.
constexpr int kPages = 4;
// Tab texts with the record selector in the tab row, and without it, when
// the tabs share the sheet's width.
const char* const kTabsBesideSelector[kPages] = {"     Personal #1     ", "     Personal #2     ",
                                                 "      Prior Service     ", "     Remarks/Other     "};
const char* const kTabsFullWidth[kPages] = {"            Personal #1", "            Personal #2",
                                            "            Prior Service", "          Remarks/Other"};

}  // namespace

IMPLEMENT_DYNAMIC(CAdultMain, CMemberSheet)

BEGIN_MESSAGE_MAP(CAdultMain, CMemberSheet)
  ON_CBN_SELCHANGE(IDC_TAB_SELECTOR, OnSelectAdult)
END_MESSAGE_MAP()

CAdultMain::CAdultMain(int mode, int selection, bool fromPOC, bool fromScout, bool fromMBC, CWnd* parent,
                       UINT firstPage)
    : CMemberSheet("", mode == ADULT_EDIT && !fromPOC && !fromScout && !fromMBC, false, parent, firstPage),
      m_nMode(mode),
      m_nSelection(selection),
      m_bFromPOC(fromPOC),
      m_bFromScout(fromScout),
      m_bFromMBC(fromMBC),
      m_Personal1(this) {
  const char* const* tabs = m_bShowSelector ? kTabsBesideSelector : kTabsFullWidth;
  for (int i = 0; i < kPages; ++i) {
    // Without this flag the property sheet shows the caption of the page's dialog template and
    // ignores pszTitle. The titles are string constants, so the stored pointers stay valid.
    Page(i)->m_psp.dwFlags |= PSP_USETITLE;
    Page(i)->m_psp.pszTitle = tabs[i];
    AddPage(Page(i));
  }
}

CMemberPage* CAdultMain::Page(int index) {
  CMemberPage* pages[kPages] = {&m_Personal1, &m_Personal2, &m_PriorService, &m_Remarks};
  return pages[index];
}

BOOL CAdultMain::OnInitDialog() {
  AddButton(ConfirmDataChange(ACCESS_ADULTS, false) ? "  OK  " : "Locked", IDOK);
  AddButton("Cancel", IDCANCEL);
  AddButton("Help", IDC_TAB_HELP);
  // These buttons work on a stored adult, so add mode goes without them. A sheet opened from
  // another record also gets no delete or step buttons and stays with the adult it was opened for.
  if (m_nMode == ADULT_EDIT) {
    if (!OpenedFromRecord()) {
      AddButton(FileSet == 2 ? "&Delete" : "&Del/Archive", IDC_TAB_DELETE);
      AddButton("Pre&v", IDC_TAB_PREV);
      AddButton("Ne&xt", IDC_TAB_NEXT);
    }
    AddLittleButton("Awards", IDC_TAB_ADVANCEMENT);
    AddLittleButton("Leadership", IDC_TAB_LEADERSHIP);
    AddLittleButton("Training", IDC_TAB_TRAINING);
    AddLittleButton("O / A", IDC_TAB_OA);
  }
  CMemberSheet::OnInitDialog();
  ClearAdultPages();
  if (m_nMode == ADULT_EDIT)
    LoadAdultPages();
  else
    SetTitle("Add New Adult");
  return TRUE;
}

// The item data keeps the index position, because the filter makes item numbers and positions
// differ: if only positions 1 and 3 pass, item 1 carries 3. Order turns a position into the slot
// that the filter and GetName expect.
void CAdultMain::FillAdultCombo() {
  m_MemberList.ResetContent();
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int slot = AdultIndex.Order[p];
    if (!AdultFilter.Passes(slot, false)) continue;
    const int item = m_MemberList.AddString(AdultIndex.GetName(slot, false));
    m_MemberList.SetItemData(item, static_cast<DWORD_PTR>(p));
  }
  SelectComboPosition();
}

// Leaves the combo without a selection when the filter has kept the current adult out of it.
void CAdultMain::SelectComboPosition() {
  m_MemberList.SetCurSel(-1);
  for (int i = 0; i < m_MemberList.GetCount(); ++i)
    if (static_cast<int>(m_MemberList.GetItemData(i)) == AdultIndex.Current) m_MemberList.SetCurSel(i);
}

// The record is read before the pages load, since they take their values from AdultData. The
// changed flags are cleared last, so that filling the pages does not count as an edit.
void CAdultMain::LoadAdultPages() {
  FillAdultCombo();
  const int record = AdultIndex.CurRec();
  AdultData.Read(record);
  for (int i = 0; i < kPages; ++i) Page(i)->LoadPage();
  ClearChangedFlags();
  SetTitle(FormatAdultSelectionTitle("Adult", record, m_nSelection));
  m_PhotoFile = GetPhotoPath(AdultData.PhotoNumber, "Adult", record, FileSet);
}

void CAdultMain::ClearAdultPages() {
  AdultData.Reset();
  for (int i = 0; i < kPages; ++i) Page(i)->ClearPage();
  ClearChangedFlags();
  m_PhotoFile.Empty();
}

// Drops m_bSwitching as well, so loading or clearing the pages ends the keep-open state; a caller
// that still needs it must set it again.
void CAdultMain::ClearChangedFlags() {
  for (int i = 0; i < kPages; ++i) Page(i)->m_bChanged = false;
  m_bSwitching = false;
}

bool CAdultMain::AnyPageChanged() {
  for (int i = 0; i < kPages; ++i)
    if (Page(i)->m_bChanged) return true;
  return false;
}

// True means the sheet has finished with the adult; false leaves the user on the page. The
// disabled-button test matters because other methods call this directly, without a click on OK.
bool CAdultMain::OnOK() {
  if (m_nOK < 0 || !m_BigButtons[m_nOK].IsWindowEnabled()) return false;
  m_Personal1.TakeValues();
  // Closing an untouched add sheet creates no record.
  if (m_nMode == ADULT_ADD && !AnyPageChanged()) {
    EndDialog(IDOK);
    return true;
  }
  const CShownControls shown(*this);
  // The order matters: the pages fill AdultData, the ScoutNET question may still send the user
  // back, and only then does SaveAdult touch the disk.
  if (!SavePages() || !AskScoutNetFields() || !SaveAdult()) {
    shown.Restore();
    return false;
  }
  if (m_bSwitching) return true;
  // The sheet stays open, blank, for the next new adult until the record limit is reached.
  if (m_nMode == ADULT_ADD && !RecordLimitReached(RECORD_ADULTS, true)) {
    ClearAdultPages();
    SetTitle("Add New Adult");
    SetActivePage(0);
    return true;
  }
  EndDialog(IDOK);
  return true;
}

// Stops at the first page that refuses. Earlier pages have by then changed AdultData in memory,
// which is why OnCancel reads the stored record again.
bool CAdultMain::SavePages() {
  for (int i = 0; i < kPages; ++i) {
    if (!Page(i)->StorePage(true)) {
      ReturnToPage(i);
      return false;
    }
  }
  return true;
}

// False when the user goes to enter what the ScoutNET files still miss.
bool CAdultMain::AskScoutNetFields() {
  int item = 0;
  // A save made on the way to a link skips the question, as does any file set other than 1.
  if (FileSet != 1 || m_bSavingWithoutClosing ||
      !EnterMissingScoutNetData(SCOUTNET_ADULT, CAdultPersonal1::kLastFocusedItem, item))
    return true;
  FocusPageControl(0, CAdultPersonal1::MissingItemControl(item));
  return false;
}

bool CAdultMain::SaveWithoutClosing() {
  m_bSavingWithoutClosing = true;
  const bool saved = OnOK();
  m_bSavingWithoutClosing = false;
  return saved;
}

// One transaction: the adult, the index, the unit record, a new adult's
// records and the linked records all reach the disk or none does.
bool CAdultMain::SaveAdult() {
  return SaveAsOne([this] { return WriteAdult(); }, AdultIndex, AdultData, UnitInfo, ActivityTotals, ParentIndex,
                   ParentData, MBCIndex, POCIndex);
}

// An existing adult is taken out of the index and added again, so a changed name is filed at its
// new position. Position 0 means that the index took no entry, and the save fails. The photo is
// stored before the record is written because StorePhoto sets AdultData.PhotoNumber.
bool CAdultMain::WriteAdult() {
  const bool adding = m_nMode == ADULT_ADD;
  if (!adding) AdultIndex.Remove(AdultIndex.Current, false);
  const FULL_NAME& name = AdultData.Name;
  const CString shown = ListedFirstName(name, FormalNameOnReports);
  const int position = AdultIndex.Add(FieldText(name.Last), shown, FieldText(name.Initial), FieldText(name.Suffix),
                                      adding, -1);
  if (position == 0) return false;
  AdultIndex.Current = position;
  const int record = AdultIndex.CurRec();
  AdultIndex.LeaderReports[record] = AdultData.LeaderReports;

  const bool poc = m_Personal1.m_LinkPOC != 0, parent = m_Personal1.m_LinkParent != 0,
             mbc = m_Personal1.m_LinkMBC != 0;
  // An unticked box means that the link is to be broken, so the flags go in inverted. With only
  // the contact box ticked the call is BreakAdultLinks(true, false, true).
  BreakAdultLinks(!mbc, !poc, !parent);
  StorePhoto(record);
  if (!AdultData.Write(record) || !AdultIndex.Write() || !UnitInfo.Write()) return false;
  if (adding) CreateCompanionRecords(record);
  PassOnToLinkedRecords(record, poc, parent, mbc);
  AdultIndex.Current = AdultIndex.GetIndex(record);
  return true;
}

// An empty path deletes the stored photo, a path other than the stored one replaces it, and the
// same path leaves it alone. Case is ignored because Windows file names do not depend on it.
void CAdultMain::StorePhoto(int record) {
  const CString stored = GetPhotoPath(AdultData.PhotoNumber, "Adult", record, FileSet);
  if (m_PhotoFile.IsEmpty()) {
    if (!stored.IsEmpty()) CFile::Remove(stored);
    AdultData.PhotoNumber = PICTURE_NONE;
  } else if (m_PhotoFile.CompareNoCase(stored) != 0) {
    if (!stored.IsEmpty()) CFile::Remove(stored);
    char source[260] = {};
    std::strncpy(source, m_PhotoFile, sizeof source - 1);
    AdultData.PhotoNumber = SavePhoto(source, "Adult", record);
  }
  // A sheet that stays open compares the next save with what is stored now.
  m_PhotoFile = GetPhotoPath(AdultData.PhotoNumber, "Adult", record, FileSet);
}

// These records share the adult's number. Writing blank ones replaces whatever is stored under
// that number, so a new adult starts without another person's entries.
void CAdultMain::CreateCompanionRecords(int record) {
  ClearAdultActivities(record);
  AdultOA.Reset(true);
  AdultOA.Write(record);
  AdultMOS.Reset(true);
  AdultMOS.Write(record);
  if (FileSet == 1) {
    AdultFund.Reset(true);
    AdultFund.Write(record);
  }
  SetLdsUnitGroups(MEMBER_ADULT, record, FieldText(AdultData.BirthDate));
}

void CAdultMain::PassOnToLinkedRecords(int record, bool poc, bool parent, bool mbc) {
  if (poc) CopyAdultToPOC(record, false);
  if (parent) CopyAdultToParent(record, false);
  if (mbc) CopyAdultToMBC(record, false);
  CrossLinkAdultRecords();
}

// False only when the user chose to save and the save failed; callers then stay with the adult.
// Declined changes count as leaving.
bool CAdultMain::OnCancel() {
  if (AnyPageChanged() && ConfirmDataChange(ACCESS_ADULTS, true) && !OnOK()) return false;
  // Whatever was not saved must not reach the linked records: they get the
  // adult as stored.
  const int record = m_nMode == ADULT_EDIT ? AdultIndex.CurRec() : -1;
  // The stored links decide here, not the tick boxes, which may hold clicks that were never saved.
  if (record >= 0 && AdultData.Read(record))
    PassOnToLinkedRecords(record, AdultData.POCLink != -1, AdultData.RelativeLink != -1, AdultData.MBCLink != -1);
  else
    AdultData.Reset();
  if (!m_bSwitching) EndDialog(IDCANCEL);
  return true;
}

void CAdultMain::OnSelectAdult() {
  const int item = m_MemberList.GetCurSel();
  if (item < 0) return;
  const int position = static_cast<int>(m_MemberList.GetItemData(item));
  if (position == AdultIndex.Current) return;
  m_bSwitching = true;
  const bool left = OnCancel();
  m_bSwitching = false;
  // The combo already shows the newly picked adult, so it is set back to the one still on the
  // pages.
  if (!left) {
    SelectComboPosition();
    return;
  }
  AdultIndex.Current = position;
  LoadAdultPages();
}

void CAdultMain::OnNext() { StepAdult(true); }

void CAdultMain::OnPrev() { StepAdult(false); }

void CAdultMain::StepAdult(bool forward) {
  m_bSwitching = true;
  const bool left = OnCancel();
  m_bSwitching = false;
  if (!left) return;
  // Read after OnCancel, because saving a changed name can file the adult at another position and
  // the step must start from there.
  int position = AdultIndex.Current;
  const bool found = StepToMember("Adult", position, AdultIndex.Listed(), forward,
                                  [](int p) { return AdultFilter.Passes(AdultIndex.Order[p], false); });
  if (!found) {
    Message("There are no more adults of the selected type.", "Info");
    // Changes the user declined to save stay unsaved: the pages show the
    // adult as stored before OK saves it.
    LoadAdultPages();
    OnOK();
    return;
  }
  AdultIndex.Current = position;
  LoadAdultPages();
}

void CAdultMain::OnDelete() {
  // Closes directly instead of through OnCancel, which would read the deleted adult and pass it on
  // to linked records.
  if (MemberSheetCalls().deleteAdult()) EndDialog(IDOK);
}

// The dialogs share the global index position and AdultData and may step to other adults, so both
// are put back for the adult on the sheet. The pages are not loaded again, so edits in their
// controls stay.
void CAdultMain::RunMemberDialog(const std::function<void()>& dialog) {
  const int position = AdultIndex.Current;
  dialog();
  AdultIndex.Current = position;
  const int record = AdultIndex.CurRec();
  AdultData.Read(record);
  m_PhotoFile = GetPhotoPath(AdultData.PhotoNumber, "Adult", record, FileSet);
  if (m_nOK >= 0) m_BigButtons[m_nOK].SetFocus();
}

void CAdultMain::OnAdvancement() {
  RunMemberDialog([this] { RunAdultAwardsTraining(ADULT_AWARDS_MODE, m_nSelection); });
}

void CAdultMain::OnTraining() {
  RunMemberDialog([this] { RunAdultAwardsTraining(ADULT_TRAINING_MODE, m_nSelection); });
}

void CAdultMain::OnLeadership() {
  RunMemberDialog([this] { MemberSheetCalls().openAdultLeadership(m_nSelection); });
}

void CAdultMain::OnOA() {
  RunMemberDialog([this] { RunAdultOrderOfArrow(m_nSelection); });
}

void CAdultMain::OnHelp() { ViewHelp("08.01a"); }
