// The General page of the tour permit sheet: the permit, the trip, its
// leaders, the adults trained for its activities and the remarks.
#pragma once
#include <initializer_list>
#include <utility>

#include "library/foundation/date8.h"
#include "library/foundation/edit_box.h"
#include "program/activities/trip_page.h"

class CTripGeneral : public CTripPage {
 public:
  enum { IDD = 257 };
  static constexpr int kAdultCombos = 8;

  CTripGeneral();

  void LoadData() override;
  void SaveData() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnTrainedAdult1();
  afx_msg void OnTrainedAdult2();
  afx_msg void OnCPRAdult();
  afx_msg void OnBalooAdult();
  afx_msg void OnWeatherAdult();
  DECLARE_MESSAGE_MAP()

 private:
  void FillLists();
  CComboBox& Combo(UINT id);
  int ChosenAdult(int combo);
  // Clears the dates, then fills each from the chosen adult's latest course
  // of its code.
  void RefreshTraining(int combo, std::initializer_list<std::pair<const char*, CString*>> dates,
                       CString* alsoCleared = nullptr);

  CDate8 m_DateCtrl[12];
  CEditBox m_DaysBox;

  int m_PermitType = 0;
  CString m_UnitNumber, m_Purpose, m_From, m_To, m_Policy, m_Remarks, m_CPRAgency, m_NRAInstructor,
      m_WeaponTypes;
  CString m_Departure, m_Return;
  CString m_Training[2][3];
  CString m_CPRDate, m_BalooDate, m_WeatherDate, m_YouthProtectionDate;
  int m_TotalDays = 0;
  int m_Insurance = 0, m_Swimming = 0, m_Flights = 0, m_Climbing = 0, m_Wilderness = 0;
};
