// The Itinerary page of the tour permit sheet: up to twenty dated waypoints.
// Waypoints in use fill the first slots; a new one goes after those of its
// date or earlier, and moving one never re-sorts the dates.
#pragma once
#include "library/foundation/date8.h"
#include "library/foundation/edit_box.h"
#include "program/activities/trip_page.h"
#include "program/records/tour_permit.h"

struct TRIP_WAYPOINT {
  CString date;  // yyyymmdd
  CString departure, destination, overnight;
  int miles = 0;
  int reservations = 0;
};

// Stores the waypoint after every used slot of an earlier or equal date,
// moving the later ones down a slot; -1 when all twenty are used.
int InsertWaypoint(CTourPermit& permit, const TRIP_WAYPOINT& waypoint);
// Exchanges the waypoints of two slots, all their fields.
void SwapWaypoints(CTourPermit& permit, int a, int b);

class CTripItinerary : public CTripPage {
 public:
  enum { IDD = 258 };

  CTripItinerary();

  void LoadData() override { FillItineraryList(); }
  void SaveData() override;
  void FillItineraryList();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnAddWaypoint();
  afx_msg void OnRemove();
  afx_msg void OnMoveUp();
  afx_msg void OnMoveDown();
  afx_msg void OnChangeDate();
  DECLARE_MESSAGE_MAP()

 private:
  CListBox& List();
  void UpdateButtons();
  // The waypoint of the selected line; -1 for none.
  int SelectedSlot();
  void SelectSlot(int slot);

  CDate8 m_DateCtrl;
  CEditBox m_MilesBox, m_TotalBox;
  CString m_Date, m_Departure, m_Destination, m_Overnight;
  int m_Miles = 0, m_Reservations = 0, m_TotalMiles = 0;
};
