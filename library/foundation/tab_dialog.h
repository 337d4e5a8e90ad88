// The record sheet: a property sheet whose standard buttons give way to a bar
// of buttons the derived sheet composes (up to ten big ones in a row and six
// little ones in pairs at the right), with an optional member selector in the
// tab row. Every bar command calls a virtual operation, so a derived sheet
// overrides those instead of writing a message map.
#pragma once
#include <vector>

#include "platform/afxwin.h"

// Command ids of the bar.
constexpr UINT IDC_TAB_HELP = 16000, IDC_TAB_SELECTOR = 16074, IDC_TAB_DUPLICATE = 16075,
               IDC_TAB_DELETE = 16076, IDC_TAB_PREV = 16077, IDC_TAB_NEXT = 16078, IDC_TAB_LEADERSHIP = 16079,
               IDC_TAB_OA = 16080, IDC_TAB_ADVANCEMENT = 16081, IDC_TAB_PATROL = 16082, IDC_TAB_TRAINING = 16083,
               IDC_TAB_ENCRYPTION = 16084, IDC_TAB_DOWNLOAD = 16085, IDC_TAB_UPLOAD = 16086;

// Where the bar's buttons go inside area (the sheet's window less its
// margins), given the measured width of each caption: big buttons in one
// row along the bottom, little ones in columns of two at the right end.
void LayoutButtonBar(CRect area, const int* bigWidths, int bigCount, const int* littleWidths, int littleCount,
                     RECT* bigRects, RECT* littleRects);

// What the controls of a sheet's shown pages show: texts, choices, ticks and
// list rows. A save the sheet refuses puts it back, so the tidying its checks
// did on the way (a phone label reset, an area code cleared, a pending row
// added) never changes what the user typed or chose.
class CShownControls {
public:
  explicit CShownControls(const CPropertySheet& sheet);
  // Puts back each control that shows something else now.
  void Restore() const;

private:
  enum class Kind { Text, Check, Combo, List };
  struct Row {
    CString text;
    DWORD_PTR data;
  };
  struct Control {
    HWND window;
    Kind kind;
    CString text;
    LRESULT state;  // the tick, or the chosen row
    std::vector<Row> rows;
  };
  std::vector<Control> m_Controls;
};

// A page of a record sheet: every edit sets m_bChanged, which the sheet reads
// and clears.
class CRecordPage : public CPropertyPage {
public:
  explicit CRecordPage(UINT templateId) : CPropertyPage(templateId) {}

  // Shown again, a page refills its controls from its values: no edit.
  BOOL OnSetActive() override {
    const bool changed = m_bChanged;
    const BOOL shown = CPropertyPage::OnSetActive();
    m_bChanged = changed;
    return shown;
  }

  bool m_bChanged = false;
};

class CTabDialog : public CPropertySheet {
  DECLARE_DYNAMIC(CTabDialog)
public:
  static constexpr int kMaxBig = 10, kMaxLittle = 6, kCaptionSize = 20;

  CTabDialog(const char* caption, bool showSelector, bool activateAllPages, CWnd* parent, UINT startPage);
  ~CTabDialog() override;

  BOOL OnInitDialog() override;

  // The bar's commands. OK and Cancel end the sheet and return true; a
  // derived Cancel that returns false keeps the sheet open on the close box.
  virtual bool OnOK();
  virtual bool OnCancel();
  virtual void OnHelp() {}
  virtual void OnDelete() {}
  virtual void OnPrev() {}
  virtual void OnNext() {}
  virtual void OnLeadership() {}
  virtual void OnOA() {}
  virtual void OnAdvancement() {}
  virtual void OnPatrol() {}
  virtual void OnTraining() {}
  virtual void OnDuplicate() {}
  virtual void OnEncryption() {}
  virtual void OnDownload() {}
  virtual void OnUpload() {}
  virtual void OnSysCommand(UINT nID, LPARAM lParam);

  // Position of the button carrying each command: 0-9 big, 10-15 little, -1 none.
  int m_nOK = -1, m_nCancel = -1, m_nDuplicate = -1, m_nHelp = -1, m_nDelete = -1, m_nPrev = -1, m_nNext = -1,
      m_nLeadership = -1, m_nOA = -1, m_nAdvancement = -1, m_nPatrol = -1, m_nTraining = -1, m_nEncryption = -1,
      m_nUpload = -1, m_nDownload = -1;
  // Filled and handled by the derived sheet.
  CComboBox m_MemberList;
  bool m_bShowSelector;
  bool m_bActivateAllPages;
  // Raised by a derived sheet while it switches to another record.
  bool m_bSwitching = false;

  int m_nBigButtons = 0;
  char m_BigCaptions[kMaxBig][kCaptionSize] = {};
  UINT m_BigIds[kMaxBig] = {};
  int m_nLittleButtons = 0;
  char m_LittleCaptions[kMaxLittle][kCaptionSize] = {};
  UINT m_LittleIds[kMaxLittle] = {};
  CButton m_BigButtons[kMaxBig];
  RECT m_CaptionRects[kMaxBig] = {};
  CButton m_LittleButtons[kMaxLittle];
  int m_nSelectorWidth = 150;

protected:
  void AddButton(const char* caption, UINT id);
  void AddLittleButton(const char* caption, UINT id);
  void SetButtonIndex(int id, int position);
  void ChangeButtonStatus(int position, bool enable, const char* caption);
  void CreateButtons();
  // After a page refused to save: shows that page with the focus back on
  // the control that held it (the page has told the user why).
  void ReturnToPage(int page);
  // Shows the page and puts the focus on one of its controls.
  void FocusPageControl(int page, UINT controlId);
  void DoDataExchange(CDataExchange* pDX) override;

  afx_msg void OnTimer(UINT_PTR nIDEvent);
  DECLARE_MESSAGE_MAP()

private:
  afx_msg void OnCommandOK();
  afx_msg void OnCommandCancel();
  // The sheet has ended; commands posted meanwhile are dropped.
  bool Ended() const;
  void ApplySheetFont();
};
