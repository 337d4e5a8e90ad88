/*
 * Cuts delimited text into fields and builds the reading of addresses, phone numbers and e-mail
 * addresses on that, beside the zip and skill checks. SplitFields does the cutting; its callers
 * either hand the fields on or pick from them by count and position. CopyField cuts results to the
 * size of the caller's buffers. The global USTroop switches phone and zip handling between U.S.
 * and free formats.
 */
#include "library/foundation/parsers.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/foundation/string_utils.h"
#include "platform/shell.h"

namespace {

const char kDigits[] = "0123456789";

// The fields ParseString stores, in order.
std::vector<std::string> SplitFields(int maxFields, int size, const std::string& text,
                                     const char* delimiters, bool keepEmpty) {
  std::vector<std::string> fields;
  if (size < 1)
    return fields;
  size_t keep = static_cast<size_t>(size - 1);
  size_t pos = 0;
  // Running up to pos == text.size() yields one last empty field after a closing delimiter: with
  // keepEmpty "a,,b," gives "a", "", "b", "". Text beyond maxFields fields is dropped, not joined
  // to the last one.
  while (pos <= text.size() && static_cast<int>(fields.size()) < maxFields) {
    size_t end = text.find_first_of(delimiters, pos);
    if (end == std::string::npos)
      end = text.size();
    std::string field = text.substr(pos, std::min(end - pos, keep));
    pos = end + 1;
    if (keepEmpty) {
      // For a field of blanks only, npos + 1 wraps to 0 and the whole field is erased.
      field.erase(field.find_last_not_of(' ') + 1);
      fields.push_back(field);
    } else if (!field.empty()) {
      fields.push_back(field);
    }
  }
  return fields;
}

// Copies text into a buffer of size bytes, cut to fit.
void CopyField(char* buffer, size_t size, const std::string& text) {
  // size must be at least 1, or size - 1 wraps round and nothing is cut.
  size_t n = std::min(text.size(), size - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
}

template <size_t N>
void CopyField(char (&buffer)[N], const std::string& text) {
  CopyField(buffer, N, text);
}

std::string Digits(const std::string& text) { return FilterString(text, kDigits, true).str(); }

std::string Join(const std::vector<std::string>& fields, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to; ++i) {
    if (i > from)
      out += ' ';
    out += fields[i];
  }
  return out;
}

std::string Trimmed(const std::string& text) { return RemoveChars(text, " ", " ").str(); }

// The wanted skills: the non-empty texts, cut and trimmed.
std::vector<std::string> WantedSkills(std::initializer_list<const CString*> skills, size_t width) {
  std::vector<std::string> wanted;
  for (const CString* s : skills) {
    std::string w = Trimmed(s->str().substr(0, width));
    if (!w.empty())
      wanted.push_back(w);
  }
  return wanted;
}

bool MatchSkills(const std::vector<std::string>& wanted, const char* skills, size_t width, int count,
                 int matchAny) {
  if (wanted.empty())
    return true;
  int found = 0;
  for (const std::string& w : wanted) {
    for (int i = 0; i < count; ++i) {
      const char* skill = skills + static_cast<size_t>(i) * width;
      // A prefix match: the length test comes first so that a shorter skill is not compared, and
      // strnlen stays inside the row.
      if (strnlen(skill, width) >= w.size() && CompareNoCase1252(skill, w.c_str(), w.size()) == 0) {
        ++found;
        // Counts each wanted skill once, however many rows match it; otherwise two matches of one
        // could hide that another is missing.
        break;
      }
    }
  }
  return matchAny ? found > 0 : found == static_cast<int>(wanted.size());
}

}  // namespace

int ParseString(int maxFields, int size, CString text, void* fields, const char* delimiters,
                bool keepEmpty) {
  if (maxFields <= 0 || size < 1)
    return 0;
  char* table = static_cast<char*>(fields);
  std::memset(table, 0, static_cast<size_t>(maxFields) * static_cast<size_t>(size));
  std::vector<std::string> found = SplitFields(maxFields, size, text.str(), delimiters, keepEmpty);
  // No terminator is copied: a field has at most size - 1 characters, and the memset above left
  // the zero after it.
  for (size_t i = 0; i < found.size(); ++i)
    std::memcpy(table + i * static_cast<size_t>(size), found[i].data(), found[i].size());
  return static_cast<int>(found.size());
}

int ParseCString(int maxFields, int size, CString text, CString* fields, CString delimiters,
                 bool keepEmpty) {
  std::vector<std::string> found = SplitFields(maxFields, size, text.str(), delimiters, keepEmpty);
  for (size_t i = 0; i < found.size(); ++i)
    fields[i] += found[i].c_str();
  return static_cast<int>(found.size());
}

CString ParseAddress(CString text, char* city, char* state, char* zip) {
  std::string work = text.str().substr(0, 99);
  for (char& c : work)
    if (c == ',' || c == '\t')
      c = ' ';
  std::vector<std::string> fields = SplitFields(10, 30, work, ",. ", false);

  // The state is the last two-letter word, searched from the end and never at index 0, so that a
  // city word comes before it. "Springfield, IL 62701" gives at = 1, city "Springfield" and zip
  // "62701".
  size_t at = 0;
  for (size_t i = fields.size(); i-- > 1;)
    if (fields[i].size() == 2 && AllAlpha(fields[i].c_str())) {
      at = i;
      break;
    }
  CString zipText = Trimmed(Join(fields, at + 1, fields.size()).substr(0, 11));
  // at is still 0 when no state was found. A missing zip passes, since CheckZip accepts text
  // without digits.
  if (at == 0 || !CheckZip(zipText)) {
    city[0] = state[0] = zip[0] = '\0';
    return text;
  }
  CopyField(city, 20, Trimmed(Join(fields, 0, at).substr(0, 19)));
  CopyField(state, 3, fields[at]);
  CopyField(zip, 11, zipText.str());
  return CString();
}

void ParseAreaCode(const char* phone, char* areaCode, char* number) {
  std::vector<std::string> fields = SplitFields(3, 10, phone, "() -./", false);
  // "(217) 555-1234" gives 217, 555 and 1234, stored as "217" and "555-1234". With fewer fields
  // the typed text becomes the number and areaCode keeps what the caller put there, so it must be
  // initialised.
  if (fields.size() == 3) {
    CopyField(areaCode, 5, fields[0]);
    CopyField(number, 14, fields[1] + "-" + fields[2]);
  } else {
    CopyField(number, 14, phone);
  }
  if (areaCode[0] == '\0')
    CopyField(areaCode, 5, DefaultAreaCode.str());
}

void ParsePhone(CString text, PHONE_NUMBER& phone) {
  std::string work = text.str();
  bool haveExtension = false;
  std::vector<std::string> parts = SplitFields(2, 30, work, "xX", false);
  if (parts.size() == 2) {
    CopyField(phone.Extension, Digits(parts[1]).substr(0, 5));
    haveExtension = true;
    work = parts[0];
  }

  std::string separators = FilterString(work, "-./ ", true).str();
  // The i-th separator the user typed, or a hyphen when there were fewer.
  auto separatorAt = [&](size_t i) { return i < separators.size() ? std::string(1, separators[i]) : "-"; };

  if (USTroop) {
    std::string digits = Digits(work);
    // In a ten-digit number the second separator stands before the last four digits:
    // "217.555.1234" gives area code 217 and number "555.1234".
    std::string joiner = separatorAt(1);
    if (digits.size() == 7) {
      CopyField(phone.Number, digits.substr(0, 3) + joiner + digits.substr(3));
    } else if (digits.size() < 7) {
      // Seven digits or fewer leave phone.AreaCode as it was.
      CopyField(phone.Number, digits);
    } else {
      CopyField(phone.AreaCode, digits.substr(0, 3));
      CopyField(phone.Number, digits.substr(3, 3) + joiner + digits.substr(6, 4));
      // Digits after the tenth become the extension unless an "x" already gave one: "217-555-1234
      // 77" gives "77".
      if (!haveExtension && digits.size() > 10)
        CopyField(phone.Extension, digits.substr(10, 5));
    }
    return;
  }

  std::vector<std::string> fields = SplitFields(10, 30, work, "() -./", false);
  std::string number;
  if (fields.size() <= 1) {
    number = FilterString(work, "1234567890() -./", true).str();
  } else if (fields.size() == 2) {
    number = Digits(fields[0]) + separatorAt(0) + Digits(fields[1]);
  } else {
    CopyField(phone.AreaCode, Digits(fields[0]).substr(0, 4));
    number = fields[1];
    // Keeps the typed separators; index k - 1 skips the one after the area code. "020 7946 0123"
    // gives "020" and "7946 0123".
    for (size_t k = 2; k < fields.size(); ++k)
      number += separatorAt(k - 1) + fields[k];
  }
  CopyField(phone.Number, number.substr(0, 13));
}

bool ValidateEmail(char* address) {
  if (address[0] == '\0')
    return false;
  // These corrections work in the caller's buffer, which is large enough because none of them
  // lengthens the text.
  ConvertChars(address, ",", ".");
  ConvertSubString(address, "..", ".");
  ConvertSubString(address, "@@", "@");
  std::strcpy(address, FilterString(address, " ", false));

  std::vector<std::string> parts = SplitFields(2, 60, address, "@", true);
  if (parts.size() < 2)
    return false;
  // The split stops at two fields, so 2 means at least one period: "b.c.d" passes too.
  return SplitFields(2, 60, parts[1], ".", true).size() == 2;
}

CString MailtoLink(const CString& address) {
  if (address.IsEmpty() || address.GetLength() >= 60 || address.FindOneOf(";,?") >= 0) return CString();
  char checked[60];
  std::strcpy(checked, address);
  if (!ValidateEmail(checked) || address != checked) return CString();
  CString link = "mailto:";
  for (int i = 0; i < address.GetLength(); ++i) {
    // Unsigned, because isalnum is undefined for negative values and %02X would print a
    // sign-extended one. A "+" becomes "%2B".
    const unsigned char c = static_cast<unsigned char>(address[i]);
    if (std::isalnum(c) || std::strchr("-._~@", c))
      link += static_cast<char>(c);
    else
      link.AppendFormat("%%%02X", c);
  }
  return link;
}

void OpenMailMessage(const CString& address) {
  CString text = address;
  // BadEmail has already told the user about a bad address; an empty one ends here silently.
  // MailtoLink is stricter, for instance on length, so its refusal needs the message below.
  if (BadEmail(text, 1) || text.IsEmpty()) return;
  const CString link = MailtoLink(text);
  if (link.IsEmpty()) {
    Message("Invalid email address.", "Info");
    return;
  }
  ShellExecute(nullptr, "open", link, nullptr, nullptr, SW_SHOWNORMAL);
}

bool CheckZip(CString& zip) {
  if (!USTroop) {
    zip = zip.Left(9);
    return true;
  }
  std::string digits = Digits(zip.str());
  // "627011234" becomes "62701-1234". On failure zip keeps the typed text.
  if (digits.size() == 9)
    digits.insert(5, 1, '-');
  else if (!digits.empty() && digits.size() != 5)
    return false;
  zip = digits.c_str();
  return true;
}

bool CheckSkill(const char memberSkills[4][15], int matchAny, CString skill1, CString skill2,
                CString skill3, CString skill4) {
  // MatchSkills steps through the table as flat bytes, so 15 and 4 must equal the dimensions of
  // memberSkills.
  return MatchSkills(WantedSkills({&skill1, &skill2, &skill3, &skill4}, 19), memberSkills[0], 15, 4,
                     matchAny);
}

bool CheckPOCSkill(const char memberSkills[20][30], int matchAny, CString skill1, CString skill2,
                   CString skill3, CString skill4, CString skill5) {
  return MatchSkills(WantedSkills({&skill1, &skill2, &skill3, &skill4, &skill5}, 29), memberSkills[0],
                     30, 20, matchAny);
}
