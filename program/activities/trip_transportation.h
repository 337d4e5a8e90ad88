// The Transportation page of the tour permit sheet: the party counts, the
// modes of travel, the drivers with a copy of each vehicle and its
// passengers, and the youth protection check.
#pragma once
#include "library/foundation/edit_box.h"
#include "program/activities/trip_page.h"
#include "program/records/tour_permit.h"

class CTripTransportation : public CTripPage {
 public:
  enum { IDD = 259 };

  CTripTransportation();

  void LoadData() override;
  void SaveData() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  afx_msg void OnSelectDriver();
  afx_msg void OnAddVehicle();
  afx_msg void OnRemove();
  afx_msg void OnCheckYpt();
  DECLARE_MESSAGE_MAP()

 private:
  CComboBox& Combo(UINT id);
  CListBox& List();
  void FillDrivers();
  void FillVehicleList();
  void UpdateButtons();
  void ShowTotalAttending();

  CEditBox m_CountBox[TOUR_PARTY_COUNTS];
  CEditBox m_PassengerBox;
  int m_Party[TOUR_PARTY_COUNTS] = {};
  int m_Mode[TOUR_TRANSPORT_MODES] = {};
  int m_CellPhone = 0;
  int m_Passengers = 0;
};
