// Handing work to the desktop: files and addresses opened with their
// programs (ShellExecute), messages handed to the user's mail program.
#pragma once
#include <vector>

#include "platform/cstring.h"
#include "platform/window.h"

struct MailRecipient {
  enum Kind { To = 1, Cc = 2, Bcc = 3 };
  CString name;
  CString address;
  Kind kind = To;
};

struct MailRequest {
  CString subject;
  CString body;
  std::vector<MailRecipient> recipients;
  std::vector<CString> attachments;  // full paths
};

// Opens a new message in the desktop's mail program, ready to send. False
// when there is no mail program to take it.
bool HandOverMail(const MailRequest& mail);
// Headless: every message handed over, oldest first.
std::vector<MailRequest>& RecordedMails();

// ShellExecute with "open" (or no verb): the result is above 32 on success,
// 2 (file not found) otherwise; the request goes through ShellOpen.
HINSTANCE ShellExecute(HWND hwnd, const char* lpOperation, const char* lpFile, const char* lpParameters,
                       const char* lpDirectory, int nShowCmd);
