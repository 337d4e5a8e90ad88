/*
 * Keeps the permit's waypoints and shows them in a list box. The entry controls hold only the
 * waypoint being typed; adding, removing, moving and re-dating change TourPermit at once, and
 * FillItineraryList then rebuilds the list and the mileage total from it. Lines carry their slot
 * number as item data, which ties a selection back to the record. The used slots must follow one
 * another from slot 0, because the tests for a full or empty itinerary look only at the last or
 * first slot.
 */
#include "program/activities/trip_itinerary.h"

#include <cstring>
#include <utility>

#include "library/foundation/get_date_dlg.h"
#include "library/foundation/messages.h"
#include "program/records/record_text.h"

namespace {

constexpr UINT IDC_DATE = 1456, IDC_DEPARTURE = 1679, IDC_DESTINATION = 3236, IDC_OVERNIGHT = 2163, IDC_MILES = 2079,
               IDC_RESERVATIONS = 2481, IDC_LIST = 1962, IDC_ADD = 1016, IDC_REMOVE = 2412, IDC_UP = 3308,
               IDC_DOWN = 1534, IDC_TOTAL = 3239;
constexpr int kPlaceCharacters = 29;
constexpr int kTabStops[] = {40, 145, 250};
constexpr int kMaxMiles = 99999, kMaxTotalMiles = 999999;

// The date alone marks a slot as used; the other fields are not looked at.
bool SlotUsed(const CTourPermit& permit, int slot) { return permit.WaypointDate[slot][0] != '\0'; }

// Miles right-aligned by leading blanks.
CString MilesText(int miles) {
  // Pads to four places: 7 gets three blanks, 42 two, 365 one, and 1000 or more none.
  CString text;
  text.Format(miles < 10 ? "   %d" : miles < 100 ? "  %d" : miles < 1000 ? " %d" : "%d", miles);
  return text;
}

// Copies all six fields and leaves the source as it was. A field added to the waypoints has to be
// handled here, in InsertWaypoint and in SwapWaypoints, or it would stay behind when its waypoint
// moves.
void MoveSlot(CTourPermit& permit, int from, int to) {
  std::memcpy(permit.WaypointDate[to], permit.WaypointDate[from], sizeof permit.WaypointDate[to]);
  std::memcpy(permit.DeparturePoint[to], permit.DeparturePoint[from], sizeof permit.DeparturePoint[to]);
  std::memcpy(permit.Destination[to], permit.Destination[from], sizeof permit.Destination[to]);
  std::memcpy(permit.OvernightStop[to], permit.OvernightStop[from], sizeof permit.OvernightStop[to]);
  permit.Miles[to] = permit.Miles[from];
  permit.Reservations[to] = permit.Reservations[from];
}

}  // namespace

int InsertWaypoint(CTourPermit& permit, const TRIP_WAYPOINT& waypoint) {
  int slot = 0;
  // Stops at the first later date. With the 1st, 3rd and 5th of a month in slots 0 to 2, a new 3rd
  // passes the equal date and takes slot 2. In a list the user has reordered it still stops at the
  // first later date, even if earlier ones follow.
  while (slot < TOUR_WAYPOINTS && SlotUsed(permit, slot) && FieldText(permit.WaypointDate[slot]) <= waypoint.date)
    ++slot;
  // Must come before the shift below, which would overwrite a waypoint in the last slot.
  if (slot == TOUR_WAYPOINTS || SlotUsed(permit, TOUR_WAYPOINTS - 1)) return -1;
  // Runs from the end toward the new slot, so each waypoint is copied on before its own slot is
  // overwritten.
  for (int k = TOUR_WAYPOINTS - 1; k > slot; --k) MoveSlot(permit, k - 1, k);
  CopyText(permit.WaypointDate[slot], waypoint.date);
  CopyText(permit.DeparturePoint[slot], waypoint.departure);
  CopyText(permit.Destination[slot], waypoint.destination);
  CopyText(permit.OvernightStop[slot], waypoint.overnight);
  permit.Miles[slot] = waypoint.miles;
  permit.Reservations[slot] = waypoint.reservations;
  return slot;
}

// The dates travel with their waypoints, so moving a line can leave the list out of date order.
void SwapWaypoints(CTourPermit& permit, int a, int b) {
  std::swap(permit.WaypointDate[a], permit.WaypointDate[b]);
  std::swap(permit.DeparturePoint[a], permit.DeparturePoint[b]);
  std::swap(permit.Destination[a], permit.Destination[b]);
  std::swap(permit.OvernightStop[a], permit.OvernightStop[b]);
  std::swap(permit.Miles[a], permit.Miles[b]);
  std::swap(permit.Reservations[a], permit.Reservations[b]);
}

BEGIN_MESSAGE_MAP(CTripItinerary, CPropertyPage)
  ON_BN_CLICKED(IDC_ADD, OnAddWaypoint)
  ON_BN_CLICKED(IDC_REMOVE, OnRemove)
  ON_BN_CLICKED(IDC_UP, OnMoveUp)
  ON_BN_CLICKED(IDC_DOWN, OnMoveDown)
  ON_LBN_DBLCLK(IDC_LIST, OnChangeDate)
END_MESSAGE_MAP()

CTripItinerary::CTripItinerary() : CTripPage(IDD), m_MilesBox(CEditBox::kNumber), m_TotalBox(CEditBox::kNumber) {}

CListBox& CTripItinerary::List() { return *static_cast<CListBox*>(GetDlgItem(IDC_LIST)); }

void CTripItinerary::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Date(pDX, m_DateCtrl, m_Date);
  DDX_Text(pDX, IDC_DEPARTURE, m_Departure);
  DDX_Text(pDX, IDC_DESTINATION, m_Destination);
  DDX_Text(pDX, IDC_OVERNIGHT, m_Overnight);
  DDX_EditBox(pDX, m_MilesBox, m_Miles);
  DDX_Check(pDX, IDC_RESERVATIONS, m_Reservations);
  DDX_EditBox(pDX, m_TotalBox, m_TotalMiles);
}

BOOL CTripItinerary::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_DateCtrl.SubclassEdit(IDC_DATE, this, "", 0);
  m_MilesBox.SubclassEdit(IDC_MILES, this, CEditBox::kNumber, 0, kMaxMiles, 0, "", "");
  m_TotalBox.SubclassEdit(IDC_TOTAL, this, CEditBox::kNumber, 0, kMaxTotalMiles, 0, "", "");
  for (UINT id : {IDC_DEPARTURE, IDC_DESTINATION, IDC_OVERNIGHT})
    static_cast<CEdit*>(GetDlgItem(id))->LimitText(kPlaceCharacters);
  List().SetTabStops(3, kTabStops);
  // Set before LoadData, because FillItineraryList does nothing while it is false.
  m_bLoaded = true;
  LoadData();
  return TRUE;
}

void CTripItinerary::FillItineraryList() {
  if (!m_bLoaded) return;
  // Saves what is being typed in the entry controls, since the UpdateData(FALSE) at the end
  // rewrites all of them from the members.
  UpdateData(TRUE);
  const CTourPermit& p = TourPermit;
  List().ResetContent();
  // Reset after UpdateData(TRUE), which has just read the old total back from its box.
  m_TotalMiles = 0;
  CDate8 date;
  for (int slot = 0; slot < TOUR_WAYPOINTS; ++slot) {
    if (!SlotUsed(p, slot)) continue;
    m_TotalMiles += p.Miles[slot];
    CString line;
    line.Format("%s\t%s\t%s\t%s", date.Display(p.WaypointDate[slot]).GetString(),
                FieldText(p.DeparturePoint[slot]).GetString(), FieldText(p.Destination[slot]).GetString(),
                MilesText(p.Miles[slot]).GetString());
    List().SetItemData(List().AddString(line), static_cast<DWORD_PTR>(slot));
    // Only a waypoint with an overnight stop gets a second line, the one place where its
    // reservations show. That line carries the same slot, so selecting either one picks the
    // waypoint.
    if (!p.OvernightStop[slot][0]) continue;
    line.Format("\tOvernight: %s\tReservations: %s", FieldText(p.OvernightStop[slot]).GetString(),
                p.Reservations[slot] ? "Yes" : "No");
    List().SetItemData(List().AddString(line), static_cast<DWORD_PTR>(slot));
  }
  UpdateData(FALSE);
  UpdateButtons();
}

void CTripItinerary::UpdateButtons() {
  // Slots fill from the front, so a used last slot means the itinerary is full and a used first
  // slot means there is something to remove.
  GetDlgItem(IDC_ADD)->EnableWindow(!SlotUsed(TourPermit, TOUR_WAYPOINTS - 1));
  GetDlgItem(IDC_REMOVE)->EnableWindow(SlotUsed(TourPermit, 0));
}

int CTripItinerary::SelectedSlot() {
  const int line = List().GetCurSel();
  return line < 0 ? -1 : static_cast<int>(List().GetItemData(line));
}

// Stops at the first matching line, as a waypoint with an overnight stop has two. Without a match
// the selection stays as it is.
void CTripItinerary::SelectSlot(int slot) {
  for (int line = 0; line < List().GetCount(); ++line) {
    if (static_cast<int>(List().GetItemData(line)) != slot) continue;
    List().SetCurSel(line);
    return;
  }
}

void CTripItinerary::OnAddWaypoint() {
  UpdateData(TRUE);
  if (!m_DateCtrl.Valid("Date")) return;
  if (MissingField("Departure Point", *static_cast<CEdit*>(GetDlgItem(IDC_DEPARTURE)), false)) return;
  if (MissingField("Destination", *static_cast<CEdit*>(GetDlgItem(IDC_DESTINATION)), false)) return;
  const int slot = InsertWaypoint(TourPermit, {m_Date, m_Departure, m_Destination, m_Overnight, m_Miles, m_Reservations});
  // With no room left the entry controls keep their text, because they are cleared only below.
  if (slot < 0) return;
  m_Date.Empty();
  m_Departure.Empty();
  m_Destination.Empty();
  m_Overnight.Empty();
  m_Miles = 0;
  m_Reservations = 0;
  // The blanked members must reach the controls first: FillItineraryList begins by reading the
  // controls, and would bring the old entry back.
  UpdateData(FALSE);
  FillItineraryList();
  SelectSlot(slot);
  m_DateCtrl.SetFocus();
}

void CTripItinerary::OnRemove() {
  const int slot = SelectedSlot();
  if (slot < 0) {
    Message("No waypoint selected.", "Info");
    return;
  }
  TourPermit.RemoveWaypoint(slot);
  FillItineraryList();
  List().SetCurSel(0);
}

void CTripItinerary::OnMoveUp() {
  const int slot = SelectedSlot();
  // Covers both no selection (-1) and the first waypoint, which has nothing above it.
  if (slot <= 0) return;
  SwapWaypoints(TourPermit, slot, slot - 1);
  FillItineraryList();
  SelectSlot(slot - 1);
}

void CTripItinerary::OnMoveDown() {
  const int slot = SelectedSlot();
  // The bound is tested before slot + 1 is looked at. An unused next slot marks the last waypoint;
  // swapping with it would leave a gap among the used slots.
  if (slot < 0 || slot >= TOUR_WAYPOINTS - 1 || !SlotUsed(TourPermit, slot + 1)) return;
  SwapWaypoints(TourPermit, slot, slot + 1);
  FillItineraryList();
  SelectSlot(slot + 1);
}

void CTripItinerary::OnChangeDate() {
  const int slot = SelectedSlot();
  if (slot < 0) return;
  // Edits the date inside the record. The waypoint keeps its slot whatever the new date is.
  if (!GetDate(TourPermit.WaypointDate[slot], "Enter New Itinerary Date", "", true)) return;
  FillItineraryList();
  SelectSlot(slot);
}

void CTripItinerary::SaveData() {
  if (!m_bLoaded) return;
  UpdateData(TRUE);
  // The waypoints are already in the record, so only the total is left to store. An entry typed
  // but not added is not saved.
  TourPermit.TotalMiles = m_TotalMiles;
}
