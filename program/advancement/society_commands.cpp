/*
 * Opens the O/A and Mic-O-Say dialogs in two ways. The Run functions show a dialog once for the
 * kind and selection passed in, while the Command functions list the members and show the dialog
 * after each choice until the list is cancelled. The chosen member is handed on through the
 * Current position of ScoutIndex or AdultIndex, not as an argument.
 */
#include "program/advancement/society_commands.h"

#include "library/foundation/selection_dialog.h"
#include "program/advancement/mic_o_say_dlg.h"
#include "program/advancement/oa_dlg.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"

namespace {

constexpr int kListRows = 25;

// Offers the kind's members in index order, the current one preselected;
// true with the chosen member made current.
bool ChooseMember(int kind, const char* caption) {
  const bool scout = kind == SOCIETY_SCOUT;
  const int count = scout ? ScoutIndex.Listed() : AdultIndex.Listed();
  CString items;
  // Positions count from 1, the same numbering Current uses, so the selected number can be stored
  // there unchanged.
  for (int position = 1; position <= count; ++position) {
    const CString name = scout ? ScoutIndex.GetName(ScoutIndex.Order[position], false)
                               : AdultIndex.GetName(AdultIndex.Order[position], false);
    items.AppendFormat("%s\t\t%d\n", name.GetString(), position);
  }
  const char* word = scout ? "scout" : "adult";
  CGetSelection list(caption, items, count, word, "Select", "Cancel", true);
  list.m_UpperText.Format("\nSelect %s", word);
  list.m_VisibleRows = kListRows;
  // A reference, so the assignment at the end moves the index itself.
  int& current = scout ? ScoutIndex.Current : AdultIndex.Current;
  list.m_SelectedItem = current;
  // Cancelling or a number outside the list leaves Current as it was; with no members every choice
  // fails here.
  if (list.DoModal() != IDOK || list.m_SelectedItem < 1 || list.m_SelectedItem > count) return false;
  current = list.m_SelectedItem;
  return true;
}

// One dialog object serves every member chosen, as Previous and Next do.
template <class Dialog>
void PickAndRun(int kind, const char* scoutCaption, const char* adultCaption) {
  Dialog dialog(kind, SELECT_ALL, nullptr);
  while (ChooseMember(kind, kind == SOCIETY_SCOUT ? scoutCaption : adultCaption)) dialog.DoModal();
}

}  // namespace

void RunOrderOfArrow(int kind, int selection) {
  COADlg dialog(kind, selection, nullptr);
  dialog.DoModal();
}

void RunMicOSay(int kind, int selection) {
  CMicOSayDlg dialog(kind, selection, nullptr);
  dialog.DoModal();
}

void OrderOfArrowCommand(int kind) { PickAndRun<COADlg>(kind, "Scout O/A", "Adult O/A"); }

void MicOSayCommand(int kind) { PickAndRun<CMicOSayDlg>(kind, "Scout Mic-O-Say", "Adult Mic-O-Say"); }
