/*
 * Prints each adult as a name line followed by rows that set a phone, an address line and a
 * position side by side. BuildReport walks the adult index twice under the same filter: once to
 * learn whether the star for O/A members needs explaining, and once to read each record and lay it
 * out. AddAdult takes its data from the record just read into AdultData. The legend comes last
 * because it carries the final count.
 */
#include "program/reports/general/rep_adult_phone_list_dlg.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iterator>

#include "library/foundation/program_info.h"
#include "library/foundation/record_formatters.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/unit_info.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_HOME = 1019, IDC_EMAIL = 1579, IDC_DOUBLE_SPACE = 1533, IDC_ADULTS = 1508;
constexpr int kAdultLeadersItem = 1;
// An adult takes a name line and up to five lines of phones, address and positions.
constexpr int kAdultLines = 6;
constexpr int kPackedLines = 6;
constexpr int32_t kNameCodes[] = {1050};
// One code for each of the five tab-separated fields of a detail line: the empty lead, phone
// label, phone number, address and position. A change to the fields in AddAdult needs a matching
// change here.
constexpr int32_t kDetailCodes[] = {2, 3, 20, 30, 20};

}  // namespace

CRepAdultPhoneList::CRepAdultPhoneList(CWnd* parent) : CReportDialog(IDD, parent, "12.02d") {
  Remember(offsetof(PREFERENCES, AdultPhoneList.Setting), m_address, 0, 1);
  Remember(offsetof(PREFERENCES, AdultPhoneList.IncludeEmail), m_includeEmail, 0, 1);
  Remember(offsetof(PREFERENCES, AdultPhoneList.DoubleSpace), m_doubleSpace, 1, 1);
}

void CRepAdultPhoneList::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_HOME, m_address);
  DDX_Check(pDX, IDC_EMAIL, m_includeEmail);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_doubleSpace);
}

BOOL CRepAdultPhoneList::OnInitDialog() {
  CReportDialog::OnInitDialog();
  SetupMemberCombo(IDC_ADULTS, MEMBERS_ADULTS, kAdultLeadersItem);
  return TRUE;
}

bool CRepAdultPhoneList::BuildReport() {
  if (!BeginReport(true, 0, 0)) return false;
  CString title;
  title.Format("%s %s Adult Phone List", UnitTypeWord(UnitInfo.UnitLevel).GetString(), UnitInfo.UnitNumber);
  CopyText(Header.Title, title);
  StartPage(0, true);

  bool anyOAMember = false;
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int slot = AdultIndex.Order[p];
    // The flag comes from the index, so this pass reads no adult records.
    if (AdultIndex.OAFlag[slot] && AdultFilter.Passes(slot, false)) anyOAMember = true;
  }
  int count = 0;
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int slot = AdultIndex.Order[p];
    if (!AdultFilter.Passes(slot, false)) continue;
    // Counting follows the read, so the legend's number equals the adults passed to AddAdult. A
    // failed read ends the listing, and the report is finished with those before it.
    if (!AdultData.Read(slot)) break;
    ++count;
    AddAdult(slot, AdultIndex.OAFlag[slot] != 0);
  }
  CString legend;
  // Twelve adults with an O/A member among them give "12 Adults" and the star's explanation; a
  // count of 1 drops the plural "s".
  legend.Format("( %d Adult%s %s )", count, count == 1 ? "" : "s", anyOAMember ? " *O/A member " : "");
  CopyText(Report.Legend, legend);
  return FinishReport();
}

// The adult held in AdultData: the name line, then a line for each phone,
// address line or position there is.
void CRepAdultPhoneList::AddAdult(int slot, bool oaMember) {
  char phones[kPackedLines][60], address[kPackedLines][60];
  // Neither array is zeroed, so only rows below the returned counts may be read. The code below
  // tests the index against the count before each use.
  const int phoneLines = PackPhone(1, phones, AdultData.Phone, 4, Preferences.HiddenFields.HidePhones, false, "", "");
  // With the e-mail option off, both strings stay empty and the getter is not called.
  const CString email1 = m_includeEmail ? GetAdultEmail(0) : CString();
  const CString email2 = m_includeEmail ? GetAdultEmail(1) : CString();
  const int addressLines = m_address == 0
                               ? PackAddress(1, address, AdultData.HomeAddress, email1, email2)
                               : PackAddress(1, address, AdultData.HomeAddress, AdultData.MailAddress, email1, email2);

  char lines[kAdultLines][REPORT_LINE_CHARS] = {};
  int32_t codes[kAdultLines][REPORT_LINE_CODES] = {};
  // Counts the lines filled so far and is also the index of the next one. It can reach 6: the
  // name, four rows from the loop and the fifth address line. That is exactly kAdultLines, so
  // another row would need a larger constant.
  int n = 0;
  CString name;
  if (AdultData.SpouseName[0])
    name.Format("%s%s   (%s)", oaMember ? "*" : "", AdultIndex.GetName(slot, true).GetString(),
                GetAdultSpouseName().GetString());
  else
    name.Format("%s%s", oaMember ? "*" : "", AdultIndex.GetName(slot, true).GetString());
  CopyText(lines[n], name);
  std::copy(std::begin(kNameCodes), std::end(kNameCodes), codes[n++]);
  for (int i = 0; i < 4; ++i) {
    const CString position = FieldText(AdultData.PositionTitle[i]);
    // A row is dropped only when it has no phone, no address line and no position. Two phones,
    // three address lines and a single title in entry 3 give four rows, the last holding the
    // position alone.
    if (i >= phoneLines && i >= addressLines && position.IsEmpty()) continue;
    // A missing phone still fills both its label and number fields, so the
    // address and position stay in their columns.
    std::snprintf(lines[n], REPORT_LINE_CHARS, "\t%s\t%s\t%s", i < phoneLines ? phones[i] : "\t",
                  i < addressLines ? address[i] : "", position.GetString());
    std::copy(std::begin(kDetailCodes), std::end(kDetailCodes), codes[n++]);
  }
  if (addressLines > 4) {
    std::snprintf(lines[n], REPORT_LINE_CHARS, "\t\t\t%s", address[4]);
    std::copy(std::begin(kDetailCodes), std::end(kDetailCodes), codes[n++]);
  }
  BuildReportLines(lines, codes, n, true);
  BlankLine(m_doubleSpace ? 1 : 0);
}
