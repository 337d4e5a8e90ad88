// Mail messages as MIME text: a plain-text part and file attachments in one
// multipart/mixed body, and header texts safe to put on a header line.
#pragma once
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cstring.h"

// Base64 without line breaks.
std::string Base64(std::string_view bytes);

// The text without CR, LF or other control characters, so that it can add
// no header line of its own.
CString StripControls(const CString& text);
// A header value: the text stripped of control characters, ASCII as it is,
// anything else as UTF-8 encoded words.
std::string HeaderText(const CString& text);

// Writes the message headers (date, message id, MIME version, content type)
// and body to a new private file at path: the text as its first part, then
// each readable attachment. The caller's own header lines go before it. The
// id is unique under the domain of the sender's address (from).
bool WriteMimeMessage(const CString& path, const CString& text, const std::vector<CString>& attachments,
                      std::time_t date, const CString& from = CString());
// "<unique@domain>", the domain taken from the address, else "localhost".
std::string MessageId(const CString& from, std::time_t date);
