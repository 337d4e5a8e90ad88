// "Individual History": each chosen scout's whole advancement record on
// pages of his own: ranks with their requirements (or only the dates of
// completed ranks), palms, earned palms and merit badges, partial badges,
// camping, hiking and service totals with his Order of the Arrow data,
// special awards, training, leadership, prior service, remarks and a
// signature block.
#pragma once
#include <vector>

#include "program/reports/advancement/individual_report_dialog.h"

struct INDIVIDUAL_HISTORY_CHOICES {
  int rank[7] = {1, 1, 1, 1, 1, 1, 1};  // Scout to Eagle
  int palmInProgress = 0;
  int allPalms = 1;
  int omitCompletedDetails = 0;
  int earnedPalmList = 0;
  int earnedBadgeList = 0;
  int partialBadges = 1;
  int progressDates = 1;
  int requirementsRemaining = 0;
  int partialRemarks = 0;
  int campHikeService = 1;
  int oaInformation = 1;
  int specialAwards = 1;
  int training = 1;
  int leadershipHistory = 1;
  int priorService = 1;
  int advancementRemarks = 1;
  int signatureBlock = 0;
};

// Lays the report out, marking each scout printed; false when it did not
// start or no scout qualified (the user was told).
bool BuildIndividualHistoryReport(const INDIVIDUAL_HISTORY_CHOICES& choices, const SCOUT_PASSES& passes,
                                  std::vector<char>& printed);

class CRepIndividualHistory : public CIndividualReportDialog {
 public:
  enum { IDD = 278 };
  explicit CRepIndividualHistory(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  bool BuildIndividualReport(const SCOUT_PASSES& passes, std::vector<char>& printed) override;

  afx_msg void OnLowerRanks();
  afx_msg void OnUpperRanks();
  DECLARE_MESSAGE_MAP()

 private:
  // Sets the ranks to the toggle, then turns the toggle over.
  void ToggleRanks(std::initializer_list<int*> ranks, int& toggle);

  INDIVIDUAL_HISTORY_CHOICES m_choices;
  int m_lowerToggle = 0;
  int m_upperToggle = 0;
};
