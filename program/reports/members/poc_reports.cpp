/*
 * Prints the contact list and the personal data forms, with the global POCData record as the
 * workspace. The list first reads the contacts to settle the order of their slots, then walks
 * those slots again, once in all or once per category, and reads each contact anew before printing
 * it. The forms take the caller's slots as they come, with no ordering or filter. The printing
 * helpers read POCData directly, so the right slot has to be read just before its entry or form is
 * printed.
 */
#include "program/reports/members/poc_reports.h"

#include "library/foundation/record_formatters.h"
#include "library/foundation/sorting.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/paragraph.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/poc_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"
#include "program/reports/members/list_entries.h"
#include "program/reports/members/member_forms.h"
#include "program/reports/report_dialog.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int kCategories = 20, kPositionChars = sizeof POCData.Position;
// Seven lines is the most one entry fills: the name line, four address and phone rows, a fifth
// address line and the category.
constexpr int kEntryLines = 7, kParagraphLines = 15;

CString CategoryName(int category) {
  return category >= 0 && category < kCategories ? FieldText(UserList.POCCategory[category]) : CString();
}

// The stored skills of the contact in POCData, joined with commas.
CString SkillsText() {
  CString text;
  for (const auto& skill : POCData.Skill) {
    const CString one = FieldText(skill);
    if (one.IsEmpty()) continue;
    text = text.IsEmpty() ? one : text + ", " + one;
  }
  return text;
}

// A paragraph of at most kParagraphLines under the label, four characters in.
void AddListParagraph(CReportBlock& block, const CString& text, const char* label) {
  // The limit counts from the lines already in the block, so a second paragraph still gets
  // kParagraphLines of its own.
  block.Fill([&](ReportLineTexts lines, ReportLineCodes codes, int& count) {
    BuildParagraph(count + kParagraphLines, count, text, lines, codes, label, 16, 4, false, 0);
  });
}

// One contact of the list, the one held in POCData.
void PrintPOCEntry(int slot, const POC_LIST_CHOICES& choices) {
  // The name comes from the index by slot, the rest from POCData, so both must stand for the same
  // contact.
  const CString name = POCIndex.GetName(slot, false), position = FieldText(POCData.Position),
                spouse = FieldText(POCData.SpouseName);
  CReportBlock block(kEntryLines);
  CString line;
  if (choices.byPosition) {
    line.Format("\t%s\tName:\t%s\tSpouse:\t%s", position.GetString(), name.GetString(), spouse.GetString());
    block.Add(line, {2, 1030, 1006, 29, 1008, 15});
  } else {
    line.Format("\t%s\tPosn:\t%s\tSpouse:\t%s", name.GetString(), position.GetString(), spouse.GetString());
    block.Add(line, {2, 1029, 1006, 29, 1008, 16});
  }
  char address[5][60], phones[6][60];
  const int addressLines = PackAddress(1, address, POCData.Address, GetPOCEmail(0), GetPOCEmail(1));
  const int phoneLines = PackPhone(1, phones, POCData.Phone, 4, Preferences.HiddenFields.HidePhones, false, "", "");
  for (int k = 1; k <= 4; ++k) {
    // The first row prints even when both columns are empty; later rows print while either column
    // reaches them. With 2 address lines and 3 phone lines, rows 1 to 3 print and row 4 is
    // skipped.
    if (k > 1 && addressLines < k && phoneLines < k) continue;
    line.Format("\t%s\t%s", address[k - 1], phones[k - 1]);
    block.Add(line, {4, 30, 3, 20});
  }
  if (addressLines == 5) block.Add(CString("\t") + address[4], {4, 30, 3, 20});
  if (!choices.groupByCategory) block.Add("\tCategory:\t" + CategoryName(POCData.Category), {4, 1018, 35});
  block.Print(false);

  CReportBlock paragraphs(2 * kParagraphLines);
  const CString skills = SkillsText();
  if (!skills.IsEmpty()) AddListParagraph(paragraphs, skills, "Skills/Interests");
  if (choices.remarks && POCData.Remarks[0]) AddListParagraph(paragraphs, GetPOCRemarks(nullptr, false), "Remarks");
  paragraphs.Print(false);
  BlankLine(1);
}

// Every taken contact's slot in index order, or by position (empty
// positions first); a failed read ends the gathering.
std::vector<int> OrderedContacts(bool byPosition) {
  std::vector<int> slots;
  std::vector<char> positions;
  for (int p = 1; p <= POCIndex.Listed(); ++p) {
    const int slot = POCIndex.Order[p];
    if (!POCData.Read(slot)) break;
    slots.push_back(slot);
    // One flat buffer holds the positions, kPositionChars for each slot. The target address is
    // taken after the resize, because growing the vector can move its storage.
    positions.resize(positions.size() + kPositionChars);
    CopyText(positions.data() + positions.size() - kPositionChars, kPositionChars, FieldText(POCData.Position));
  }
  // The slots are handed over as the second array so that each one moves along with its position.
  if (byPosition && !slots.empty())
    BubbleSort(StringAscending, static_cast<int>(slots.size()), positions.data(), kPositionChars, slots.data(),
               sizeof(int));
  return slots;
}

// The contacts of the slots that pass the selection (and, from 0 up, are of
// the category); returns how many printed. A failed read ends the walk.
int PrintContacts(const std::vector<int>& slots, int category, const POC_LIST_CHOICES& choices) {
  int printed = 0, heading = 1;
  for (int slot : slots) {
    // The index answers the category test, so contacts of other categories are passed over without
    // reading their records. A category of -1 turns the test off.
    if (category >= 0 && POCIndex.Category[slot] != category) continue;
    if (!POCFilter.Passes(slot, false)) continue;
    if (!POCData.Read(slot)) break;
    // The group heading is asked for only when a contact is about to print, so a category with
    // none that pass gets no heading.
    if (category >= 0) PrintGroup(&heading);
    PrintPOCEntry(slot, choices);
    ++printed;
  }
  return printed;
}

// The personal data form of the contact held in POCData.
void PrintPOCForm() {
  const FULL_NAME& name = POCData.Name;
  CReportBlock identity(3);
  CString line;
  // The untitled form has its own format, which avoids a stray blank before the first name.
  if (name.Title[0])
    line.Format("Name:\t%s %s %s %s\n", FieldText(name.Title).GetString(), FieldText(name.First).GetString(),
                FieldText(name.Initial).GetString(), FieldText(name.Last).GetString());
  else
    line.Format("Name:\t%s %s %s\n", FieldText(name.First).GetString(), FieldText(name.Initial).GetString(),
                FieldText(name.Last).GetString());
  identity.Add(line, {1010, 35});
  identity.Add("Spouse:\t" + FieldText(POCData.SpouseName) + "\n", {1010, 15});
  identity.Add("Category:\t" + CategoryName(POCData.Category), {1010, 35});
  identity.Print(false);
  BlankLine(3);

  CReportBlock contact(5);
  AddFormContactLines(contact, {POCData.Address, POCData.Phone, {GetPOCEmail(0), GetPOCEmail(1)}, POCData.Email2[0] != 0},
                      35, "");
  contact.Print(false);
  BlankLine(3);

  constexpr int kRemarkLines = 10;
  CReportBlock work(4 + kRemarkLines);
  work.Add("Position:\t" + FieldText(POCData.Position) + "\n", {1018, 30});
  work.Add("Occupation:\t" + FieldText(POCData.Occupation) + "\n", {1018, 30});
  work.Add("Employer:\t" + FieldText(POCData.Organization) + "\n", {1018, 30});
  work.Add("Website:\t" + FieldText(POCData.Website) + "\n\n", {1018, 70});
  // A blank keeps the label when there are no remarks.
  const CString remarks = POCData.Remarks[0] ? GetPOCRemarks(nullptr, false) : CString(" ");
  work.AddParagraph(work.Count() + kRemarkLines, remarks, "Remarks", 9);
  work.Print(false);
  BlankLine(3);

  CListEntries skills(sizeof POCData.Skill[0] + 1);
  // Only the empty skills after the last filled one are dropped. With just the first and third
  // filled, last is 3 and three entries are added, the second of them empty; SkillsText would skip
  // it.
  int last = 0;
  for (int k = 0; k < POC_SKILLS; ++k)
    if (POCData.Skill[k][0]) last = k + 1;
  for (int k = 0; k < last; ++k) skills.Add(FieldText(POCData.Skill[k]));
  PrintLists("Skills/Interests", 3, false, {{&skills, "", 0}});
}

}  // namespace

bool BuildPOCListReport(const POC_LIST_CHOICES& choices) {
  if (!BeginReport(true, 0, 0)) return false;
  // Gathering leaves the last contact read in POCData, which is why PrintContacts reads every slot
  // again before printing it.
  const std::vector<int> slots = OrderedContacts(choices.byPosition != 0);
  CopyText(Header.Title, UnitTitle("Points of Contact List"));
  StartPage(0, true);
  if (!choices.groupByCategory) {
    PrintContacts(slots, -1, choices);
    return FinishReport();
  }
  // Each category walks the same ordered slots, so the order by position or index also holds
  // inside a category.
  for (int category = 0; category < kCategories; ++category) {
    // Set before PrintContacts, which gives PrintGroup no category name of its own.
    CopyText(Header.Group, CategoryName(category));
    // An empty category takes no page of its own.
    if (PrintContacts(slots, category, choices) > 0 && choices.categoryPerPage) FormFeed(1, false, false);
  }
  return FinishReport();
}

bool BuildPOCPersonalDataReport(const std::vector<int>& slots) {
  if (!BeginReport(false, 0, 0)) return false;
  StartPerMemberReport("POCPD");
  CopyText(Header.Title, UnitTitle("POC Personal Data"));
  Header.TitleBlanks = 2;
  StartPage(0, true);
  for (int slot : slots) {
    // A failed read ends the run, but the forms already printed stay and the report is still
    // finished.
    if (!POCData.Read(slot)) break;
    AddressMemberPages(POCIndex.GetName(slot, false), POCData.Email1, POCData.Email2, POCData.EmailReports1,
                       POCData.EmailReports2);
    PrintPOCForm();
    // Closes this contact's pages before the next pass addresses new ones.
    FormFeed(1, false, false);
  }
  return FinishReport();
}
