/*
 * Builds a mail message as MIME text in a file and makes the pieces of a header that need
 * encoding. WriteMimeMessage draws one boundary and sends the headers, the text part and each
 * attachment in order through a COutput, which remembers a failed write until Close reports it.
 * Texts are taken as code page 1252 and go out as UTF-8: quoted-printable in the body, base64
 * words in a header, percent escapes in a file name. StripControls runs before a text reaches a
 * header line. Boundary and MessageId each keep a counter for the whole process.
 */
#include "library/services/mime_message.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/codepage.h"
#include "platform/files.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// A multiple of three, so only the last line of an attachment can end in "=" padding: 57 / 3 * 4 =
// 76.
constexpr size_t kLineBytes = 57;  // 76 characters of base64
// With the 12 characters of "=?UTF-8?B?" and "?=" around it a full word is 72 long, within the 75
// that an encoded word may have.
constexpr size_t kWordBytes = 45;  // 60 characters of base64 in one encoded word

std::string Utf8(const CString& text) {
  return Utf8From1252(std::string_view(text.GetString(), static_cast<size_t>(text.GetLength())));
}

bool IsPlainAscii(const CString& text) {
  for (int i = 0; i < text.GetLength(); ++i)
    if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
  return true;
}

// "Sat, 12 Dec 2026 23:45:00 +0100", independent of the locale.
std::string MailDate(std::time_t when) {
  static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm local{};
  localtime_r(&when, &local);
  const long offset = local.tm_gmtoff / 60;
  char text[64];
  // The sign is printed apart and both parts are taken from the absolute value: an offset of -210
  // minutes gives "-0330".
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld", days[local.tm_wday], local.tm_mday,
                months[local.tm_mon], local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec,
                offset < 0 ? '-' : '+', std::labs(offset) / 60, std::labs(offset) % 60);
  return text;
}

// The time, the process id and the counter together keep two messages of the same second apart.
std::string Boundary(std::time_t when) {
  static std::atomic<unsigned> serial{0};
  char text[64];
  // "=_" never occurs in base64 or quoted-printable text.
  std::snprintf(text, sizeof text, "----=_QV_%lx_%x_%u", static_cast<unsigned long>(when),
                static_cast<unsigned>(getpid()), ++serial);
  return text;
}

// Quoted-printable with CRLF line ends, whatever line ends the text had.
std::string QuotedPrintable(const std::string& text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  size_t column = 0;
  // A piece is kept whole, so an escape such as "=C3" is never cut by a line break. The limit of
  // 75 leaves room for the "=" of the soft break: at column 73 a three-character escape would
  // reach 76 and so goes to the next line.
  auto put = [&](const std::string& piece) {
    if (column + piece.size() > 75) {
      out += "=\r\n";
      column = 0;
    }
    out += piece;
    column += piece.size();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\r' || c == '\n') {
      // CR LF counts as one line end; a lone CR or a lone LF is one as well.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "\r\n";
      column = 0;
      continue;
    }
    // Mail systems may strip blanks at the end of a line, so a space or tab there is written as
    // "=20" or "=09".
    const bool lineEnd = i + 1 == text.size() || text[i + 1] == '\r' || text[i + 1] == '\n';
    const bool literal = (c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !lineEnd);
    put(literal ? std::string(1, static_cast<char>(c)) : std::string{'=', hex[c >> 4], hex[c & 15]});
  }
  return out;
}

// Goes by the end of a lower-case copy, so "A.PDF" matches. A string that is no more than the
// extension does not.
const char* ContentType(const CString& name) {
  static const struct {
    const char* extension;
    const char* type;
  } kinds[] = {{".pdf", "application/pdf"}, {".txt", "text/plain"},  {".htm", "text/html"},
               {".html", "text/html"},      {".rtf", "application/rtf"}, {".csv", "text/csv"}};
  CString lower = name;
  lower.MakeLower();
  for (const auto& kind : kinds)
    if (lower.GetLength() > static_cast<int>(std::strlen(kind.extension)) &&
        lower.Right(static_cast<int>(std::strlen(kind.extension))) == kind.extension)
      return kind.type;
  return "application/octet-stream";
}

// The file name parameter: quoted when plain ASCII, else in the extended
// form that carries UTF-8.
std::string FileNameParameter(const CString& path) {
  // Without a separator both searches give -1, and the whole path is the name.
  int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
  CString name = StripControls(path.Mid(slash + 1));
  // A quote would end the quoted form early, and a backslash would escape the character after it.
  name.Remove('"');
  name.Remove('\\');
  if (IsPlainAscii(name)) return "filename=\"" + name.str() + "\"";
  std::string encoded = "filename*=UTF-8''";
  for (unsigned char c : Utf8(name)) {
    // A zero byte would match the terminator in strchr; StripControls has already taken those out.
    if (std::isalnum(c) || std::strchr("!#$&+-.^_`|~", c)) {
      encoded += static_cast<char>(c);
    } else {
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", c);
      encoded += escape;
    }
  }
  return encoded;
}

// Owns the stream. When the file could not be opened, Put does nothing and Close answers false, so
// a caller needs to check Close alone.
class COutput {
public:
  explicit COutput(const CString& path) {
    // Removing the old entry and then insisting on a new one means that neither an existing file
    // nor a symbolic link at this path is written through.
    unlink(path);
    const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) m_file = fdopen(fd, "wb");
    // Without a stream nothing else would close the descriptor.
    if (fd >= 0 && !m_file) close(fd);
  }
  ~COutput() {
    if (m_file) std::fclose(m_file);
  }
  COutput(const COutput&) = delete;
  COutput& operator=(const COutput&) = delete;
  void Put(const std::string& text) {
    if (m_file && std::fwrite(text.data(), 1, text.size(), m_file) != text.size()) m_failed = true;
  }
  // True only when the file opened, every Put wrote all its bytes and the last buffered ones went
  // out in fclose.
  bool Close() {
    const bool ok = m_file && !m_failed && std::fclose(m_file) == 0;
    m_file = nullptr;
    return ok;
  }

private:
  FILE* m_file = nullptr;
  bool m_failed = false;
};

// The attachment's part; nothing when the file cannot be read.
void PutAttachment(COutput& out, const std::string& boundary, const CString& path) {
  // Opened before the part's headers are written, so an unreadable file leaves no empty part
  // behind.
  FILE* file = OpenPlainFileStream(path);
  if (!file) return;
  out.Put("--" + boundary + "\r\nContent-Type: " + ContentType(path) + "\r\nContent-Transfer-Encoding: base64\r\n" +
          "Content-Disposition: attachment; " + FileNameParameter(path) + "\r\n\r\n");
  // A whole number of lines, 57 * 1024 bytes, so a full read never ends inside one and padding
  // cannot appear in mid-file.
  std::string chunk(kLineBytes * 1024, '\0');
  std::string lines;
  size_t got;
  while ((got = std::fread(chunk.data(), 1, chunk.size(), file)) > 0) {
    lines.clear();
    for (size_t at = 0; at < got; at += kLineBytes) {
      lines += Base64(std::string_view(chunk.data() + at, std::min(kLineBytes, got - at)));
      lines += "\r\n";
    }
    out.Put(lines);
  }
  std::fclose(file);
}

}  // namespace

std::string Base64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  // Written as i + 2 < size, because size - 2 would wrap round for an empty or one-byte input.
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned n = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += {kAlphabet[n >> 18], kAlphabet[(n >> 12) & 63], kAlphabet[(n >> 6) & 63], kAlphabet[n & 63]};
  }
  // One or two bytes are left over and the missing places become "=": "M" gives "TQ==", "Ma" gives
  // "TWE=".
  if (i < bytes.size()) {
    const bool two = i + 1 < bytes.size();
    const unsigned n = static_cast<unsigned char>(bytes[i]) << 16 | (two ? static_cast<unsigned char>(bytes[i + 1]) << 8 : 0);
    out += {kAlphabet[n >> 18], kAlphabet[(n >> 12) & 63], two ? kAlphabet[(n >> 6) & 63] : '=', '='};
  }
  return out;
}

// Bytes are dropped, not replaced: "a", CR, LF, "b" becomes "ab". Those from 0x80 up stay.
CString StripControls(const CString& text) {
  CString clean;
  for (int i = 0; i < text.GetLength(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != 0x7F) clean += static_cast<char>(c);
  }
  return clean;
}

std::string HeaderText(const CString& text) {
  const CString clean = StripControls(text);
  if (IsPlainAscii(clean)) return clean.str();
  // Whole characters per word: a UTF-8 sequence is never split.
  const std::string utf8 = Utf8(clean);
  std::string out;
  size_t start = 0;
  while (start < utf8.size()) {
    // The end then moves back while it points at a UTF-8 continuation byte: if a two-byte
    // character starts at byte 44, the word takes 44 bytes and the next one begins with that
    // character.
    size_t end = std::min(utf8.size(), start + kWordBytes);
    while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
    // A folded line. Readers drop the white space between neighbouring encoded words, so the text
    // joins up again without a gap.
    if (!out.empty()) out += "\r\n ";
    out += "=?UTF-8?B?" + Base64(std::string_view(utf8).substr(start, end - start)) + "?=";
    start = end;
  }
  return out;
}

std::string MessageId(const CString& from, std::time_t date) {
  static std::atomic<unsigned> serial{0};
  // Only what a domain may hold; anything else leaves the local host's name.
  std::string domain;
  const std::string address = StripControls(from).str();
  const size_t at = address.rfind('@');
  if (at != std::string::npos)
    for (char c : address.substr(at + 1)) {
      // Ends the domain in the form "Name <user@domain>".
      if (c == '>' || c == ' ') break;
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') {
        domain.clear();
        break;
      }
      domain += c;
    }
  if (domain.empty() || domain.front() == '.' || domain.back() == '.') domain = "localhost";
  uint64_t random = 0;
  const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    // A failed or short read leaves zero, and the id then rests on time, process id and counter.
    if (::read(fd, &random, sizeof random) != static_cast<ssize_t>(sizeof random)) random = 0;
    ::close(fd);
  }
  char text[96];
  std::snprintf(text, sizeof text, "<QV.%lx.%x.%u.%016llx@", static_cast<unsigned long>(date),
                static_cast<unsigned>(getpid()), ++serial, static_cast<unsigned long long>(random));
  return text + domain + ">";
}

// False when the message file could not be opened or written in full; an attachment that cannot be
// read is left out and does not change the result.
bool WriteMimeMessage(const CString& path, const CString& text, const std::vector<CString>& attachments,
                      std::time_t date, const CString& from) {
  COutput out(path);
  const std::string boundary = Boundary(date);
  out.Put("Date: " + MailDate(date) + "\r\nMessage-ID: " + MessageId(from, date) +
          "\r\nMIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"" + boundary +
          "\"\r\n\r\nThis is a multi-part message in MIME format.\r\n\r\n");
  out.Put("--" + boundary +
          "\r\nContent-Type: text/plain; charset=\"utf-8\"\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n" +
          QuotedPrintable(Utf8(text)) + "\r\n");
  for (const CString& attachment : attachments) PutAttachment(out, boundary, attachment);
  // The two hyphens after the boundary mark the end of the last part.
  out.Put("--" + boundary + "--\r\n");
  return out.Close();
}
