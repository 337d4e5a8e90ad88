/*
 * Opens the host dialog with a caller's attach, script and exchange functions: the script is
 * queued first, then DoModal reaches OnInitDialog, which attaches the boxes before the first
 * exchange loads their values.
 */
#include "tests/library/foundation/dates/field_host.h"

#include "tests/support/test_support.h"

namespace {

void LoadHostTemplates() {
  // The static makes the registration run once, however many dialogs the tests open.
  static bool loaded = [] {
    CString path = JoinPath(QV_SOURCE_DIR, "tests/library/foundation/dates/fixtures/hosts.dlg");
    return RegisterDialogTemplates(ReadBytes(path), path);
  }();
  (void)loaded;
}

}  // namespace

CFieldHost::CFieldHost(std::function<void(CFieldHost&)> attach, std::function<void(CDataExchange*)> exchange)
    : CDialog(IDD), m_attach(std::move(attach)), m_exchange(std::move(exchange)) {}

BOOL CFieldHost::OnInitDialog() {
  CDialog::OnInitDialog();
  // Attach goes before UpdateData, because the exchange works through boxes that need their
  // windows by then.
  if (m_attach) m_attach(*this);
  UpdateData(FALSE);
  return TRUE;
}

void CFieldHost::DoDataExchange(CDataExchange* pDX) {
  if (m_exchange) m_exchange(pDX);
}

INT_PTR RunFieldHost(std::function<void(CFieldHost&)> attach, DialogScript script,
                     std::function<void(CDataExchange*)> exchange) {
  LoadHostTemplates();
  ExpectDialog(CFieldHost::IDD, std::move(script));
  CFieldHost host(std::move(attach), std::move(exchange));
  return host.DoModal();
}
