// The Venturing award reports: the award matrix, the individual history of
// the chosen awards, and the Gold, Quest and Outdoor/Ranger details with the
// sub-requirements still open, over the scouts with the Venturing flag.
#pragma once
#include <vector>

#include "program/reports/advancement/rep_program_awards_dlg.h"

const AWARD_PROGRAM& VenturingAwards();

// The history's choices: the bronze awards 1 to 5 and the awards 6 to 9 by
// award number (index 0 unused).
struct VENTURING_HISTORY_CHOICES {
  int award[10] = {};
  int bronzeWithProgress = 1;
  int primaryBronze = 1;
};

// Whether the history prints bronze award k (1 to 5) for the scout whose
// Venturing record is loaded.
bool IncludeBronzeAward(int award, const VENTURING_HISTORY_CHOICES& choices);
bool BuildVenturingHistory(const std::vector<int>& scouts, const VENTURING_HISTORY_CHOICES& choices);

enum VENTURING_DETAILS { DETAILS_GOLD, DETAILS_QUEST, DETAILS_RANGER };
bool BuildVenturingDetails(VENTURING_DETAILS kind, const std::vector<int>& scouts);
inline bool BuildVenturingGoldDetails(const std::vector<int>& scouts) {
  return BuildVenturingDetails(DETAILS_GOLD, scouts);
}
inline bool BuildVenturingQuestDetails(const std::vector<int>& scouts) {
  return BuildVenturingDetails(DETAILS_QUEST, scouts);
}
inline bool BuildVenturingRangerDetails(const std::vector<int>& scouts) {
  return BuildVenturingDetails(DETAILS_RANGER, scouts);
}

class CRepVenturingMatrix : public CAwardMatrixDialog {
 public:
  enum { IDD = 333 };
  explicit CRepVenturingMatrix(CWnd* parent);
};

class CRepVenturingHistory : public CReportDialog {
 public:
  enum { IDD = 3398 };
  explicit CRepVenturingHistory(CWnd* parent);
  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnBronzeClicked(UINT id);
  afx_msg void OnBronzeAwards();
  afx_msg void OnGoldSilver();
  DECLARE_MESSAGE_MAP()

 private:
  void ApplyBronzeRule();
  VENTURING_HISTORY_CHOICES m_choices;
  bool m_bronzeToggle = false;
  bool m_goldSilverToggle = false;
};

// The three details dialogs: a scout list and the family's builder.
class CVenturingDetailsDialog : public CReportDialog {
 public:
  bool BuildReport() override;

 protected:
  CVenturingDetailsDialog(UINT templateId, CWnd* parent, const char* helpTopic, VENTURING_DETAILS kind);
  BOOL OnInitDialog() override;

 private:
  VENTURING_DETAILS m_kind;
};

class CRepVenturingGold : public CVenturingDetailsDialog {
 public:
  enum { IDD = 3422 };
  explicit CRepVenturingGold(CWnd* parent) : CVenturingDetailsDialog(IDD, parent, "12.13e", DETAILS_GOLD) {}
};

class CRepVenturingQuest : public CVenturingDetailsDialog {
 public:
  enum { IDD = 3424 };
  explicit CRepVenturingQuest(CWnd* parent) : CVenturingDetailsDialog(IDD, parent, "12.13d", DETAILS_QUEST) {}
};

class CRepVenturingRanger : public CVenturingDetailsDialog {
 public:
  enum { IDD = 3400 };
  explicit CRepVenturingRanger(CWnd* parent) : CVenturingDetailsDialog(IDD, parent, "12.13c", DETAILS_RANGER) {}
};
