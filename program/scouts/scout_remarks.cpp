#include "program/scouts/scout_remarks.h"

#include <algorithm>

#include "library/foundation/file_links.h"
#include "library/foundation/messages.h"
#include "library/foundation/string_utils.h"
#include "platform/commdlg.h"
#include "program/frame/define_field_labels_dlg.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/scouts/scout_main.h"

namespace {

constexpr UINT IDB_BROWSE = 16196;
constexpr int kLinkCharacters = 259;
constexpr int kRemarksCharacters = 399;

}  // namespace

IMPLEMENT_DYNCREATE(CScoutRemarks, CPropertyPage)

BEGIN_MESSAGE_MAP(CScoutRemarks, CPropertyPage)
  ON_WM_DESTROY()
  ON_EN_CHANGE(3220, OnChange)
  ON_EN_CHANGE(3221, OnChange)
  ON_EN_CHANGE(3222, OnChange)
  ON_EN_CHANGE(3223, OnChange)
  ON_EN_CHANGE(CScoutRemarks::IDC_REMARKS, OnChange)
  ON_EN_CHANGE(1639, OnChange)
  ON_EN_CHANGE(1640, OnChange)
  ON_EN_CHANGE(1641, OnChange)
  ON_EN_CHANGE(1642, OnChange)
  ON_BN_CLICKED(1284, OnChange)
  ON_BN_CLICKED(1285, OnChange)
  ON_BN_CLICKED(1286, OnChange)
  ON_BN_CLICKED(1287, OnChange)
  ON_BN_CLICKED(1644, OnOpenLink1)
  ON_BN_CLICKED(1645, OnOpenLink2)
  ON_BN_CLICKED(1646, OnOpenLink3)
  ON_BN_CLICKED(1647, OnOpenLink4)
  ON_STN_CLICKED(1220, OnBrowse1)
  ON_STN_CLICKED(1221, OnBrowse2)
  ON_STN_CLICKED(1222, OnBrowse3)
  ON_STN_CLICKED(1223, OnBrowse4)
  ON_BN_CLICKED(CScoutRemarks::IDC_DEFINE_LABELS, OnDefineFieldLabels)
END_MESSAGE_MAP()

CScoutRemarks::CScoutRemarks()
    : CScoutPage(IDD),
      m_Instruction(
          "Use this area to enter data for items that are not pre-defined in the system.  For example, you may "
          "want to record the names of the churches your scouts attend.\n\nOther than 'Remarks', you can define "
          "field labels for as many of the fields listed below as desired. To do so, just click on the 'Define "
          "Field Labels' button and enter the desired field names in the space provided.") {}

void CScoutRemarks::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_INSTRUCTION, m_Instruction);
  for (int i = 0; i < 4; ++i) {
    DDX_Text(pDX, IDC_CUSTOM1 + i, m_Custom[i]);
    DDV_MaxChars(pDX, m_Custom[i], 29);
    DDX_Check(pDX, IDC_CHECK1 + i, m_Check[i]);
  }
  if (m_RemarksBox.m_hWnd) {
    DDX_Text(pDX, IDC_REMARKS, m_Remarks);
    DDV_MaxChars(pDX, m_Remarks, m_RemarksLimit);
  }
  for (int i = 0; i < kLinks; ++i) {
    DDX_Text(pDX, IDC_LINK1 + i, m_Link[i]);
    DDV_MaxChars(pDX, m_Link[i], kLinkCharacters);
  }
}

BOOL CScoutRemarks::OnInitDialog() {
  m_bLoading = true;
  CPropertyPage::OnInitDialog();
  m_BrowseBitmap.LoadBitmap(IDB_BROWSE);
  for (int i = 0; i < kLinks; ++i) {
    m_BrowseImage[i].SubclassDlgItem(IDC_BROWSE1 + i, this);
    HBITMAP previous = m_BrowseImage[i].SetBitmap(m_BrowseBitmap);
    if (previous && previous != m_BrowseBitmap.m_hObject) ::DeleteObject(previous);
  }
  m_RemarksBox.SubclassDlgItem(IDC_REMARKS, this);
  ApplyFieldLabels();
  m_bCreated = true;
  if (Sheet().m_mode == CScoutMain::MODE_EDIT)
    LoadPage();
  else
    ClearPage();
  // Owned by the sheet, as every pop-up of a page is.
  m_ToolTip.Create(GetParent());
  m_ToolTip.Activate(TRUE);
  for (CStatic& image : m_BrowseImage) m_ToolTip.AddTool(&image, "Browse");
  m_bLoading = false;
  return TRUE;
}

BOOL CScoutRemarks::PreTranslateMessage(MSG* pMsg) {
  if (::IsWindow(m_ToolTip.m_hWnd)) m_ToolTip.RelayEvent(pMsg);
  return CPropertyPage::PreTranslateMessage(pMsg);
}

void CScoutRemarks::OnDestroy() {
  CPropertyPage::OnDestroy();
  m_BrowseBitmap.DeleteObject();
}

void CScoutRemarks::ShowValues() {
  const bool loading = m_bLoading;
  m_bLoading = true;
  UpdateData(FALSE);
  m_bLoading = loading;
}

void CScoutRemarks::ApplyFieldLabels() {
  UpdateData(TRUE);
  const OTHER_FIELD_LABELS& labels = UnitInfo.ScoutFieldLabels;
  const auto caption = [](const char(&label)[15]) {
    const CString text = FieldText(label);
    return text.IsEmpty() ? CString("Label:") : text + ":";
  };
  for (int i = 0; i < 4; ++i) {
    SetDlgItemText(IDC_CUSTOM_LABEL1 + i, caption(labels.Text[i]));
    SetDlgItemText(IDC_CHECK1 + i, caption(labels.Check[i]));
    SetDlgItemText(IDC_LINK_BUTTON1 + i, caption(labels.Button[i]));
  }
  ShowValues();
}

void CScoutRemarks::ClearPage() {
  if (!Created()) return;
  for (int i = 0; i < 4; ++i) {
    m_Custom[i].Empty();
    m_Check[i] = FALSE;
    m_Link[i].Empty();
  }
  m_Remarks.Empty();
  m_RemarksLimit = kRemarksCharacters;
  ShowValues();
}

void CScoutRemarks::LoadPage() {
  if (!Created()) return;
  const OTHER_FIELDS& other = ScoutData.Other;
  for (int i = 0; i < 4; ++i) {
    m_Custom[i] = FieldText(other.Text[i]);
    m_Check[i] = other.Check[i] != 0;
    m_Link[i] = FieldText(other.Link[i]);
  }
  m_Remarks = GetScoutRemarks(m_RemarksBox.m_hWnd ? &m_RemarksBox : nullptr, false);
  // Longer remarks written by other editions stay whole.
  m_RemarksLimit = std::max(kRemarksCharacters, m_Remarks.GetLength());
  ShowValues();
}

bool CScoutRemarks::StorePage(bool) {
  if (!Created()) return true;
  UpdateData(TRUE);
  OTHER_FIELDS& other = ScoutData.Other;
  for (int i = 0; i < 4; ++i) {
    CopyText(other.Text[i], m_Custom[i]);
    other.Check[i] = m_Check[i] ? 1 : 0;
    CopyText(other.Link[i], m_Link[i]);
  }
  if (m_RemarksBox.m_hWnd) SetScoutRemarks(RemoveChars(m_Remarks, " \t\r\n", " "));
  return true;
}

void CScoutRemarks::OnChange() {
  if (!m_bLoading) m_bChanged = true;
}

void CScoutRemarks::OpenLink(int link) {
  UpdateData(TRUE);
  if (m_Link[link].IsEmpty()) return;
  if (OpenFileLink(m_Link[link]) != FileLinkResult::Opened) GetDlgItem(IDC_LINK1 + link)->SetFocus();
}

void CScoutRemarks::OnOpenLink1() { OpenLink(0); }
void CScoutRemarks::OnOpenLink2() { OpenLink(1); }
void CScoutRemarks::OnOpenLink3() { OpenLink(2); }
void CScoutRemarks::OnOpenLink4() { OpenLink(3); }

void CScoutRemarks::Browse(int link) {
  UpdateData(TRUE);
  const CString& current = m_Link[link];
  const int separator = std::max(current.ReverseFind('\\'), current.ReverseFind('/'));
  const CString folder = separator > 0 ? current.Left(separator) : current;
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, this);
  dialog.m_ofn.lpstrInitialDir = folder;
  if (dialog.DoModal() != IDOK) return;
  const CString chosen = dialog.GetPathName();
  if (chosen.GetLength() > kLinkCharacters) {
    Message("The path of this file is too long. Please choose a file in a folder with a shorter path.", "Info");
    return;
  }
  m_Link[link] = chosen;
  ShowValues();
  m_bChanged = true;
}

void CScoutRemarks::OnBrowse1() { Browse(0); }
void CScoutRemarks::OnBrowse2() { Browse(1); }
void CScoutRemarks::OnBrowse3() { Browse(2); }
void CScoutRemarks::OnBrowse4() { Browse(3); }

void CScoutRemarks::OnDefineFieldLabels() {
  CDefineFieldLabelsDlg dialog(CDefineFieldLabelsDlg::SCOUT_LABELS, this);
  if (dialog.DoModal() == IDOK && dialog.m_changed) ApplyFieldLabels();
}
