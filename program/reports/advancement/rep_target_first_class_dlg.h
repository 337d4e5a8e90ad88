// "Target First Class": the chosen scouts against chosen requirements of the
// ranks from joining to First Class, "X" where a scout has the requirement's
// date, and how many listed scouts still need each one; alphabetically or
// grouped by patrol or rank. Buttons pick a skill group's requirements or a
// rank's at once, and the group chosen names the report.
#pragma once
#include <vector>

#include "platform/cstring.h"
#include "program/reports/advancement/report_matrix.h"
#include "program/reports/report_dialog.h"

// The requirement lists: Joining, Tenderfoot, 2nd Class, 1st Class.
constexpr int FIRST_CLASS_LISTS = 4;

// The requirement group: 0 none, 1-3 a skill group, 4-7 a whole rank's list,
// -1 a mixed selection.
enum { GROUP_MIXED = -1, GROUP_NONE = 0, GROUP_SKILLS_LAST = 3, GROUP_RANKS_LAST = 7 };

struct TARGET_FIRST_CLASS_CHOICES {
  std::vector<int> requirements;          // date indices, the columns in order
  int totals[FIRST_CLASS_LISTS - 1] = {};  // columns after Joining, Tenderfoot, 2nd Class
  int group = GROUP_NONE;
  int sortMode = 0;  // 0 alphabetically, 1 by patrol, 2 by rank
  int patrol = -1;   // -1 all
  int rank = -1;     // -1 all
  int descriptions = 1;
  int sortByNeeding = 0;
  int includeCompleted = 0;
  int separatePages = 0;
  int portraitOnly = 0;
  MATRIX_HEADS heads = HEADS_VERTICAL;
};

// Lays the report out; false when it did not start.
bool BuildTargetFirstClass(const TARGET_FIRST_CLASS_CHOICES& choices);
// The head of a requirement's column ("T4a"), or with the number up to the
// tab only, its summary label ("T4a."); description receives the rest.
CString RequirementHead(int dateIndex, bool summary, CString* description = nullptr);
// The requirement group's caption label ("Outdoor Skills Reqt's"); empty for 0 or -1.
CString RequirementGroupCaption(int group);

class CRepTargetFirstClass : public CReportDialog {
 public:
  enum { IDD = 288 };
  explicit CRepTargetFirstClass(CWnd* parent);

  bool BuildReport() override { return BuildTargetFirstClassReport(); }
  bool BuildTargetFirstClassReport();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnSortClicked();
  afx_msg void OnDescriptionsClicked();
  afx_msg void OnIncludeCompletedClicked();
  afx_msg void OnCitizenshipClicked();
  afx_msg void OnOutdoorClicked();
  afx_msg void OnFitnessClicked();
  afx_msg void OnJoiningClicked();
  afx_msg void OnTenderfootClicked();
  afx_msg void OnSecondClassClicked();
  afx_msg void OnFirstClassClicked();
  afx_msg void OnClearClicked();
  afx_msg void UpdateRequirementGroup();
  DECLARE_MESSAGE_MAP()

 private:
  CListBox& List(int k);
  void CollectSelectedRequirements(TARGET_FIRST_CLASS_CHOICES& choices);
  void SelectSkillGroup(int group);
  void ToggleRankList(int k);
  void ShowRequirementGroupCaption();
  void FillRankChoices();

  int m_sortMode = 0;
  int m_descriptions = 1;
  int m_sortByNeeding = 0;
  int m_includeCompleted = 0;
  int m_separatePages = 0;
  int m_portraitOnly = 0;
  int m_heads = HEADS_VERTICAL;
  int m_group = GROUP_NONE;
  bool m_selectAll[FIRST_CLASS_LISTS] = {};
};
