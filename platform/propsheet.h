// Property sheets and pages. A page's window is created from its template
// only when the page is first shown; code relies on pages never shown having
// no window.
#pragma once
#include <vector>

#include "platform/commctl.h"
#include "platform/dialog.h"

constexpr DWORD PSH_HASHELP = 0x200, PSH_NOAPPLYNOW = 0x80, PSH_PROPTITLE = 0x1, PSH_WIZARD = 0x20;
constexpr DWORD PSP_HASHELP = 0x20, PSP_USETITLE = 0x8;
constexpr int PSBTN_BACK = 0, PSBTN_NEXT = 1, PSBTN_FINISH = 2, PSBTN_OK = 3, PSBTN_APPLYNOW = 4,
              PSBTN_CANCEL = 5, PSBTN_HELP = 6;

struct PROPSHEETHEADER {
  DWORD dwFlags = 0;
  const char* pszCaption = nullptr;
  UINT nStartPage = 0;
};

struct PROPSHEETPAGE {
  DWORD dwFlags = 0;
  const char* pszTitle = nullptr;
};

class CPropertySheet;

class CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)
public:
  explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);

  PROPSHEETPAGE m_psp;

  // The tab's text: the caption given, else the template's.
  CString GetCaption() const;
  virtual BOOL OnSetActive();
  virtual BOOL OnKillActive();
  virtual BOOL OnApply();
  virtual void OnReset();
  virtual BOOL OnQueryCancel() { return TRUE; }
  void OnOK() override {}
  void OnCancel() override {}
  void SetModified(BOOL bChanged = TRUE);
  void CancelToClose();
  CPropertySheet* GetSheet() const { return m_pSheet; }

private:
  friend class CPropertySheet;
  CString m_strCaption;
  bool m_bFirstSetActive = true;
  CPropertySheet* m_pSheet = nullptr;
};

class CPropertySheet : public CWnd {
  DECLARE_DYNAMIC(CPropertySheet)
public:
  CPropertySheet() = default;
  explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  explicit CPropertySheet(const char* pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

  PROPSHEETHEADER m_psh;

  void AddPage(CPropertyPage* pPage);
  void RemovePage(CPropertyPage* pPage);
  void RemovePage(int nPage);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CPropertyPage* GetPage(int nPage) const;
  int GetPageIndex(CPropertyPage* pPage) const;
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const;
  // Asks the page shown to let go (OnKillActive), then shows the new one.
  BOOL SetActivePage(int nPage);
  BOOL SetActivePage(CPropertyPage* pPage);
  void SetTitle(const char* lpszText, UINT nStyle = 0);
  CTabCtrl* GetTabControl() const;
  BOOL PressButton(int nButton);
  void EndDialog(int nEndID);

  virtual INT_PTR DoModal();
  virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = static_cast<DWORD>(-1), DWORD dwExStyle = 0);
  using CWnd::Create;
  // Shows the start page; derived sheets call it first.
  virtual BOOL OnInitDialog();

  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

  CWnd* m_pParentWnd = nullptr;
  CString m_strCaption;

protected:
  afx_msg LRESULT HandleInitDialog(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()

private:
  BOOL CreateSheet(HWND owner, DWORD style, DWORD exStyle);
  bool ShowPage(int index);
  // Turns to the page step pages on, round the end, when the current one lets go.
  void TurnPage(int step);
  bool ApplyAll();
  CRect PageRect() const;

  std::vector<CPropertyPage*> m_pages;
  int m_nActive = -1;
  CRect m_pageRect;
};
