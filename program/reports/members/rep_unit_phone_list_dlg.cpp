/*
 * Lays out the phone list as one block of tab-separated lines per member, each line paired with a
 * list of column codes. The builder walks the scout index and then, on request, the adult index,
 * reading the members who pass the filter into the global ScoutData, ParentData and AdultData,
 * from which the Print methods take their values. Phones and addresses are first packed into short
 * line lists, and further rows are added while one of the columns still has something to show. The
 * counts returned by the two walks make up the closing note.
 */
#include "program/reports/members/rep_unit_phone_list_dlg.h"

#include <cstddef>
#include <iterator>

#include "library/foundation/code_tables.h"
#include "library/foundation/globals.h"
#include "library/foundation/record_formatters.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_HOME = 1019, IDC_PARENT_PHONES = 2194, IDC_PARENT_EMAIL = 2192, IDC_ALTERNATE = 1113,
              IDC_WEBSITE = 3380, IDC_DOUBLE_SPACE = 1533, IDC_PORTRAIT = 1670;
constexpr int kPacked = 6, kBlockLines = 8;
// Eight fields: an empty one, the scout's phone pair, the address, then a phone pair for each
// parent. A full row therefore needs seven tabs, and a value from Fields() brings one of them
// itself.
constexpr std::initializer_list<int32_t> kParentCodes = {2, 4, 24, 32, 4, 28, 4, 28};

int HidePhones() { return Preferences.HiddenFields.HidePhones; }

// Packed lines (phones, addresses) with their count.
struct PACKED_LINES {
  char line[kPacked][60] = {};
  int count = 0;
  // Line i as text, empty past the count.
  CString At(int i) const { return i < count ? CString(line[i]) : CString(); }
  // Line i as the two fields of a phone (kind, number), also when missing.
  CString Fields(int i) const {
    const CString text = At(i);
    // A line without a tab gets an empty kind in front, and an index past the count gives a lone
    // tab. Either way two fields are filled and the columns after them keep their places.
    return text.Find('\t') < 0 ? "\t" + text : text;
  }
};

PACKED_LINES Phones(int include, const PHONE_NUMBER* phones, int count, const CString& email1 = CString(),
                    const CString& email2 = CString()) {
  PACKED_LINES packed;
  packed.count = PackPhone(include, packed.line, phones, count, HidePhones(), false, email1, email2);
  return packed;
}

PACKED_LINES Address(int choice, const ADDRESS& home, const ADDRESS& mailing, const CString& email1,
                     const CString& email2) {
  PACKED_LINES packed;
  packed.count = choice == PHONE_LIST_MAILING ? PackAddress(1, packed.line, home, mailing, email1, email2)
                                              : PackAddress(1, packed.line, home, email1, email2);
  return packed;
}

// Puts the values into the %s marks from left to right; the format needs one mark for each value.
// Format("\t%s\t%s", {"a", "b"}) gives "\ta\tb".
CString Format(const char* format, std::initializer_list<CString> values) {
  CString text = format;
  for (const CString& value : values) {
    const int at = text.Find("%s");
    text = text.Left(at) + value + text.Mid(at + 2);
  }
  return text;
}

class CPhoneListBuilder {
 public:
  // The choices are held by reference and must outlive the builder. Asking for either parent
  // phones or parent e-mail switches to the layout with a column for each parent.
  explicit CPhoneListBuilder(const UNIT_PHONE_LIST_CHOICES& c) : m_c(c), m_parentLayout(c.parentPhones || c.parentEmail) {}

  int Scouts() {
    CopyText(Header.Group, "Scouts");
    // Starts nonzero only when adults are to follow, so that the two groups are told apart; a list
    // of scouts alone starts with 0.
    int heading = m_c.includeAdults;
    int scouts = 0;
    for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
      const int slot = ScoutIndex.Order[p];
      if (!ScoutFilter.Passes(slot, false)) continue;
      // ReadScoutFamily is given no slot, so the scout has to be read first. A failed read ends
      // the list, and the count covers the scouts before it.
      if (!ScoutData.Read(slot) || !ReadScoutFamily()) break;
      ++scouts;
      PrintGroup(&heading);
      PrintScout(slot);
      if (m_c.alternateRelative && ParentData.Alternate.Name.Last[0] && ParentData.Alternate.Name.Nickname[0]) {
        BlankLine(m_c.doubleSpace ? 1 : 0);
        PrintRelative();
      }
      BlankLine(m_c.doubleSpace ? 1 : 0);
    }
    return scouts;
  }

  int Adults() {
    BlankLine(1);
    CopyText(Header.Group, "Adults");
    int heading = 1;
    int adults = 0;
    for (int p = 1; p <= AdultIndex.Listed(); ++p) {
      const int slot = AdultIndex.Order[p];
      if (!AdultFilter.Passes(slot, false)) continue;
      if (!AdultData.Read(slot)) break;
      ++adults;
      PrintGroup(&heading);
      PrintAdult(slot);
    }
    return adults;
  }

 private:
  void PrintScout(int slot) {
    const PACKED_LINES own = Phones(1, ScoutData.Phone, 2);
    const PACKED_LINES a = Address(m_c.address, ParentData.HomeAddress, ParentData.MailAddress, GetScoutEmail(0),
                                   GetScoutEmail(1));
    const CString household = PhoneFields(ParentData.HomePhone, false, HidePhones());
    char names[2][PARENT_LINE_CHARS];
    BuildParentsName(names[0], ParentData.Parent[0], ParentData.Parent[1], ScoutData.Name, false, false, false,
                     m_parentLayout);
    const CString name = ScoutIndex.GetName(slot, true);
    const int r = own.count;
    CReportBlock block(kBlockLines);
    // Without parent columns the two name lines stand one under the other in the last column; with
    // them they stand side by side, each heading its parent's phones.
    if (!m_parentLayout) {
      block.Add(Format("%s\t%s\t%s", {name, a.At(0), names[0]}), {1030, 30, 30});
      block.Add(Format("\t%s\t%s\t%s", {household, a.At(1), names[1]}), {2, 4, 24, 30, 30});
      // The first two rows are fixed; a third and fourth follow when the scout's own phones or the
      // address reach that far. With no own phone and three address lines, the third row has an
      // empty phone pair beside a.At(2).
      if (r >= 1 || a.count >= 3) block.Add(Format("\t%s\t%s", {own.Fields(0), a.At(2)}), {2, 4, 24, 30});
      if (r >= 2 || a.count >= 4) block.Add(Format("\t%s\t%s", {own.Fields(1), a.At(3)}), {2, 4, 24, 30});
      // Two street lines and two e-mails: the second e-mail is not dropped.
      if (a.count >= 5) block.Add("\t\t\t" + a.At(4), {2, 4, 24, 30});
      block.Print(false);
      return;
    }
    const PACKED_LINES p1 = Phones(m_c.parentPhones, ParentData.Parent[0].Phone, 3, GetParent1Email(0),
                                   GetParent1Email(1));
    const PACKED_LINES p2 = Phones(m_c.parentPhones, ParentData.Parent[1].Phone, 3, GetParent2Email(0),
                                   GetParent2Email(1));
    // True when either parent has at least n packed lines. With four lines for the first parent
    // and one for the second, reaches(4) holds, and the second parent's fields in the later rows
    // are empty pairs.
    const auto reaches = [&](int n) { return p1.count >= n || p2.count >= n; };
    block.Add(Format("%s\t%s\t%s\t%s", {name, a.At(0), names[0], names[1]}), {1030, 32, 1032, 1032});
    block.Add(Format("\t%s\t%s\t%s\t%s", {household, a.At(1), p1.Fields(0), p2.Fields(0)}), kParentCodes);
    if (r >= 1 || a.count >= 3 || reaches(2))
      block.Add(Format("\t%s\t%s\t%s\t%s", {own.Fields(0), a.At(2), p1.Fields(1), p2.Fields(1)}), kParentCodes);
    if (r >= 2 || a.count >= 4 || reaches(3))
      block.Add(Format("\t%s\t%s\t%s\t%s", {own.Fields(1), a.At(3), p1.Fields(2), p2.Fields(2)}), kParentCodes);
    if (a.count >= 4 || reaches(4))
      block.Add(Format("\t\t\t%s\t%s\t%s", {a.At(4), p1.Fields(3), p2.Fields(3)}), kParentCodes);
    if (reaches(5)) block.Add(Format("\t\t\t\t%s\t%s", {p1.Fields(4), p2.Fields(4)}), kParentCodes);
    block.Print(false);
  }

  // The alternate relative of the household held in ParentData.
  void PrintRelative() {
    const PACKED_LINES a =
        Address(m_c.address, ParentData.AlternateAddress, ParentData.AlternateMailAddress, CString(), CString());
    // The alternate relative's relation is the third entry of the scout's own record, so ScoutData
    // must still hold the scout whose family is in ParentData. A code outside RelationLabel leaves
    // the word before the colon empty.
    const int relation = ScoutData.Relation[2];
    const CString word =
        relation >= 0 && relation < static_cast<int>(std::size(RelationLabel)) ? FieldText(RelationLabel[relation]) : "";
    const CString first = GetAltRelativeFirstName(FormalNameOnReports != 0), last = GetAltRelativeLastName();
    const CString household = PhoneFields(ParentData.AlternateHomePhone, false, HidePhones());
    CReportBlock block(kBlockLines);
    if (!m_parentLayout) {
      block.Add(Format("\t%s:\t%s\t%s %s", {word, a.At(0), first, last}), {2, 1028, 30, 30});
      block.Add(Format("\t%s\t%s", {household, a.At(1)}), {2, 4, 24, 30});
      if (a.count >= 3) block.Add("\t\t\t" + a.At(2), {2, 4, 24, 30});
      block.Print(false);
      return;
    }
    const PACKED_LINES pa = Phones(m_c.parentPhones, ParentData.Alternate.Phone, 3, GetAltRelativeEmail(0),
                                   GetAltRelativeEmail(1));
    block.Add(Format("\t%s:\t%s\t%s %s", {word, a.At(0), first, last}), {2, 1028, 32, 1030});
    block.Add(Format("\t%s\t%s\t%s", {household, a.At(1), pa.Fields(0)}), {2, 4, 24, 32, 4, 26});
    if (a.count >= 3 || pa.count >= 2) block.Add(Format("\t\t\t%s\t%s", {a.At(2), pa.Fields(1)}), kParentCodes);
    for (int k = 2; k < 5 && pa.count > k; ++k) block.Add("\t\t\t\t" + pa.Fields(k), kParentCodes);
    block.Print(false);
  }

  void PrintAdult(int slot) {
    const PACKED_LINES phones = Phones(1, AdultData.Phone, 4);
    const PACKED_LINES a =
        Address(m_c.address, AdultData.HomeAddress, AdultData.MailAddress, GetAdultEmail(0), GetAdultEmail(1));
    CReportBlock block(kBlockLines);
    CString name = AdultIndex.GetName(slot, true);
    if (AdultData.SpouseName[0]) name += " (" + GetAdultSpouseName() + ")";
    block.Add(name, {1050});
    for (int i = 0; i < ADULT_POSITIONS; ++i) {
      const CString position = FieldText(AdultData.PositionTitle[i]);
      // Titles keep their slots instead of moving up, so an empty row is skipped rather than
      // ending the loop. With one phone, one address line and a title in slot 2, rows 0 and 2 are
      // printed and row 1 is left out.
      if (i >= phones.count && i >= a.count && position.IsEmpty()) continue;
      block.Add(Format("\t%s\t%s\t%s", {phones.Fields(i), a.At(i), position}), {2, 4, 24, 30, 20});
    }
    if (a.count >= 5) block.Add("\t\t\t" + a.At(4), {2, 4, 24, 30, 20});
    block.Print(m_c.doubleSpace != 0);
  }

  const UNIT_PHONE_LIST_CHOICES& m_c;
  const bool m_parentLayout;
};

CString Plural(int count) { return count == 1 ? "" : "s"; }

}  // namespace

bool BuildUnitPhoneListReport(const UNIT_PHONE_LIST_CHOICES& choices) {
  // The wide page serves the parent columns, and the portrait box overrules it. This matches the
  // condition for m_parentLayout apart from that box, so the same columns may have to fit on a
  // portrait page.
  const bool landscape = !choices.portrait && (choices.parentPhones || choices.parentEmail);
  if (!BeginReport(true, 0, landscape ? 1 : 0)) return false;
  CopyText(Header.Title, UnitTitle("Phone List"));
  AdultNameAndPhone(UnitInfo.UnitLevel, true, false, choices.website != 0);
  StartPage(0, true);
  CPhoneListBuilder builder(choices);
  const int scouts = builder.Scouts();
  CString note;
  if (choices.includeAdults) {
    const int adults = builder.Adults();
    note.Format("( %d Scout%s  %d Adult%s )", scouts, Plural(scouts).GetString(), adults, Plural(adults).GetString());
  } else {
    note.Format("( %d Scout%s )", scouts, Plural(scouts).GetString());
  }
  // The note is ready by now, since it needs the counts from both walks: one scout and two adults
  // give "( 1 Scout  2 Adults )".
  ResetGroup();
  CopyText(Report.Legend, note);
  return FinishReport();
}

CRepUnitPhoneList::CRepUnitPhoneList(CWnd* parent) : CScoutsAdultsDialog(IDD, parent, "12.11s") {
  // The scouts are always listed; only the adults are a choice.
  m_includeScouts = 1;
  Remember(offsetof(PREFERENCES, UnitPhoneList.ParentPhones), m_choices.parentPhones, 0, 1);
  Remember(offsetof(PREFERENCES, UnitPhoneList.ParentEmail), m_choices.parentEmail, 1, 1);
  Remember(offsetof(PREFERENCES, UnitPhoneList.AlternateRelative), m_choices.alternateRelative, 0, 1);
  Remember(offsetof(PREFERENCES, UnitPhoneList.IncludeAdults), m_includeAdults, 0, 1);
  Remember(offsetof(PREFERENCES, UnitPhoneList.PhoneChoice), m_choices.address, 0, 1);
  Remember(offsetof(PREFERENCES, UnitPhoneList.Setting), m_choices.website, 1, 1);
  Remember(offsetof(PREFERENCES, UnitPhoneList.DoubleSpace), m_choices.doubleSpace, 1, 1);
  Remember(offsetof(PREFERENCES, UnitPhoneList.AlwaysPortrait), m_choices.portrait, 0, 1);
}

void CRepUnitPhoneList::DoDataExchange(CDataExchange* pDX) {
  CScoutsAdultsDialog::DoDataExchange(pDX);
  // DDX_Radio stores the position of the checked button within its group, so the buttons must stay
  // in the order of PHONE_LIST_HOME and PHONE_LIST_MAILING.
  DDX_Radio(pDX, IDC_HOME, m_choices.address);
  DDX_Check(pDX, IDC_PARENT_PHONES, m_choices.parentPhones);
  DDX_Check(pDX, IDC_PARENT_EMAIL, m_choices.parentEmail);
  DDX_Check(pDX, IDC_ALTERNATE, m_choices.alternateRelative);
  DDX_Check(pDX, IDC_WEBSITE, m_choices.website);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_choices.doubleSpace);
  DDX_Check(pDX, IDC_PORTRAIT, m_choices.portrait);
}

BOOL CRepUnitPhoneList::OnInitDialog() {
  CScoutsAdultsDialog::OnInitDialog();
  SetupMemberKinds();
  return TRUE;
}

bool CRepUnitPhoneList::BuildReport() {
  // The adults box is held in m_includeAdults, not in m_choices, so its value is put into a copy
  // just before building.
  UNIT_PHONE_LIST_CHOICES choices = m_choices;
  choices.includeAdults = m_includeAdults;
  return BuildUnitPhoneListReport(choices);
}
