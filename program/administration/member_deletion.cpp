// Deleting scouts, adults, counselors and contacts. Each delete, with the
// archive copy before it, is one save: a failed or killed one leaves every
// data file as it was. The group marks and the photo go once it is in.
#include "program/administration/member_deletion.h"

#include <cstring>

#include "library/foundation/globals.h"
#include "library/foundation/member_photos.h"
#include "library/foundation/messages.h"
#include "platform/afxwin.h"
#include "program/administration/delete_archive_member_dlg.h"
#include "program/administration/member_archiving.h"
#include "program/administration/scout_to_adult.h"
#include "program/records/command_guards.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
#include "program/records/data_sets.h"
#include "program/records/kept_records.h"
#include "program/records/mbc_data.h"
#include "program/records/member_groups.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/scout_records.h"
#include "program/records/unit_info.h"
#include "program/members/member_links.h"

namespace {

constexpr int kActiveSet = 1, kArchiveSet = 2;

// "Delete <name> without archiving?" (or "from archive"), No the default.
bool ConfirmDelete(const CString& name, const char* kind, const char* caption) {
  CString text;
  text.Format("Delete %s %s?\n\nIf you click 'Yes', all of the records for this %s will be permanently erased.",
              name.GetString(), FileSet == kActiveSet ? "without archiving" : "from archive", kind);
  return YesNo(text, caption, false);
}

// Goes through SaveMoveAsOne because the archive copy switches sets inside the save: on failure
// the copied photo and attendance files are removed and the set open at the start is read again.
template <class Write, class... Records>
bool SaveDeletion(Write write, Records&... records) {
  CWaitCursor wait;
  return SaveMoveAsOne(write, records...);
}

bool RemoveScout(int slot) {
  // Read again although the caller has read him: the archive copy leaves ScoutData holding the
  // archive's family number. Using that here would change a different family in the active set.
  if (!ScoutData.Read(slot)) return false;
  const int family = ScoutData.FamilyRecord;
  const bool hasFamily = family >= 0 && family < FAMILY_RECORDS;
  if (hasFamily && !ParentData.Read(family)) return false;
  ScoutIndex.Remove(ScoutIndex.GetIndex(slot), true);
  UnitInfo.Patrol[slot] = UNIT_NO_PATROL;
  if (!ScoutIndex.Write() || !UnitInfo.Write()) return false;
  // Attendance is kept by slot, so marks left behind would count for the next scout given this
  // one.
  ClearScoutActivities(slot);
  if (hasFamily) {
    // Zero means no scout is left in the family. Its links to others are then broken while
    // ParentData still holds them, before Reset wipes it; a family with other scouts only loses
    // this one.
    if (ParentData.RemoveScout(slot) == 0) {
      BreakParent1Links(true, true, true);
      BreakParent2Links(true, true, true);
      BreakAltRelativeLinks(true, true, true);
      ParentIndex.Remove(family);
      if (!ParentIndex.Write()) return false;
      ParentData.Reset();
    }
    if (!ParentData.Write(family)) return false;
  }
  ResetScoutRecords();
  return WriteScoutRecords(slot);
}

bool RemoveAdult(int slot) {
  // A fresh read is needed after an archive copy, which sets the links in AdultData to -1;
  // BreakAdultLinks would then find none to undo.
  if (!AdultData.Read(slot, CString(), false)) return false;
  // Remove takes a position in the index, not a slot, so the position is looked up anew after the
  // copy's switch of sets.
  AdultIndex.Current = AdultIndex.GetIndex(slot);
  BreakAdultLinks(true, true, true);
  AdultIndex.Remove(AdultIndex.Current, true);
  if (!AdultIndex.Write()) return false;
  ClearAdultActivities(slot);
  AdultData.Reset();
  AdultFund.Reset(true);
  AdultOA.Reset(true);
  AdultMOS.Reset(true);
  return AdultData.Write(slot) && AdultFund.Write(slot) && AdultOA.Write(slot) && AdultMOS.Write(slot);
}

// Reading the advancement may bring it up to date, so the reads belong to
// the save as well.
bool ArchiveScout(int slot, bool toAdult, const CDeleteArchiveMemberDlg& dialog) {
  // The adult is made before the copy because CopyScoutToFileSet alters ScoutData: it empties the
  // joining date and moves the positions into the history. Each step runs only if the one before
  // succeeded.
  return ReadScoutRecords(slot) &&
         (!toAdult || MakeAdultFromScout(slot, dialog.m_Leaving.dateLeft, dialog.m_TransferAttendance != 0)) &&
         CopyScoutToFileSet(kArchiveSet, slot, dialog.m_Leaving, true);
}

// The photo of a deleted member, once the delete is in.
void RemovePhoto(int type, const char* prefix, int slot) {
  const CString photo = GetPhotoPath(type, prefix, slot, FileSet);
  if (!photo.IsEmpty()) CFile::Remove(photo);
}

}  // namespace

bool DeleteCurrentScout() {
  if (!MembersMayChange()) return false;
  const int slot = ScoutIndex.CurRec();
  if (!CScoutIndex::ValidSlot(slot) || !ScoutData.Read(slot)) return false;
  // Name, photo type and family are taken now, because RemoveScout blanks the records they come
  // from.
  const CString name = ScoutIndex.GetName(slot, false);
  const int photo = ScoutData.PhotoNumber;
  const int family = ScoutData.FamilyRecord;
  CDeleteArchiveMemberDlg dialog(name, true, FieldText(ScoutData.BirthDate));
  // Only the active set offers archiving. In any other set archive stays false, so ConfirmDelete
  // asks instead; the same question comes when the user clears the archive box.
  const bool active = FileSet == kActiveSet;
  if (active && dialog.DoModal() != IDOK) return false;
  const bool archive = active && dialog.m_Archive;
  const bool toAdult = archive && dialog.m_ToAdult;
  if (!archive && !ConfirmDelete(name, "scout", "Delete Scout")) return false;
  // Copy and removal run in one save, the copy first since the removal blanks its source. A false
  // from either undoes both, so the scout cannot end up in both sets or in neither.
  const bool deleted = SaveDeletion(
      [&] { return (!archive || ArchiveScout(slot, toAdult, dialog)) && RemoveScout(slot); },
      ScoutIndex, ParentIndex, UnitInfo, ActivityTotals, ScoutData, ParentData, AdultIndex, AdultData, MBCData,
      POCData, Advancement, Varsity, Venture, SeaScout, DutyToGod, ScoutFund, ScoutOA, ScoutMOS, AdultFund, AdultOA,
      AdultMOS, Attend);
  if (!deleted) return false;
  if (archive) Message("Archive complete - Quorvane will now remove this member from your active database", "Info");
  RemovePhoto(photo, "Scout", slot);
  RemoveMemberFromGroups(MEMBER_SCOUT, slot);
  // The relatives' group marks go only when the family was freed. With two scouts in family 12,
  // deleting the first leaves InUse[12] set and the marks stay; deleting the second clears both.
  if (family >= 0 && family < FAMILY_RECORDS && ParentIndex.InUse[family] == 0)
    RemoveMemberFromGroups(MEMBER_RELATIVE, family);
  return true;
}

bool DeleteAdult() {
  if (!MembersMayChange()) return false;
  const int slot = AdultIndex.CurRec();
  if (!CAdultIndex::ValidSlot(slot) || !AdultData.Read(slot, CString(), false)) return false;
  const CString name = AdultIndex.GetName(slot, false);
  const int photo = AdultData.PhotoNumber;
  // With scout false the dialog hides the change to an adult, so the empty birth date decides
  // nothing.
  CDeleteArchiveMemberDlg dialog(name, false, CString());
  const bool active = FileSet == kActiveSet;
  if (active && dialog.DoModal() != IDOK) return false;
  const bool archive = active && dialog.m_Archive;
  if (!archive && !ConfirmDelete(name, "adult", "Delete Adult")) return false;
  const bool deleted = SaveDeletion(
      [&] {
        // ReadAdultRecords loads the fund, OA and MOS records too, which the copy writes from
        // memory; the read above covered AdultData alone.
        return (!archive || (ReadAdultRecords(slot) && CopyAdultToFileSet(kArchiveSet, slot, dialog.m_Leaving, true))) &&
               RemoveAdult(slot);
      },
      AdultIndex, ActivityTotals, AdultData, ParentData, MBCData, POCData, AdultFund, AdultOA, AdultMOS, Attend);
  if (!deleted) return false;
  if (archive) Message("Archive complete - Quorvane will now remove this member from your active database", "Info");
  RemovePhoto(photo, "Adult", slot);
  RemoveMemberFromGroups(MEMBER_ADULT, slot);
  return true;
}

bool DeleteMBC() {
  if (!MembersMayChange()) return false;
  const int slot = MBCIndex.CurRec();
  if (!CMBCIndex::ValidSlot(slot)) return false;
  CString text;
  text.Format("Delete %s?", MBCIndex.GetName(slot).GetString());
  if (!YesNo(text, "Delete MBC", false)) return false;
  const bool deleted = SaveDeletion(
      [slot] {
        if (!MBCData.Read(slot, CString(), false)) return false;
        // Links are broken while MBCData still holds them; after Reset the records linked with
        // this counselor could not be found from it.
        BreakMBCLinks(true, true, true);
        MBCIndex.Remove(MBCIndex.Current, true);
        MBCData.Reset();
        return MBCIndex.Write() && MBCData.Write(slot);
      },
      MBCIndex, MBCData, AdultData, ParentData, POCData);
  if (deleted) RemoveMemberFromGroups(MEMBER_MBC, slot);
  return deleted;
}

bool DeletePOC() {
  if (!MembersMayChange()) return false;
  const int slot = POCIndex.CurRec();
  if (!CPOCIndex::ValidSlot(slot)) return false;
  CString text;
  text.Format("Delete %s?", POCIndex.GetName(slot, false).GetString());
  if (!YesNo(text, "Delete POC", false)) return false;
  const bool deleted = SaveDeletion(
      [slot] {
        if (!POCData.Read(slot)) return false;
        BreakPOCLinks(true, true, true);
        // The entry removed is the one at Current, so Current must not move between the question
        // to the user and this line.
        POCIndex.Remove(POCIndex.Current, true);
        POCData.Reset();
        return POCIndex.Write() && POCData.Write(slot);
      },
      POCIndex, POCData, AdultData, ParentData, MBCData);
  if (deleted) RemoveMemberFromGroups(MEMBER_POC, slot);
  return deleted;
}
