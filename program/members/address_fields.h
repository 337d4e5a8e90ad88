// One address of a family record on a page of the scout record sheet: two
// lines, city, state and ZIP as the page's texts, the country in its list.
#pragma once
#include <initializer_list>

#include "platform/afxwin.h"

struct ADDRESS;

// The text without leading and trailing blanks, as the pages store names
// and addresses.
CString TrimmedText(const CString& text);

void LoadAddress(const ADDRESS& address, CString& line1, CString& line2, CString& city, CString& state,
                 CString& zip, CComboBox& country);
// Stores the texts trimmed and the selected country.
void StoreAddress(ADDRESS& address, const CString& line1, const CString& line2, const CString& city,
                  const CString& state, const CString& zip, CComboBox& country);

// The e-mail fields of a member's page or dialog, checked as BadEmail checks
// them; an address with a blank inside is refused too, never run together.
// The first bad field gets the focus.
struct EMAIL_FIELD {
  CString* text;
  UINT id;
};
bool EmailsValid(CWnd& dialog, std::initializer_list<EMAIL_FIELD> fields);
