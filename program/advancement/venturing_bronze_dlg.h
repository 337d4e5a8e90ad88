// The five Venturing Bronze awards. Each can be the scout's primary Bronze
// award, whose completion date then becomes the "Earn Venture Bronze Awd" row
// of the Gold and Silver awards while those are empty. Before the check an
// either-or pair with one member done gets "N/A" in the other.
#pragma once
#include <span>

#include "program/advancement/venturing_award_dlg.h"

class CVenturingBronzeDlg : public CVenturingAwardDlg {
 public:
  // Rows first to last (1 up) of one lettered requirement.
  struct ROW_GROUP {
    int first, last;
  };

  CVenturingBronzeDlg(const AWARD_DIALOG& award, int number, CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  bool CheckCompletion() final;
  afx_msg void OnPrimary();
  DECLARE_MESSAGE_MAP()

  // The award's own completion check, after the either-or fill.
  virtual bool CheckBronze() = 0;
  // The award's transfers into other awards once its completion is accepted.
  virtual void TransferBronze() {}

  // The requirement rows as counted: a copy the award reduces group by group.
  struct WORKING_COPY {
    char dates[kMostRows][9] = {};
    // Only a group whose every row is filled counts, once.
    void KeepCompleteGroup(int first, int last);
    // Of two alternatives the lower as text counts (empty lowest, letters
    // above dates).
    void KeepLowerOf(int first, int second);
    void Empty(int row) { dates[row - 1][0] = '\0'; }
    const char* Date(int row) const { return dates[row - 1]; }
  };
  // The requirement rows with each group reduced by KeepCompleteGroup.
  WORKING_COPY GroupedCopy(std::span<const ROW_GROUP> groups) const;
  // `required` of the copy's values against the completion.
  bool CheckCopy(WORKING_COPY& copy, int required);

 private:
  void FillEitherOr();

  int m_Primary = 0;
};
