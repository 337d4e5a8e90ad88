/*
 * Fills a list box with the definitions that belong to a mode, and opens the dialog that edits
 * them. Adult training is the special case on both sides: its rows carry course numbers, and its
 * dialog is reached through a function handed in at run time.
 */
#include "program/advancement/award_definitions.h"

#include <utility>

#include "program/advancement/awards_training_dlg.h"
#include "program/shared/define_list_dlg.h"
#include "program/records/advancement_definitions.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"

namespace {

template <size_t N, size_t M>
void AddNames(CListBox& list, const char (&names)[N][M]) {
  for (const auto& name : names)
    if (name[0]) list.AddString(FieldText(name));
}

}  // namespace

void FillAwardDefinitions(CListBox& list, int mode, bool codeFirst) {
  list.ResetContent();
  switch (mode) {
    case ADULT_AWARDS_MODE:
      AddNames(list, UserList.AdultAward);
      break;
    case ADULT_TRAINING_MODE:
      for (int i = 0; i < TRAINING_COURSES; ++i)
        if (UserList.TrainingName[i][0])
          list.SetItemData(list.AddString(UserList.GetTrainingNameAt(i, true, codeFirst)), static_cast<DWORD_PTR>(i));
      break;
    case SCOUT_AWARDS_MODE:
      AddNames(list, UserList.ScoutAward);
      break;
    case SCOUT_TRAINING_MODE:
      AddNames(list, UserList.ScoutTraining);
      break;
    default:
      AddNames(list, AdvancementDefinitions().VarsityPin);
      break;
  }
  // On an empty list this selects nothing.
  list.SetCurSel(0);
}

namespace {

// Returns a reference to the one stored function pointer, so the setter can replace it in place.
AdultTrainingDefiner& TrainingDefiner() {
  static AdultTrainingDefiner define = nullptr;
  return define;
}

}  // namespace

AdultTrainingDefiner SetAdultTrainingDefiner(AdultTrainingDefiner define) {
  return std::exchange(TrainingDefiner(), define);
}

void DefineAwardList(int mode, CWnd* parent) {
  if (mode == ADULT_TRAINING_MODE) {
    // Needs a definer to have been set with SetAdultTrainingDefiner beforehand.
    TrainingDefiner()(parent);
    return;
  }
  const int kind = mode == ADULT_AWARDS_MODE   ? LIST_ADULT_AWARDS
                   : mode == SCOUT_AWARDS_MODE ? LIST_SCOUT_AWARDS
                   : mode == SCOUT_TRAINING_MODE ? LIST_SCOUT_TRAINING
                                                 : -1;
  if (kind < 0) return;
  CDefineListDlg dialog(kind, parent);
  dialog.DoModal();
}
