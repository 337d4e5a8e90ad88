/*
 * Drives the system dialogs without a user and checks what they hand back to the program. A test
 * first queues a handler with one of the Expect calls and then opens the dialog; the handler
 * checks what the dialog was given and plays the user. File, folder, colour and font dialogs pass
 * the handler a request to fill in, while the print dialogs are real dialogs whose controls it
 * works through CHeadlessUser. Message boxes, print jobs, mails and shell opens are read back from
 * recorded lists afterwards.
 */
#include <gtest/gtest.h>

#include "platform/afxwin.h"
#include "platform/document.h"
#include "platform/headless.h"
#include "tests/platform/windows/demo_dialog.h"

namespace {

TEST(SystemDialogs, FileDialogGetsTheFiltersAndGivesThePath) {
  ExpectFileDialog([](FileDialogRequest& r) {
    EXPECT_FALSE(r.open);
    EXPECT_EQ(r.title, CString("Save As"));
    EXPECT_EQ(r.fileName, CString("report"));
    EXPECT_EQ(r.filters, (std::vector<std::pair<CString, CString>>{{"Text (*.txt)", "*.txt"}, {"All Files (*.*)", "*.*"}}));
    // The path is given without an extension so that the "txt" passed to the constructor has to be
    // added.
    r.chosen = {"/tmp/out/roster"};
    return true;
  });
  // The filter text alternates label and pattern between single bars and ends with two, so these
  // four pieces reach the handler as two pairs.
  CFileDialog save(FALSE, "txt", "report", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                   "Text (*.txt)|*.txt|All Files (*.*)|*.*||");
  ASSERT_EQ(save.DoModal(), IDOK);
  EXPECT_EQ(save.GetPathName(), CString("/tmp/out/roster.txt"));  // the default extension added
  EXPECT_EQ(save.GetFileName(), CString("roster.txt"));
  EXPECT_EQ(save.GetFileTitle(), CString("roster"));
  EXPECT_EQ(save.GetFileExt(), CString("txt"));

  // Returning false from a handler stands for Cancel, returning true for OK.
  ExpectFileDialog([](FileDialogRequest&) { return false; });
  CFileDialog open(TRUE);
  EXPECT_EQ(open.DoModal(), IDCANCEL);

  // Each queued handler has been used up by one dialog, so none is left for this one: it answers
  // IDCANCEL and leaves one problem text behind.
  CFileDialog unexpected(TRUE);
  EXPECT_EQ(unexpected.DoModal(), IDCANCEL);
  std::vector<CString> problems = TakeHeadlessProblems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], CString("unexpected open-file dialog"));
}

// State that BrowseCallback reaches through its data argument; refused is the one path for which
// OK is switched off.
struct Browse {
  CString status;
  CString refused;
};

int BrowseCallback(HWND hwnd, UINT msg, LPARAM lParam, LPARAM data) {
  auto* b = reinterpret_cast<Browse*>(data);
  if (msg == BFFM_INITIALIZED) {
    // TRUE in wParam says that lParam is a path string and not an item id list.
    SendMessage(hwnd, BFFM_SETSELECTION, TRUE, reinterpret_cast<LPARAM>("/home/unit/data"));
    SendMessage(hwnd, BFFM_SETSTATUSTEXT, 0, reinterpret_cast<LPARAM>("/home/unit/data"));
  } else if (msg == BFFM_SELCHANGED) {
    // SHGetPathFromIDList is given no buffer length, so the buffer must have room for a full
    // MAX_PATH path.
    char path[260];
    SHGetPathFromIDList(reinterpret_cast<LPCITEMIDLIST>(lParam), path);
    // BFFM_ENABLEOK takes its flag in lParam: "/proc" equals refused and sends 0, which disables
    // OK, while "/home/unit/backup" sends 1.
    SendMessage(hwnd, BFFM_ENABLEOK, 0, CString(path) != b->refused);
  }
  return 0;
}

TEST(SystemDialogs, FolderBrowserTalksToItsCallback) {
  Browse b;
  b.refused = "/proc";
  char display[260] = {};
  BROWSEINFO info;
  info.lpszTitle = "Current location";
  info.pszDisplayName = display;
  info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT;
  info.lpfn = BrowseCallback;
  // The address travels as an integer and is cast back in the callback, so b must outlive both
  // calls of SHBrowseForFolder below.
  info.lParam = reinterpret_cast<LPARAM>(&b);
  ExpectFolderDialog([](FolderDialogRequest& r) {
    EXPECT_EQ(r.title, CString("Current location"));
    // Selection and status are what the callback sent on BFFM_INITIALIZED, so that message has to
    // arrive before this handler runs.
    EXPECT_EQ(r.selection, CString("/home/unit/data"));
    EXPECT_EQ(r.status, CString("/home/unit/data"));
    r.chosen = "/home/unit/backup";
    return true;
  });
  LPITEMIDLIST pidl = SHBrowseForFolder(&info);
  ASSERT_NE(pidl, nullptr);
  char path[260];
  EXPECT_TRUE(SHGetPathFromIDList(pidl, path));
  EXPECT_STREQ(path, "/home/unit/backup");
  EXPECT_STREQ(display, "backup");
  // The returned id list belongs to the caller and goes back through the shell's allocator, which
  // is itself released after that.
  LPMALLOC shell;
  SHGetMalloc(&shell);
  shell->Free(pidl);
  shell->Release();

  ExpectFolderDialog([](FolderDialogRequest& r) {
    r.chosen = "/proc";
    return true;
  });
  EXPECT_EQ(SHBrowseForFolder(&info), nullptr);  // the callback kept OK disabled
}

TEST(SystemDialogs, ColourAndFontDialogs) {
  ExpectColorDialog([](ColorDialogRequest& r) {
    EXPECT_EQ(r.color, RGB(32, 96, 64));
    r.color = RGB(0, 127, 0);
    // Custom colours come back through a static function of CColorDialog, so this one can be read
    // without the dialog object.
    r.custom[0] = RGB(1, 1, 1);
    return true;
  });
  CColorDialog colour(RGB(32, 96, 64));
  ASSERT_EQ(colour.DoModal(), IDOK);
  EXPECT_EQ(colour.GetColor(), RGB(0, 127, 0));
  EXPECT_EQ(CColorDialog::GetSavedCustomColors()[0], RGB(1, 1, 1));

  LOGFONT initial = {};
  initial.lfHeight = -13;
  std::snprintf(initial.lfFaceName, LF_FACESIZE, "Arial");
  ExpectFontDialog([](FontDialogRequest& r) {
    EXPECT_STREQ(r.font.lfFaceName, "Arial");
    EXPECT_TRUE(r.flags & CF_INITTOLOGFONTSTRUCT);
    std::snprintf(r.font.lfFaceName, LF_FACESIZE, "Times New Roman");
    r.font.lfHeight = -16;
    r.font.lfWeight = FW_BOLD;
    return true;
  });
  CFontDialog font(&initial);
  ASSERT_EQ(font.DoModal(), IDOK);
  EXPECT_EQ(font.GetFaceName(), CString("Times New Roman"));
  // GetSize counts tenths of a point: 16 pixels * 72 / 96 per inch = 12 points, hence 120.
  EXPECT_EQ(font.GetSize(), 120);  // 16 pixels are 12 points
  EXPECT_TRUE(font.IsBold());
}

// A print dialog extended the way the report viewer extends it.
class CMyPrintDialog : public CPrintDialog {
public:
  CMyPrintDialog() : CPrintDialog(FALSE, PD_RETURNDC | PD_HIDEPRINTTOFILE | PD_COLLATE) {
    // The page limits must be in place before DoModal, because the numbers typed are checked
    // against them when OK is pressed.
    m_pd.nMinPage = 1;
    m_pd.nMaxPage = 9;
    m_pd.nFromPage = 1;
    m_pd.nToPage = 9;
  }
  int m_color = 0;
  BOOL OnInitDialog() override {
    // The base class prepares its own controls first; the new label and the extra check box are
    // then put on top of that.
    CPrintDialog::OnInitDialog();
    SetDlgItemText(IDC_PRINT_SELECTION, "Current Page  (page 3)");
    CRect r;
    GetDlgItem(IDC_PRINT_SELECTION)->GetWindowRect(&r);
    // GetWindowRect answers in screen coordinates, but a child window is placed in its parent's
    // client coordinates.
    ScreenToClient(&r);
    r.OffsetRect(0, 35);
    m_colorBox.Create("Color printing", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, r, this, 16146);
    return TRUE;
  }
  void OnOK() override {
    // The check box must be read before the base class ends the dialog and its window goes. This
    // also runs for an OK that is then refused; the next OK simply reads the box again.
    m_color = m_colorBox.GetCheck();
    CPrintDialog::OnOK();
  }

private:
  CButton m_colorBox;
};

TEST(SystemDialogs, PrintDialogIsADialogCodeCanExtend) {
  CMyPrintDialog print;
  ExpectDialog(PRINTDLGORD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_PRINT_PRINTER), (std::vector<CString>{"Headless Printer", kPdfFilePrinter}));
    EXPECT_EQ(user.Selection(IDC_PRINT_PRINTER), CString("Headless Printer"));
    EXPECT_FALSE(user.IsVisible(IDC_PRINT_TO_FILE));
    EXPECT_EQ(user.Checked(IDC_PRINT_COLLATE), BST_CHECKED);
    EXPECT_EQ(user.Text(IDC_PRINT_SELECTION), CString("Current Page  (page 3)"));
    user.Click(IDC_PRINT_PAGES);
    user.Type(IDC_PRINT_FROM, "2");
    user.Type(IDC_PRINT_TO, "12");
    // The answer is queued before the click, because the click does not return until the message
    // box it raises has been closed.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);  // outside the range: refused
    // The dialog stays open after the refusal and keeps the 2 typed as first page, so only the
    // last page is corrected, from 12 to 4.
    user.Type(IDC_PRINT_TO, "4");
    user.Type(IDC_PRINT_COPIES, "2");
    user.Click(16146);
    user.Click(IDOK);
  });
  ASSERT_EQ(print.DoModal(), IDOK);
  EXPECT_TRUE(print.PrintRange());
  EXPECT_EQ(print.GetFromPage(), 2);
  EXPECT_EQ(print.GetToPage(), 4);
  EXPECT_EQ(print.GetCopies(), 2);
  EXPECT_EQ(print.m_color, 1);
  EXPECT_EQ(print.GetDeviceName(), CString("Headless Printer"));
  ASSERT_NE(print.GetPrinterDC(), nullptr);
  EXPECT_TRUE(print.GetPrinterDC()->IsPrinting());
  // Two clicks on OK but one box: only the first was refused.
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text, CString("This value is not within the page range.\nEnter a number between 1 and 9."));
}

// Without any printer there are no defaults to give.
TEST(SystemDialogs, GetDefaultsWithoutAnyPrinterSaysSo) {
  HeadlessPrinters().clear();
  CPrintDialog none(FALSE, PD_ALLPAGES | PD_RETURNDC);
  EXPECT_FALSE(none.GetDefaults());
  EXPECT_EQ(none.GetDeviceName(), CString());
  EXPECT_EQ(none.GetPrinterDC(), nullptr);
  // The printer list is shared by all tests here, so the printer is put back for the second half
  // and for the tests that follow.
  HeadlessPrinters() = {"Headless Printer"};
  CPrintDialog one(FALSE, PD_ALLPAGES | PD_RETURNDC);
  EXPECT_TRUE(one.GetDefaults());
  EXPECT_EQ(one.GetDeviceName(), CString("Headless Printer"));
  EXPECT_NE(one.GetPrinterDC(), nullptr);
}

// "Print to file" writes the pages as a PDF file on the paper chosen.
TEST(SystemDialogs, PrintToFileWritesAPdfOfThePaperChosen) {
  CPrintDialog print(FALSE, PD_ALLPAGES | PD_RETURNDC);
  print.GetDevMode()->dmPaperSize = DMPAPER_A4;
  ExpectDialog(PRINTDLGORD, [](CHeadlessUser& user) {
    ASSERT_TRUE(user.IsVisible(IDC_PRINT_TO_FILE));
    user.Click(IDC_PRINT_TO_FILE);
    // Queued while the print dialog is still open, since its OK button is what asks for the file
    // name.
    ExpectFileDialog([](FileDialogRequest& request) {
      request.chosen = {"/tmp/out/letter.pdf"};
      return true;
    });
    user.Click(IDOK);
  });
  ASSERT_EQ(print.DoModal(), IDOK);
  EXPECT_TRUE(print.PrintToFile());
  EXPECT_EQ(print.GetPrintFile(), CString("/tmp/out/letter.pdf"));
  CDC* dc = print.GetPrinterDC();
  ASSERT_NE(dc, nullptr);
  EXPECT_NEAR(dc->GetDeviceCaps(PHYSICALWIDTH), 4961, 1);  // A4, 210 mm at 600 dots per inch
  EXPECT_EQ(dc->GetDeviceCaps(PHYSICALOFFSETX), 0) << "a file has no unprintable edge";
  DOCINFO doc;
  doc.lpszDocName = "Letter";
  ASSERT_GT(dc->StartDoc(&doc), 0);
  dc->StartPage();
  dc->EndPage();
  dc->EndDoc();
  ASSERT_EQ(RecordedPrintJobs().size(), 1u);
  EXPECT_EQ(RecordedPrintJobs()[0].printer, CString("/tmp/out/letter.pdf"));
}

TEST(SystemDialogs, PrintSetupChoosesPaperAndOrientation) {
  CPrintDialog setup(TRUE);
  ExpectDialog(PRNSETUPDLGORD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_PRINT_PORTRAIT), BST_CHECKED);
    user.Choose(IDC_PRINT_PAPER, "Legal");
    user.Click(IDC_PRINT_LANDSCAPE);
    user.Enter();
  });
  ASSERT_EQ(setup.DoModal(), IDOK);
  EXPECT_EQ(setup.GetDevMode()->dmPaperSize, DMPAPER_LEGAL);
  EXPECT_EQ(setup.GetDevMode()->dmOrientation, DMORIENT_LANDSCAPE);
  // The caller owns the device context made here and deletes it below.
  HDC dc = setup.CreatePrinterDC();
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(dc->GetDeviceCaps(PHYSICALWIDTH), 8400);  // legal paper, turned
  delete dc;
}

TEST(SystemDialogs, AnyPaperSurvivesBothPrintDialogs) {
  // An envelope of a custom size, 4 1/8 by 9 1/2 inches in tenths of a millimetre.
  CPrintDialog setup(TRUE);
  // This points at the dialog's own settings, so the writes below change what the dialog starts
  // with.
  DEVMODE* mode = setup.GetDevMode();
  mode->dmPaperSize = DMPAPER_USER;
  mode->dmPaperWidth = 1048;
  mode->dmPaperLength = 2413;
  mode->dmDuplex = DMDUP_VERTICAL;
  mode->dmColor = DMCOLOR_MONOCHROME;
  ExpectDialog(PRNSETUPDLGORD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_PRINT_PAPER), CString("Custom size"));
    user.Click(IDC_PRINT_LANDSCAPE);
    user.Enter();
  });
  ASSERT_EQ(setup.DoModal(), IDOK);
  CPrintDialog print(FALSE, PD_RETURNDC | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_NOSELECTION);
  *print.GetDevMode() = *setup.GetDevMode();
  ExpectDialog(PRINTDLGORD, [](CHeadlessUser& user) {
    user.Type(IDC_PRINT_COPIES, "2");
    user.Enter();
  });
  ASSERT_EQ(print.DoModal(), IDOK);
  PrinterSettings settings = print.Settings();
  EXPECT_EQ(settings.paperSize, DMPAPER_USER);
  EXPECT_EQ(settings.paperWidth, 1048);
  EXPECT_EQ(settings.paperLength, 2413);
  EXPECT_EQ(settings.orientation, DMORIENT_LANDSCAPE);
  EXPECT_TRUE(settings.duplex);
  EXPECT_FALSE(settings.color);
  EXPECT_EQ(settings.copies, 2);
  ASSERT_NE(print.GetPrinterDC(), nullptr);
  EXPECT_EQ(print.GetPrinterDC()->GetDeviceCaps(PHYSICALWIDTH), 5700);  // 9 1/2 inches across, at 600 per inch
  // The short side: 1048 tenths of a millimetre / 254 per inch * 600 = 2475.6, rounded to 2476.
  // Width and height have changed places because the sheet is turned, though paperWidth and
  // paperLength keep their values.
  EXPECT_EQ(print.GetPrinterDC()->GetDeviceCaps(PHYSICALHEIGHT), 2476);
  EXPECT_EQ(print.GetPrinterDC()->GetDeviceCaps(PHYSICALOFFSETX), 150);

  // The standard envelopes are offered by name and number.
  CPrintDialog again(TRUE);
  ExpectDialog(PRNSETUPDLGORD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_PRINT_PAPER).size(), PaperKinds().size());
    user.Choose(IDC_PRINT_PAPER, "Envelope #10");
    user.Enter();
  });
  ASSERT_EQ(again.DoModal(), IDOK);
  EXPECT_EQ(again.GetDevMode()->dmPaperSize, DMPAPER_ENV_10);
}

TEST(SystemDialogs, TheirTemplatesAreSound) {
  // The templates must be registered before FindDialogTemplate can find them.
  RegisterSystemDialogTemplates();
  for (UINT id : {PRINTDLGORD, PRNSETUPDLGORD}) {
    const DialogTemplate* t = FindDialogTemplate(id);
    ASSERT_NE(t, nullptr);
    for (const auto& problem : LintDialogTemplate(*t)) ADD_FAILURE() << problem.GetString();
  }
}

TEST(Shell, MailAndOpeningAreHandedToTheDesktop) {
  MailRequest mail;
  mail.subject = "Campout";
  mail.body = "Bring a flashlight.";
  mail.recipients = {{"Pat Smith", "pat@example.org", MailRecipient::To}};
  mail.attachments = {"/tmp/permission.pdf"};
  EXPECT_TRUE(HandOverMail(mail));
  ASSERT_EQ(RecordedMails().size(), 1u);
  EXPECT_EQ(RecordedMails()[0].recipients[0].address, CString("pat@example.org"));

  // Emptied first, so that the count below covers only the two calls made here.
  RecordedShellOpens().clear();
  EXPECT_GT(reinterpret_cast<uintptr_t>(ShellExecute(nullptr, "open", "https://example.org/faq", nullptr, nullptr, SW_SHOWNORMAL)), 32u);
  // ShellExecute reports success by a value above 32; 2 is its code for a file not found, and the
  // failed call adds nothing to the recorded list.
  EXPECT_EQ(reinterpret_cast<uintptr_t>(ShellExecute(nullptr, "print", "x.pdf", nullptr, nullptr, SW_SHOWNORMAL)), 2u);
  ASSERT_EQ(RecordedShellOpens().size(), 1u);
}

}  // namespace
