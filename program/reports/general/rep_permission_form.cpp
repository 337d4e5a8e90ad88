/*
 * Prints permission slips for the scouts selected in a list, or one blank slip when none is
 * selected. The fixed wording comes from kTexts by language, while the body is either the built-in
 * text or a saved file picked in a combo whose entry 0 stands for the built-in one. m_loading and
 * m_bodyEdited work together so that a language change replaces the body only while the user has
 * not typed in it. BuildReport gathers the chosen slots and PrintSlip reads each scout into the
 * shared ScoutData, collects the lines in a CSlipLines and prints them. PrintMedical uses that
 * same record, so it depends on the read made by PrintSlip.
 */
#include "program/reports/general/rep_permission_form.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "library/foundation/code_tables.h"
#include "library/foundation/data_file.h"
#include "library/foundation/date8.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/get_text.h"
#include "library/foundation/messages.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/page_file.h"
#include "library/reporting/paragraph.h"
#include "library/reporting/report_units.h"
#include "platform/files.h"
#include "platform/path_text.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/members/scouts_adults_dialog.h"
#include "program/reports/layout_files.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_DISPLAY = 1508, IDC_SCOUTS = 1962, IDC_BODIES = 1205, IDC_EMERGENCY = 2923, IDC_EXAMPLE = 3125;
constexpr int IDC_ACTIVITY = 1003, IDC_BODY = 1204, IDC_DEPART_LOCATION = 1502, IDC_DEPART_TIME = 1503;
constexpr int IDC_LOCATION = 1975, IDC_RETURN_LOCATION = 2514, IDC_RETURN_TIME = 2515, IDC_DEPART_DATE = 1501;
constexpr int IDC_RETURN_DATE = 2513, IDC_SIGNATURE = 3076, IDC_MEDICAL = 2052, IDC_GROUP_BY_PATROL = 1719;
constexpr int IDC_ENGLISH = 1920, IDC_SPANISH = 1921, IDC_SELECT_ALL = 3451, IDC_SAVE = 2549, IDC_DELETE = 1497;
// The labels that follow the language, in the order of PERMISSION_TEXTS::labels.
constexpr int kLabelIds[][2] = {{2974, 2977}, {3102, 0}, {3123, 0}, {3045, 0}, {3046, 0}, {2896, 0}};
// This is both the position of the Spanish radio in m_language and the index of its texts in
// kTexts.
constexpr int SPANISH = 1;
// kBodyChars limits typing in the body box as well as reading a saved body, so a change here
// affects both. kSlipLines is the limit given to the slip's paragraphs; CSlipLines keeps two rows
// more than that.
constexpr int kBodyChars = 4999, kNameChars = 19, kSlipLines = 60, kMedicalLines = 30, kMaxBodies = 1000;
// This entry means the built-in text and has no file behind it; BodyName returns an empty name for
// it.
constexpr const char* kDefaultBody = "Default";
constexpr const char* kBodyExtension = "pfb";
constexpr const char* kBlankName = "_________________________";

// The built-in texts of each language, in code page 1252.
struct PERMISSION_TEXTS {
  const char* opening;    // first name, last name, (English: unit type,) unit number
  // This text goes into an edit control, so its line breaks are "\r\n"; the other texts use a
  // plain "\n".
  const char* body;
  const char* emergency;  // three separators: after the phone, after the second phone, after "contact"
  const char* signature;
  const char* title;
  const char* patrolTitle;
  const char* labels[6];  // location, time, date, departure, return, activity
};

// English must stay at index 0 and Spanish at 1. Some literals are split after an accented letter,
// as in "l\xED" "deres", because a hex escape swallows every hex digit that follows and would take
// the "de" with it. The placeholders must match the Format calls in Opening, Emergency and
// PrintSlip in number and order.
const PERMISSION_TEXTS kTexts[2] = {
    {"As the parent or legal guardian of %s %s, I hereby give my permission "
     "for this child to participate in an outing with %s %s.\n\n",
     "I give permission to the leaders of the above unit to render First Aid, "
     "should the need arise. In the event of an emergency, I also give "
     "permission to the physician, selected by the adult leader in charge, to "
     "hospitalize, secure proper anesthesia, order injection, or secure other "
     "medical treatment, as needed.\r\n\r\nI further agree to hold the above "
     "named unit and its leaders blameless for any accidents that might occur "
     "during this outing except for clear acts of negligence or non-adherence "
     "to BSA policies and guidelines.",
     "In case of emergency, I can be reached by phone at "
     "____________________%sor ____________________.%sIf I cannot be reached, "
     "please contact%s_________________________ at "
     "____________________.\nSigned: ______________________________  Date: "
     "_______________",
     "\t\t(Parent or Guardian)\n\n",
     "Permission Slip\n",
     "Permission Slip (%s Patrol)\n",
     {"Location", "Time", "Date", "Departure", "Return", "Activity"}},
    {"Como padre o custodio legal de %s %s, lo autorizo a participar en esta "
     "salida con la Tropa %s.\n\n",
     "Autorizo a los l\xED" "deres de la unidad antes mencionada a ofrecer los "
     "servicios de Primera Ayuda que ellos consideren necesarios.  En caso de "
     "una emergencia, autorizo tambi\xE9n al m\xE9" "dico, escogido por el l\xED" "der "
     "adulto a cargo, a hospitalizar, proveer la anestesia adecuada, ordenar "
     "inyecciones o proveer otros tratamientos m\xE9" "dicos, que sean "
     "necesarios.\r\n\r\nAdem\xE1s relevo de toda responsabilidad a la unidad y sus "
     "l\xED" "deres de cualquier accidente que pueda ocurrir durante esta salida "
     "excepto por actos de negligencia o por no cumplir con las gu\xED" "as y "
     "reglas de BSA.",
     "En caso de emergencia, pueden comunicarse al ____________________%so al "
     "____________________.%sDe no conseguirme favor de comunicarse "
     "con%s_________________________ al _________________________.\nFirma: "
     "___________________________________  Fecha: _______________",
     "\t\t( padre o custodio legal )\n\n",
     "Permiso de Salida\n",
     "Permiso de Salida (%s Patrulla)\n",
     {"Localizacion", "Hora", "Fecha", "Partida", "Regreso", "Salida"}},
};

// Any value other than SPANISH gives English, including the -1 of a radio group with nothing
// selected.
const PERMISSION_TEXTS& Texts(int language) { return kTexts[language == SPANISH ? 1 : 0]; }

// The argument lists differ because the Spanish sentence already contains "Tropa": it takes three
// values, the English one takes four with the unit type before the number. Changing a sentence's
// placeholders means changing its branch here too.
CString Opening(int language, const char* first, const char* last) {
  CString text;
  if (language == SPANISH)
    text.Format(Texts(language).opening, first, last, FieldText(UnitInfo.UnitNumber).GetString());
  else
    text.Format(Texts(language).opening, first, last, UnitTypeWord(UnitInfo.UnitLevel).GetString(),
                FieldText(UnitInfo.UnitNumber).GetString());
  return text;
}

// The three separators let one sentence break at different places: the dialog passes "\n", " ",
// "\n", while the slip passes " ", "\n", " " to suit its wider lines.
CString Emergency(int language, const char* afterPhone, const char* afterSecond, const char* afterContact) {
  CString text;
  text.Format(Texts(language).emergency, afterPhone, afterSecond, afterContact);
  return text;
}

// An empty date stays empty, so a slip without dates shows a gap there instead of a formatted
// date.
CString DisplayDate(const CString& date) { return date.IsEmpty() ? CString() : CDate8().Display(date, false, 0); }

// A slip's lines, handed over to the page together.
class CSlipLines {
 public:
  // The trailing parentheses zero both arrays, so rows not yet written hold empty text and no
  // codes.
  CSlipLines() : m_text(new char[kSlipLines + 2][REPORT_LINE_CHARS]()), m_codes(new int32_t[kSlipLines + 2][REPORT_LINE_CODES]()) {}
  void Add(const CString& text, std::initializer_list<int32_t> codes) {
    // Lines beyond the last row are dropped silently, which keeps the writes below inside both
    // arrays.
    if (m_count >= kSlipLines + 2) return;
    CopyText(m_text[m_count], REPORT_LINE_CHARS, text);
    // Rows are reused after Print, so the codes are cleared first; otherwise a shorter list would
    // keep the tail of an earlier line's codes. The list itself must not exceed REPORT_LINE_CODES,
    // as the copy does not check it.
    std::fill(m_codes[m_count], m_codes[m_count] + REPORT_LINE_CODES, 0);
    std::copy(codes.begin(), codes.end(), m_codes[m_count]);
    ++m_count;
  }
  // The paragraph is added after the lines already collected, and maxLines counts those lines too
  // rather than the paragraph's own.
  void Paragraph(int maxLines, const CString& text, const char* label, int labelWidth, int indent, bool doubleSpacing) {
    BuildParagraph(maxLines, m_count, text, m_text.get(), m_codes.get(), label, labelWidth, indent, doubleSpacing, 0);
  }
  int Count() const { return m_count; }
  void Print() {
    BuildReportLines(m_text.get(), m_codes.get(), m_count, true);
    // Resetting the count empties the collection, so the same object can take another block, as
    // PrintMedical does for the special needs.
    m_count = 0;
  }

 private:
  std::unique_ptr<char[][REPORT_LINE_CHARS]> m_text;
  std::unique_ptr<int32_t[][REPORT_LINE_CODES]> m_codes;
  int m_count = 0;
};

CString OtherPhone(const PHONE_NUMBER& phone) { return PhoneNumberOnly(phone, 0); }
CString ExamDate(const char* date) { return DisplayDate(FieldText(date, 9)); }

// The scout's medical information from ScoutData, under its own subtitle.
void PrintMedical() {
  // The record must already hold the scout of the current slip; nothing is read from the file
  // here.
  const CScoutData& s = ScoutData;
  CopyText(Header.Subtitle, "Medical Information");
  Header.SubtitleUntilData = true;
  PrintSubtitle();
  CSlipLines lines;
  CString text;
  text.Format("\tHealth Form on File:\t%s\n", s.HealthForm ? "Yes" : "No");
  // The codes go by column: two tabs make three columns, so three codes are given. The contact
  // lines below have six tabs and seven codes, and a changed text needs its list changed with it.
  lines.Add(text, {2, 1021, 3});
  text.Format("\tEm Contact:\t%s\tPhone:\t%s\tClass #1:\t%s", FieldText(s.EmergencyContact[0]).GetString(),
              OtherPhone(s.EmergencyPhone[0]).GetString(), ExamDate(s.Physical[0]).GetString());
  lines.Add(text, {2, 1012, 30, 1010, 20, 1009, 9});
  text.Format("\t\t%s\t\t%s\tClass #2:\t%s", FieldText(s.EmergencyContact[1]).GetString(),
              OtherPhone(s.EmergencyPhone[1]).GetString(), ExamDate(s.Physical[1]).GetString());
  lines.Add(text, {2, 1012, 30, 1010, 20, 1009, 9});
  text.Format("\tDoctor:\t%s\tPhone:\t%s\tClass #3:\t%s", FieldText(s.Doctor).GetString(),
              OtherPhone(s.DoctorPhone).GetString(), ExamDate(s.Physical[2]).GetString());
  lines.Add(text, {2, 1012, 30, 1010, 20, 1009, 9});
  // The five leading tabs leave the contact and phone columns empty, so the tetanus date lands
  // under the examination dates.
  text.Format("\t\t\t\t\tTetanus:\t%s", ExamDate(s.TetanusDate).GetString());
  lines.Add(text, {2, 1012, 30, 1010, 20, 1009, 9});
  text.Format("\tInsurance:\t%s\tPhone:\t%s", FieldText(s.InsuranceCompany).GetString(),
              OtherPhone(s.InsurancePhone).GetString());
  lines.Add(text, {2, 1012, 30, 1010, 20});
  text.Format("\tPolicy:\t%s\tGroup:\t%s\n", FieldText(s.PolicyNumber).GetString(), FieldText(s.PolicyGroup).GetString());
  lines.Add(text, {2, 1012, 30, 1010, 20});
  // Medications and allergies get a line only when filled in, unlike the fields above, whose
  // labels are printed even when empty.
  if (s.Medications[0]) lines.Add("\tMedications:\t" + FieldText(s.Medications), {2, 1012, 70});
  if (s.Allergies[0]) lines.Add("\tAllergies:\t" + FieldText(s.Allergies), {2, 1012, 70});
  const CString other = GetScoutOtherMedical(nullptr, false);
  if (!other.IsEmpty()) lines.Paragraph(lines.Count() + 10, other, "Other", 12, 2, false);
  lines.Print();
  // Only codes 1 to 8 select a label; 0 or a value out of range prints no block, and the test also
  // protects the table index.
  if (s.SpecialNeeds > 0 && s.SpecialNeeds < 9) {
    lines.Paragraph(kMedicalLines, GetScoutSpecialNeeds(nullptr, false), SpecialNeeds[s.SpecialNeeds], 14, 2, false);
    lines.Print();
  }
  // Header is shared by the whole report, so the subtitle is emptied to keep it off the next
  // scout's slip.
  Header.Subtitle[0] = '\0';
}

}  // namespace

CString PermissionBodyPath(CString name) {
  // The cut to 19 characters comes before the cleaning, so a typed name of 25 characters is judged
  // by its first 19 alone.
  const CString clean = LayoutName(name.Left(kNameChars));
  if (clean.IsEmpty()) return CString();
  return NamedFilePath(CustomFolder(), clean + "." + kBodyExtension);
}

BEGIN_MESSAGE_MAP(CRepPermissionForm, CReportDialog)
  ON_BN_CLICKED(IDC_SELECT_ALL, OnSelectAll)
  ON_BN_CLICKED(IDC_ENGLISH, OnLanguage)
  ON_BN_CLICKED(IDC_SPANISH, OnLanguage)
  ON_EN_CHANGE(IDC_BODY, OnBodyEdited)
  ON_CBN_SELCHANGE(IDC_BODIES, OnBodyChosen)
  ON_BN_CLICKED(IDC_SAVE, OnSaveBody)
  ON_BN_CLICKED(IDC_DELETE, OnDeleteBody)
END_MESSAGE_MAP()

CRepPermissionForm::CRepPermissionForm(const ACTIVITY_SUMMARY* summary, CWnd* parent)
    : CReportDialog(IDD, parent, "12.16b"), m_summary(summary) {
  Remember(offsetof(PREFERENCES, PermissionForm.LanguageChoice), m_language, 0, 1);
  // The body is remembered by its position in the combo, not by name, so OnInitDialog has to check
  // it against the list as it stands then.
  Remember(offsetof(PREFERENCES, PermissionForm.Setting), m_bodyIndex, 0, kMaxBodies);
  Remember(offsetof(PREFERENCES, PermissionForm.MedicalInfo), m_medical, 0, 1);
  Remember(offsetof(PREFERENCES, PermissionForm.GroupByPatrol), m_groupByPatrol, 0, 1);
  AttachDate(IDC_DEPART_DATE, m_departDate);
  AttachDate(IDC_RETURN_DATE, m_returnDate);
}

void CRepPermissionForm::DoDataExchange(CDataExchange* pDX) {
  CReportDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_ACTIVITY, m_activity);
  DDX_Text(pDX, IDC_BODY, m_body);
  DDX_Text(pDX, IDC_DEPART_LOCATION, m_departLocation);
  DDX_Text(pDX, IDC_DEPART_TIME, m_departTime);
  DDX_Text(pDX, IDC_LOCATION, m_location);
  DDX_Text(pDX, IDC_RETURN_LOCATION, m_returnLocation);
  DDX_Text(pDX, IDC_RETURN_TIME, m_returnTime);
  DDX_Check(pDX, IDC_MEDICAL, m_medical);
  DDX_Check(pDX, IDC_GROUP_BY_PATROL, m_groupByPatrol);
  DDX_Radio(pDX, IDC_ENGLISH, m_language);
  // The selection is only read here. Setting it needs a filled combo, which is why OnInitDialog
  // does that separately.
  if (pDX->m_bSaveAndValidate) m_bodyIndex = static_cast<CComboBox*>(GetDlgItem(IDC_BODIES))->GetCurSel();
}

BOOL CRepPermissionForm::OnInitDialog() {
  // Filling the body box sends a change notification; while this flag is up, OnBodyEdited does not
  // take it for typing.
  m_loading = true;
  CReportDialog::OnInitDialog();
  const std::pair<int, int> limits[] = {{IDC_ACTIVITY, 30},        {IDC_BODY, kBodyChars},     {IDC_DEPART_LOCATION, 45},
                                        {IDC_DEPART_TIME, 10},     {IDC_LOCATION, 45},         {IDC_RETURN_LOCATION, 45},
                                        {IDC_RETURN_TIME, 10}};
  // LimitText restrains what the user types, not text set by the program, so activity fields
  // copied in below are not shortened by it.
  for (const auto& [id, chars] : limits) static_cast<CEdit*>(GetDlgItem(id))->LimitText(chars);
  SetupMemberCombo(IDC_DISPLAY, MEMBERS_SCOUTS);
  const int remembered = m_bodyIndex;
  FillBodies(kDefaultBody);
  auto* bodies = static_cast<CComboBox*>(GetDlgItem(IDC_BODIES));
  // FillBodies has already selected entry 0, so only a later entry needs setting. A remembered 3
  // with just two entries left is ignored and the default stays.
  if (remembered > 0 && remembered < bodies->GetCount()) bodies->SetCurSel(remembered);
  if (m_summary) {
    m_departDate = FieldText(m_summary->Date);
    m_departTime = FieldText(m_summary->StartTime);
    // Days counts the departure day, so one is subtracted: a three-day outing leaving on the 5th
    // returns on the 7th. A count of 0 is raised to 1 and gives a return on the same day.
    m_returnDate = CDate8().AddTime(m_departDate, 0, std::max(m_summary->Days, 1) - 1);
    m_returnTime = FieldText(m_summary->EndTime);
    m_activity = FieldText(m_summary->Type);
    m_location = FieldText(m_summary->Location);
  }
  UpdateData(FALSE);
  if (m_summary) {
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_SCOUTS));
    for (int item = 0; item < list->GetCount(); ++item) {
      const int slot = static_cast<int>(list->GetItemData(item));
      // The activity's attendance replaces whatever selection the list had. Item data holds the
      // scout's slot, since list positions differ from slots, and the range is tested before the
      // slot indexes the attendance array.
      list->SetSel(item, slot >= 0 && slot < ATTEND_SCOUTS && m_summary->Scout[slot] != 0);
    }
  }
  // UpdateData has just written the still empty m_body to the screen. With the flag down,
  // ShowLanguage loads the real body over it.
  m_bodyEdited = false;
  ShowLanguage();
  m_loading = false;
  return TRUE;
}

// The scouts that pass the display filter; a filter chooses them all.
void CRepPermissionForm::OnMembersChanged() {
  auto* list = static_cast<CListBox*>(GetDlgItem(IDC_SCOUTS));
  list->ResetContent();
  // Positions in the index count from 1, and SlotAt turns them into the slots used elsewhere.
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.SlotAt(p);
    // The slot is attached at the position AddString returns, which in a sorted list need not be
    // the end.
    if (ScoutFilter.Passes(slot, false)) list->SetItemData(list->AddString(ScoutIndex.GetName(slot, true)), slot);
  }
  // With SELECT_ALL the refilled list starts with nothing selected. The count is tested because an
  // empty list has no last item to select up to.
  if (MemberSelection() != SELECT_ALL && list->GetCount() > 0) list->SelItemRange(TRUE, 0, list->GetCount() - 1);
}

void CRepPermissionForm::OnSelectAll() {
  auto* list = static_cast<CListBox*>(GetDlgItem(IDC_SCOUTS));
  if (list->GetCount() > 0) list->SelItemRange(TRUE, 0, list->GetCount() - 1);
}

void CRepPermissionForm::OnLanguage() {
  // This brings the clicked radio into m_language, which ShowLanguage works from.
  UpdateData(TRUE);
  ShowLanguage();
}

void CRepPermissionForm::ShowLanguage() {
  const PERMISSION_TEXTS& texts = Texts(m_language);
  // The sample name is split over both arguments: its opening quote is in the first name and its
  // closing quote in the last.
  SetDlgItemText(IDC_EXAMPLE, Opening(m_language, "'SCOUT", " NAME'"));
  SetDlgItemText(IDC_EMERGENCY, Emergency(m_language, "\n", " ", "\n"));
  SetDlgItemText(IDC_SIGNATURE, texts.signature);
  for (int label = 0; label < 6; ++label)
    for (int id : kLabelIds[label])
      if (id) SetDlgItemText(id, texts.labels[label]);
  // Typed text survives a change of language. An untouched body is loaded again: the built-in one
  // in the new language, a saved one from its file as it is.
  if (!m_bodyEdited) LoadBody();
}

void CRepPermissionForm::OnBodyEdited() {
  if (!m_loading) m_bodyEdited = true;
}

// Choosing a body loads it even over typed text, because m_bodyEdited is not consulted here.
void CRepPermissionForm::OnBodyChosen() { LoadBody(); }

CString CRepPermissionForm::BodyName() const {
  const auto* bodies = static_cast<const CComboBox*>(GetDlgItem(IDC_BODIES));
  CString name;
  // Both no selection (-1) and the default entry (0) leave the name empty, which callers treat as
  // the built-in text.
  if (bodies->GetCurSel() > 0) bodies->GetLBText(bodies->GetCurSel(), name);
  return name;
}

void CRepPermissionForm::LoadBody() {
  const CString name = BodyName();
  CString body = Texts(m_language).body;
  if (!name.IsEmpty()) {
    // Once a saved body is named, the built-in text is dropped, so a file that cannot be opened
    // gives an empty body.
    body.Empty();
    if (FILE* file = OpenPlainFileStream(NamedFilePath(CustomFolder(), name + "." + kBodyExtension))) {
      std::vector<char> text(kBodyChars + 1);
      // The vector is cut to the number of characters read, so no terminator can be counted on and
      // the string is built from data and length.
      text.resize(ReadText(file, text.data(), kBodyChars));
      std::fclose(file);
      body = CString(text.data(), static_cast<int>(text.size()));
    }
  }
  // The previous value is restored rather than false, because OnInitDialog gets here with the flag
  // already up and still needs it afterwards.
  const bool loading = m_loading;
  m_loading = true;
  SetDlgItemText(IDC_BODY, body);
  m_loading = loading;
  m_bodyEdited = false;
}

void CRepPermissionForm::FillBodies(const CString& select) {
  auto* bodies = static_cast<CComboBox*>(GetDlgItem(IDC_BODIES));
  bodies->ResetContent();
  // The default must stay entry 0, since BodyName and the remembered position depend on it; the
  // combo therefore has to keep the order of insertion.
  bodies->AddString(kDefaultBody);
  for (const CString& name : LayoutNames(kBodyExtension)) bodies->AddString(name);
  const int item = bodies->FindStringExact(-1, select);
  // An unknown name falls back to the default. SetCurSel sends no selection message, so a caller
  // that wants the matching text on screen must call LoadBody itself.
  bodies->SetCurSel(item < 0 ? 0 : item);
}

void CRepPermissionForm::OnSaveBody() {
  CString name = BodyName();
  if (name.IsEmpty()) name = "New Body Text";
  if (!GetText(name, kNameChars, "Permission Form Body", "Enter Form Name", false)) return;
  if (!AcceptFileName(NameBeforePeriod(name.Left(kNameChars)), "Permission Form Body")) return;
  const CString path = PermissionBodyPath(name);
  CString body;
  // The text is taken straight from the control, as m_body is only current after UpdateData(TRUE).
  GetDlgItemText(IDC_BODY, body);
  if (path.IsEmpty() || !WriteFileAtomically(path, body.GetString(), static_cast<size_t>(body.GetLength()))) {
    Message("Unable to create file. File name may be invalid.", "Info");
    return;
  }
  // The entry to select is named after the file, not after what was typed, because the path may
  // hold a cleaned name. Four characters are cut for the extension: "Camp.pfb" gives "Camp". The
  // screen already shows the saved text, so no LoadBody is needed.
  FillBodies(TextFromPath(PathName(path).Left(PathName(path).GetLength() - 4)));
  m_bodyEdited = false;
}

void CRepPermissionForm::OnDeleteBody() {
  const CString name = BodyName();
  if (name.IsEmpty()) {
    Message("No permission form body selected.", "Info");
    return;
  }
  CString question;
  question.Format("Delete %s?", name.GetString());
  if (!YesNo(question, "Permission Form Body", true)) return;
  DeleteLayout(name, kBodyExtension);
  FillBodies(kDefaultBody);
  // This replaces the deleted body's text with the built-in one and marks it as unedited.
  LoadBody();
}

// A negative slot prints the blank slip, with a line to write the name on. False means the scout's
// record could not be read, and nothing has been printed for it.
bool CRepPermissionForm::PrintSlip(int slot, const CString& patrol) {
  const PERMISSION_TEXTS& texts = Texts(m_language);
  if (slot >= 0) {
    if (!ScoutData.Read(slot)) return false;
    SetScoutPageRecipients(slot);
  }
  CSlipLines lines;
  CString title;
  if (patrol.IsEmpty())
    title = texts.title;
  else
    title.Format(texts.patrolTitle, patrol.GetString());
  lines.Add(title, {-(23000 + GetPageWidth(100, true))});
  const CString first = slot >= 0 ? FieldText(ScoutIndex.FirstName[slot]) : CString(kBlankName);
  const CString last = slot >= 0 ? FieldText(ScoutIndex.LastName[slot]) : CString();
  lines.Paragraph(kSlipLines, Opening(m_language, first, last), "", 0, 0, false);
  const char* const* label = texts.labels;
  CString text;
  // Four tabs put the "Location" heading in the fifth column, above the departure and return
  // places.
  text.Format("\t\t\t\t%s", label[0]);
  lines.Add(text, {1016, 13, 1006, 10, 2013});
  text.Format("%s:\t%s\t%s\n", label[5], m_activity.GetString(), m_location.GetString());
  lines.Add(text, {1016, 29, 45});
  // Headings are put together from two labels: label[3] and label[1] give "Departure Time" in
  // English, and the return line below uses label[4] the same way.
  text.Format("%s %s:\t%s\t%s:\t%s\t%s", label[3], label[1], m_departTime.GetString(), label[2],
              DisplayDate(m_departDate).GetString(), m_departLocation.GetString());
  lines.Add(text, {1016, 13, 1006, 10, 45});
  text.Format("%s %s:\t%s\t%s:\t%s\t%s\n", label[4], label[1], m_returnTime.GetString(), label[2],
              DisplayDate(m_returnDate).GetString(), m_returnLocation.GetString());
  lines.Add(text, {1016, 13, 1006, 10, 45});
  lines.Paragraph(kSlipLines, m_body + "\n\n", "", 0, 0, false);
  lines.Paragraph(kSlipLines, Emergency(m_language, " ", "\n", " "), "", 0, 0, true);
  // A long body can use up the slip: once 59 lines are collected, the caption under the signature
  // is left out.
  if (lines.Count() < kSlipLines - 1) lines.Add(texts.signature, {6, 6, 25});
  // The slip has to be printed before PrintMedical, which prints lines of its own and would
  // otherwise come out first.
  lines.Print();
  // The blank slip gets no medical block, since no scout was read and ScoutData would hold someone
  // else's record or none.
  if (slot >= 0 && m_medical) PrintMedical();
  FormFeed(1, false, false);
  return true;
}

bool CRepPermissionForm::BuildReport() {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Report.DocumentTitle, "Permission Slips");
  Header.Date[0] = '\0';
  StartPage(0, true);
  const auto* list = static_cast<const CListBox*>(GetDlgItem(IDC_SCOUTS));
  std::vector<int> chosen;
  // GetSel returns 1 for a selected item, 0 for others and -1 on error, so the comparison leaves
  // out errors as well.
  for (int item = 0; item < list->GetCount(); ++item)
    if (list->GetSel(item) > 0) chosen.push_back(static_cast<int>(list->GetItemData(item)));
  if (chosen.empty()) {
    PrintSlip(-1, "");
  } else {
    StartPerMemberReport("PF");
    if (!m_groupByPatrol) {
      for (int slot : chosen)
        if (!PrintSlip(slot, "")) break;
    } else {
      // The unit's patrols in order, then the scouts of none, so no chosen scout is left out.
      for (int patrol = 0; patrol <= UNIT_PATROLS; ++patrol) {
        // The extra pass at UNIT_PATROLS is for scouts without a patrol. The bound is tested
        // first, so PatrolName is not indexed past its last patrol.
        const bool named = patrol < UNIT_PATROLS && UnitInfo.PatrolName[patrol][0];
        if (patrol < UNIT_PATROLS && !named) continue;
        for (int slot : chosen) {
          const int own = UnitInfo.Patrol[slot];
          // Scouts whose patrol is out of range or has no name belong to the last pass. With only
          // patrols 0 and 2 named, a scout in patrol 1 is printed there, under the plain title.
          const bool member = named ? own == patrol : own < 0 || own >= UNIT_PATROLS || !UnitInfo.PatrolName[own][0];
          if (member && !PrintSlip(slot, named ? FieldText(UnitInfo.PatrolName[patrol]) : CString())) break;
        }
      }
    }
  }
  return EndReport(true);
}

void OpenPermissionForm(const ACTIVITY_SUMMARY& summary, CWnd* parent) {
  // The form keeps a pointer to the summary, which holds because DoModal returns only after the
  // dialog has closed, while the caller's summary still exists.
  CRepPermissionForm form(&summary, parent);
  form.DoModal();
}
