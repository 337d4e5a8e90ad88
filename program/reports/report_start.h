// How every report of the main program starts and ends: BeginReport fills the
// report state from the preferences and opens the page file; the builder lays
// out its pages and calls EndReport; ShowReport runs the viewer.
//
//   bool CRepX::BuildReport() {
//     if (!BeginReport(true, 0, 0)) return false;   // portrait, on paper
//     ... headings, StartPage(0, true), lines ...
//     return EndReport(true);
//   }
//   void CRepX::OnOK() { if (BuildReport()) { save options; ShowReport(1, true); } }
//
// Settings changed in the viewer hold only for the report on the screen: the
// page block of the preferences is kept aside at the first build and put
// back when the viewer is closed normally.
#pragma once
#include <cstdint>

#include "platform/afx.h"

// labelLines: 0 a report on paper, n > 0 mailing labels of n lines, n < 0
// award-card labels of -n lines. paper: 0 portrait letter, 1 landscape
// letter, 2 the envelope size. False (told) when the report cannot start.
bool BeginReport(bool numberPages, int labelLines, int paper);

// Shows the finished report. command is what rebuilds it in the window that
// is active now (1, the OK of a report dialog; a menu command's own id for a
// report without a dialog; 0 when it cannot be rebuilt). When the user
// changes the report's settings in the viewer, the settings are kept and the
// command is posted to that window, whose handler builds and shows anew.
void ShowReport(int command, bool allowSave);

// After ShowReport of a report that offered "Save as ScoutNET": true when
// the viewer was left through it. The viewer keeps the pages for such a
// caller; they go here, since the caller needs only the choice.
bool ScoutNetChosen();

// The member whose pages begin here, with the addresses that receive the
// report by mail. The scout must be the one held in ScoutData.
void SetScoutPageRecipients(int scoutSlot);
void SetMemberPageRecipients(const CString& name, const char addresses[2][60], const int32_t sendReports[2]);
// The adult held in AdultData, with his two addresses.
void SetAdultPageRecipients(int adultSlot);

// After the viewer: result 2 (settings changed) keeps the report's page,
// label and font settings in the preferences until the next normal close;
// any other result puts the preferences back as they were before the first
// build and keeps only the viewer's zoom, placement and colour printing.
void KeepReportSettings();
void RestoreReportSettings();
// A build that shows no viewer: when it was the rebuild after a settings
// change in the viewer, those settings held for that report only.
void ReportNotShown();
// Whether the next BeginReport keeps the preferences aside (true at start).
bool ReportSettingsSnapshotDue();
