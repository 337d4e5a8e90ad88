/*
 * Moves an address between its record and a dialog's strings and country box, and checks e-mail
 * fields. LoadAddress and StoreAddress cover the same six fields, so a new one needs a line in
 * both; texts are trimmed only on the way back. EmailsValid stops at the first bad field.
 */
#include "program/members/address_fields.h"

#include "library/foundation/messages.h"
#include "library/foundation/record_parts.h"
#include "library/foundation/string_utils.h"
#include "program/records/record_text.h"

CString TrimmedText(const CString& text) { return RemoveChars(text, " ", " "); }

void LoadAddress(const ADDRESS& address, CString& line1, CString& line2, CString& city, CString& state,
                 CString& zip, CComboBox& country) {
  line1 = FieldText(address.Line1);
  line2 = FieldText(address.Line2);
  city = FieldText(address.City);
  state = FieldText(address.State);
  zip = FieldText(address.Zip);
  // The search starts at the top of the list; without a match the selection stays as it was.
  country.SelectString(-1, FieldText(address.Country));
}

void StoreAddress(ADDRESS& address, const CString& line1, const CString& line2, const CString& city,
                  const CString& state, const CString& zip, CComboBox& country) {
  CopyText(address.Line1, TrimmedText(line1));
  CopyText(address.Line2, TrimmedText(line2));
  CopyText(address.City, TrimmedText(city));
  CopyText(address.State, TrimmedText(state));
  CopyText(address.Zip, TrimmedText(zip));
  CString code;
  // Without a selection the code stays empty, and the record's country is stored empty.
  if (country.GetCurSel() != CB_ERR) country.GetLBText(country.GetCurSel(), code);
  CopyText(address.Country, code);
}

namespace {

// A blank between two parts of a name ("ann baker@x"): blanks beside the
// separators, "@" and "." are only spacing and go.
bool BlankInsideAddress(const CString& text) {
  for (int i = 0; i < text.GetLength(); ++i) {
    if (text[i] != ' ') continue;
    int before = i, after = i;
    while (before > 0 && text[before - 1] == ' ') --before;
    while (after < text.GetLength() && text[after] == ' ') ++after;
    const auto separator = [](char c) { return c == ';' || c == ',' || c == '@' || c == '.'; };
    if (before > 0 && after < text.GetLength() && !separator(text[before - 1]) && !separator(text[after]))
      return true;
    // The loop's ++i then skips the character behind the run, which is no blank.
    i = after;
  }
  return false;
}

}  // namespace

bool EmailsValid(CWnd& dialog, std::initializer_list<EMAIL_FIELD> fields) {
  for (const EMAIL_FIELD& field : fields) {
    const bool blank = BlankInsideAddress(TrimmedText(*field.text));
    if (blank) Message("Invalid email address.", "Info");
    // BadEmail is asked only when no inner blank was found and reported.
    if (!blank && !BadEmail(*field.text, 1)) continue;
    dialog.GetDlgItem(field.id)->SetFocus();
    return false;
  }
  return true;
}
