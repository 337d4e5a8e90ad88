/*
 * Runs a charter renewal or an additional enrollment from the codes in RecharterInfo to the file
 * for the council. WriteScoutNetFile sets ScoutNetMode, opens the output and the error list, has
 * the records written, shows the reports, offers the file and only then stores the charter in the
 * members. The two member walks serve the file as well as the printed reports: they load each
 * member into the shared record objects, normalise and check him there, and let the mode decide
 * what is done with him. Loaded records are therefore overwritten by every walk.
 */
#include "program/exchange/scoutnet_charter_file.h"

#include <cstdio>

#include "library/foundation/globals.h"
#include "library/foundation/messages.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/report_units.h"
#include "program/exchange/recharter_reports.h"
#include "program/exchange/scoutnet_charter_rules.h"
#include "program/exchange/scoutnet_file.h"
#include "program/exchange/scoutnet_transfer_dlg.h"
#include "program/records/adult_data.h"
#include "program/records/kept_records.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/recharter_info.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/reports/general/member_blocks.h"

// The entries are matched by position to the members of SCOUTNET_REPORTS. The transmittal and both
// application calls have the same signature, so swapping them would still compile.
SCOUTNET_REPORTS ScoutNetReports = {PrintRecharterReport,    PrintTransmittalReport, PrintRecharterAdultLine,
                                     PrintRecharterYouthLine, PrintAdultApplication,  PrintScoutApplication};

namespace {

constexpr const char* kNoCharterFile = "Unable to create electronic charter file.";

bool Renewal() { return ScoutNetMode == 0; }

// Only the record is checked here; the caller keeps slot from 0 to ADULT_POSITIONS - 1.
int ChartedSlotCode(int record, int slot) {
  return record >= 0 && record < ADULT_SLOTS ? RecharterInfo.AdultStatus[record][slot] : NOT_CHARTERED;
}
int ScoutCode(int record) { return record >= 0 && record < SCOUT_SLOTS ? RecharterInfo.ScoutStatus[record] : 0; }

// "Adults Printed:  %d" or "Scouts Printed:  %d" under a renewal's list.
void PrintWalkCount(const char* format, int count) {
  char text[1][REPORT_LINE_CHARS] = {};
  int32_t codes[1][REPORT_LINE_CODES] = {};
  std::snprintf(text[0], sizeof text[0], format, count);
  codes[0][0] = -(11000 + GetPageWidth(100, true));
  BuildReportLines(text, codes, 1, true);
}

void NormalizeFamily(PARENT_DATA& family) {
  NormalizeScoutNetName(family.Parent[0].Name);
  NormalizeScoutNetName(family.Parent[1].Name);
  NormalizeScoutNetName(family.Alternate.Name);
  NormalizeScoutNetAddress(family.HomeAddress);
  NormalizeScoutNetAddress(family.MailAddress);
  NormalizeScoutNetAddress(family.AlternateAddress);
  NormalizeScoutNetAddress(family.AlternateMailAddress);
}

// The smallest code of the adult's slots, 0 when none.
int AdultCharterCode(int record) {
  // NOT_CHARTERED stands for "none yet", so the first code found replaces it whatever its size. An
  // adult with codes 3 and 2 in two slots gets 2.
  int smallest = NOT_CHARTERED;
  for (int slot = 0; slot < ADULT_POSITIONS; ++slot) {
    const int code = ChartedSlotCode(record, slot);
    if (code != NOT_CHARTERED && (smallest == NOT_CHARTERED || code < smallest)) smallest = code;
  }
  return smallest;
}

// After the transfer: the charter the council was sent goes into the unit
// record (a renewal) and into every member, as one save.
bool RecordCharter() {
  const int level = ScoutNetUnitLevel();
  const bool renewal = Renewal();
  // Stops at the first failed read or write and passes false to SaveAsOne, which is given all
  // three record objects the steps change.
  auto write = [&] {
    if (renewal) {
      CopyText(UnitInfo.ExpirationDate, FieldText(RecharterInfo.NewExpireDate));
      if (!UnitInfo.Write()) return false;
    }
    for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
      const int record = ScoutIndex.SlotAt(p);
      const int code = ScoutCode(record);
      // A renewal stores NOT_CHARTERED too, so a scout left out loses the code of the last
      // charter. An enrollment skips those not chosen, and their earlier codes stay.
      if (!renewal && code == NOT_CHARTERED) continue;
      // Reading again replaces the normalised text the walks left in ScoutData, so the member is
      // stored as entered with only this level's code changed.
      if (!ScoutData.Read(record)) return false;
      ScoutData.RecharterValue[level] = code;
      if (!ScoutData.Write(record)) return false;
    }
    for (int p = 1; p <= AdultIndex.Listed(); ++p) {
      const int record = AdultIndex.SlotAt(p);
      // The member record has one value for each unit level, so an adult's several positions are
      // reduced to the smallest code.
      const int code = AdultCharterCode(record);
      if (!renewal && code == NOT_CHARTERED) continue;
      if (!AdultData.Read(record)) return false;
      AdultData.RecharterValue[level] = code;
      if (!AdultData.Write(record)) return false;
    }
    return true;
  };
  return SaveAsOne(write, UnitInfo, ScoutData, AdultData);
}

enum class Transfer { Done, Back, Ended };

Transfer OfferFile(const CScoutNetOutput& output, CWnd* parent) {
  CScoutNetTransferDlg dialog(output.FileName(), output.Folder(), parent);
  switch (dialog.DoModal()) {
    case SCOUTNET_TRANSFERRED:
      return Transfer::Done;
    case SCOUTNET_TRANSFER_BACK:
      return Transfer::Back;
    // Any result other than the two above ends the run without recording the charter.
    default:
      return Transfer::Ended;
  }
}

// The file not sent stays for the user, private, in the program folder's
// "ScoutNET" folder; he is told where.
void KeepFile(CScoutNetOutput& output) {
  CString kept;
  if (!output.Keep(JoinPath(FileDir[0], "ScoutNET"), kept)) {
    Error("Unable to keep the ScoutNET file.", "Error");
    return;
  }
  Message("The ScoutNET file was kept as " + kept +
              " (readable by you alone). It holds members' Social Security numbers and birth dates: delete it "
              "once it is no longer needed.",
          "Info");
}

}  // namespace

int WriteScoutNetAdults(int mode, bool* whole) {
  if (whole) *whole = true;
  int printed = 0;
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int record = AdultIndex.SlotAt(p);
    // The adult is read before his codes are looked at, so a failed read stops the walk even for
    // one who is not chartered. The scouts' walk looks at the code first.
    if (!AdultData.Read(record)) {
      if (whole) *whole = false;
      break;
    }
    // Nothing of an adult without a chartered position is written or checked.
    if (AdultCharterCode(record) == NOT_CHARTERED) continue;
    NormalizeScoutNetName(AdultData.Name);
    NormalizeScoutNetAddress(AdultData.HomeAddress);
    NormalizeScoutNetAddress(AdultData.MailAddress);
    // The rules run once for each adult, before his positions are gone through, and see the
    // normalised text that is also written.
    CheckScoutNetAdult(AdultData, record,
                       ScoutNetAge(FieldText(AdultData.BirthDate), ScoutNetReferenceDate(Renewal())));
    for (int slot = 0; slot < ADULT_POSITIONS; ++slot) {
      if (ChartedSlotCode(record, slot) == NOT_CHARTERED) continue;
      if (mode == SCOUTNET_WRITE_RECORDS) {
        WriteScoutNetAdultMember(record, slot);
      } else if (mode == SCOUTNET_REPORT_LINES) {
        if (!ScoutNetReports.adultLine) continue;
        // An enrollment's roster counts every line, a renewal only those printed.
        const bool line = ScoutNetReports.adultLine(record, slot);
        if (line || !Renewal()) ++printed;
      } else {
        if (ScoutNetReports.adultApplication) ScoutNetReports.adultApplication();
        // One application is enough for an adult, however many chartered positions he has.
        break;
      }
    }
  }
  if (mode == SCOUTNET_REPORT_LINES && Renewal()) PrintWalkCount("Adults Printed:  %d\n", printed);
  return mode == SCOUTNET_REPORT_LINES ? printed : 0;
}

int WriteScoutNetScouts(int mode, bool* whole) {
  if (whole) *whole = true;
  int chartered = 0;
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int record = ScoutIndex.SlotAt(p);
    if (ScoutCode(record) == NOT_CHARTERED) continue;
    if (!ReadScoutAndFamily(record)) {
      if (whole) *whole = false;
      break;
    }
    ++chartered;
    NormalizeScoutNetName(ScoutData.Name);
    NormalizeFamily(ParentData);
    CheckScoutNetScout(ScoutData, ParentData, record,
                       ScoutNetAge(FieldText(ScoutData.BirthDate), ScoutNetReferenceDate(Renewal())));
    if (mode == SCOUTNET_WRITE_RECORDS) {
      if (!WriteScoutNetScoutMember(record)) {
        if (whole) *whole = false;
        break;
      }
    } else if (mode == SCOUTNET_REPORT_LINES) {
      if (ScoutNetReports.youthLine) ScoutNetReports.youthLine(record);
    } else if (ScoutNetReports.scoutApplication) {
      ScoutNetReports.scoutApplication();
    }
  }
  // This rule needs the total, so it can run only after the loop; it runs in every mode and with a
  // count of 0 as well.
  CheckScoutNetCharteredScouts(chartered, Renewal());
  if (mode == SCOUTNET_REPORT_LINES && Renewal()) PrintWalkCount("Scouts Printed:  %d\n", chartered);
  return chartered;
}

bool WriteScoutNetCharterRecords() {
  // Only a renewal is checked for the positions of the unit as a whole; an enrollment carries just
  // the members being added.
  if (Renewal()) CheckScoutNetPositions();
  WriteScoutNetHeader(Renewal() ? "R" : "A");
  WriteScoutNetUnit();
  // Both start as false, so when the adults' walk stops early and the scouts are skipped, the
  // result is false without a further test.
  bool adultsWhole = false, scoutsWhole = false;
  WriteScoutNetAdults(SCOUTNET_WRITE_RECORDS, &adultsWhole);
  if (adultsWhole) WriteScoutNetScouts(SCOUTNET_WRITE_RECORDS, &scoutsWhole);
  WriteScoutNetTrailer();
  return adultsWhole && scoutsWhole;
}

bool WriteScoutNetFile(int mode, CWnd* parent) {
  // Must come first: the file's records, the member rules' reference date and the walks all depend
  // on this mode.
  ScoutNetMode = mode;
  // The file carries SSNs and birth dates: it lives in a private folder
  // that goes when the run ends, whatever way it ends.
  CScoutNetOutput output;
  if (!output.Open(ScoutNetFileName(mode == 0 ? "CHT" : "ADR", RecharterInfo.UnitLevel,
                                     FieldText(RecharterInfo.UnitNumber)))) {
    Error(kNoCharterFile, "Error");
    return false;
  }
  // The list has to be open before the records are written, because the rules report into it
  // during the walks.
  CScoutNetErrorList errors;
  if (!errors.Open()) {
    Error("Unable to create error report file.", "Error");
    return false;
  }
  const bool whole = WriteScoutNetCharterRecords();
  // Closed in a statement of its own so that it happens even when the records failed; inside the
  // condition below it could be skipped.
  const bool listed = errors.Close();
  // A member left out would go to the council as not chartered.
  if (!whole || !output.Close() || !listed) {
    Error(kNoCharterFile, "Error");
    return false;
  }
  // Declining the report keeps the finished file and returns true, so the selection stays open for
  // corrections. Without problems the question is not asked.
  if (ScoutNetProblems &&
      !YesNo("Unit currently does not meet the BSA requirements for recharter. Problems will be listed on the "
             "report.\n\nWould you like to view the report at this time?",
             "Problems Encountered", true)) {
    KeepFile(output);
    return true;
  }
  // Left through "Save as ScoutNET", the report's viewer offers the file at
  // once; otherwise it is offered after the reports.
  const bool savedFromViewer = ScoutNetReports.recharter && ScoutNetReports.recharter();
  // Done here only means that nothing has stopped the run yet when the file has not been offered;
  // the offer then follows the transmittal report.
  Transfer transfer = savedFromViewer ? OfferFile(output, parent) : Transfer::Done;
  if (transfer != Transfer::Done) return transfer == Transfer::Back;
  if (RecharterInfo.PrintTransmittal && ScoutNetReports.transmittal) ScoutNetReports.transmittal();
  if (!savedFromViewer) transfer = OfferFile(output, parent);
  if (transfer != Transfer::Done) return transfer == Transfer::Back;
  // Reached only once the file was transferred. Going back or ending the run leaves the members'
  // stored codes and the unit's expiration date as they were.
  RecordCharter();
  return false;
}
