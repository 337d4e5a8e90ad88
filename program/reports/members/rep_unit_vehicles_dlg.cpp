/*
 * Prints the unit's vehicles with their owners' phones, drivers licenses and insurance, and runs
 * the dialog that chooses what goes in. BuildReport copies the dialog's choices and hands them to
 * BuildUnitVehiclesReport, which opens the report, lets one CVehiclesBuilder write the scouts'
 * households and then the adults, and closes with a vehicle count. The builder works from the
 * shared records ScoutData, ParentData and AdultData, so a record must be read before its lines
 * are composed. Each household or adult is gathered in a CReportBlock and printed as a unit.
 */
#include "program/reports/members/rep_unit_vehicles_dlg.h"

#include <cstddef>
#include <iterator>

#include "library/foundation/code_tables.h"
#include "library/foundation/globals.h"
#include "library/foundation/record_formatters.h"
#include "library/reporting/page_composition.h"
#include "program/activities/tour_permit_people.h"
#include "program/records/adult_data.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/protected_fields.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/general/member_blocks.h"
#include "program/reports/report_dialog.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"

namespace {

constexpr int IDC_ALTERNATE = 1113, IDC_NO_VEHICLES = 3391, IDC_DUPLICATES = 3392, IDC_CELL_PHONE = 3393,
              IDC_DOUBLE_SPACE = 1533;
constexpr int kCellPhoneType = 3;
// The longest household comes to 11 lines: the name, two lines for each of two parents, two
// vehicles, a blank, then the relative's name, license and vehicle. Recount when adding a line to
// PrintHousehold.
constexpr int kBlockLines = 12;
constexpr std::initializer_list<int32_t> kNameCodes = {1048, 1011, 3, 20};
constexpr std::initializer_list<int32_t> kPersonCodes = {2, 1012, 34, 1011, 21, 1004, 3};
constexpr std::initializer_list<int32_t> kCellCodes = {14, 3, 15};
constexpr std::initializer_list<int32_t> kLicenseCodes = {14, 3, 31, 1011, 21, 1004, 3};
// Shared by household, relative and adult vehicles, so a change here moves the vehicle lines of
// all three.
constexpr std::initializer_list<int32_t> kVehicleCodes = {2, 1012, 34, 1011, 16, 1009, 10};

// Fills the %s marks from left to right, one for each value. The format needs at least as many
// marks as there are values, because the result of Find is used without a test for -1.
CString Format(const char* format, std::initializer_list<CString> values) {
  CString text = format;
  for (const CString& value : values) {
    const int at = text.Find("%s");
    text = text.Left(at) + value + text.Mid(at + 2);
  }
  return text;
}

CString Phone(const PHONE_NUMBER& phone) { return PhoneFields(phone, false, Preferences.HiddenFields.HidePhones); }

// The first cell phone among the phones, as its label and number; empty without one.
CString CellPhone(const PHONE_NUMBER* phones, int count) {
  for (int i = 0; i < count; ++i)
    if (phones[i].Type == kCellPhoneType) return Phone(phones[i]);
  return CString();
}

// An index outside RelationLabel gives an empty label, so the caller's line still prints, with
// nothing before its colon.
CString Relation(int index) {
  return index >= 0 && index < static_cast<int>(std::size(RelationLabel)) ? FieldText(RelationLabel[index]) : "";
}

CString VehicleText(const char* label, const VEHICLE& v) {
  CString belts;
  // Five belts and a hitch value of 1 give "5 belts + hitch"; with any other hitch value the text
  // is just "5 belts".
  belts.Format("%d belts%s", v.SeatBelts, v.TrailerHitch == 1 ? " + hitch" : "");
  const CString car = FieldText(v.Year, sizeof v.Year) + " " + FieldText(v.Make, sizeof v.Make) + " " +
                      FieldText(v.Model, sizeof v.Model) + " (" + belts + ")";
  return Format("\t%s\t%s\tInsurance:\t%s\tLic Plate:\t%s",
                {label, car, FormatInsuranceAmounts(v), FieldText(v.License, sizeof v.License)});
}

// The present vehicles of a household or adult, "Vehicles:" on the first; returns how many.
int AddVehicles(CReportBlock& block, const VEHICLE* vehicles, int count) {
  int added = 0;
  for (int i = 0; i < count; ++i) {
    // Empty slots are passed over without advancing the count, so the "Vehicles:" label lands on
    // the first present vehicle even when slot 0 is empty.
    if (!VehiclePresent(vehicles[i])) continue;
    block.Add(VehicleText(added == 0 ? "Vehicles:" : "", vehicles[i]), kVehicleCodes);
    ++added;
  }
  return added;
}

// The licence line: the cell phone (when asked for and stored) before the licence.
void AddLicense(CReportBlock& block, const CString& cell, const CString& license, const char* state) {
  // The state arrives as a plain pointer, so its length has to be given here; sizeof would measure
  // the pointer.
  const CString stateText = FieldText(state, 3);
  if (!cell.IsEmpty())
    block.Add(Format("\t%s\tDrivers Lic:\t%s\tST:\t%s", {cell, license, stateText}), kLicenseCodes);
  else
    block.Add(Format("\t\t\tDrivers Lic:\t%s\tST:\t%s", {license, stateText}), kLicenseCodes);
}

// One name part is enough, so a parent known only by a nickname still gets a line.
bool NamePresent(const FULL_NAME& name) { return name.Last[0] || name.First[0] || name.Nickname[0]; }

class CVehiclesBuilder {
 public:
  explicit CVehiclesBuilder(const UNIT_VEHICLES_CHOICES& c) : m_c(c) {}

  void Households() {
    // Indexed by scout slot, not by position in the listing; marks scouts whose family has already
    // been handled.
    bool listed[SCOUT_SLOTS] = {};
    for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
      const int slot = ScoutIndex.Order[p];
      if (!ScoutFilter.Passes(slot, false)) continue;
      // Taken before the loop below marks the whole family, this scout included; read any later,
      // it would make first-time households look like duplicates.
      const bool duplicate = listed[slot];
      if (duplicate && !m_c.duplicateSiblings) continue;
      if (!ReadScoutAndFamily(slot)) return;
      // Marking happens before the vehicle test, so siblings of a household dropped for having no
      // vehicles are treated as duplicates too. Without a family record there are no siblings to
      // mark.
      if (ScoutData.FamilyRecord >= 0)
        for (int sibling : ParentData.Scouts)
          if (sibling >= 0 && sibling < SCOUT_SLOTS) listed[sibling] = true;
      // The relative needs both a last and a first name as well as a vehicle. One who qualifies
      // keeps a household in the report even when the parents have no vehicle.
      const bool relative = m_c.alternateRelative && ParentData.Alternate.Name.Last[0] &&
                            ParentData.Alternate.Name.First[0] && VehiclePresent(ParentData.AlternateVehicle);
      if (!m_c.noVehicleHouseholds && !VehiclePresent(ParentData.Vehicle[0]) &&
          !VehiclePresent(ParentData.Vehicle[1]) && !relative)
        continue;
      const int vehicles = PrintHousehold(slot, relative);
      // A repeated household is printed but not counted again: two brothers whose family has two
      // vehicles give two blocks and add 2 to the total, not 4.
      if (!duplicate) m_count += vehicles;
    }
  }

  void Adults() {
    if (LinesOnPage(0, -1, 0) < 5)
      BreakPage();
    else
      BlankLine(1);
    CopyText(Header.Group, "Adults");
    int heading = 1;
    for (int p = 1; p <= AdultIndex.Listed(); ++p) {
      const int slot = AdultIndex.Order[p];
      if (!AdultFilter.Passes(slot, false)) continue;
      if (!AdultData.Read(slot)) return;
      // Adults without a vehicle are left out whatever noVehicleHouseholds says; that choice
      // affects scouts' households only.
      if (!VehiclePresent(AdultData.Vehicle[0]) && !VehiclePresent(AdultData.Vehicle[1])) continue;
      // Called only once an adult has qualified, with the same heading variable passed for every
      // adult.
      PrintGroup(&heading);
      CReportBlock block(kBlockLines);
      block.Add(Format("%s\tPhone:\t%s", {AdultIndex.GetName(slot, true), Phone(AdultData.Phone[0])}), kNameCodes);
      AddLicense(block, m_c.cellPhone ? CellPhone(AdultData.Phone, 4) : CString(),
                 GetAdultDriversLicense(nullptr, false), AdultData.LicenseState);
      m_count += AddVehicles(block, AdultData.Vehicle, 2);
      block.Print(m_c.doubleSpace != 0);
    }
  }

  int Count() const { return m_count; }

 private:
  // The household's lines; returns its vehicles (the relative's included).
  int PrintHousehold(int slot, bool relative) {
    CReportBlock block(kBlockLines);
    block.Add(Format("%s\tPhone:\t%s", {ScoutIndex.GetName(slot, true), HomePhoneFields()}), kNameCodes);
    const bool formal = FormalNameOnReports != 0;
    AddParent(block, 0, GetParent1FirstName(formal), GetParent1LastName(), GetParent1DriversLicense(nullptr, false));
    AddParent(block, 1, GetParent2FirstName(formal), GetParent2LastName(), GetParent2DriversLicense(nullptr, false));
    int vehicles = AddVehicles(block, ParentData.Vehicle, 2);
    if (relative) {
      // Double spacing sets the relative apart from the household.
      if (m_c.doubleSpace) block.Add("", {2});
      const FAMILY_PERSON& a = ParentData.Alternate;
      block.Add(Format("\t%s:\t%s %s\tPhone:\t%s", {Relation(ScoutData.Relation[2]), GetAltRelativeFirstName(formal),
                                                     GetAltRelativeLastName(), Phone(ParentData.AlternateHomePhone)}),
                {2, 1012, 34, 1011, 3, 20});
      AddLicense(block, m_c.cellPhone ? CellPhone(a.Phone, 3) : CString(), GetAltRelativeDriversLicense(nullptr, false),
                 a.LicenseState);
      block.Add(VehicleText("Vehicle:", ParentData.AlternateVehicle), kVehicleCodes);
      // The relative's single vehicle bypasses AddVehicles, so it is added by hand to keep the
      // returned count right.
      ++vehicles;
    }
    block.Print(m_c.doubleSpace != 0);
    return vehicles;
  }

  // Writes nothing for a parent without a name. The parent's cell phone goes on a line of its own,
  // and only when asked for and stored, unlike AddLicense, which puts it ahead of the license.
  void AddParent(CReportBlock& block, int which, const CString& first, const CString& last, const CString& license) {
    const FAMILY_PERSON& parent = ParentData.Parent[which];
    if (!NamePresent(parent.Name)) return;
    block.Add(Format("\t%s:\t%s %s\tDrivers Lic:\t%s\tST:\t%s", {Relation(ScoutData.Relation[which]), first, last,
                                                                    license, FieldText(parent.LicenseState, 3)}),
              kPersonCodes);
    const CString cell = m_c.cellPhone ? CellPhone(parent.Phone, 3) : CString();
    if (!cell.IsEmpty()) block.Add("\t" + cell, kCellCodes);
  }

  // A reference, not a copy: the choices must outlive the builder, as they do in
  // BuildUnitVehiclesReport.
  const UNIT_VEHICLES_CHOICES& m_c;
  int m_count = 0;
};

}  // namespace

CString FormatInsuranceAmounts(const VEHICLE& v) {
  const CString person = FieldText(v.PerPerson, sizeof v.PerPerson),
                accident = FieldText(v.PerAccident, sizeof v.PerAccident),
                property = FieldText(v.Property, sizeof v.Property);
  // With all three amounts blank the result is empty rather than bare slashes. A single missing
  // amount keeps its place: 100, blank and 50 give "100 /  / 50".
  if (person.IsEmpty() && accident.IsEmpty() && property.IsEmpty()) return CString();
  return person + " / " + accident + " / " + property;
}

bool BuildUnitVehiclesReport(const UNIT_VEHICLES_CHOICES& choices) {
  if (!BeginReport(true, 0, 0)) return false;
  CopyText(Header.Title, UnitTitle("Vehicles"));
  StartPage(0, true);
  // One builder serves both passes, so the closing note totals household and adult vehicles
  // together.
  CVehiclesBuilder builder(choices);
  if (choices.scouts) builder.Households();
  if (choices.adults) builder.Adults();
  ResetGroup();
  CString note;
  note.Format("( %d Vehicle%s )", builder.Count(), builder.Count() == 1 ? "" : "s");
  CopyText(Report.Legend, note);
  return FinishReport();
}

CRepUnitVehicles::CRepUnitVehicles(CWnd* parent) : CScoutsAdultsDialog(IDD, parent, "12.11u") {
  Remember(offsetof(PREFERENCES, UnitVehicles.Setting), m_includeScouts, 1, 1);
  Remember(offsetof(PREFERENCES, UnitVehicles.AlternateRelative), m_choices.alternateRelative, 0, 1);
  Remember(offsetof(PREFERENCES, UnitVehicles.NoVehicleHouseholds), m_choices.noVehicleHouseholds, 0, 1);
  Remember(offsetof(PREFERENCES, UnitVehicles.DuplicateSiblingVehicles), m_choices.duplicateSiblings, 0, 1);
  Remember(offsetof(PREFERENCES, UnitVehicles.AdultsWithVehicles), m_includeAdults, 1, 1);
  Remember(offsetof(PREFERENCES, UnitVehicles.CellPhone), m_choices.cellPhone, 1, 1);
  Remember(offsetof(PREFERENCES, UnitVehicles.DoubleSpace), m_choices.doubleSpace, 1, 1);
}

void CRepUnitVehicles::DoDataExchange(CDataExchange* pDX) {
  CScoutsAdultsDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_ALTERNATE, m_choices.alternateRelative);
  DDX_Check(pDX, IDC_NO_VEHICLES, m_choices.noVehicleHouseholds);
  DDX_Check(pDX, IDC_DUPLICATES, m_choices.duplicateSiblings);
  DDX_Check(pDX, IDC_CELL_PHONE, m_choices.cellPhone);
  DDX_Check(pDX, IDC_DOUBLE_SPACE, m_choices.doubleSpace);
}

BOOL CRepUnitVehicles::OnInitDialog() {
  CScoutsAdultsDialog::OnInitDialog();
  // The base dialog is initialized first, so that the scouts box holds its starting state when
  // ApplyHouseholdOptions reads it.
  SetupMemberKinds();
  ApplyHouseholdOptions();
  return TRUE;
}

void CRepUnitVehicles::OnIncludeClicked() { ApplyHouseholdOptions(); }

// The three household choices mean nothing without scouts, so turning scouts off clears and
// disables them. Turning scouts back on enables the boxes but does not restore their earlier
// checks.
void CRepUnitVehicles::ApplyHouseholdOptions() {
  const bool on = IsDlgButtonChecked(IDC_INCLUDE_SCOUTS) == BST_CHECKED;
  for (int id : {IDC_ALTERNATE, IDC_NO_VEHICLES, IDC_DUPLICATES}) {
    if (!on) CheckDlgButton(id, BST_UNCHECKED);
    GetDlgItem(id)->EnableWindow(on);
  }
}

bool CRepUnitVehicles::BuildReport() {
  // The scouts and adults switches live in the dialog's own fields, so they are merged into a copy
  // and m_choices stays as the controls left it.
  UNIT_VEHICLES_CHOICES choices = m_choices;
  choices.scouts = m_includeScouts;
  choices.adults = m_includeAdults;
  return BuildUnitVehiclesReport(choices);
}
