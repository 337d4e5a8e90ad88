#include "library/foundation/program_info.h"

#include <map>

namespace {

std::map<CString, CString>& VersionStrings() {
  static std::map<CString, CString> strings = {
      {"CompanyName", "Quorvane Software"},
      {"LegalCopyright", "Copyright (C) Quorvane Software"},
      {"ProductName", QV_PRODUCT_NAME},
      {"ProductVersion", QV_VERSION},
      {"Comments", ""},
      {"InternalName", QV_PRODUCT_NAME},
  };
  return strings;
}

}  // namespace

CString ProductName() { return GetProductName(); }

CString ProductVersion() { return GetProductVersion(); }

CString GetVersionStringData(CString key) {
  auto it = VersionStrings().find(key);
  return it == VersionStrings().end() ? CString() : it->second;
}

void SetVersionStringData(CString key, CString value) { VersionStrings()[key] = value; }

CString GetCompanyName() { return GetVersionStringData("CompanyName"); }
CString GetCopyright() { return GetVersionStringData("LegalCopyright"); }
CString GetProductName() { return GetVersionStringData("ProductName"); }
CString GetProductVersion() { return GetVersionStringData("ProductVersion"); }
CString GetProductComments() { return GetVersionStringData("Comments"); }
CString GetInternalName() { return GetVersionStringData("InternalName"); }
