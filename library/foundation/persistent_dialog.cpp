/*
 * Ends the dialog with IDCANCEL during its initialisation when the instance marker for its title
 * cannot be created.
 */
#include "library/foundation/persistent_dialog.h"

#include "library/foundation/persistent_frame.h"
#include "platform/single_instance.h"

IMPLEMENT_DYNAMIC(CPersistentDialog, CDialog)

CPersistentDialog::CPersistentDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd) {}

void CPersistentDialog::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

BOOL CPersistentDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_bInstanceTested) {
    m_bInstanceTested = true;
    // The title names the marker, so a derived class that changes it before this runs changes
    // which copies count.
    CString title;
    GetWindowText(title);
    if (!CreateInstanceMarker(InstanceMarkerName(title))) EndDialog(IDCANCEL);
  }
  return TRUE;
}
