#include "program/communication/email_schedule_dlg.h"

#include "library/foundation/date8.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/location_dialog.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "platform/process.h"
#include "platform/shell.h"
#include "program/communication/send_email_dlg.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"

CEmailIndex EmailIndex;
CEmailData EmailData;

namespace {

constexpr char kDefaultMailFolder[] = "C:\\Quorvane Software\\Brevimo";

}  // namespace

CString MailFolder() { return FieldText(Preferences.EmailDatabaseFolder); }

BEGIN_MESSAGE_MAP(CEmailScheduleDlg, CDialog)
  ON_BN_CLICKED(IDC_ADD_NEW, OnAddNew)
  ON_BN_CLICKED(IDC_DELETE, OnDelete)
  ON_LBN_DBLCLK(IDC_LIST, OnOK)
  ON_BN_CLICKED(16000, OnHelp)
END_MESSAGE_MAP()

CEmailScheduleDlg::CEmailScheduleDlg(CWnd* parent) : CDialog(IDD, parent) {}

CListBox& CEmailScheduleDlg::List() { return *static_cast<CListBox*>(GetDlgItem(IDC_LIST)); }

void CEmailScheduleDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

BOOL CEmailScheduleDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  EmailIndex.Read(MailFolder());
  const int stops[2] = {50, 100};
  List().SetTabStops(2, stops);
  FillList();
  return TRUE;
}

void CEmailScheduleDlg::FillList() {
  CListBox& list = List();
  list.ResetContent();
  CDate8 date;
  for (int position = 1; position <= EmailIndex.Count && position <= kMailSlots; ++position) {
    const int slot = EmailIndex.Order[position];
    if (slot < 0 || slot >= kMailSlots) continue;
    const CString line = date.Display(FieldText(EmailIndex.Date[slot]), false, 0) + "\t" +
                         FieldText(EmailIndex.Time[slot]) + "\t" + FieldText(EmailIndex.Subject[slot]);
    list.SetItemData(list.AddString(line), static_cast<DWORD_PTR>(position));
  }
  SelectItemData(list, static_cast<UINT>(EmailIndex.Current), true);
  UpdateButtons();
}

void CEmailScheduleDlg::UpdateButtons() {
  const int lines = List().GetCount();
  GetDlgItem(IDC_ADD_NEW)->EnableWindow(lines < kMailSlots);
  GetDlgItem(IDOK)->EnableWindow(lines > 0);
  GetDlgItem(IDC_DELETE)->EnableWindow(lines > 0);
}

bool CEmailScheduleDlg::SelectedPosition() {
  const int line = List().GetCurSel();
  if (line < 0) return false;
  EmailIndex.Current = static_cast<int32_t>(List().GetItemData(line));
  return true;
}

void CEmailScheduleDlg::EditMessage(int mode) {
  CSendEmailDlg dialog(0, false, mode, this);
  dialog.DoModal();
  FillList();
}

void CEmailScheduleDlg::OnAddNew() {
  if (GetDlgItem(IDC_ADD_NEW)->IsWindowEnabled()) EditMessage(1);
}

void CEmailScheduleDlg::OnOK() {
  if (GetDlgItem(IDOK)->IsWindowEnabled() && SelectedPosition()) EditMessage(2);
}

void CEmailScheduleDlg::OnDelete() {
  if (!SelectedPosition()) return;
  const int slot = EmailIndex.CurRec();
  CDate8 date;
  CString question;
  question.Format("Delete email scheduled for %s at %s?",
                  date.Display(FieldText(EmailIndex.Date[slot]), false, 0).GetString(),
                  FieldText(EmailIndex.Time[slot]).GetString());
  if (!YesNo(question, "Delete Scheduled Email", true)) return;
  EmailData.Reset();
  if (!EmailData.Write(slot, MailFolder())) return;
  EmailIndex.Remove(EmailIndex.Current, false, MailFolder());
  EmailIndex.Write(MailFolder());
  FillList();
}

void CEmailScheduleDlg::OnCancel() {
  if (List().GetCount() > 0) {
    if (EmailIndex.AutoStart == 0 &&
        YesNo("The Brevimo program is not currently set to run automatically when you reboot your computer. "
              "Messages will only be sent if the Brevimo program is running so you would need to start this "
              "program manually to send any scheduled messages.\n\nWould you like Brevimo to automatically start "
              "when you boot your computer?",
              "Launch Brevimo on startup", true)) {
      EmailIndex.AutoStart = 1;
      EmailIndex.Write(MailFolder());
    }
    if (EmailIndex.AutoStart == 1) ShellExecute(m_hWnd, "open", JoinPath(MailFolder(), "Brevimo.exe"), nullptr,
                                               MailFolder(), SW_SHOWNORMAL);
  }
  EndDialog(IDCANCEL);
}

void CEmailScheduleDlg::OnHelp() { ViewHelp("03.06"); }

bool LocateMailFolder() {
  if (MailFolder().IsEmpty()) CopyText(Preferences.EmailDatabaseFolder, kDefaultMailFolder);
  while (!FileExists(MailFolder(), CEmailIndex::FileName, false)) {
    Message("Unable to locate Brevimo program. Please specify the correct location where you installed the "
            "Brevimo on your system.",
            "Info");
    CString folder = MailFolder();
    if (!GetPath(folder, "Brevimo Schedule Management",
                 "Please enter the location of the Email Scheduler on your system.", false, ""))
      return false;
    CopyText(Preferences.EmailDatabaseFolder, folder);
  }
  return true;
}

void ScheduleEmailMessages() {
  if (MailFolder().IsEmpty()) CopyText(Preferences.EmailDatabaseFolder, kDefaultMailFolder);
  if (GetKeyState(VK_SHIFT) < 0 && YesNo("Create New Email Files?", "Brevimo", true)) {
    EmailIndex.Create(MailFolder());
    EmailData.Create(MailFolder());
  }
  if (!LocateMailFolder()) return;
  CEmailScheduleDlg dialog(nullptr);
  dialog.DoModal();
}
