// "Tour Permit Assistance": the tour permit sheet with its General,
// Itinerary and Transportation pages. OK writes the TourPermit record and
// shows the report attached to the paper permit, and the sheet stays open
// for more; Cancel keeps the edits in memory unwritten. Opened from the
// Reports menu and, after PrefillTourPermit, from an activity.
#pragma once
#include "library/foundation/tab_dialog.h"
#include "program/activities/trip_general.h"
#include "program/activities/trip_itinerary.h"
#include "program/activities/trip_transportation.h"

class CRepActivityTourPermit : public CTabDialog {
  DECLARE_DYNCREATE(CRepActivityTourPermit)
 public:
  explicit CRepActivityTourPermit(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  bool OnOK() override;
  bool OnCancel() override;
  void OnHelp() override;
  // "&New Tour Permit": an empty permit, without a question.
  void OnDelete() override;

  void LoadPages();
  void SavePages();

  CTripGeneral m_General;
  CTripItinerary m_Itinerary;
  CTripTransportation m_Transportation;

 protected:
  afx_msg void OnCheckYpt();
  DECLARE_MESSAGE_MAP()

 private:
  CTripPage* Page(int index);
};

// The activity dialog's Tour Permit button, after it has filled the permit.
void OpenTourPermit(CWnd* parent);
// The report of the TourPermit record in memory; true when it has pages.
bool BuildTourPermitReport();
// "Youth Protection Training Dates" of every adult; true when it has pages.
bool BuildYouthProtectionReport();
