// "Fundraiser Sales/Payments": the choice of members and fundraiser, and the
// sheet of one member's quantities ordered and returned, payments and
// totals, with Previous and Next over the chosen members.
#pragma once
#include <array>
#include <functional>

#include "library/foundation/date8.h"
#include "library/foundation/edit_box.h"
#include "platform/afxwin.h"
#include "program/activities/fundraisers.h"

// Selection codes of the "Display:" entries; patrols are 0 to 24.
enum FUND_DISPLAY {
  FUND_ALL_ADULTS = -1,
  FUND_ADULT_LEADERS = -2,
  FUND_ADULTS_FILTERED = -3,
  FUND_ALL_SCOUTS = -4,
  FUND_SCOUTS_FILTERED = -5,
};
inline bool FundDisplayAdults(int code) { return code <= FUND_ALL_ADULTS && code >= FUND_ADULTS_FILTERED; }

class CFundraiserSalesDlg : public CDialog {
 public:
  enum { IDD = 206 };
  explicit CFundraiserSalesDlg(CWnd* parent);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnDisplayChanged();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  int DisplayCode() const;
  void FillMembers();
  CComboBox& Display() const;
  CListBox& Members() const;
  CListBox& Fundraisers() const;
};

class CFundraiserSalesGridDlg : public CDialog {
 public:
  enum { IDD = 207 };
  CFundraiserSalesGridDlg(int fundraiser, bool adults, int selection, CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  afx_msg void OnVScroll(UINT code, UINT position, CScrollBar* bar);
  afx_msg void OnMemberChosen();
  afx_msg void OnPrevious();
  afx_msg void OnNext();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  CFund& Fund() const;
  int& Position() const;
  int Slot() const;
  void LoadMember();
  // Spin ranges and the three totals from what the boxes show.
  void Recompute();
  void ShowTotals();
  bool Save();
  // Leaves the member: false keeps the sheet on him.
  bool Leave();
  void MoveTo(const std::function<void()>& step);
  void Step(bool forward);

  int m_fundraiser;
  bool m_adults;
  int m_selection;
  std::array<int, FUND_LINES> m_ordered{};
  std::array<int, FUND_LINES> m_returned{};
  std::array<CEditBox, FUND_LINES> m_orderedBoxes;
  std::array<CEditBox, FUND_LINES> m_returnedBoxes;
  std::array<CString, FUND_PAYMENTS> m_dates;
  std::array<int, FUND_PAYMENTS> m_amounts{};
  std::array<CDate8, FUND_PAYMENTS> m_dateBoxes;
  std::array<CEditBox, FUND_PAYMENTS> m_amountBoxes;
  CString m_remarks;
  CString m_prize;
  CString m_totalDue, m_totalPaid, m_balance;
  bool m_modified = false;
  bool m_switching = false;
  bool m_loading = false;
};

// The menu command.
void FundraiserSalesAndPayments();
