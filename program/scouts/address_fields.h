// One address of a family record on a page of the scout record sheet: two
// lines, city, state and ZIP as the page's texts, the country in its list.
#pragma once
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
