/*
 * Moves the user-defined fields, check boxes, file links and remarks between a member's record and
 * the controls of a page. Load and Clear fill the member variables and show them; Store takes them
 * from the controls and copies them into the record in memory. Both directions run through the
 * page's UpdateData, which relies on the page calling Exchange. Init has to come first, since it
 * attaches the remarks box that Exchange and Store test for.
 */
#include "program/members/other_fields_part.h"

#include <algorithm>

#include "library/foundation/file_links.h"
#include "library/foundation/messages.h"
#include "library/foundation/string_utils.h"
#include "platform/commdlg.h"
#include "program/shared/define_field_labels_dlg.h"
#include "program/records/record_text.h"

namespace {

constexpr UINT IDB_BROWSE = 16196;
constexpr int kLinkCharacters = 259;
constexpr int kRemarksCharacters = 399;

// An empty label still gets a caption, "Label:"; a label "Church" becomes "Church:".
CString FieldCaption(const char (&label)[15]) {
  const CString text = FieldText(label);
  return text.IsEmpty() ? CString("Label:") : text + ":";
}

}  // namespace

COtherFieldsPart::COtherFieldsPart(CWnd& page, const OtherFieldsBinding& binding)
    : m_Page(page), m_Binding(binding), m_RemarksLimit(kRemarksCharacters) {
  m_Instruction.Format(
      "Use this area to enter data for items that are not pre-defined in the system.  For example, you may "
      "want to record the names of the churches your %s attend.\n\nOther than 'Remarks', you can define "
      "field labels for as many of the fields listed below as desired. To do so, just click on the 'Define "
      "Field Labels' button and enter the desired field names in the space provided.",
      binding.members);
}

void COtherFieldsPart::Exchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_INSTRUCTION, m_Instruction);
  for (int i = 0; i < 4; ++i) {
    // The control numbers of each group are consecutive, so i selects the control as well as the
    // array element.
    DDX_Text(pDX, IDC_CUSTOM1 + i, m_Custom[i]);
    DDV_MaxChars(pDX, m_Custom[i], 29);
    DDX_Check(pDX, IDC_CHECK1 + i, m_Check[i]);
  }
  // Without an attached remarks box the exchange leaves m_Remarks alone.
  if (m_RemarksBox.m_hWnd) {
    DDX_Text(pDX, IDC_REMARKS, m_Remarks);
    DDV_MaxChars(pDX, m_Remarks, m_RemarksLimit);
  }
  for (int i = 0; i < kLinks; ++i) {
    DDX_Text(pDX, IDC_LINK1 + i, m_Link[i]);
    DDV_MaxChars(pDX, m_Link[i], kLinkCharacters);
  }
}

void COtherFieldsPart::Init() {
  m_BrowseBitmap.LoadBitmap(IDB_BROWSE);
  for (int i = 0; i < kLinks; ++i) {
    m_BrowseImage[i].SubclassDlgItem(IDC_BROWSE1 + i, &m_Page);
    HBITMAP previous = m_BrowseImage[i].SetBitmap(m_BrowseBitmap);
    // SetBitmap hands back the image shown before, which is freed here unless it is the shared
    // bitmap that all browse images use.
    if (previous && previous != m_BrowseBitmap.m_hObject) ::DeleteObject(previous);
  }
  // Attached before the labels are applied, because that step already exchanges data.
  m_RemarksBox.SubclassDlgItem(IDC_REMARKS, &m_Page);
  ApplyFieldLabels();
}

void COtherFieldsPart::InitToolTip() {
  m_ToolTip.Create(m_Page.GetParent());
  m_ToolTip.Activate(TRUE);
  for (CStatic& image : m_BrowseImage) m_ToolTip.AddTool(&image, "Browse");
}

void COtherFieldsPart::RelayEvent(MSG* pMsg) {
  // Messages can arrive before InitToolTip has created the window.
  if (::IsWindow(m_ToolTip.m_hWnd)) m_ToolTip.RelayEvent(pMsg);
}

void COtherFieldsPart::Destroy() { m_BrowseBitmap.DeleteObject(); }

void COtherFieldsPart::ShowValues() {
  // The earlier state is restored rather than false, so a nested call does not end the outer one's
  // protection.
  const bool showing = m_bShowing;
  m_bShowing = true;
  m_Page.UpdateData(FALSE);
  m_bShowing = showing;
}

void COtherFieldsPart::ApplyFieldLabels() {
  // Typed entries survive the new labels.
  m_Page.UpdateData(TRUE);
  const OTHER_FIELD_LABELS& labels = *m_Binding.labels;
  for (int i = 0; i < 4; ++i) {
    m_Page.SetDlgItemText(IDC_CUSTOM_LABEL1 + i, FieldCaption(labels.Text[i]));
    m_Page.SetDlgItemText(IDC_CHECK1 + i, FieldCaption(labels.Check[i]));
    m_Page.SetDlgItemText(IDC_LINK_BUTTON1 + i, FieldCaption(labels.Button[i]));
  }
  ShowValues();
}

void COtherFieldsPart::Clear() {
  for (int i = 0; i < 4; ++i) {
    m_Custom[i].Empty();
    m_Check[i] = FALSE;
    m_Link[i].Empty();
  }
  m_Remarks.Empty();
  // Takes back a limit that Load raised for an earlier member's longer remarks.
  m_RemarksLimit = kRemarksCharacters;
  ShowValues();
}

void COtherFieldsPart::Load() {
  const OTHER_FIELDS& other = *m_Binding.fields;
  for (int i = 0; i < 4; ++i) {
    m_Custom[i] = FieldText(other.Text[i]);
    m_Check[i] = other.Check[i] != 0;
    m_Link[i] = FieldText(other.Link[i]);
  }
  // The length read here sets the limit: 500 characters raise it to 500, while 120 leave it at
  // 399.
  m_Remarks = m_Binding.getRemarks(m_RemarksBox.m_hWnd ? &m_RemarksBox : nullptr, false);
  // Longer remarks written by other editions stay whole.
  m_RemarksLimit = std::max(kRemarksCharacters, m_Remarks.GetLength());
  ShowValues();
}

bool COtherFieldsPart::Store() {
  // Checks every field before the first copy, so a refused text leaves the record unchanged.
  if (!m_Page.UpdateData(TRUE)) return false;
  OTHER_FIELDS& other = *m_Binding.fields;
  for (int i = 0; i < 4; ++i) {
    CopyText(other.Text[i], m_Custom[i]);
    other.Check[i] = m_Check[i] ? 1 : 0;
    CopyText(other.Link[i], m_Link[i]);
  }
  // With no remarks box attached, the remarks in the record are left as they are.
  if (m_RemarksBox.m_hWnd) m_Binding.setRemarks(RemoveChars(m_Remarks, " \t\r\n", " "));
  return true;
}

void COtherFieldsPart::OpenLink(int link) {
  m_Page.UpdateData(TRUE);
  if (m_Link[link].IsEmpty()) return;
  // A link that does not open gets the focus, ready for correction.
  if (OpenFileLink(m_Link[link]) != FileLinkResult::Opened) m_Page.GetDlgItem(IDC_LINK1 + link)->SetFocus();
}

bool COtherFieldsPart::Browse(int link) {
  m_Page.UpdateData(TRUE);
  const CString& current = m_Link[link];
  // Either kind of slash may separate folders, so the later one counts: "C:\docs\a.txt" has it at
  // 7 and yields "C:\docs". With none the result is -1, and the whole text is used.
  const int separator = std::max(current.ReverseFind('\\'), current.ReverseFind('/'));
  const CString folder = separator > 0 ? current.Left(separator) : current;
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, &m_Page);
  // Only a pointer is stored, so folder must outlive DoModal.
  dialog.m_ofn.lpstrInitialDir = folder;
  if (dialog.DoModal() != IDOK) return false;
  const CString chosen = dialog.GetPathName();
  // A longer path would exceed the limit Exchange sets for the link field, so it is refused before
  // it gets there.
  if (chosen.GetLength() > kLinkCharacters) {
    Message("The path of this file is too long. Please choose a file in a folder with a shorter path.", "Info");
    return false;
  }
  m_Link[link] = chosen;
  ShowValues();
  return true;
}

void COtherFieldsPart::DefineFieldLabels() {
  CDefineFieldLabelsDlg dialog(m_Binding.labelKind, &m_Page);
  if (dialog.DoModal() == IDOK && dialog.m_changed) ApplyFieldLabels();
}
