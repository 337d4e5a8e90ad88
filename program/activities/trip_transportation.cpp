/*
 * Lets the user assign drivers, vehicles and passengers to the permit and enter the size of the
 * party and its modes of transport. Choosing a driver refills the vehicle box, whose item data is
 * the vehicle code that OnAddVehicle passes to FillDriverEntry. Vehicles added or removed change
 * TourPermit at once, and the list is rebuilt from there, while party counts and modes stay in the
 * controls until SaveData. The total of the party is computed from the count boxes as they change.
 */
#include "program/activities/trip_transportation.h"

#include "library/foundation/messages.h"
#include "program/activities/tour_permit_people.h"
#include "program/records/record_text.h"

namespace {

constexpr UINT IDC_DRIVER = 1538, IDC_CELL_PHONE = 1269, IDC_VEHICLE = 3348, IDC_PASSENGERS = 2200, IDC_ADD = 1016,
               IDC_REMOVE = 2412, IDC_LIST = 1962, IDC_TOTAL_ATTENDING = 3077, IDC_TOTAL_SEATED = 3078;
// The count boxes in the order of the party counts, the total last.
constexpr UINT kCountIds[TOUR_PARTY_COUNTS] = {2119, 2120, 2121, 2122, 2123, 2114, 2115, 2116};
constexpr UINT kModeIds[TOUR_TRANSPORT_MODES] = {3253, 3254, 3255, 3256, 3257, 3258, 3259, 3260, 3261, 3262};
constexpr int kMaxCount = 250, kMaxTotal = 500, kMaxPassengers = 99;
constexpr int kTabStops[] = {100, 220, 250};

// The driver's last name alone marks an entry as used.
bool EntryUsed(int entry) { return TourPermit.DriverLast[entry][0] != '\0'; }

// Selecting the first entry here sends no CBN_SELCHANGE, so code that fills the driver box has to
// refresh the vehicle box itself.
void FillCombo(CComboBox& combo, const std::vector<TRIP_CHOICE>& choices) {
  combo.ResetContent();
  for (const TRIP_CHOICE& choice : choices)
    combo.SetItemData(combo.AddString(choice.text), static_cast<DWORD_PTR>(choice.code));
  combo.SetCurSel(choices.empty() ? -1 : 0);
}

// An empty selection gives kDriverNone, for which VehicleChoices returns an empty list.
int ChosenCode(CComboBox& combo) {
  return combo.GetCurSel() < 0 ? kDriverNone : static_cast<int>(combo.GetItemData(combo.GetCurSel()));
}

}  // namespace

BEGIN_MESSAGE_MAP(CTripTransportation, CPropertyPage)
  ON_CBN_SELCHANGE(IDC_DRIVER, OnSelectDriver)
  ON_BN_CLICKED(IDC_ADD, OnAddVehicle)
  ON_BN_CLICKED(IDC_REMOVE, OnRemove)
  ON_BN_CLICKED(IDC_CHECK_YPT, OnCheckYpt)
END_MESSAGE_MAP()

// The boxes take their kind and range when attached.
CTripTransportation::CTripTransportation() : CTripPage(IDD) {}

CComboBox& CTripTransportation::Combo(UINT id) { return *static_cast<CComboBox*>(GetDlgItem(id)); }
CListBox& CTripTransportation::List() { return *static_cast<CListBox*>(GetDlgItem(IDC_LIST)); }

void CTripTransportation::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  for (int i = 0; i < TOUR_PARTY_COUNTS; ++i) DDX_EditBox(pDX, m_CountBox[i], m_Party[i]);
  for (int i = 0; i < TOUR_TRANSPORT_MODES; ++i) DDX_Check(pDX, kModeIds[i], m_Mode[i]);
  DDX_Check(pDX, IDC_CELL_PHONE, m_CellPhone);
  DDX_EditBox(pDX, m_PassengerBox, m_Passengers);
}

BOOL CTripTransportation::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  for (int i = 0; i < TOUR_PARTY_COUNTS; ++i)
    m_CountBox[i].SubclassEdit(kCountIds[i], this, CEditBox::kNumber, 0, i == PARTY_TOTAL ? kMaxTotal : kMaxCount,
                               0, "", "");
  m_PassengerBox.SubclassEdit(IDC_PASSENGERS, this, CEditBox::kNumber, 0, kMaxPassengers, 0, "", "");
  List().SetTabStops(3, kTabStops);
  // Set before LoadData, which returns at once while it is false.
  m_bLoaded = true;
  FillDrivers();
  LoadData();
  // Comes after LoadData, so the count boxes already hold the permit's numbers when they are added
  // up.
  ShowTotalAttending();
  return TRUE;
}

// A count box: a change recomputes the total, the focus selects the whole text.
BOOL CTripTransportation::OnCommand(WPARAM wParam, LPARAM lParam) {
  // An edit control's notification arrives with the control id in the low word and the event in
  // the high word.
  const UINT id = LOWORD(wParam), code = HIWORD(wParam);
  // Leaves out the total box. ShowTotalAttending writes to that box, and reacting to its change
  // would start another recount.
  for (int i = 0; i < PARTY_TOTAL; ++i) {
    if (id != kCountIds[i]) continue;
    if (code == EN_CHANGE) ShowTotalAttending();
    if (code == EN_SETFOCUS) m_CountBox[i].SetSel(0, -1);
  }
  // Still passed on, as the base class routes the command to the message map handlers.
  return CPropertyPage::OnCommand(wParam, lParam);
}

void CTripTransportation::ShowTotalAttending() {
  int total = 0;
  // Reads the boxes rather than m_Party, which holds the counts of the last exchange and not what
  // is being typed.
  for (int i = 0; i < PARTY_TOTAL; ++i) {
    int count = 0;
    m_CountBox[i].GetData(count);
    total += count;
  }
  m_CountBox[PARTY_TOTAL].SetData(total);
  CString text;
  text.Format("Total Attending:\t%d", total);
  SetDlgItemText(IDC_TOTAL_ATTENDING, text);
}

void CTripTransportation::FillDrivers() {
  FillCombo(Combo(IDC_DRIVER), ScanDrivers());
  // Called directly to match the vehicles to the driver FillCombo has just selected.
  OnSelectDriver();
}

void CTripTransportation::OnSelectDriver() { FillCombo(Combo(IDC_VEHICLE), VehicleChoices(ChosenCode(Combo(IDC_DRIVER)))); }

void CTripTransportation::OnAddVehicle() {
  UpdateData(TRUE);
  if (m_Passengers == 0 &&
      !YesNo("You have not set the number of passengers for this vehicle.\n\nAdd vehicle anyway?",
             "Number of Passengers", false))
    return;
  CComboBox& vehicles = Combo(IDC_VEHICLE);
  // Nothing is selected when the driver has no vehicle to offer, as with the "No adults available
  // to drive" entry.
  if (vehicles.GetCurSel() < 0) return;
  int entry = 0;
  while (entry < TOUR_DRIVERS && EntryUsed(entry)) ++entry;
  if (entry == TOUR_DRIVERS) return;
  // The entry is filled before the seat belts are checked, because the belt count comes from the
  // vehicle copied into it. If the user then declines, RemoveDriver takes the entry out again. Six
  // passengers with five belts bring up the question; five with five do not.
  if (!FillDriverEntry(static_cast<int>(vehicles.GetItemData(vehicles.GetCurSel())), TourPermit, entry)) return;
  if (m_Passengers > TourPermit.DriverVehicle[entry].SeatBelts &&
      !YesNo("The number of passengers exceeds the number of seat belts for this vehicle.\n\nProceed anyway?",
             "Seat Belts", false)) {
    TourPermit.RemoveDriver(entry);
    return;
  }
  // FillDriverEntry does not set the passengers, so they are stored here, once the entry is
  // certain to stay.
  TourPermit.Passengers[entry] = m_Passengers;
  TourPermit.IncludeCellPhone = m_CellPhone;
  m_Passengers = 0;
  // Clears the passenger box. The other controls get back the values read at the start of this
  // method, so party counts not yet saved remain.
  UpdateData(FALSE);
  FillVehicleList();
}

void CTripTransportation::FillVehicleList() {
  const CTourPermit& p = TourPermit;
  List().ResetContent();
  int seated = 0;
  for (int entry = 0; entry < TOUR_DRIVERS; ++entry) {
    if (!EntryUsed(entry)) continue;
    const VEHICLE& v = p.DriverVehicle[entry];
    CString line;
    line.Format("%s, %s\t%s %s %s\t%d\t%d", FieldText(p.DriverLast[entry]).GetString(),
                FieldText(p.DriverFirst[entry]).GetString(), FieldText(v.Year).GetString(),
                FieldText(v.Make).GetString(), FieldText(v.Model).GetString(), v.SeatBelts, p.Passengers[entry]);
    // Unused entries are skipped, so a line's position need not equal its entry number; OnRemove
    // takes the entry from this data.
    List().SetItemData(List().AddString(line), static_cast<DWORD_PTR>(entry));
    seated += p.Passengers[entry];
  }
  CString text;
  text.Format("Total Seated:\t%d", seated);
  SetDlgItemText(IDC_TOTAL_SEATED, text);
  UpdateButtons();
}

void CTripTransportation::UpdateButtons() {
  // Each used entry has exactly one line, so the line count is the number of entries in use.
  GetDlgItem(IDC_ADD)->EnableWindow(List().GetCount() < TOUR_DRIVERS);
  GetDlgItem(IDC_REMOVE)->EnableWindow(List().GetCount() > 0);
}

void CTripTransportation::OnRemove() {
  const int line = List().GetCurSel();
  if (line < 0) return;
  TourPermit.RemoveDriver(static_cast<int>(List().GetItemData(line)));
  LoadData();
}

// SendMessage returns only after the sheet has handled the command.
void CTripTransportation::OnCheckYpt() { GetParent()->SendMessage(WM_COMMAND, IDC_CHECK_YPT); }

void CTripTransportation::LoadData() {
  if (!m_bLoaded) return;
  const CTourPermit& p = TourPermit;
  for (int i = 0; i < TOUR_PARTY_COUNTS; ++i) m_Party[i] = p.Party[i];
  for (int i = 0; i < TOUR_TRANSPORT_MODES; ++i) m_Mode[i] = p.Transport[i];
  m_CellPhone = p.IncludeCellPhone;
  UpdateData(FALSE);
  // Lists the drivers straight from the record; they have no member variables on this page.
  FillVehicleList();
}

void CTripTransportation::SaveData() {
  if (!m_bLoaded) return;
  UpdateData(TRUE);
  CTourPermit& p = TourPermit;
  // Includes the total, which is stored as its box shows it.
  for (int i = 0; i < TOUR_PARTY_COUNTS; ++i) p.Party[i] = m_Party[i];
  for (int i = 0; i < TOUR_TRANSPORT_MODES; ++i) p.Transport[i] = m_Mode[i];
  p.IncludeCellPhone = m_CellPhone;
  // Works on the record, so it comes after the new modes have been copied there.
  p.BuildTransportText();
}
