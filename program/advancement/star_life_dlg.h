// Star, Life and Eagle: the rank dialog with the rank's merit badge
// positions. These dialogs place badges in the global Advancement record
// while they are open (so the lists always show the placement); only OK
// writes the file and Cancel after a change reads it back.
#pragma once
#include <vector>

#include "program/advancement/rank_dlg.h"

constexpr int BADGE_RANK_MOST_POSITIONS = 10;

// The badge side of the template: the earned list with an R/P pair per row.
struct BADGE_CONTROLS {
  int earnedHeading, earned, badgeRPHeading, add, remove, badgeList, badgeMessage;
  int categories;  // 0 when the template has no hidden "&Categories"
  int badgeReported[BADGE_RANK_MOST_POSITIONS];
  int badgePresented[BADGE_RANK_MOST_POSITIONS];
};

// What a strip in place of a requirement's label counts while the rank is next.
enum COUNTDOWN_KIND { COUNT_NONE, COUNT_PARTICIPATION, COUNT_SERVICE, COUNT_POSITION };
struct COUNTDOWN {
  COUNTDOWN_KIND kind;
  int requirement;  // 0 up
  int strip;
};

inline constexpr BADGE_CONTROLS kNumberedBadgeControls = {
    1401, 1402, 1403, 1404, 1405, 1406, 1407, 1408,
    {1411, 1412, 1413, 1414, 1415, 1416}, {1421, 1422, 1423, 1424, 1425, 1426}};

struct BADGE_RANK_DIALOG {
  RANK_DIALOG rank;
  int participationMonths;  // after the previous rank
  const char* earlierRulesRefused;
  COUNTDOWN countdowns[3];
  const BADGE_CONTROLS* controls = &kNumberedBadgeControls;
  // A Board of Review date reaches the record only through OK.
  bool boardOfReviewOnOK = false;
};

class CStarLifeDlg : public CRankDlg {
 public:
  static constexpr int kMostPositions = BADGE_RANK_MOST_POSITIONS;

  CStarLifeDlg(const BADGE_RANK_DIALOG& rank, CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnOK() override;
  CString AllowedLetters(int k) const override;
  bool OnRowControl(int id, int code) override;

  // The rank's own steps of OK: before the rank date is stored (after the
  // dates and flags), whether the service counted toward the next rank
  // starts again, and after that.
  virtual void BeforeRankStored() {}
  virtual bool ServiceRestarts() const;
  virtual void RankCompleted() {}
  // The note under the requirements.
  virtual CString BadgeNote() const;

  int FirstPosition() const;
  // Flags and both lists from the record (with texts, the six dates too),
  // then the controls.
  void Load(bool texts);
  void EnableBadgeButtons();
  void ShowProgress();
  // The R/P flags of the rank and of each row's badge into the record.
  void StoreFlags();
  // The Board of Review with earlier rules, at most two passes over work.
  bool BoardOfReviewAccepted(char work[][9]);

  void OnDateKillFocus();
  void OnAdd();
  void OnRemove();
  void OnChangeBadgeDate();
  const BADGE_CONTROLS& BadgeIds() const { return *m_BadgeRank.controls; }

  const BADGE_RANK_DIALOG& m_BadgeRank;
  int m_Positions = 0;
  int m_BadgeReported[kMostPositions] = {};
  int m_BadgePresented[kMostPositions] = {};
  // The badge position each row of the earned list shows: with manual
  // placement a rank's filled positions need not run from its first.
  std::vector<int> m_RowPosition;
  CStaticReqtDetails m_Progress[3];
  CStaticReqtDetails m_EarnedHeading;
  CListBox m_Earned;
  CListBox m_Badges;
};
