/*
 * Prints two reports from the members' health records, a medical and special needs listing and a
 * table of physical exams, each with its own dialog. ScoutMedical and AdultMedical bring either
 * kind of record into the one form MEMBER_MEDICAL, so the printing code serves both. Part of that
 * form points into the global ScoutData and AdultData, so a member has to be read, converted and
 * printed before the next one is read. The dialogs copy the base class's ticks into their choices
 * just before building.
 */
#include "program/reports/members/rep_medical_dlg.h"

#include <cstddef>
#include <memory>

#include "library/foundation/code_tables.h"
#include "library/foundation/date8.h"
#include "library/foundation/messages.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/paragraph.h"
#include "program/advancement/rules/rule_dates.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_MEDICAL = 2052, IDC_MEDICATIONS = 2054, IDC_ALLERGIES = 1108, IDC_OTHER = 2161;
constexpr int IDC_SPECIAL_NEEDS = 2652, IDC_DOUBLE_SPACE = 1533, IDC_STATUS_DATE = 1456;

constexpr int kParagraphLines = 15;
// Nine single lines at most come before the paragraph: the name, two contacts, doctor, tetanus,
// insurance, policy, medications and allergies. With 15 for the paragraph that makes 24.
constexpr int kMemberLines = 9 + kParagraphLines;
constexpr int kAdultAge = 40;
// Whole years an exam of each class stays current.
constexpr int kValidYears[] = {1, 3, 1};

// The medical block of a scout or an adult, read from the record in memory.
struct MEMBER_MEDICAL {
  // The char pointers lead into the record in memory and follow it when another member is read;
  // the CString and PHONE_NUMBER members are copies.
  CString name;
  PHONE_NUMBER phone;  // the household's, or the adult's first
  int healthForm;
  const char* contact[2];
  PHONE_NUMBER contactPhone[2];
  const char* doctor;
  PHONE_NUMBER doctorPhone;
  const char* insurance;
  PHONE_NUMBER insurancePhone;
  const char* policy;
  const char* group;
  const char* medications;
  const char* allergies;
  CString other;
  const char* physical[3];
  const char* tetanus;
  int specialNeeds;
  CString description;
  const char* birthDate;  // adults only
};

// The slot serves for the name alone; the rest comes from ScoutData and ParentData, so both must
// have been read for this slot first.
MEMBER_MEDICAL ScoutMedical(int slot) {
  const CScoutData& s = ScoutData;
  // Filled by position, so a member added to MEMBER_MEDICAL needs its value at the same place here
  // and in AdultMedical.
  return {ScoutIndex.GetName(slot, true), ParentData.HomePhone, s.HealthForm,
          {s.EmergencyContact[0], s.EmergencyContact[1]}, {s.EmergencyPhone[0], s.EmergencyPhone[1]}, s.Doctor,
          s.DoctorPhone, s.InsuranceCompany, s.InsurancePhone, s.PolicyNumber, s.PolicyGroup, s.Medications,
          s.Allergies, GetScoutOtherMedical(nullptr, false), {s.Physical[0], s.Physical[1], s.Physical[2]},
          s.TetanusDate, s.SpecialNeeds, GetScoutSpecialNeeds(nullptr, false), ""};
}

MEMBER_MEDICAL AdultMedical(int slot) {
  const CAdultData& a = AdultData;
  return {AdultIndex.GetName(slot, true), a.Phone[0], a.HealthForm,
          {a.EmergencyContact1, a.EmergencyContact2}, {a.EmergencyPhone1, a.EmergencyPhone2}, a.Doctor,
          a.DoctorPhone, a.Insurance, a.InsurancePhone, a.PolicyNumber, a.PolicyGroup, a.Medications, a.Allergies,
          GetAdultOtherMedical(nullptr, false), {a.Class1Physical, a.Class2Physical, a.Class3Physical},
          a.TetanusShot, a.SpecialNeedsCategory, GetAdultSpecialNeeds(nullptr, false), a.BirthDate};
}

// A member's lines, handed over together.
class CMemberLines {
 public:
  // Both arrays start zeroed; a row of the one holds a line's text and the same row of the other
  // its column codes.
  CMemberLines()
      : m_text(new char[kMemberLines][REPORT_LINE_CHARS]()), m_codes(new int32_t[kMemberLines][REPORT_LINE_CODES]()) {}
  void Add(const CString& text, std::initializer_list<int32_t> codes) {
    if (m_count >= kMemberLines) return;
    CopyText(m_text[m_count], REPORT_LINE_CHARS, text);
    std::copy(codes.begin(), codes.end(), m_codes[m_count]);
    ++m_count;
  }
  void AddParagraph(const CString& caption, const CString& text) {
    BuildParagraph(kMemberLines, m_count, text, m_text.get(), m_codes.get(), caption, 12, 2, false, 0);
  }
  void Print() {
    BuildReportLines(m_text.get(), m_codes.get(), m_count, true);
    // Back to zero, so PrintMedicalMember can use the same object for the medical block and then
    // for the special needs.
    m_count = 0;
  }

 private:
  std::unique_ptr<char[][REPORT_LINE_CHARS]> m_text;
  std::unique_ptr<int32_t[][REPORT_LINE_CODES]> m_codes;
  int m_count = 0;
};

// A date as mm/dd/yy; a special entry ("Waived") as it is stored.
CString Date(const char* date) { return IsDateText(date) ? CDate8().Display(date, false, 0) : CString(date); }

// The contact, doctor and insurance phones print whole: they are not the
// member's. Without their kind, so the columns after them stay in place.
CString OtherPhone(const PHONE_NUMBER& phone) { return PhoneNumberOnly(phone, 0); }

// Prints the member's blocks; true when anything was printed.
// group: the group heading is still to be printed before the first member
// that prints anything.
bool PrintMedicalMember(const MEDICAL_CHOICES& choices, const MEMBER_MEDICAL& m, int& group) {
  // The text fills two columns, the phone's kind and its number: the name line below has four
  // pieces parted by tabs but five codes.
  const CString phone = PhoneFields(m.phone, true, Preferences.HiddenFields.HidePhones);
  bool printed = false;
  CMemberLines lines;
  CString text;
  if (choices.medicalInformation) {
    PrintGroup(&group);
    text.Format("%s\t%s\tHealth Form on File:\t%s\n", m.name.GetString(), phone.GetString(),
                m.healthForm ? "Yes" : "No");
    lines.Add(text, {1032, 1012, 19, 1021, 3});
    const char* kClass[] = {"Class #1:", "Class #2:", "Class #3:"};
    // Seven fields for seven codes, the first being the empty one before the leading tab. The exam
    // classes share the lines of the contacts and the doctor, so the classes and dates line up.
    text.Format("\tEm Contact:\t%s\tPhone:\t%s\t%s\t%s", m.contact[0], OtherPhone(m.contactPhone[0]).GetString(),
                kClass[0], Date(m.physical[0]).GetString());
    lines.Add(text, {2, 1012, 30, 1010, 20, 1009, 9});
    text.Format("\t\t%s\t\t%s\t%s\t%s", m.contact[1], OtherPhone(m.contactPhone[1]).GetString(), kClass[1],
                Date(m.physical[1]).GetString());
    lines.Add(text, {2, 1012, 30, 1010, 20, 1009, 9});
    text.Format("\tDoctor:\t%s\tPhone:\t%s\t%s\t%s", m.doctor, OtherPhone(m.doctorPhone).GetString(), kClass[2],
                Date(m.physical[2]).GetString());
    lines.Add(text, {2, 1012, 30, 1010, 20, 1009, 9});
    text.Format("\t\t\t\t\tTetanus:\t%s", Date(m.tetanus).GetString());
    lines.Add(text, {2, 1012, 30, 1010, 20, 1009, 9});
    text.Format("\tInsurance:\t%s\tPhone:\t%s", m.insurance, OtherPhone(m.insurancePhone).GetString());
    lines.Add(text, {2, 1012, 30, 1010, 20});
    text.Format("\tPolicy:\t%s\tGroup:\t%s\n", m.policy, m.group);
    lines.Add(text, {2, 1012, 30, 1010, 20});
    // A detail needs both its tick and a stored text; an empty one takes up no line.
    if (choices.medications && m.medications[0]) lines.Add(CString("\tMedications:\t") + m.medications, {2, 1012, 70});
    if (choices.allergies && m.allergies[0]) lines.Add(CString("\tAllergies:\t") + m.allergies, {2, 1012, 70});
    if (choices.otherMedical && !m.other.IsEmpty()) lines.AddParagraph("Other", m.other);
    lines.Print();
    printed = true;
  }
  if (choices.specialNeeds && m.specialNeeds != 0) {
    PrintGroup(&group);
    // The medical block already carries name and phone; only when it is off does this block need a
    // line of its own for them.
    if (!choices.medicalInformation) {
      text.Format("%s\t%s", m.name.GetString(), phone.GetString());
      lines.Add(text, {1032, 1012, 19});
    }
    // Codes 1 to 8 choose their own entry of SpecialNeeds; anything else, such as 12 or -1, takes
    // entry 0 instead of being used as an index.
    const int code = m.specialNeeds > 0 && m.specialNeeds < 9 ? m.specialNeeds : 0;
    // Without a description the kind of need still prints.
    lines.AddParagraph(SpecialNeeds[code], m.description.IsEmpty() ? CString(" ") : m.description);
    lines.Print();
    printed = true;
  }
  // A member who printed nothing adds no blank line, so gaps do not pile up in a list of special
  // needs only.
  BlankLine(choices.doubleSpace && printed ? 1 : 0);
  return printed;
}


}  // namespace

// Gives the text of one exam cell. examClass counts from 0, so 1 means Class 2. Against the status
// date, an exam two full years old is marked with * in Class 1 (2 is not below 1) but not in Class
// 2 (2 is below 3).
CString PhysicalExamText(int examClass, const CString& examDate, const CString& statusDate, int age) {
  // Tested first, so it stands even where an exam date is stored; scouts come with age 0 and never
  // get it.
  if (examClass == 1 && age >= kAdultAge) return "N/A";
  if (examDate.IsEmpty()) return "__/__/__";
  // A special entry is never flagged.
  const bool outdated =
      IsDateText(examDate) && CDate8().ComputeYears(examDate, statusDate) >= kValidYears[examClass];
  return Date(examDate) + (outdated ? "*" : "");
}

bool BuildMedicalSpecialNeedsReport(const MEDICAL_CHOICES& choices) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, UnitTitle("Medical Information"));
  StartPage(0, true);
  if (choices.includeScouts) {
    CopyText(Header.Group, "Scouts");
    // Each kind starts with its own flag, so its heading is printed once, ahead of its first
    // member with something to print.
    int group = 1;
    for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
      const int slot = ScoutIndex.Order[p];
      if (!ScoutFilter.Passes(slot, false)) continue;
      if (!ScoutData.Read(slot) || !ReadScoutFamily()) break;
      PrintMedicalMember(choices, ScoutMedical(slot), group);
    }
  }
  if (choices.includeAdults) {
    BlankLine(1);
    CopyText(Header.Group, "Adults");
    int group = 1;
    for (int p = 1; p <= AdultIndex.Listed(); ++p) {
      const int slot = AdultIndex.Order[p];
      if (!AdultFilter.Passes(slot, false)) continue;
      // A failed read ends the adults, but the report is still finished with the lines printed so
      // far.
      if (!AdultData.Read(slot)) break;
      PrintMedicalMember(choices, AdultMedical(slot), group);
    }
  }
  ResetGroup();
  return FinishReport();
}

bool BuildPhysicalExamStatusReport(const PHYSICAL_EXAM_CHOICES& choices) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, UnitTitle("Physical Exam Status"));
  Header.TitleBlanks = 0;
  CString subtitle;
  subtitle.Format("(status as of %s)", CDate8().Display(choices.statusDate, false, 0).GetString());
  CopyText(Header.Subtitle, subtitle);
  Header.SubtitleBlanks = 2;
  Header.SubtitleUntilData = true;
  StartPage(0, true);

  // One pass per kind of member; a failed read ends that kind's pass.
  const struct {
    // Each row gives one kind its flag, heading and functions, so the loop below needs no
    // knowledge of the records. The lambdas capture nothing, which lets them convert to plain
    // function pointers.
    int included;
    const char* heading;
    bool adults;  // whose class 2 exam lapses from age 40
    int (*listed)();
    int (*slotAt)(int position);
    bool (*passes)(int slot);
    bool (*read)(int slot, MEMBER_MEDICAL& member);
  } kinds[] = {
      {choices.includeScouts, "Scouts", false, [] { return ScoutIndex.Listed(); },
       [](int p) { return static_cast<int>(ScoutIndex.Order[p]); },
       [](int slot) { return ScoutFilter.Passes(slot, false); },
       [](int slot, MEMBER_MEDICAL& member) {
         if (!ScoutData.Read(slot) || !ReadScoutFamily()) return false;
         member = ScoutMedical(slot);
         return true;
       }},
      {choices.includeAdults, "Adults", true, [] { return AdultIndex.Listed(); },
       [](int p) { return static_cast<int>(AdultIndex.Order[p]); },
       [](int slot) { return AdultFilter.Passes(slot, false); },
       [](int slot, MEMBER_MEDICAL& member) {
         if (!AdultData.Read(slot)) return false;
         member = AdultMedical(slot);
         return true;
       }},
  };
  for (const auto& kind : kinds) {
    if (!kind.included) continue;
    // The kind's name heads the first column, so no group heading is needed. Phone is 25 wide,
    // matching the 3 and 22 that its kind and number take in the lines below.
    SetColumnHeads({{kind.heading, 30}, {"Phone", 25}, {"Class 1", 20010}, {"Class 2", 20010}, {"Class 3", 20010}});
    int printed = 0;
    for (int p = 1; p <= kind.listed(); ++p) {
      const int slot = kind.slotAt(p);
      if (!kind.passes(slot)) continue;
      MEMBER_MEDICAL member{};
      if (!kind.read(slot, member)) break;
      // ScoutMedical leaves birthDate empty, so no age is computed for a scout; 0 keeps him clear
      // of the age limit.
      const int age = kind.adults ? CDate8().ComputeYears(member.birthDate, choices.statusDate) : 0;
      // Counts the members and, on the first one only, prints the column heads, so a kind without
      // members leaves none.
      if (printed++ == 0) PrintColHeader(false);
      CString text;
      text.Format("%s\t%s", member.name.GetString(),
                  PhoneFields(member.phone, false, Preferences.HiddenFields.HidePhones).GetString());
      for (int examClass = 0; examClass < 3; ++examClass)
        text += "\t" + PhysicalExamText(examClass, member.physical[examClass], choices.statusDate, age);
      CReportBlock line(1);
      line.Add(text, {30, 3, 22, 20010, 20010, 20010});
      line.Print(choices.doubleSpace != 0);
    }
    if (printed > 0 && !kind.adults) BlankLine(2);
  }
  // Explains the star that PhysicalExamText puts after a lapsed exam's date.
  CopyText(Report.Legend, "( *Outdated physical )");
  return FinishReport();
}

BEGIN_MESSAGE_MAP(CRepMedicalSpecialNeeds, CScoutsAdultsDialog)
  ON_BN_CLICKED(IDC_MEDICAL, OnMedicalInformation)
END_MESSAGE_MAP()

CRepMedicalSpecialNeeds::CRepMedicalSpecialNeeds(CWnd* parent) : CScoutsAdultsDialog(IDD, parent, "12.11l") {
  Remember(offsetof(PREFERENCES, MedicalSpecialNeeds.IncludeScouts), m_includeScouts, 1, 1);
  Remember(offsetof(PREFERENCES, MedicalSpecialNeeds.IncludeAdults), m_includeAdults, 1, 1);
  Remember(offsetof(PREFERENCES, MedicalSpecialNeeds.MedicalInformation), m_choices.medicalInformation, 1, 1);
  Remember(offsetof(PREFERENCES, MedicalSpecialNeeds.Medications), m_choices.medications, 1, 1);
  Remember(offsetof(PREFERENCES, MedicalSpecialNeeds.Setting), m_choices.allergies, 1, 1);
  Remember(offsetof(PREFERENCES, MedicalSpecialNeeds.OtherMedical), m_choices.otherMedical, 1, 1);
  Remember(offsetof(PREFERENCES, MedicalSpecialNeeds.SpecialNeeds), m_choices.specialNeeds, 1, 1);
  Remember(offsetof(PREFERENCES, MedicalSpecialNeeds.DoubleSpace), m_choices.doubleSpace, 1, 1);
}

void CRepMedicalSpecialNeeds::DoDataExchange(CDataExchange* pDX) {
  CScoutsAdultsDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_MEDICAL, m_choices.medicalInformation);
  DDX_Check(pDX, IDC_MEDICATIONS, m_choices.medications);
  DDX_Check(pDX, IDC_ALLERGIES, m_choices.allergies);
  DDX_Check(pDX, IDC_OTHER, m_choices.otherMedical);
  DDX_Check(pDX, IDC_SPECIAL_NEEDS, m_choices.specialNeeds);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_choices.doubleSpace);
}

BOOL CRepMedicalSpecialNeeds::OnInitDialog() {
  CScoutsAdultsDialog::OnInitDialog();
  SetupMemberKinds();
  ApplyMedicalInformation();
  return TRUE;
}

void CRepMedicalSpecialNeeds::OnMedicalInformation() {
  // ApplyMedicalInformation looks at the variable, not the box, so the click has to be fetched
  // first.
  UpdateData(TRUE);
  ApplyMedicalInformation();
}

// The medical details belong to the medical block: off with it, and cleared.
void CRepMedicalSpecialNeeds::ApplyMedicalInformation() {
  for (int id : {IDC_MEDICATIONS, IDC_ALLERGIES, IDC_OTHER}) {
    // The boxes are cleared on screen only; UpdateData(TRUE) at the end carries that into
    // m_choices, so the report does not see ticks from a disabled box.
    if (!m_choices.medicalInformation) CheckDlgButton(id, BST_UNCHECKED);
    GetDlgItem(id)->EnableWindow(m_choices.medicalInformation != 0);
  }
  UpdateData(TRUE);
}

bool CRepMedicalSpecialNeeds::ValidateChoices() {
  if (!CScoutsAdultsDialog::ValidateChoices()) return false;
  if (!m_choices.medicalInformation && !m_choices.specialNeeds) {
    Message("You must select either 'Medical Information' or 'Special Needs' to include on the report.", "Info");
    return false;
  }
  return true;
}

bool CRepMedicalSpecialNeeds::BuildReport() {
  m_choices.includeScouts = m_includeScouts;
  m_choices.includeAdults = m_includeAdults;
  return BuildMedicalSpecialNeedsReport(m_choices);
}

CRepPhysicalExamStatus::CRepPhysicalExamStatus(CWnd* parent) : CScoutsAdultsDialog(IDD, parent, "12.11n") {
  Remember(offsetof(PREFERENCES, PhysicalExamStatus.IncludeScouts), m_includeScouts, 1, 1);
  Remember(offsetof(PREFERENCES, PhysicalExamStatus.IncludeAdults), m_includeAdults, 1, 1);
  Remember(offsetof(PREFERENCES, PhysicalExamStatus.Setting), m_choices.doubleSpace, 1, 1);
}

void CRepPhysicalExamStatus::DoDataExchange(CDataExchange* pDX) {
  CScoutsAdultsDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_choices.doubleSpace);
  DDX_Date(pDX, m_statusEdit, m_choices.statusDate);
}

BOOL CRepPhysicalExamStatus::OnInitDialog() {
  // Each opening starts from today; the status date is not remembered.
  m_choices.statusDate = GetTodaysDate(false);
  // The base class's OnInitDialog runs DoDataExchange, which uses m_statusEdit, so the edit must
  // be attached and the date set before that call.
  m_statusEdit.SubclassEdit(IDC_STATUS_DATE, this, "", 0);
  CScoutsAdultsDialog::OnInitDialog();
  SetupMemberKinds();
  return TRUE;
}

// The date has to be valid because adults' ages and the lapse of each exam are reckoned to it.
bool CRepPhysicalExamStatus::ValidateChoices() { return m_statusEdit.Valid("Date"); }

bool CRepPhysicalExamStatus::BuildReport() {
  // The two ticks live in the base class, while the builder looks only at the choices passed to
  // it.
  m_choices.includeScouts = m_includeScouts;
  m_choices.includeAdults = m_includeAdults;
  return BuildPhysicalExamStatusReport(m_choices);
}
