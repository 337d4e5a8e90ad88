// The user-defined fields, remarks and file links shared by the scout and
// adult remarks pages. The page owns the controls and hands its data
// exchange, clicks and life-cycle steps to this part.
#pragma once
#include "library/foundation/record_parts.h"
#include "platform/afxwin.h"

// Where a member's user-defined fields and remarks live and whose labels
// they carry.
struct OtherFieldsBinding {
  const char* members;  // the word in the instructions: "scouts", "adults"
  int labelKind;        // CDefineFieldLabelsDlg's kind
  OTHER_FIELDS* fields;
  const OTHER_FIELD_LABELS* labels;
  CString (*getRemarks)(CWnd* control, bool forTransfer);
  void (*setRemarks)(const CString& value);
};

class COtherFieldsPart {
 public:
  static constexpr int IDC_INSTRUCTION = 3020, IDC_REMARKS = 2411, IDC_DEFINE_LABELS = 1492;
  static constexpr int IDC_CUSTOM_LABEL1 = 3119, IDC_CUSTOM1 = 3220, IDC_CHECK1 = 1284, IDC_LINK_BUTTON1 = 1644,
                       IDC_LINK1 = 1639, IDC_BROWSE1 = 1220;
  static constexpr int kLinks = 4;

  COtherFieldsPart(CWnd& page, const OtherFieldsBinding& binding);

  void Exchange(CDataExchange* pDX);
  // Before the page loads or clears.
  void Init();
  // After; the tool tip belongs to the sheet, as every pop-up of a page does.
  void InitToolTip();
  void RelayEvent(MSG* pMsg);
  void Destroy();

  void Clear();
  void Load();
  // False, with nothing stored, when a field refuses its text: the user
  // has been told and the field has the focus.
  bool Store();

  // True while the part itself writes the controls: their change
  // notifications are no edits.
  bool Showing() const { return m_bShowing; }

  void OpenLink(int link);
  // True when a file was chosen.
  bool Browse(int link);
  void DefineFieldLabels();

 private:
  void ApplyFieldLabels();
  void ShowValues();

  CWnd& m_Page;
  const OtherFieldsBinding m_Binding;
  CString m_Custom[4];
  BOOL m_Check[4] = {};
  CString m_Remarks, m_Instruction;
  int m_RemarksLimit;
  CString m_Link[kLinks];
  // Gives way to a box of stars for a user who may not see the remarks.
  CEdit m_RemarksBox;
  CStatic m_BrowseImage[kLinks];
  CBitmap m_BrowseBitmap;
  CToolTipCtrl m_ToolTip;
  bool m_bShowing = false;
};
