/*
 * Supplies the dialog that control tests run in: it calls the attach function after the base class
 * has initialised the dialog, and counts list-change commands. The shared template and string
 * table are registered through a static initialiser, so repeated calls do nothing.
 */
#include "tests/library/foundation/pictures_and_controls/control_host.h"

#include "tests/support/test_support.h"

BEGIN_MESSAGE_MAP(CControlHost, CDialog)
  ON_COMMAND(16152, OnListChanged)
END_MESSAGE_MAP()

BOOL CControlHost::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_attach) m_attach(*this);
  return TRUE;
}

void LoadControlTemplates() {
  static bool loaded = [] {
    CString path = JoinPath(QV_SOURCE_DIR, "tests/library/foundation/pictures_and_controls/fixtures/controls.dlg");
    return RegisterDialogTemplates(ReadBytes(path), path) &&
           RegisterStringTable("STRINGTABLE\n102 \"https://example.org/troop42\"\nEND\n", "controls");
  }();
  (void)loaded;
}
