// The start of every report from the preferences, the viewer's hand-back and
// the addressees of per-member pages.
#include "program/reports/report_start.h"

#include <cstdio>
#include <cstring>

#include "library/foundation/program_info.h"
#include "library/foundation/record_formatters.h"
#include "library/reporting/page_file.h"
#include "library/reporting/report_layouts.h"
#include "platform/afxwin.h"
#include "program/records/adult_data.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/report_viewer_call.h"

// The placement and the fonts are copied as raw bytes between preferences and report state, so a
// difference in size must stop the build.
static_assert(sizeof(WINDOWPLACEMENT) == sizeof(PAGE_SETTINGS::ViewerPlacement));
static_assert(sizeof(LOGFONT) * REPORT_FONTS == sizeof(PAGE_SETTINGS::Font));

namespace {

// The preferences' page block as it was before the report's first build.
struct SETTINGS_SNAPSHOT {
  PAGE_SETTINGS Saved{};
  bool Held = false;  // nothing to put back before the first report
  bool Due = true;    // the next BeginReport takes it
};
// Due and Held drive the cycle: BeginReport saves the page block while Due is set,
// KeepReportSettings clears Due so that a rebuild does not save again, and RestoreReportSettings
// puts the block back and sets Due for the next report.
SETTINGS_SNAPSHOT Snapshot;

// Where the report state keeps each value of a label stock.
struct LABEL_FIELD {
  int32_t LABEL_SETTINGS::*stored;
  int32_t CURRENT_REPORT::*report;
};
// One table serves both directions, so a field listed here is loaded by TakeLabels and written
// back by StoreLabels.
constexpr LABEL_FIELD kLabelFields[] = {
    {&LABEL_SETTINGS::Across, &CURRENT_REPORT::LabelsAcross},
    {&LABEL_SETTINGS::Down, &CURRENT_REPORT::LabelsDown},
    {&LABEL_SETTINGS::HorizontalPitch, &CURRENT_REPORT::LabelWidth},
    {&LABEL_SETTINGS::VerticalPitch, &CURRENT_REPORT::LabelHeight},
    {&LABEL_SETTINGS::LeftMargin, &CURRENT_REPORT::LeftMargin},
    {&LABEL_SETTINGS::TopMargin, &CURRENT_REPORT::TopMargin},
    {&LABEL_SETTINGS::RightMargin, &CURRENT_REPORT::RightMargin},
    {&LABEL_SETTINGS::BottomMargin, &CURRENT_REPORT::BottomMargin},
};

void TakeLabels(const LABEL_SETTINGS& labels) {
  for (const LABEL_FIELD& field : kLabelFields) Report.*field.report = labels.*field.stored;
  Report.LineSpacing = -3;
  // A single column of labels sets the page width itself, replacing the one BeginReport chose: a
  // pitch of 400 with side margins of 25 gives 450.
  if (labels.Across == 1) Report.PageWidth = labels.HorizontalPitch + labels.LeftMargin + labels.RightMargin;
}

void StoreLabels(LABEL_SETTINGS& labels) {
  for (const LABEL_FIELD& field : kLabelFields) labels.*field.stored = Report.*field.report;
}

// What the viewer itself keeps between reports, whatever the settings.
void StoreViewerChoices(PAGE_SETTINGS& page) {
  page.Zoom = Report.InitialZoom;
  std::memcpy(page.ViewerPlacement, &Report.Placement, sizeof page.ViewerPlacement);
  // FontSetting holds the colour printing choice; BeginReport reads it back into PrintColors.
  page.FontSetting = Report.PrintColors;
}

void AddAddressee(const CString& name, const char* address, int32_t sendReports) {
  // A person is skipped when reports are not wanted, the address is empty or the list is full.
  // Name and address share one index, so both are written before the count moves.
  if (!sendReports || !address[0] || Page.Addressees >= PAGE_ADDRESSEES) return;
  CopyText(Page.Addressee[Page.Addressees], name);
  CopyText(Page.Email[Page.Addressees], address);
  ++Page.Addressees;
}

}  // namespace

bool BeginReport(bool numberPages, int labelLines, int paper) {
  const PAGE_SETTINGS& settings = Preferences.PageSettings;
  // Starting from empty state keeps the last report's values out of this one. Whatever a builder
  // sets in Page, Header or Report before this call is lost.
  Page = REPORT_PAGE{};
  Header = REPORT_HEADER{};
  Report = CURRENT_REPORT{};

  CopyText(Report.ProductName, GetProductName());
  CopyText(Report.DocumentTitle, "Quorvane Report");
  std::memcpy(&Report.Placement, settings.ViewerPlacement, sizeof Report.Placement);
  Report.RestorePlacement = Preferences.SaveReportWindow;
  Report.InitialZoom = settings.Zoom;

  if (paper == 2) {
    Report.PageWidth = settings.EnvelopeWidth;
    Report.PageHeight = settings.EnvelopeHeight;
    Report.EnvelopeReport = true;
  } else {
    // Letter paper in hundredths of an inch, 8.5 by 11, turned on its side for landscape.
    Report.PageWidth = paper == 1 ? 1100 : 850;
    Report.PageHeight = paper == 1 ? 850 : 1100;
  }

  if (labelLines == 0) {
    Report.LeftMargin = settings.LeftMargin;
    Report.TopMargin = settings.TopMargin;
    Report.RightMargin = settings.RightMargin;
    Report.BottomMargin = settings.BottomMargin;
    Report.LineSpacing = settings.PaperSaver;
  } else {
    TakeLabels(labelLines > 0 ? settings.MailingLabels : settings.AwardLabels);
  }

  std::memcpy(Report.Font, settings.Font, sizeof Report.Font);
  for (int font = 0; font < REPORT_FONTS; ++font) {
    Report.FontSize[font] = settings.FontSize[font];
    Report.FontColor[font] = static_cast<COLORREF>(settings.FontColor[font]);
  }
  Report.PrintColors = settings.FontSetting;
  Report.Background = static_cast<COLORREF>(Preferences.BackgroundColor);
  Report.DuplexOffered = settings.Duplex && labelLines == 0 && paper != 2;
  Report.TwoPassDuplex = settings.NonDuplex;

  // On a rebuild after a settings change Due is false: the changed settings are used above, but
  // the block saved before the first build stays untouched.
  if (Snapshot.Due) {
    Snapshot.Saved = settings;
    Snapshot.Held = true;
  }

  // Portrait passes 1; landscape and envelopes both pass 2.
  const bool started = InitializeReport(numberPages, labelLines, paper == 0 ? 1 : 2);
  if (paper == 2) Header.Date[0] = 0;  // envelopes carry no date line
  return started;
}

void KeepReportSettings() {
  PAGE_SETTINGS& settings = Preferences.PageSettings;
  StoreViewerChoices(settings);
  // The envelope size is the only page size BeginReport takes from the preferences, so a changed
  // envelope reaches its rebuild through these two fields.
  settings.EnvelopeWidth = Report.PageWidth;
  settings.EnvelopeHeight = Report.PageHeight;
  if (Report.LabelReport) {
    // Both label kinds, so a rebuild of either keeps the new stock.
    StoreLabels(settings.MailingLabels);
    StoreLabels(settings.AwardLabels);
  } else {
    settings.LeftMargin = Report.LeftMargin;
    settings.TopMargin = Report.TopMargin;
    settings.RightMargin = Report.RightMargin;
    settings.BottomMargin = Report.BottomMargin;
  }
  settings.PaperSaver = Report.LineSpacing;
  std::memcpy(settings.Font, Report.Font, sizeof settings.Font);
  for (int font = 0; font < REPORT_FONTS; ++font) {
    settings.FontSize[font] = Report.FontSize[font];
    settings.FontColor[font] = static_cast<int32_t>(Report.FontColor[font]);
  }
  // Without this the rebuild would save the changed settings as the originals, and closing the
  // viewer could no longer bring the user's own back.
  Snapshot.Due = false;
}

void RestoreReportSettings() {
  if (Snapshot.Held) Preferences.PageSettings = Snapshot.Saved;
  Snapshot.Due = true;
  // Must follow the assignment above, which would otherwise overwrite the viewer's choices. If a
  // left margin of 50 was changed to 75 in the viewer, it returns to 50 here, while the new zoom
  // stays.
  StoreViewerChoices(Preferences.PageSettings);
}

void ReportNotShown() {
  // When Due is set no changed settings are pending, and the preferences are left alone.
  if (!Snapshot.Due) RestoreReportSettings();
}

bool ReportSettingsSnapshotDue() { return Snapshot.Due; }

void ShowReport(int command, bool allowSave) {
  // The window that asked for the report gets the rebuild, even when another
  // window is active by the time the viewer closes.
  CWnd* active = CWnd::GetActiveWindow();
  HWND requester = active ? active->m_hWnd : nullptr;
  for (;;) {
    // Without a rebuild command, result 2 is treated like a normal close.
    if (RunReportViewer(allowSave, command != 0) == 2 && command != 0) {
      KeepReportSettings();
      // Posted rather than sent, so ShowReport returns to its caller before the handler builds
      // again. The window may have been destroyed while the viewer was open, hence the check.
      if (IsWindow(requester)) ::PostMessage(requester, WM_COMMAND, static_cast<WPARAM>(command), 0);
      return;
    }
    RestoreReportSettings();
    if (!Report.MailRequested) return;
    MailReport();
    // The request is cleared and output set back to the screen before the loop shows the same
    // report again; otherwise the next close would mail it once more.
    Report.MailRequested = false;
    Report.OutputMode = OUTPUT_SCREEN;
  }
}

bool ScoutNetChosen() {
  if (Report.OutputMode != OUTPUT_SCOUTNET) return false;
  std::remove(Report.FilePath);
  // Back to the screen mode, so a second call returns false and does not remove the file again.
  Report.OutputMode = OUTPUT_SCREEN;
  return true;
}

void SetScoutPageRecipients(int scoutSlot) {
  CParentData family;
  // A negative FamilyRecord means no family, and Read is then not called. Without a family, or
  // when its read fails, only the scout's own addresses are used.
  const bool haveFamily = ScoutData.FamilyRecord >= 0 && family.Read(ScoutData.FamilyRecord);
  const CString scoutName = ScoutIndex.GetName(scoutSlot, true);
  CopyText(Page.Member, scoutName);
  Page.Addressees = 0;
  const FAMILY_PERSON* relatives[] = {&family.Parent[0], &family.Parent[1], &family.Alternate};
  // Every first address before any second one.
  for (int which = 0; which < 2; ++which) {
    AddAddressee(scoutName, which ? ScoutData.Email2 : ScoutData.Email1,
                 which ? ScoutData.EmailReports2 : ScoutData.EmailReports1);
    if (!haveFamily) continue;
    for (const FAMILY_PERSON* person : relatives)
      AddAddressee(BuildFullName(person->Name, true, false), which ? person->Email2 : person->Email1,
                   which ? person->EmailReports2 : person->EmailReports1);
  }
}

void SetMemberPageRecipients(const CString& name, const char addresses[2][60], const int32_t sendReports[2]) {
  CopyText(Page.Member, name);
  Page.Addressees = 0;
  for (int which = 0; which < 2; ++which) AddAddressee(name, addresses[which], sendReports[which]);
}

void SetAdultPageRecipients(int adultSlot) {
  char addresses[2][60];
  // The two separate fields are gathered into the one array the shared function takes. Each copy
  // reads a full 60 bytes, so the fields must not be shorter than that.
  std::memcpy(addresses[0], AdultData.Email1, sizeof addresses[0]);
  std::memcpy(addresses[1], AdultData.Email2, sizeof addresses[1]);
  const int32_t send[2] = {AdultData.EmailReports1, AdultData.EmailReports2};
  SetMemberPageRecipients(AdultIndex.GetName(adultSlot, true), addresses, send);
}
