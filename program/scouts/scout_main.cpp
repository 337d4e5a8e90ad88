/*
 * Runs the sheet on which scouts are added and edited: six pages over the global records ScoutData
 * and ParentData, with ScoutIndex.Current naming the scout shown. Loading reads the scout and its
 * family and lets the pages load from them; saving has the pages store into the records, runs the
 * checks and then writes everything as one transaction. Going to another scout is a cancel that
 * leaves the sheet open, so changes are offered for saving first. m_LoadedFamily remembers the
 * family last read, which is how a save notices that the scout has joined a sibling's family and
 * must bring the others along.
 */
#include "program/scouts/scout_main.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>

#include "library/foundation/globals.h"
#include "library/foundation/member_photos.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "library/foundation/record_formatters.h"
#include "platform/files.h"
#include "program/advancement/rules/derived_dates.h"
#include "program/members/member_sheet_calls.h"
#include "program/members/scoutnet_checks.h"
#include "program/records/command_guards.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
#include "program/records/advancement_services.h"
#include "program/records/db_access.h"
#include "program/records/kept_records.h"
#include "program/records/mbc_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_groups.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/records/record_lists.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/members/family_copy.h"
#include "program/members/member_links.h"
#include "program/scouts/scout_sheet_calls.h"

namespace {

constexpr int kActiveSet = 1, kArchiveSet = 2;
// A missing home phone alone is no reason to ask.
constexpr int kLastAskedItem = 32;
constexpr int kRelatives[] = {FIRST_PARENT, SECOND_PARENT, ALTERNATE_RELATIVE};

struct PageCaption {
  const char* withSelector;
  const char* withoutSelector;
};
// One entry for each page in the order of Pages(); the constructor pairs the two by index.
constexpr PageCaption kCaptions[] = {{" Personal #1 ", "      Personal #1"}, {" Personal #2 ", "      Personal #2"},
                                     {" Parents ", "         Parents"},     {" Alt Relative ", "      Alt Relative"},
                                     {" Prior Service ", "     Prior Service"}, {" Remarks/Other ", "   Remarks/Other"}};

// Where the user enters what the ScoutNET check found missing (item 1-31).
struct FieldPlace {
  int page;
  int control;
};
// The table is indexed by item number, with an empty entry 0 so that item 1 is places[1]. Several
// items may lead to one control: 6 and 7 both go to the scout's zip code. A number outside 1 to 31
// gives the Parents page with control 0, which the caller takes as "open the page without focusing
// a field".
FieldPlace PlaceOfScoutNetItem(int item) {
  using P = CScoutPersonal1;
  using R = CScoutParentalData;
  using A = CScoutAltRelative;
  constexpr int kP = CScoutMain::PAGE_PERSONAL1, kR = CScoutMain::PAGE_PARENTS, kA = CScoutMain::PAGE_ALT_RELATIVE;
  constexpr FieldPlace places[] = {
      {}, {kP, P::IDC_LAST}, {kP, P::IDC_FIRST}, {kP, P::IDC_ADDRESS1}, {kP, P::IDC_CITY}, {kP, P::IDC_STATE},
      {kP, P::IDC_ZIP}, {kP, P::IDC_ZIP}, {kP, P::IDC_MAIL_CITY}, {kP, P::IDC_MAIL_STATE}, {kP, P::IDC_MAIL_ZIP},
      {kP, P::IDC_MAIL_ZIP}, {kP, P::IDC_HOME_PHONE}, {kP, P::IDC_DOB}, {kP, P::IDC_GRADE}, {kP, P::IDC_SSN},
      {kP, P::IDC_LICENSE_STATE},
      {kR, R::IDC_LICENSE_STATE1}, {kR, R::IDC_SSN1}, {kR, R::IDC_LICENSE_STATE2}, {kR, R::IDC_SSN2},
      {kA, A::IDC_CITY}, {kA, A::IDC_STATE}, {kA, A::IDC_ZIP}, {kA, A::IDC_ZIP}, {kA, A::IDC_MAIL_CITY},
      {kA, A::IDC_MAIL_STATE}, {kA, A::IDC_MAIL_ZIP}, {kA, A::IDC_MAIL_ZIP}, {kA, A::IDC_HOME_PHONE},
      {kA, A::IDC_LICENSE_STATE}, {kA, A::IDC_SSN}};
  static_assert(std::size(places) == 32);
  return item >= 1 && item <= 31 ? places[item] : FieldPlace{CScoutMain::PAGE_PARENTS, 0};
}

// The back-link of a contact, counselor or adult to a relative of the family
// record about to be emptied.
// Counselor and adult training is not merged for so small a change.
bool ReadLinked(CPOCData& poc, int n) { return poc.Read(n); }
bool ReadLinked(CMBCData& mbc, int n) { return mbc.Read(n, CString(), false); }
bool ReadLinked(CAdultData& adult, int n) { return adult.Read(n, CString(), false); }

// Undoes a link from both ends. The other record's way back is cleared on disk, but the family
// record's field is changed through the reference in memory alone, so writing the family record is
// left to the caller.
template <class Record>
void DropRelativeLink(int32_t& link) {
  // A negative number means there is no link.
  if (link < 0) return;
  auto record = std::make_unique<Record>();
  if (ReadLinked(*record, link)) {
    *LinkField(*record, LINK_RELATIVE) = -1;
    record->Write(link);
  }
  link = -1;
}

}  // namespace

IMPLEMENT_DYNAMIC(CScoutMain, CMemberSheet)

BEGIN_MESSAGE_MAP(CScoutMain, CMemberSheet)
  ON_CBN_SELCHANGE(IDC_TAB_SELECTOR, OnSelectScout)
END_MESSAGE_MAP()

CScoutMain::CScoutMain(int mode, int selection, bool fromAdvancement, bool fromAdult, bool fromPOC, bool fromMBC,
                       int relative, CWnd* parent, UINT firstPage)
    : CMemberSheet("", mode == MODE_EDIT && !fromAdult && !fromPOC && !fromMBC, false, parent, firstPage),
      m_mode(mode),
      m_selection(selection),
      m_bFromAdvancement(fromAdvancement),
      m_bFromAdult(fromAdult),
      m_bFromPOC(fromPOC),
      m_bFromMBC(fromMBC),
      m_relative(relative) {
  // PSP_USETITLE makes the tab take pszTitle instead of the caption in the dialog template, so
  // both are set before the page is added.
  for (int i = 0; i < 6; ++i) {
    CMemberPage* page = Pages(i);
    page->m_psp.dwFlags |= PSP_USETITLE;
    page->m_psp.pszTitle = m_bShowSelector ? kCaptions[i].withSelector : kCaptions[i].withoutSelector;
    AddPage(page);
  }
}

// The order is shared with kCaptions, the tabs and the PAGE_ constants, so a page cannot be moved
// here alone. The index must be 0 to 5, as it is not checked.
CMemberPage* CScoutMain::Pages(int index) {
  CMemberPage* pages[] = {&m_Personal1Page,   &m_Personal2Page, &m_ParentsPage,
                          &m_AltRelativePage, &m_PriorPage,     &m_RemarksPage};
  return pages[index];
}

BOOL CScoutMain::OnInitDialog() {
  // A sheet opened from an adult, contact or counselor record stays with its one scout: it gets no
  // buttons for deleting, stepping or linking a sibling.
  const bool fromRecord = m_bFromAdult || m_bFromPOC || m_bFromMBC;
  if (ConfirmDataChange(ACCESS_SCOUTS, false)) {
    AddButton("   OK   ", IDOK);
    if (!m_bFromAdvancement && !fromRecord && UserMayEdit(true, ACCESS_SCOUTS))
      AddButton("Link Sibling", IDC_TAB_DUPLICATE);
  } else {
    AddButton("Locked", IDOK);
  }
  AddButton("Cancel", IDCANCEL);
  AddButton("Help", IDC_TAB_HELP);
  if (m_mode == MODE_EDIT) {
    if (!fromRecord) {
      AddButton(FileSet == kArchiveSet ? "&Delete" : "&Del/Archive", IDC_TAB_DELETE);
      AddButton("Pre&v", IDC_TAB_PREV);
      AddButton("Ne&xt", IDC_TAB_NEXT);
    }
    if (!m_bFromAdvancement) AddLittleButton("Advancement", IDC_TAB_ADVANCEMENT);
    AddLittleButton("Leadership", IDC_TAB_LEADERSHIP);
    AddLittleButton("Training", IDC_TAB_TRAINING);
    AddLittleButton("O / A", IDC_TAB_OA);
  }
  CMemberSheet::OnInitDialog();
  // Clearing comes first in both modes. For a new scout it is the whole setup; for an existing one
  // it drops what the global records held before the read.
  ClearScoutPages();
  if (m_mode == MODE_EDIT)
    LoadScoutPages(true);
  else
    SetTitle("Add New Scout");
  // A sheet opened for a certain relative starts on that relative's page. Other values, such as
  // the -1 that AddScouts passes, keep the first page given to the constructor.
  switch (m_relative) {
    case FIRST_PARENT:
    case ALTERNATE_RELATIVE:
      SetActivePage(m_relative == FIRST_PARENT ? PAGE_PARENTS : PAGE_ALT_RELATIVE);
      break;
    case SECOND_PARENT:
      FocusPageControl(PAGE_PARENTS, CScoutParentalData::IDC_RELATION2);
      // FALSE tells the dialog manager that the focus has been set; TRUE would let it move the
      // focus to the first control.
      return FALSE;
  }
  return TRUE;
}

void CScoutMain::ClearChangedFlags() {
  for (int i = 0; i < 6; ++i) Pages(i)->m_bChanged = false;
}

bool CScoutMain::AnyPageChanged() {
  for (int i = 0; i < 6; ++i)
    if (Pages(i)->m_bChanged) return true;
  return false;
}

void CScoutMain::ClearScoutPages() {
  // The records are emptied before the pages, because page code falls back on them while a page
  // has no window, as FirstName of the Alt Relative page does.
  ScoutData.Reset();
  ParentData.Reset();
  m_Personal1Page.ClearPage();
  m_Personal2Page.ClearPage();
  m_ParentsPage.ClearPage();
  m_ParentsPage.SetDefaultLastName(CString());
  m_AltRelativePage.ClearPage();
  m_PriorPage.ClearPage();
  m_RemarksPage.ClearPage();
  // With -1 the next save has no old family to move from, so MoveFamily does nothing for a new
  // scout.
  m_LoadedFamily = -1;
  // Comes after the pages are filled, so that only what is entered from now on counts as a change.
  ClearChangedFlags();
  m_PhotoPath.Empty();
}

// With reread false the records in memory are shown as they stand. ReloadAfterSiblingLink needs
// this, because they hold unsaved entries and the sibling's family, which a read would overwrite.
void CScoutMain::LoadScoutPages(bool reread) {
  const int slot = ScoutIndex.CurRec();
  if (reread) {
    FillScoutCombo();
    ScoutData.Read(slot);
    if (ScoutData.FamilyRecord >= 0)
      ParentData.Read(ScoutData.FamilyRecord);
    else
      ParentData.Reset();
    // Set on a reread only. After a sibling link it keeps the old family's number, and the
    // difference from ScoutData.FamilyRecord is what makes the save move the family.
    m_LoadedFamily = ScoutData.FamilyRecord;
  }
  for (int i = 0; i < 6; ++i) Pages(i)->LoadPage();
  ClearChangedFlags();
  // A new scout keeps its own title while it joins a sibling's family.
  if (m_mode == MODE_EDIT) SetTitle(FormatScoutSelectionTitle("Scout", slot, m_selection));
  m_PhotoPath = GetPhotoPath(ScoutData.PhotoNumber, "Scout", slot, FileSet);
}

void CScoutMain::FillScoutCombo() {
  m_MemberList.ResetContent();
  // Positions in the index count from 1, and 0 means not found. Each list item carries its
  // position as item data, since filtering makes the item's row differ from it.
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    if (!ScoutFilter.Passes(slot, false)) continue;
    m_MemberList.SetItemData(m_MemberList.AddString(ScoutIndex.GetName(slot, false)), static_cast<DWORD_PTR>(p));
  }
  // The scout shown may not pass the filter; then the list shows no selection.
  if (!SelectItemData(m_MemberList, static_cast<UINT>(ScoutIndex.Current), false)) m_MemberList.SetCurSel(-1);
}

bool CScoutMain::StorePages() {
  for (int i = 0; i < 6; ++i) {
    // Stops at the first page that refuses and returns to it. Pages before it have already stored
    // into the records in memory, but nothing has been written to disk by then.
    if (Pages(i)->StorePage(true)) continue;
    ReturnToPage(i);
    return false;
  }
  return true;
}

// With no address marked for reports, the first e-mail 1 there is becomes it.
void CScoutMain::DefaultEmailReports() {
  FAMILY_PERSON* relatives[] = {&ParentData.Parent[0], &ParentData.Parent[1], &ParentData.Alternate};
  // One mark anywhere, on the scout or a relative, leaves all the flags as they are.
  if (ScoutData.EmailReports1 || ScoutData.EmailReports2) return;
  for (FAMILY_PERSON* r : relatives)
    if (r->EmailReports1 || r->EmailReports2) return;
  if (ScoutData.Email1[0]) {
    ScoutData.EmailReports1 = 1;
    return;
  }
  // The order is first parent, second parent, alternate, and only e-mail 1 counts. If the scout
  // and the first parent have none but the second parent does, the second parent's address is
  // marked.
  for (FAMILY_PERSON* r : relatives) {
    if (!r->Email1[0]) continue;
    r->EmailReports1 = 1;
    return;
  }
}

bool CScoutMain::AskScoutNetFields() {
  // Outside the active set, or in a save without closing, nothing is asked and the completeness
  // flags keep their values.
  if (FileSet != kActiveSet || m_bSaveWithoutClosing) return true;
  int item = 0;
  if (EnterMissingScoutNetData(SCOUTNET_SCOUT, kLastAskedItem, item)) {
    FocusScoutNetField(item);
    return false;
  }
  CString names;
  int result = CheckScoutNetFields(SCOUTNET_SCOUT, names, false);
  FAMILY_PERSON& first = ParentData.Parent[0];
  FAMILY_PERSON& second = ParentData.Parent[1];
  FAMILY_PERSON& alternate = ParentData.Alternate;
  // The flags are worked out afresh each time, so a relative whose data is no longer complete
  // loses the mark.
  first.ScoutNETComplete = second.ScoutNETComplete = alternate.ScoutNETComplete = 0;
  // The result is a sum of one constant for each complete relative, taken apart from the largest
  // down. Alternate plus first parent, for instance, sets those two and leaves the second at 0.
  // This holds only while each constant is greater than the sum of the smaller ones.
  if (result >= SCOUTNET_ALTERNATE_COMPLETE) {
    alternate.ScoutNETComplete = 1;
    result -= SCOUTNET_ALTERNATE_COMPLETE;
  }
  if (result >= SCOUTNET_SECOND_PARENT_COMPLETE) {
    second.ScoutNETComplete = 1;
    result -= SCOUTNET_SECOND_PARENT_COMPLETE;
  }
  if (result >= SCOUTNET_FIRST_PARENT_COMPLETE) first.ScoutNETComplete = 1;
  return true;
}

void CScoutMain::FocusScoutNetField(int item) {
  // Item 32 has no entry in the table and opens a page without focusing a field. It is the Alt
  // Relative page when that relative is the only one with a first name, else the Parents page.
  if (item == 32) {
    const bool alternateOnly = !m_AltRelativePage.FirstName().IsEmpty() &&
                               m_ParentsPage.FirstName(FIRST_PARENT).IsEmpty() &&
                               m_ParentsPage.FirstName(SECOND_PARENT).IsEmpty();
    SetActivePage(alternateOnly ? PAGE_ALT_RELATIVE : PAGE_PARENTS);
    return;
  }
  const FieldPlace place = PlaceOfScoutNetItem(item);
  if (place.control != 0)
    FocusPageControl(place.page, place.control);
  else
    SetActivePage(place.page);
}

// A family record lists at most ten scouts: the scout joining it and, when
// the scout moves from another family, every scout moving along.
bool CScoutMain::FamilyHasRoom() {
  // A set, so that a scout listed in both families is counted once.
  std::set<int> scouts;
  // The stored count is held between 0 and FAMILY_SCOUTS, so that a bad value cannot run past the
  // array.
  for (int i = 0; i < std::min<int>(std::max<int>(ParentData.ScoutCount, 0), FAMILY_SCOUTS); ++i)
    scouts.insert(ParentData.Scouts[i]);
  // A new scout has no slot yet and is counted as -2, because -1 stands for an empty entry and is
  // erased below. A family of nine gives ten with it and passes; a family of ten gives eleven and
  // is refused.
  scouts.insert(m_mode == MODE_EDIT ? ScoutIndex.CurRec() : -2);
  if (m_LoadedFamily >= 0 && m_LoadedFamily != ScoutData.FamilyRecord) {
    auto old = std::make_unique<CParentData>();
    if (!old->Read(m_LoadedFamily)) return false;
    for (int i = 0; i < std::min<int>(std::max<int>(old->ScoutCount, 0), FAMILY_SCOUTS); ++i)
      if (old->Scouts[i] >= 0) scouts.insert(old->Scouts[i]);
  }
  scouts.erase(-1);
  if (scouts.size() <= static_cast<size_t>(FAMILY_SCOUTS)) return true;
  CString text;
  text.Format("A household record can hold at most %d scouts; joining this family would give it %d.\n\n"
              "Nothing has been saved.",
              FAMILY_SCOUTS, static_cast<int>(scouts.size()));
  Message(text, "Info");
  return false;
}

bool CScoutMain::OnOK() {
  if (m_nOK < 0 || !m_BigButtons[m_nOK].IsWindowEnabled()) return false;
  m_Personal1Page.m_bExistingScout = true;
  // Without a change nothing is written. Code that alters the records behind the pages must
  // therefore set a changed flag, as ReloadAfterSiblingLink does.
  if (m_mode == MODE_EDIT && !AnyPageChanged()) {
    if (!m_bSwitching) EndDialog(IDOK);
    return true;
  }
  const CShownControls shown(*this);
  const bool stored = StorePages();
  if (stored) DefaultEmailReports();
  // The order matters: the questions and the room check work on the stored records in memory, and
  // only when they all pass does SaveScout touch the files.
  if (!stored || !AskScoutNetFields() || !FamilyHasRoom() || !SaveScout()) {
    shown.Restore();
    return false;
  }
  // While switching, the caller loads the next scout into the sheet, so it must stay open.
  if (m_bSwitching) return true;
  if (m_mode == MODE_EDIT) {
    EndDialog(IDOK);
    return true;
  }
  // After adding a scout the sheet is emptied for the next one, unless the limit has been reached.
  if (RecordLimitReached(RECORD_SCOUTS, true)) {
    EndDialog(IDOK);
    return true;
  }
  ClearScoutPages();
  SetTitle("Add New Scout");
  SetActivePage(PAGE_PERSONAL1);
  return true;
}

bool CScoutMain::SaveWithoutClosing() {
  // The flag silences the questions of a save: AskScoutNetFields returns at once and SavePatrol
  // does not ask for a patrol. It is lowered again so that the next ordinary save asks as usual.
  m_bSaveWithoutClosing = true;
  const bool saved = OnOK();
  m_bSaveWithoutClosing = false;
  return saved;
}

// One transaction: the family, the scout, the indexes, the unit record and
// a new scout's files all reach the disk or none does, and after a failure
// the records in memory are put back to match the files.
bool CScoutMain::SaveScout() {
  // WriteScout has to go first, since it gives the family its record number, to which MoveFamily
  // then moves the siblings. A record that either of them changes in memory belongs in this list.
  const bool saved = SaveAsOne([this] { return WriteScout() && MoveFamily(); }, ScoutIndex, ParentIndex, ParentData,
                               ScoutData, UnitInfo, ActivityTotals, AdultIndex, MBCIndex, POCIndex);
  // After a move the new family becomes the loaded one, or the next save would try to move the
  // scout again.
  if (saved && m_LoadedFamily >= 0) m_LoadedFamily = ParentData.OwnRecord;
  return saved;
}

bool CScoutMain::WriteScout() {
  // An edited scout is taken out and added again under its present name, so its position may
  // change. Callers must read ScoutIndex.Current anew after a save.
  if (m_mode == MODE_EDIT) ScoutIndex.Remove(ScoutIndex.Current, false);
  const FULL_NAME& name = ScoutData.Name;
  const int position = ScoutIndex.Add(name.Last, ListedFirstName(name, FormalNameOnReports), name.Initial,
                                      name.Suffix, m_mode == MODE_ADD, -1);
  if (position == 0) return false;
  ScoutIndex.Current = position;
  const int slot = ScoutIndex.CurRec();
  // A scout without a family gets a new family record here, before the number is needed for the
  // write and for ScoutData.FamilyRecord.
  if (ParentData.OwnRecord < 0) {
    const int record = ParentIndex.Add();
    if (record < 0) return false;
    ParentData.OwnRecord = record;
  }
  // Each unticked box breaks its link. This precedes the write of ParentData, so that the record
  // goes to disk with the links as the boxes show them.
  BreakParent1Links(!m_ParentsPage.LinkTicked(FIRST_PARENT, LINK_ADULT),
                    !m_ParentsPage.LinkTicked(FIRST_PARENT, LINK_MBC),
                    !m_ParentsPage.LinkTicked(FIRST_PARENT, LINK_POC));
  BreakParent2Links(!m_ParentsPage.LinkTicked(SECOND_PARENT, LINK_ADULT),
                    !m_ParentsPage.LinkTicked(SECOND_PARENT, LINK_MBC),
                    !m_ParentsPage.LinkTicked(SECOND_PARENT, LINK_POC));
  BreakAltRelativeLinks(!m_AltRelativePage.LinkTicked(LINK_ADULT), !m_AltRelativePage.LinkTicked(LINK_MBC),
                        !m_AltRelativePage.LinkTicked(LINK_POC));
  ParentData.AddScout(slot);
  if (!ParentData.Write(ParentData.OwnRecord) || !ParentIndex.Write()) return false;
  // Must come before ScoutData.Write, because it sets the photo number in that record.
  StorePhoto(slot);
  if (m_mode == MODE_ADD)
    SetLdsUnitGroups(MEMBER_SCOUT, slot, FieldText(ScoutData.BirthDate));
  else
    SetLdsUnitGroupsByAge(slot, FieldText(ScoutData.BirthDate));
  SetDefaultPrograms(m_mode == MODE_ADD);
  // The index holds its own copy of the program flags, which has to be brought up to date before
  // ScoutIndex.Write below.
  ScoutIndex.BoyScout[slot] = ScoutData.BoyScout;
  ScoutIndex.Varsity[slot] = ScoutData.Varsity;
  ScoutIndex.Venturer[slot] = ScoutData.Venturer;
  ScoutIndex.SeaScout[slot] = ScoutData.SeaScout;
  ScoutData.FamilyRecord = ParentData.OwnRecord;
  if (!ScoutData.Write(slot)) return false;
  SavePatrol(slot);
  if (!ScoutIndex.Write() || !UnitInfo.Write()) return false;
  // For a new scout only, as it overwrites the slot's advancement and other files with empty ones.
  // AddArrowOfLight has to follow, or the award would be wiped again.
  if (m_mode == MODE_ADD) ResetScoutFiles(slot);
  AddArrowOfLight(slot);
  RefreshLinkedRecords(true);
  return true;
}

void CScoutMain::StorePhoto(int slot) {
  const CString stored = GetPhotoPath(ScoutData.PhotoNumber, "Scout", slot, FileSet);
  // An empty path means the user has no picture for this scout: the stored file goes and the
  // number is reset.
  if (m_PhotoPath.IsEmpty()) {
    if (!stored.IsEmpty()) CFile::Remove(stored);
    ScoutData.PhotoNumber = PICTURE_NONE;
    return;
  }
  // The same path, whatever its case, means the picture was not changed. Going on would delete the
  // very file that is to be copied.
  if (m_PhotoPath.CompareNoCase(stored) == 0) return;
  if (!stored.IsEmpty()) CFile::Remove(stored);
  char source[260] = {};
  std::snprintf(source, sizeof source, "%s", m_PhotoPath.GetString());
  ScoutData.PhotoNumber = ::SavePhoto(source, "Scout", slot);
}

void CScoutMain::SavePatrol(int slot) {
  if (FileSet != kActiveSet || !ConfirmDataChange(ACCESS_ALL, false)) return;
  // Crews and ships have no patrols to choose.
  if (UnitInfo.Patrol[slot] == UNIT_NO_PATROL && !m_bSaveWithoutClosing && UnitInfo.UnitLevel < 3)
    UnitInfo.Patrol[slot] = ChooseScoutPatrol();
}

// Works through the global records, which are left empty afterwards; whoever needs another scout's
// data there must read it again.
void CScoutMain::ResetScoutFiles(int slot) {
  ClearScoutActivities(slot);
  Advancement.Reset();
  Advancement.Write(slot);
  Varsity.Reset();
  Varsity.Write(slot);
  Venture.Reset();
  Venture.Write(slot);
  SeaScout.Reset();
  SeaScout.Write(slot);
  DutyToGod.Reset();
  DutyToGod.Write(slot);
  ScoutOA.Reset(true);
  ScoutOA.Write(slot);
  ScoutMOS.Reset(true);
  ScoutMOS.Write(slot);
  if (FileSet == kActiveSet) {
    ScoutFund.Reset(true);
    ScoutFund.Write(slot);
  }
}

void CScoutMain::AddArrowOfLight(int slot) {
  const CString date = m_Personal1Page.m_ArrowOfLightDate;
  // Reads this scout's own record first, since the global one may hold someone else's.
  if (date.IsEmpty() || !Advancement.Read(slot)) return;
  // A scout saved repeatedly gets the award once: an entry already in the list ends the matter.
  if (HasListEntry(Advancement.AwardName, Advancement.AwardDate, "Arrow of Light", CString())) return;
  Advancement.AddAward("Arrow of Light", date, 0);
  if (!Advancement.Write(slot)) return;
  CString text;
  text.Format("Arrow of Light has been added to %s's records.", ScoutIndex.GetName(slot, false).GetString());
  Message(text, "Info");
}

bool CScoutMain::LinkTicked(int relative, int kind) {
  return relative == ALTERNATE_RELATIVE ? m_AltRelativePage.LinkTicked(kind)
                                        : m_ParentsPage.LinkTicked(relative, kind);
}

// The linked contact, counselor and adult records take the relatives'
// shared fields: on a save those whose boxes are ticked, on leaving every
// one still linked.
void CScoutMain::RefreshLinkedRecords(bool fromBoxes) {
  // Three kinds for each of three relatives make up to nine copies. On leaving, the links come
  // from ParentData and not from the boxes, because ticks that were not saved must not count.
  const struct {
    int kind;
    void (*copy)(int, bool);
  } copies[] = {{LINK_POC, CopyParentToPOC}, {LINK_MBC, CopyParentToMBC}, {LINK_ADULT, CopyParentToAdult}};
  for (const auto& c : copies)
    for (int relative : kRelatives) {
      const bool linked = fromBoxes ? LinkTicked(relative, c.kind)
                                    : *LinkField(RelativeOf(ParentData, relative), c.kind) >= 0;
      if (linked) c.copy(relative, false);
    }
  CrossLinkParentRecords();
}

// The scout joined another family: its siblings follow, and the old family
// record is emptied and freed, in the same save as the scout; false when
// any of it failed (the save is then undone whole).
bool CScoutMain::MoveFamily() {
  const int oldRecord = m_LoadedFamily;
  // Nothing to do without an old family or when it is unchanged. With family 4 loaded and 9 now in
  // the scout's record the move runs; with -1 loaded it does not.
  if (oldRecord < 0 || oldRecord == ScoutData.FamilyRecord) return true;
  auto old = std::make_unique<CParentData>();
  if (!old->Read(oldRecord)) return false;
  // Siblings pass through a record of their own, so that ScoutData keeps the scout on the sheet.
  auto scout = std::make_unique<CScoutData>();
  for (int i = 0; i < std::min<int>(std::max<int>(old->ScoutCount, 0), FAMILY_SCOUTS); ++i) {
    const int slot = old->Scouts[i];
    if (slot < 0) continue;
    // The scout itself may be in the old list too. WriteScout has already written it, so reading
    // it back here loses nothing.
    if (!scout->Read(slot) || !ParentData.AddScout(slot)) return false;
    scout->FamilyRecord = ParentData.OwnRecord;
    if (!scout->Write(slot)) return false;
  }
  if (!ScoutIndex.Write() || !ParentData.Write(ParentData.OwnRecord)) return false;
  FAMILY_PERSON* relatives[] = {&old->Parent[0], &old->Parent[1], &old->Alternate};
  // The links must be dropped before old->Reset() below, which would lose the numbers of the
  // records that still point back.
  for (FAMILY_PERSON* r : relatives) DropRelativeLink<CPOCData>(r->POCLink);
  for (FAMILY_PERSON* r : relatives) DropRelativeLink<CMBCData>(r->MBCLink);
  for (FAMILY_PERSON* r : relatives) DropRelativeLink<CAdultData>(r->AdultLink);
  ParentIndex.Remove(oldRecord);
  old->Reset();
  return ParentIndex.Write() && old->Write(oldRecord);
}

bool CScoutMain::OnCancel() {
  if (AnyPageChanged()) {
    if (ConfirmDataChange(ACCESS_SCOUTS, true)) {
      // The user wanted to save but the save was refused, so the sheet stays where it is.
      if (!OnOK()) return false;
    } else if (ParentData.OwnRecord >= 0) {
      // A save that stopped half way may have stored pages into the family
      // record; what the user discards must not reach the linked records.
      ParentData.Read(ParentData.OwnRecord);
    }
  }
  RefreshLinkedRecords(false);
  if (!m_bSwitching) EndDialog(IDCANCEL);
  return true;
}

bool CScoutMain::LeaveScout() {
  // Keeps OnOK and OnCancel from closing the sheet. A false result means the scout could not be
  // left, and the caller must not load another one.
  m_bSwitching = true;
  const bool left = OnCancel();
  m_bSwitching = false;
  return left;
}

void CScoutMain::ShowScoutAt(int position) {
  ScoutIndex.Current = position;
  LoadScoutPages(true);
}

void CScoutMain::Step(bool forward) {
  if (!LeaveScout()) return;
  // Read after leaving, because a save may have given the scout a new position.
  int position = ScoutIndex.Current;
  const auto passes = [](int p) { return ScoutFilter.Passes(ScoutIndex.SlotAt(p), false); };
  // Back where it started, the scout shown comes round again if it passes.
  if (!StepToMember("Scout", position, ScoutIndex.Listed(), forward, passes) && !passes(position)) {
    Message("There are no more scouts in the selected patrol.", "Info");
    // Changes the user declined to save stay unsaved.
    ClearChangedFlags();
    OnOK();
    return;
  }
  ShowScoutAt(position);
}

void CScoutMain::OnNext() { Step(true); }
void CScoutMain::OnPrev() { Step(false); }

void CScoutMain::OnSelectScout() {
  const int item = m_MemberList.GetCurSel();
  if (item == CB_ERR) return;
  const int position = static_cast<int>(m_MemberList.GetItemData(item));
  if (position == ScoutIndex.Current) return;
  // When leaving fails, the list has already moved to the other name and is set back to the scout
  // still shown.
  if (LeaveScout())
    ShowScoutAt(position);
  else
    SelectItemData(m_MemberList, static_cast<UINT>(ScoutIndex.Current), false);
}

void CScoutMain::SwitchToScout(int slot) {
  const int position = ScoutIndex.GetIndex(slot);
  if (position == 0 || !LeaveScout()) return;
  ShowScoutAt(position);
}

// A dialog opened from the bar may leave another scout in the records.
void CScoutMain::RunFromBar(void (*open)(int)) {
  const int position = ScoutIndex.Current;
  open(m_selection);
  ScoutIndex.Current = position;
  const int slot = ScoutIndex.CurRec();
  // ParentData and the pages are not reloaded, so entries still waiting in the controls survive
  // the visit to the other dialog.
  ScoutData.Read(slot);
  m_PhotoPath = GetPhotoPath(ScoutData.PhotoNumber, "Scout", slot, FileSet);
  FocusOKButton();
}

void CScoutMain::FocusOKButton() {
  if (m_nOK >= 0) m_BigButtons[m_nOK].SetFocus();
}

void CScoutMain::OnAdvancement() { RunFromBar(OpenIndividualAdvancement); }
void CScoutMain::OnLeadership() { RunFromBar(OpenScoutLeadership); }
void CScoutMain::OnTraining() { RunFromBar(OpenScoutTraining); }
void CScoutMain::OnOA() { RunFromBar(OpenScoutOA); }

void CScoutMain::OnDelete() {
  if (m_bFromAdvancement) {
    Message("You cannot delete a scout while his advancement record is open. Please return to the main menu and "
            "then access this scout's records through the Scout Management dialog.",
            "Info");
    return;
  }
  if (MemberSheetCalls().deleteCurrentScout()) EndDialog(IDOK);
}

void CScoutMain::OnDuplicate() {
  // Brings in the last name as typed so far, which LinkSibling is given below. The page may not
  // have a window yet.
  if (IsWindow(m_Personal1Page.m_hWnd)) m_Personal1Page.UpdateData(TRUE);
  const int position = ScoutIndex.Current;
  const CString photo = m_PhotoPath;
  // A new scout has no family of its own, so leftovers from an earlier attempt are cleared.
  if (m_mode == MODE_ADD) ParentData.Reset();
  if (LinkSibling(m_Personal1Page.m_Last, true) == 1) ReloadAfterSiblingLink(position);
  // Restored whatever the outcome, because choosing a sibling moves the current position in the
  // index.
  ScoutIndex.Current = position;
  m_PhotoPath = photo;
}

void CScoutMain::ReloadAfterSiblingLink(int returnPosition) {
  // Stored without validation, so that half-finished entries survive the reload below. The Parents
  // and Alt Relative pages are left out, since the sibling's family replaces what they show.
  m_Personal1Page.StorePage(false);
  m_Personal2Page.StorePage(false);
  m_PriorPage.StorePage(false);
  auto sibling = std::make_unique<CScoutData>();
  const bool read = sibling->Read(ScoutIndex.CurRec());
  // The sheet goes on showing its own scout, with the sibling in the list.
  ScoutIndex.Current = returnPosition;
  if (!read || sibling->FamilyRecord < 0 || !ParentData.Read(sibling->FamilyRecord)) return;
  // Only the scout's number changes; m_LoadedFamily stays, so the save recognises the move.
  ScoutData.FamilyRecord = ParentData.OwnRecord;
  // The scout keeps its own photograph.
  const CString photo = m_PhotoPath;
  LoadScoutPages(false);
  m_PhotoPath = photo;
  SetActivePage(PAGE_PERSONAL1);
  if (ScoutData.Name.Last[0])
    if (CWnd* first = m_Personal1Page.GetDlgItem(CScoutPersonal1::IDC_FIRST)) first->SetFocus();
  // Loading has cleared the flags, and without a changed page OnOK would close the sheet without
  // saving the link.
  for (int page : {PAGE_PERSONAL1, PAGE_PERSONAL2, PAGE_PARENTS, PAGE_ALT_RELATIVE}) Pages(page)->m_bChanged = true;
}

void CScoutMain::OnHelp() { ViewHelp("05.01"); }

void AddScouts() {
  if (RecordLimitReached(RECORD_SCOUTS, true) || !MembersMayChange()) return;
  // The -1 values stand for no selection and no particular relative.
  CScoutMain sheet(CScoutMain::MODE_ADD, -1, false, false, false, false, -1, nullptr, 0);
  sheet.DoModal();
}

void EditScout(int slot, int selection) {
  // Callers give a slot, the fixed record number, while the sheet works from the position in the
  // index. Current must be set before the sheet opens, as loading takes the scout from there.
  const int position = ScoutIndex.GetIndex(slot);
  if (position == 0) return;
  ScoutIndex.Current = position;
  CScoutMain sheet(CScoutMain::MODE_EDIT, selection, false, false, false, false, -1, nullptr, 0);
  sheet.DoModal();
}
