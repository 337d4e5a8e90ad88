// The shape the activity report dialogs share: the type list (one or
// several types), the level combo, the date range that starts from and
// goes back into the shared ActivityDefault texts, scouts and adults combos
// behind their include boxes, and the checks made on OK.
//
//   class CRepX : public CActivityReportDialog {
//     CRepX(CWnd* parent) : CActivityReportDialog(IDD, parent, "12.01x") {
//       UseTypeList(IDC_TYPES, true);
//       UseLevelCombo(IDC_LEVEL);
//       UseDates(IDC_START, IDC_END);
//     }
//     bool BuildReport() override {
//       X_CHOICES c;
//       c.range = Range();
//       const bool built = BuildX(c);   // fills empty dates
//       ShowRange(c.range);
//       return built;
//     }
//   };
#pragma once
#include <vector>

#include "program/reports/general/activity_selection.h"
#include "program/reports/report_dialog.h"

class CActivityReportDialog : public CReportDialog {
 protected:
  CActivityReportDialog(UINT templateId, CWnd* parent, const char* helpTopic);

  // The controls of the dialog, named in its constructor. A multiple
  // selection type list must have a type chosen on OK; a single one starts
  // on its first type.
  void UseTypeList(int listId, bool multiple);
  void UseLevelCombo(int comboId);
  // The date boxes start from the shared dates; a start after the end is
  // refused.
  void UseDates(int startId, int endId);

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  bool CheckSelection() override;
  bool ValidateChoices() override;
  void KeepChoices() override;
  // The level remembered for the next activity report: the level combo's
  // text (the one remembered already without a combo).
  virtual CString ChosenLevelText() const;

  // The chosen types' indexes in the user list, in the list's order.
  std::vector<int> ChosenTypes() const;
  // Every item of a list with its selection state.
  LISTED_CHOICE ListChoice(int listId) const;
  // The dates as typed (stored form) and the chosen level.
  ACTIVITY_RANGE Range() const;
  // Shows the dates a build filled in for empty boxes.
  void ShowRange(const ACTIVITY_RANGE& range);

  // A combo of a kind's selections behind its include box: only enabled
  // while the box is on; turning it on chooses onEntry and applies it,
  // turning it off lets every member of the kind pass and shows entry 0.
  void UseIncludedMembers(int boxId, int comboId, REPORT_MEMBERS kind, int onEntry);
  // Fills the include combos; then the boxes' states are applied as if clicked.
  void SetupIncludedMembers();
  // The include box changed: the combo follows.
  void ApplyInclude(size_t which);
  // Hook after an include box changed (dependent boxes follow).
  virtual void OnIncludeChanged(int /*boxId*/, bool /*on*/) {}

  CString m_start;
  CString m_end;

 private:
  struct INCLUDED_MEMBERS {
    int box;
    int combo;
    REPORT_MEMBERS kind;
    int onEntry;
  };
  int m_typeList = 0;
  bool m_multipleTypes = false;
  int m_levelCombo = 0;
  int m_startId = 0;
  int m_endId = 0;
  std::vector<INCLUDED_MEMBERS> m_included;
};
