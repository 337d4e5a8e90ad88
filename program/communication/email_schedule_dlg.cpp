/*
 * Manages the list of scheduled messages kept in the mail folder and starts the program that sends
 * them. The entry functions first have LocateMailFolder settle on a folder with an index file,
 * then run the dialog. The dialog reads the global EmailIndex and shows one line per message;
 * EmailIndex.Current carries the selected position to the edit and delete steps. Closing the
 * dialog with messages listed may start the sender.
 */
#include "program/communication/email_schedule_dlg.h"

#include "library/foundation/date8.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/location_dialog.h"
#include "library/foundation/messages.h"
#include "library/foundation/program_info.h"
#include "platform/process.h"
#include "platform/shell.h"
#include "program/communication/send_email_dlg.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"

CEmailIndex EmailIndex{ZeroStorage};
CEmailData EmailData;

namespace {

constexpr char kMailFolderName[] = "Brevimo";
constexpr char kSenderProgram[] = "brevimo";
constexpr int kActiveSet = 1;

// The mail folder of a new installation: beside the unit's data.
CString DefaultMailFolder() { return JoinPath(FileDir[kActiveSet], kMailFolderName); }

bool MakeMailFiles(const CString& folder) {
  // Stops at the first failure, so the data file is tried only after the folder and the index
  // exist.
  if (MakeDirectory(folder) && EmailIndex.Create(folder) && EmailData.Create(folder)) return true;
  Error("Unable to create the scheduled email files in " + folder + ".", "Brevimo");
  return false;
}

// The sender is installed in the mail folder or beside the program.
CString SenderProgram() {
  // The first folder with the program wins, so a copy in the mail folder goes before one beside
  // the program.
  for (const CString& folder : {MailFolder(), CString(FileDir[0]), ExecutableFolder()}) {
    const CString path = JoinPath(folder, kSenderProgram);
    if (FileExists(path)) return path;
  }
  return CString();
}

// Starts the sender in the mail folder, whose database it reads. A missing
// sender is told once as the list closes: the messages stay scheduled.
void StartSender() {
  const CString program = SenderProgram();
  if (program.IsEmpty()) {
    Message("The Brevimo program that sends scheduled messages is not installed (it was looked for in " +
                MailFolder() +
                " and in the program folder).\n\nYour scheduled messages are kept and go out once Brevimo runs. "
                "Until then you can send a message yourself with File > Send Email Message.",
            "Brevimo");
    return;
  }
  ProgramLaunch launch;
  launch.program = program;
  launch.folder = MailFolder();
  if (!StartProgram(launch)) Error("Unable to start " + program + ".", "Brevimo");
}

}  // namespace

// Reads the preference on each call, so a folder stored by LocateMailFolder counts from the next
// call on.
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
  // Positions run from 1 to kMailSlots, while the slots they lead to run from 0 to kMailSlots - 1.
  for (int position = 1; position <= EmailIndex.Count && position <= kMailSlots; ++position) {
    const int slot = EmailIndex.Order[position];
    if (slot < 0 || slot >= kMailSlots) continue;
    const CString line = date.Display(FieldText(EmailIndex.Date[slot]), false, 0) + "\t" +
                         FieldText(EmailIndex.Time[slot]) + "\t" + FieldText(EmailIndex.Subject[slot]);
    // The line keeps its position as item data because a skipped entry shifts the lines: if
    // position 1 has no valid slot, position 2 is added first but still carries 2.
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

// Stores the selected line's position in EmailIndex.Current, which OnDelete relies on; without a
// selection Current stays as it was.
bool CEmailScheduleDlg::SelectedPosition() {
  const int line = List().GetCurSel();
  if (line < 0) return false;
  EmailIndex.Current = static_cast<int32_t>(List().GetItemData(line));
  return true;
}

// Mode 1 is passed for a new message and 2 for the selected one. The list is filled again however
// the dialog closed.
void CEmailScheduleDlg::EditMessage(int mode) {
  CSendEmailDlg dialog(0, false, mode, this);
  dialog.DoModal();
  FillList();
}

void CEmailScheduleDlg::OnAddNew() {
  if (GetDlgItem(IDC_ADD_NEW)->IsWindowEnabled()) EditMessage(1);
}

void CEmailScheduleDlg::OnOK() {
  // OK opens the selected message instead of closing the dialog. A double click in the list also
  // comes here without passing the button, so its enabled state is tested again.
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
  // The emptied record is written before the index changes. If that write fails, the index still
  // lists the message.
  if (!EmailData.Write(slot, MailFolder())) return;
  EmailIndex.Remove(EmailIndex.Current, false, MailFolder());
  EmailIndex.Write(MailFolder());
  FillList();
}

// OK is taken by editing, so the dialog closes here. An empty list skips both the question and the
// sender.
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
    // Tested after the question, so a yes starts the sender at once; after a no AutoStart stays 0
    // and the question returns at the next closing.
    if (EmailIndex.AutoStart == 1) StartSender();
  }
  EndDialog(IDCANCEL);
}

void CEmailScheduleDlg::OnHelp() { ViewHelp("03.06"); }

// Returns true once the preferred folder holds the index file or new files were made there, and
// false if making them fails or the user gives up the folder prompt.
bool LocateMailFolder() {
  if (MailFolder().IsEmpty()) CopyText(Preferences.EmailDatabaseFolder, DefaultMailFolder());
  while (!FileExists(MailFolder(), CEmailIndex::FileName, false)) {
    // The first use makes the files in the default folder; another folder
    // without them is the user's to confirm or to correct.
    if (MailFolder() == DefaultMailFolder() ||
        YesNo("There are no scheduled email files in the folder " + MailFolder() + ".\n\nCreate New Email Files?",
              "Brevimo", true))
      return MakeMailFiles(MailFolder());
    // The prompt works on a copy, so giving it up leaves the stored folder unchanged.
    CString folder = MailFolder();
    if (!GetPath(folder, "Brevimo Schedule Management",
                 "Please enter the location of the Email Scheduler on your system.", false, ""))
      return false;
    // The loop then tests the new folder: one with an index file ends it, another brings the
    // question again.
    CopyText(Preferences.EmailDatabaseFolder, folder);
  }
  return true;
}

void ScheduleEmailMessages() {
  // Needed before the Shift branch, which makes files in MailFolder() without going through
  // LocateMailFolder first.
  if (MailFolder().IsEmpty()) CopyText(Preferences.EmailDatabaseFolder, DefaultMailFolder());
  // GetKeyState is negative while the key is down. Holding Shift offers new files even where some
  // exist; a no carries on with the present ones, and a failed creation ends here.
  if (GetKeyState(VK_SHIFT) < 0 && YesNo("Create New Email Files?", "Brevimo", true) && !MakeMailFiles(MailFolder()))
    return;
  if (!LocateMailFolder()) return;
  CEmailScheduleDlg dialog(nullptr);
  dialog.DoModal();
}

// Opens the same list over a given parent window, without the Shift choice of new files.
void OpenEmailReminder(CWnd* parent) {
  if (!LocateMailFolder()) return;
  CEmailScheduleDlg dialog(parent);
  dialog.DoModal();
}
