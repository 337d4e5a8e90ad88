/*
 * Moves the permit's general data between the TourPermit record, the page's member variables and
 * its controls. LoadData copies the record into the members and UpdateData(FALSE) shows them;
 * SaveData goes the opposite way. The level, trip type and adult combo boxes stand outside that
 * exchange and are set and read directly. Choosing a trained, CPR, Baloo or weather adult refills
 * the matching dates from that adult's record. OnInitDialog must attach the controls and fill the
 * lists before the first load, since a selection needs entries to match.
 */
#include "program/activities/trip_general.h"

#include <iterator>

#include "program/activities/tour_permit_people.h"
#include "program/records/adult_data.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/tour_permit.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"

namespace {

constexpr UINT IDC_PERMIT_TYPE = 2277, IDC_LEVEL = 3305, IDC_UNIT = 3301, IDC_TRIP_TYPE = 3265, IDC_PURPOSE = 3571,
               IDC_FROM = 3569, IDC_TO = 3570, IDC_DEPARTURE = 1501, IDC_RETURN = 2513, IDC_DAYS = 3572,
               IDC_INSURANCE = 1867, IDC_POLICY = 3573, IDC_CPR_AGENCY = 1413, IDC_CPR_DATE = 1414,
               IDC_BALOO_DATE = 1418, IDC_WEATHER_DATE = 1420, IDC_YPT_DATE = 1422, IDC_NRA = 3574,
               IDC_WEAPONS = 3575, IDC_SWIMMING = 3208, IDC_FLIGHTS = 3209, IDC_CLIMBING = 1342,
               IDC_WILDERNESS = 1345, IDC_REMARKS = 2411;
constexpr UINT IDC_TOUR_LEADER = 1930, IDC_ASSISTANT = 1158, IDC_TRAINED1 = 3244, IDC_TRAINED2 = 3245,
               IDC_CPR_ADULT = 1416, IDC_BALOO_ADULT = 1417, IDC_WEATHER_ADULT = 1419, IDC_YPT_ADULT = 1421;
// The adult combo boxes, in the order of kAdultLinks.
constexpr UINT kAdultIds[CTripGeneral::kAdultCombos] = {IDC_TOUR_LEADER, IDC_ASSISTANT,   IDC_TRAINED1,
                                                        IDC_TRAINED2,    IDC_CPR_ADULT,   IDC_BALOO_ADULT,
                                                        IDC_WEATHER_ADULT, IDC_YPT_ADULT};
// Positions in kAdultIds and in the table of AdultLink; all three have to change together.
enum { kTrained1 = 2, kTrained2 = 3, kCPR = 4, kBaloo = 5, kWeather = 6 };
// Same order as m_DateCtrl: departure and return at 0 and 1, the two rows of three training dates
// at 2 to 7, the single dates at 8 to 11.
constexpr UINT kDateIds[] = {IDC_DEPARTURE, IDC_RETURN, 2520, 2523, 1343, 2521, 2524, 1344,
                             IDC_CPR_DATE,  IDC_BALOO_DATE, IDC_WEATHER_DATE, IDC_YPT_DATE};
// OnInitDialog attaches each id to the m_DateCtrl element of the same index, and that array has 12
// elements; a further id would run past its end.
static_assert(std::size(kDateIds) == 12);
constexpr int kMaxDays = 999;
// The position in this list is what PermitType stores: 0 for Local, 1 for National.
const char* const kPermitTypes[] = {"Local", "National"};
const char* const kTripTypes[] = {"Day Trip", "Short Term Camp", "Long Term Camp", "High Adventure"};

// Returns the field itself, so one table serves both loading and saving. The index must lie
// between 0 and kAdultCombos - 1, as nothing checks it here.
int32_t* AdultLink(int combo) {
  int32_t* links[CTripGeneral::kAdultCombos] = {&TourPermit.TourLeader,      &TourPermit.AssistantLeader,
                                                &TourPermit.TrainedAdult[0], &TourPermit.TrainedAdult[1],
                                                &TourPermit.CPRAdult,        &TourPermit.BalooAdult,
                                                &TourPermit.WeatherAdult,    &TourPermit.YouthProtectionAdult};
  return links[combo];
}

// Starts from no selection, so a slot that no entry carries leaves the box empty. A link of -1
// finds the blank entry that FillLists puts in each adult box.
void SelectByData(CComboBox& combo, int data) {
  combo.SetCurSel(-1);
  for (int i = 0; i < combo.GetCount(); ++i)
    if (static_cast<int>(combo.GetItemData(i)) == data) combo.SetCurSel(i);
}

// The combo box's prefix search: a text that begins none of the entries
// leaves no selection.
void SelectByText(CComboBox& combo, const CString& text) {
  if (text.IsEmpty() || combo.SelectString(-1, text) == CB_ERR) combo.SetCurSel(-1);
}

// The chosen entry's text into the field; no choice keeps the field.
template <size_t N>
void StoreChoice(CComboBox& combo, char (&field)[N]) {
  // Works together with SelectByText: a stored level that is not in the user's list shows as no
  // selection, and saving then leaves it in the record instead of wiping it.
  if (combo.GetCurSel() < 0) return;
  CString text;
  combo.GetLBText(combo.GetCurSel(), text);
  CopyText(field, text);
}

}  // namespace

// Windows sends CBN_SELCHANGE for the user's choice but not for SetCurSel. Loading a permit
// therefore does not run these handlers, and the dates stored in it are shown rather than looked
// up again.
BEGIN_MESSAGE_MAP(CTripGeneral, CPropertyPage)
  ON_CBN_SELCHANGE(IDC_TRAINED1, OnTrainedAdult1)
  ON_CBN_SELCHANGE(IDC_TRAINED2, OnTrainedAdult2)
  ON_CBN_SELCHANGE(IDC_CPR_ADULT, OnCPRAdult)
  ON_CBN_SELCHANGE(IDC_BALOO_ADULT, OnBalooAdult)
  ON_CBN_SELCHANGE(IDC_WEATHER_ADULT, OnWeatherAdult)
END_MESSAGE_MAP()

CTripGeneral::CTripGeneral() : CTripPage(IDD), m_DaysBox(CEditBox::kNumber) {}

// Dereferences the control without a test, so the page's window must exist; LoadData and SaveData
// check m_bLoaded before they get here.
CComboBox& CTripGeneral::Combo(UINT id) { return *static_cast<CComboBox*>(GetDlgItem(id)); }

// Serves both directions: UpdateData(TRUE) brings the controls into the members, UpdateData(FALSE)
// the members into the controls.
void CTripGeneral::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_CBIndex(pDX, IDC_PERMIT_TYPE, m_PermitType);
  DDX_Text(pDX, IDC_UNIT, m_UnitNumber);
  DDX_Text(pDX, IDC_PURPOSE, m_Purpose);
  DDX_Text(pDX, IDC_FROM, m_From);
  DDX_Text(pDX, IDC_TO, m_To);
  DDX_Date(pDX, m_DateCtrl[0], m_Departure);
  DDX_Date(pDX, m_DateCtrl[1], m_Return);
  DDX_EditBox(pDX, m_DaysBox, m_TotalDays);
  DDX_Check(pDX, IDC_INSURANCE, m_Insurance);
  DDX_Text(pDX, IDC_POLICY, m_Policy);
  // Row 1, course 2 uses control 2 + 1 * 3 + 2 = 7, the last of the training dates.
  for (int row = 0; row < 2; ++row)
    for (int course = 0; course < 3; ++course) DDX_Date(pDX, m_DateCtrl[2 + row * 3 + course], m_Training[row][course]);
  DDX_Text(pDX, IDC_CPR_AGENCY, m_CPRAgency);
  DDX_Date(pDX, m_DateCtrl[8], m_CPRDate);
  DDX_Date(pDX, m_DateCtrl[9], m_BalooDate);
  DDX_Date(pDX, m_DateCtrl[10], m_WeatherDate);
  DDX_Date(pDX, m_DateCtrl[11], m_YouthProtectionDate);
  DDX_Text(pDX, IDC_NRA, m_NRAInstructor);
  DDX_Text(pDX, IDC_WEAPONS, m_WeaponTypes);
  DDX_Check(pDX, IDC_SWIMMING, m_Swimming);
  DDX_Check(pDX, IDC_FLIGHTS, m_Flights);
  DDX_Check(pDX, IDC_CLIMBING, m_Climbing);
  DDX_Check(pDX, IDC_WILDERNESS, m_Wilderness);
  DDX_Text(pDX, IDC_REMARKS, m_Remarks);
}

BOOL CTripGeneral::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  for (size_t i = 0; i < std::size(kDateIds); ++i) m_DateCtrl[i].SubclassEdit(kDateIds[i], this, "", 0);
  m_DaysBox.SubclassEdit(IDC_DAYS, this, CEditBox::kNumber, 0, kMaxDays, 0, "", "");
  const std::pair<UINT, int> limits[] = {{IDC_UNIT, 4},     {IDC_PURPOSE, 29}, {IDC_FROM, 29},     {IDC_TO, 29},
                                         {IDC_POLICY, 29},  {IDC_CPR_AGENCY, 24}, {IDC_NRA, 29}, {IDC_WEAPONS, 49},
                                         {IDC_REMARKS, 399}};
  // Limits what the user can type; text set by the program is not cut by it.
  for (const auto& [id, limit] : limits) static_cast<CEdit*>(GetDlgItem(id))->LimitText(limit);
  // Must be set before LoadData, which otherwise returns at once and leaves the page blank.
  m_bLoaded = true;
  FillLists();
  LoadData();
  return TRUE;
}

void CTripGeneral::FillLists() {
  for (const char* type : kPermitTypes) Combo(IDC_PERMIT_TYPE).AddString(type);
  for (const char* type : kTripTypes) Combo(IDC_TRIP_TYPE).AddString(type);
  for (const auto& level : UserList.ActivityLevel)
    if (level[0]) Combo(IDC_LEVEL).AddString(FieldText(level));
  for (UINT id : kAdultIds) {
    CComboBox& combo = Combo(id);
    // The blank entry lets the user choose nobody. The data is attached at the index AddString
    // returns, so it stays with its text even in a sorting combo box.
    combo.SetItemData(combo.AddString(""), static_cast<DWORD_PTR>(-1));
    for (int p = 1; p <= AdultIndex.Listed(); ++p) {
      const int slot = AdultIndex.Order[p];
      combo.SetItemData(combo.AddString(AdultIndex.GetName(slot, false)), static_cast<DWORD_PTR>(slot));
    }
  }
}

void CTripGeneral::LoadData() {
  if (!m_bLoaded) return;
  const CTourPermit& p = TourPermit;
  SelectByText(Combo(IDC_LEVEL), FieldText(p.Level));
  SelectByText(Combo(IDC_TRIP_TYPE), FieldText(p.TripType));
  for (int i = 0; i < kAdultCombos; ++i) SelectByData(Combo(kAdultIds[i]), *AdultLink(i));
  // Any stored value other than 1 shows as Local.
  m_PermitType = p.PermitType == 1 ? 1 : 0;
  // A permit without a unit number shows the unit's own, and the next SaveData stores that in the
  // permit.
  m_UnitNumber = p.UnitNumber[0] ? FieldText(p.UnitNumber) : FieldText(UnitInfo.UnitNumber);
  m_Purpose = FieldText(p.Purpose);
  m_From = FieldText(p.FromCity);
  m_To = FieldText(p.ToCity);
  m_Departure = FieldText(p.DepartureDate);
  m_Return = FieldText(p.ReturnDate);
  // The box shows the result of Days(), while SaveData puts the box's number into TotalDays.
  m_TotalDays = p.Days();
  m_Insurance = p.AccidentInsurance;
  m_Policy = FieldText(p.InsurancePolicy);
  for (int row = 0; row < 2; ++row)
    for (int course = 0; course < 3; ++course) m_Training[row][course] = FieldText(p.TrainingDate[row][course]);
  m_CPRAgency = FieldText(p.CPRAgency);
  m_CPRDate = FieldText(p.CPRDate);
  m_BalooDate = FieldText(p.BalooDate);
  m_WeatherDate = FieldText(p.WeatherDate);
  m_YouthProtectionDate = FieldText(p.YouthProtectionDate);
  m_NRAInstructor = FieldText(p.NRAInstructor);
  m_WeaponTypes = FieldText(p.WeaponTypes);
  m_Swimming = p.Swimming;
  m_Flights = p.OrientationFlights;
  m_Climbing = p.Climbing;
  m_Wilderness = p.Wilderness;
  m_Remarks = FieldText(p.Remarks);
  // Until this call the controls still show the earlier values; only the combo boxes set above are
  // already up to date.
  UpdateData(FALSE);
}

void CTripGeneral::SaveData() {
  if (!m_bLoaded) return;
  // Has to come first: the copies below take the members, which hold the values of the last
  // exchange until this call.
  UpdateData(TRUE);
  CTourPermit& p = TourPermit;
  StoreChoice(Combo(IDC_LEVEL), p.Level);
  StoreChoice(Combo(IDC_TRIP_TYPE), p.TripType);
  // The blank entry and an empty selection both store -1.
  for (int i = 0; i < kAdultCombos; ++i) *AdultLink(i) = ChosenAdult(i);
  // The exchange gives -1 when no type is selected, which is stored as 0, Local.
  p.PermitType = m_PermitType < 0 ? 0 : m_PermitType;
  CopyText(p.UnitNumber, m_UnitNumber);
  CopyText(p.Purpose, m_Purpose);
  CopyText(p.FromCity, m_From);
  CopyText(p.ToCity, m_To);
  CopyText(p.DepartureDate, m_Departure);
  CopyText(p.ReturnDate, m_Return);
  p.TotalDays = m_TotalDays;
  p.AccidentInsurance = m_Insurance;
  CopyText(p.InsurancePolicy, m_Policy);
  for (int row = 0; row < 2; ++row)
    for (int course = 0; course < 3; ++course) CopyText(p.TrainingDate[row][course], m_Training[row][course]);
  CopyText(p.CPRAgency, m_CPRAgency);
  CopyText(p.CPRDate, m_CPRDate);
  CopyText(p.BalooDate, m_BalooDate);
  CopyText(p.WeatherDate, m_WeatherDate);
  CopyText(p.YouthProtectionDate, m_YouthProtectionDate);
  CopyText(p.NRAInstructor, m_NRAInstructor);
  CopyText(p.WeaponTypes, m_WeaponTypes);
  p.Swimming = m_Swimming;
  p.OrientationFlights = m_Flights;
  p.Climbing = m_Climbing;
  p.Wilderness = m_Wilderness;
  CopyText(p.Remarks, m_Remarks);
}

// Takes the position in kAdultIds, not a control id.
int CTripGeneral::ChosenAdult(int combo) {
  CComboBox& box = Combo(kAdultIds[combo]);
  return box.GetCurSel() < 0 ? -1 : static_cast<int>(box.GetItemData(box.GetCurSel()));
}

void CTripGeneral::RefreshTraining(int combo, std::initializer_list<std::pair<const char*, CString*>> dates,
                                   CString* alsoCleared) {
  // Brings in whatever the user has typed on the page. Without it the UpdateData(FALSE) at the end
  // would overwrite that typing with older member values.
  UpdateData(TRUE);
  if (alsoCleared) alsoCleared->Empty();
  // Cleared before the adult is looked up, so with nobody chosen, or a record that cannot be read,
  // the previous adult's dates do not stay behind.
  for (const auto& [code, date] : dates) date->Empty();
  const int adult = ChosenAdult(combo);
  // LatestAdultTraining searches AdultData, so the read must succeed first. A course the adult has
  // not taken leaves its date empty.
  if (adult >= 0 && AdultData.Read(adult))
    for (const auto& [code, date] : dates) *date = LatestAdultTraining(code);
  UpdateData(FALSE);
}

void CTripGeneral::OnTrainedAdult1() {
  // The first index of m_Training is the adult, the second the course; both trained adults use the
  // same three codes in the same order.
  RefreshTraining(kTrained1, {{"SSD", &m_Training[0][0]}, {"SA", &m_Training[0][1]}, {"S74", &m_Training[0][2]}});
}

void CTripGeneral::OnTrainedAdult2() {
  RefreshTraining(kTrained2, {{"SSD", &m_Training[1][0]}, {"SA", &m_Training[1][1]}, {"S74", &m_Training[1][2]}});
}

void CTripGeneral::OnCPRAdult() {
  // The agency belongs to the previous adult's course, so it is cleared too. Nothing refills it
  // from the record; the user enters it.
  RefreshTraining(kCPR, {{"ACPR", &m_CPRDate}}, &m_CPRAgency);
}

void CTripGeneral::OnBalooAdult() { RefreshTraining(kBaloo, {{"C32", &m_BalooDate}}); }

void CTripGeneral::OnWeatherAdult() { RefreshTraining(kWeather, {{"WS81", &m_WeatherDate}}); }
