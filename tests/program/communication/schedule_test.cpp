// Scheduled messages: the schedule list, a message added, edited and deleted
// through the Send Email dialog, and the files the outside sender reads,
// checked at the offsets of their layouts.
#include <gtest/gtest.h>

#include <cstdio>

#include "library/foundation/get_text.h"
#include "library/foundation/globals.h"
#include "library/foundation/location_dialog.h"
#include "platform/files.h"
#include "platform/process.h"
#include "program/communication/email_schedule_dlg.h"
#include "tests/program/communication/mail_fixture.h"
#include "tests/support/test_support.h"

namespace {

using Dlg = CSendEmailDlg;
using Schedule = CEmailScheduleDlg;
using Lines = std::vector<std::string>;

constexpr size_t kIndexBytes = 22660, kDataBytes = 196558;

class ScheduledMail : public MailDialogsTest {
 protected:
  void SetUp() override {
    MailDialogsTest::SetUp();
    folder = MakeTempFolder("mail-folder");
    ASSERT_TRUE(CEmailIndex().Create(folder));
    ASSERT_TRUE(CEmailData().Create(folder));
    CopyText(Preferences.EmailDatabaseFolder, folder);
    CopyText(Preferences.SMTPServer, "smtp.example.org");
    CopyText(Preferences.SMTPPort, "587");
    CopyText(Preferences.SMTPUser, "leader");
    CopyText(Preferences.SMTPPassword, "s3cret");
    Preferences.SMTPSecureLogin = 1;
    RecordedShellOpens().clear();
  }

  std::string Index() const { return ReadBytes(JoinPath(folder, "index.mailer")); }
  std::string Record(int slot) const {
    return ReadBytes(JoinPath(folder, "data.mailer")).substr(slot * kDataBytes, kDataBytes);
  }
  static std::string Text(const std::string& bytes, size_t offset) { return bytes.c_str() + offset; }
  static int Int(const std::string& bytes, size_t offset) {
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
  }

  // Writes a message through "Add New".
  static void AddNew(CHeadlessUser& list, const char* subject) {
    ExpectDialog(Dlg::IDD, [subject](CHeadlessUser& user) {
      EXPECT_EQ(user.Text(IDOK), "OK");
      EXPECT_TRUE(user.IsVisible(Dlg::IDC_DATE));
      EXPECT_FALSE(user.IsVisible(Dlg::IDC_CC));
      EXPECT_FALSE(user.IsVisible(Dlg::IDC_ELIMINATE));
      user.ToggleItem(Dlg::IDC_MEMBERS, 0);
      user.Click(Dlg::IDC_TO_BUTTON);
      user.Type(Dlg::IDC_SUBJECT, subject);
      user.Type(Dlg::IDC_BODY, "Bring a flashlight.");
      user.Type(Dlg::IDC_DATE, "07/04/26");
      user.Type(Dlg::IDC_TIME, "7:30 PM");
      user.Click(IDOK);
    });
    list.Click(Schedule::IDC_ADD_NEW);
  }

  // Adds a file through the attachment list.
  static void Attach(CHeadlessUser& user, const CString& path) {
    ExpectFileDialog([path](FileDialogRequest& request) {
      EXPECT_EQ(request.title, "Select Attachment");
      request.chosen = {path};
      return true;
    });
    ExpectDialog(CEmailAttachmentsDlg::IDD, [](CHeadlessUser& files) {
      files.Click(CEmailAttachmentsDlg::IDC_ADD);
      files.Click(IDOK);
    });
    user.Click(Dlg::IDC_ATTACHMENTS);
  }

  CString folder;
};

TEST_F(ScheduledMail, AddEditAndDelete) {
  const CString attachment = JoinPath(TestHome(), "map.txt");
  ASSERT_TRUE(WriteBytes(attachment, "Trail map\n"));
  ExpectDialog(Schedule::IDD, [&](CHeadlessUser& list) {
    EXPECT_FALSE(list.IsEnabled(IDOK));
    EXPECT_FALSE(list.IsEnabled(Schedule::IDC_DELETE));
    AddNew(list, "Campout");
    EXPECT_EQ(list.Items(Schedule::IDC_LIST), (std::vector<CString>{"07/04/26\t7:30 PM\tCampout"}));
    // The files as the sender reads them.
    const std::string index = Index();
    ASSERT_EQ(index.size(), kIndexBytes);
    EXPECT_EQ(Int(index, 4), 1);    // count
    EXPECT_EQ(Int(index, 12), 0);   // position 1: slot 0
    EXPECT_EQ(Text(index, 440), "20260704");
    EXPECT_EQ(Text(index, 1340), "7:30 PM");
    EXPECT_EQ(Text(index, 2240), "Campout");
    const std::string record = Record(0);
    EXPECT_EQ(Text(record, 0), "20260704");
    EXPECT_EQ(Text(record, 9), "7:30 PM");
    EXPECT_EQ(Text(record, 18), "Campout");
    EXPECT_EQ(Text(record, 118), "Bring a flashlight.");
    EXPECT_EQ(Text(record, 10118), "Able,   Pat");
    // Both addresses of the entry stay together, beyond a name's length.
    EXPECT_EQ(Text(record, 70118), "pat@example.org;" kLongAddress);
    EXPECT_EQ(Text(record, 70118 + 120), "");
    EXPECT_EQ(Text(record, 195318), "smtp.example.org");
    EXPECT_EQ(Text(record, 195378), "leader");
    EXPECT_EQ(Text(record, 195438), "s3cret");
    EXPECT_EQ(Text(record, 195498), "leader@example.org");
    EXPECT_EQ(Text(record, 195558), "587");
    EXPECT_EQ(record[196553], 1);
    // Edit: the message comes back into the dialog and is stored again.
    ExpectDialog(Dlg::IDD, [&](CHeadlessUser& user) {
      EXPECT_EQ(user.Text(Dlg::IDC_SUBJECT), "Campout");
      EXPECT_EQ(user.Text(Dlg::IDC_BODY), "Bring a flashlight.");
      EXPECT_EQ(user.Text(Dlg::IDC_DATE), "07/04/26");
      EXPECT_EQ(user.Items(Dlg::IDC_TO),
                (std::vector<CString>{"Able,   Pat\tpat@example.org;" kLongAddress}));
      user.Type(Dlg::IDC_SUBJECT, "Campout moved");
      user.Type(Dlg::IDC_DATE, "07/11/26");
      Attach(user, attachment);
      user.Click(IDOK);
    });
    list.Click(IDOK);
    EXPECT_EQ(list.Items(Schedule::IDC_LIST), (std::vector<CString>{"07/11/26\t7:30 PM\tCampout moved"}));
    EXPECT_EQ(Int(Index(), 4), 1);
    // The attachment was copied into the slot's own folder.
    const CString copy = JoinPath(JoinPath(folder, "attach001"), "map.txt");
    EXPECT_EQ(ReadBytes(copy), "Trail map\n");
    EXPECT_EQ(Text(Record(0), 190118), std::string(copy.GetString()));
    // Delete: the record is blanked, the attachment folder stays.
    list.AnswerNextBox(IDYES);
    list.Click(Schedule::IDC_DELETE);
    EXPECT_TRUE(list.Items(Schedule::IDC_LIST).empty());
    EXPECT_EQ(Int(Index(), 4), 0);
    EXPECT_EQ(Record(0), std::string(kDataBytes, '\0'));
    EXPECT_TRUE(FolderExists(JoinPath(folder, "attach001")));
    list.Click(IDCANCEL);  // empty: no question
  });
  ScheduleEmailMessages();
  EXPECT_EQ(MessageBoxLines(), (Lines{"Delete Scheduled Email: Delete email scheduled for 07/11/26 at 7:30 PM?"}));
  EXPECT_TRUE(RecordedShellOpens().empty());
}

// An edited message that cannot be stored again keeps its place and record.
TEST_F(ScheduledMail, AFailedEditKeepsTheMessage) {
  const CString missing = JoinPath(TestHome(), "gone.txt");
  ExpectDialog(Schedule::IDD, [&](CHeadlessUser& list) {
    AddNew(list, "Campout");
    ExpectDialog(Dlg::IDD, [&](CHeadlessUser& user) {
      user.Type(Dlg::IDC_SUBJECT, "Changed");
      Attach(user, missing);
      user.AnswerNextBox(IDOK);  // the copy failed
      user.Click(IDOK);
      user.Click(IDCANCEL);
    });
    list.Click(IDOK);
    EXPECT_EQ(list.Items(Schedule::IDC_LIST), (std::vector<CString>{"07/04/26\t7:30 PM\tCampout"}));
    list.AnswerNextBox(IDOK);  // no sender installed
    list.Click(IDCANCEL);
  });
  ScheduleEmailMessages();
  EXPECT_EQ(Int(Index(), 4), 1);
  EXPECT_EQ(Text(Index(), 2240), "Campout");
  EXPECT_EQ(Text(Record(0), 18), "Campout");
  ASSERT_EQ(MessageBoxPairs().size(), 2u);
  EXPECT_EQ(MessageBoxPairs()[0].second, "Unable to Copy File");
}

TEST_F(ScheduledMail, ClosingAsksToStartTheSenderWithTheComputer) {
  // A new index starts the sender with the computer; this one was told not to.
  std::string index = Index();
  index[412] = 0;
  ASSERT_TRUE(WriteBytes(JoinPath(folder, "index.mailer"), index));
  for (int answer : {IDNO, IDYES}) {
    ExpectDialog(Schedule::IDD, [answer](CHeadlessUser& list) {
      if (list.Items(Schedule::IDC_LIST).empty()) AddNew(list, "Campout");
      list.AnswerNextBox(answer);
      if (answer == IDYES) list.AnswerNextBox(IDOK);  // no sender installed: told, nothing started
      list.Click(IDCANCEL);
    });
    ScheduleEmailMessages();
  }
  const auto boxes = MessageBoxPairs();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].second, "Launch Brevimo on startup");
  EXPECT_EQ(boxes[2].second, "Brevimo");
  EXPECT_NE(boxes[2].first.find("is not installed"), std::string::npos) << boxes[2].first;
  EXPECT_NE(boxes[2].first.find("File > Send Email Message"), std::string::npos) << boxes[2].first;
  EXPECT_EQ(Int(Index(), 412), 1);
  EXPECT_TRUE(RecordedProgramStarts().empty());
  EXPECT_TRUE(RecordedShellOpens().empty());
  // Installed in the mail folder, the sender starts there without a word.
  ClearMessageBoxes();
  const CString sender = JoinPath(folder, "brevimo");
  ASSERT_TRUE(WriteBytes(sender, "#!/bin/sh\n"));
  ExpectDialog(Schedule::IDD, [](CHeadlessUser& list) { list.Click(IDCANCEL); });
  ScheduleEmailMessages();
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  ASSERT_EQ(RecordedProgramStarts().size(), 1u);
  EXPECT_EQ(RecordedProgramStarts()[0].program, sender);
  EXPECT_EQ(RecordedProgramStarts()[0].folder, folder);
}

// The stored message holds 1,000 addresses: a longer To list is refused
// and nothing is stored, rather than cut.
TEST_F(ScheduledMail, MoreThanAThousandRecipientsAreRefused) {
  ExpectDialog(Schedule::IDD, [](CHeadlessUser& list) {
    ExpectDialog(Dlg::IDD, [](CHeadlessUser& user) {
      for (int i = 0; i <= 1000; ++i) AddTyped(user, ("m" + std::to_string(i) + "@example.org").c_str());
      user.Type(Dlg::IDC_SUBJECT, "Everyone");
      user.Type(Dlg::IDC_DATE, "07/04/26");
      user.Type(Dlg::IDC_TIME, "7:30 PM");
      user.AnswerNextBox(IDOK);
      user.Click(IDOK);
      EXPECT_FALSE(user.Ended());
      user.AnswerNextBox(IDNO);
      user.Click(IDCANCEL);
    });
    list.Click(Schedule::IDC_ADD_NEW);
    EXPECT_TRUE(list.Items(Schedule::IDC_LIST).empty());
    list.Click(IDCANCEL);
  });
  ScheduleEmailMessages();
  const auto boxes = MessageBoxLines();
  ASSERT_GE(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rfind("Info: A scheduled message can go to at most 1000 recipients; this one has 1001", 0), 0u)
      << boxes[0];
  EXPECT_EQ(Int(Index(), 4), 0);
}

// The addresses of a stored message are no members: a recipient group saved
// from them marks nobody (scout 0 least of all).
TEST_F(ScheduledMail, AGroupSavedFromAStoredMessageMarksNoMember) {
  ExpectDialog(Schedule::IDD, [](CHeadlessUser& list) {
    AddNew(list, "Campout");
    ExpectDialog(Dlg::IDD, [](CHeadlessUser& user) {
      user.AnswerNextBox(IDOK);  // the addresses are not kept
      ExpectDialog(CGetText::IDD, [](CHeadlessUser& ask) {
        ask.Type(CGetText::IDC_TEXT, "Campers");
        ask.Click(IDOK);
      });
      user.Click(Dlg::IDC_SAVE_GROUP);
      user.Click(IDCANCEL);
    });
    list.Click(IDOK);
    list.AnswerNextBox(IDNO);
    list.Click(IDCANCEL);
  });
  ScheduleEmailMessages();
  EXPECT_EQ(ReadBytes(JoinPath(CustomFolder(), "Campers.erg")), std::string(4500, '\0'));
  std::remove(JoinPath(CustomFolder(), "Campers.erg"));  // the other tests list the groups
}

TEST_F(ScheduledMail, ScheduledMessagesNeedTheSmtpSettingsAndADate) {
  Preferences.SMTPServer[0] = '\0';
  ExpectDialog(Schedule::IDD, [](CHeadlessUser& list) {
    ExpectDialog(Dlg::IDD, [](CHeadlessUser& user) {
      AddTyped(user, "kim@example.org");
      user.AnswerNextBox(IDOK);
      user.Click(IDOK);
      CopyText(Preferences.SMTPServer, "smtp.example.org");
      user.AnswerNextBox(IDOK);
      user.Click(IDOK);
      user.Click(IDCANCEL);
    });
    list.Click(Schedule::IDC_ADD_NEW);
    list.Click(IDCANCEL);
  });
  ScheduleEmailMessages();
  const auto boxes = MessageBoxLines();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0],
            "Info: Scheduled messages require direct connection to your SMTP mail server. Please click the Email "
            "Options button and enter your SMTP settings here.");
  EXPECT_NE(boxes[1].find("Date"), std::string::npos);
  EXPECT_EQ(Int(Index(), 4), 0);
}

// The first use makes the mail files in a folder under the data folder; a
// chosen folder without them is made to hold them, or exchanged, as the
// user says.
TEST_F(ScheduledMail, TheMailFilesAreMadeOnFirstUseAndAskedForElsewhere) {
  Preferences.EmailDatabaseFolder[0] = '\0';
  const CString made = JoinPath(FileDir[1], "Brevimo");
  ASSERT_FALSE(FolderExists(made));
  EXPECT_TRUE(LocateMailFolder());
  EXPECT_EQ(FieldText(Preferences.EmailDatabaseFolder), made);
  EXPECT_EQ(ReadBytes(JoinPath(made, "index.mailer")).size(), kIndexBytes);
  EXPECT_TRUE(FileExists(JoinPath(made, "data.mailer")));
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  // A folder without the files: No, then the picker.
  const CString elsewhere = JoinPath(TestHome(), "elsewhere");
  CopyText(Preferences.EmailDatabaseFolder, elsewhere);
  QueueMessageBoxAnswer(IDNO);
  ExpectDialog(CGetPath::IDD, [](CHeadlessUser& ask) {
    EXPECT_EQ(ask.Caption(), "Brevimo Schedule Management");
    ask.Click(IDCANCEL);
  });
  EXPECT_FALSE(LocateMailFolder());
  EXPECT_FALSE(FolderExists(elsewhere));
  QueueMessageBoxAnswer(IDNO);
  ExpectDialog(CGetPath::IDD, [this](CHeadlessUser& ask) {
    ask.Type(CGetPath::IDC_PATH, folder);
    ask.Click(IDOK);
  });
  EXPECT_TRUE(LocateMailFolder());
  EXPECT_EQ(FieldText(Preferences.EmailDatabaseFolder), folder);
  // Yes makes the files there.
  CopyText(Preferences.EmailDatabaseFolder, elsewhere);
  QueueMessageBoxAnswer(IDYES);
  EXPECT_TRUE(LocateMailFolder());
  EXPECT_TRUE(FileExists(JoinPath(elsewhere, "index.mailer")));
  const std::string question = "Brevimo: There are no scheduled email files in the folder " +
                               std::string(elsewhere.GetString()) + ".\n\nCreate New Email Files?";
  EXPECT_EQ(MessageBoxLines(), (Lines{question, question, question}));
}

}  // namespace
