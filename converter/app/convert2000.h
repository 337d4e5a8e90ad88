// The 2000 edition step: turns one 2000 data set (active data or an archive)
// in the work folder into the same Kestrane data set there, area by area.
#pragma once
#include "converter/app/edition2000/files2000.h"
#include "converter/models/kestrane/layoutsKE.h"
#include "converter/models/kestrane/recordsKE.h"
#include "library/foundation/progress_bar.h"
#include "library/foundation/record_parts.h"
#include "platform/afx.h"

// status 1 active, 2 archive; -1 when the run was stopped. The bar moves nine
// times. False when an area failed or the run was stopped.
bool Convert2000ToKE(const CString& folder, int& status, CProgressBar* progress);

// The areas, each false when a record could not be read or written.
bool ConvertUnitInfo2000(const CString& folder);
// Refuses (status -1, after telling the user) a satellite or a set whose
// satellites are not merged.
bool ConvertProfiles2000(const CString& folder, int& status);
bool ConvertDefinitions2000(const CString& folder, int& status);
bool ConvertAdults2000(const CString& folder, int& status);
bool ConvertCounselors2000(const CString& folder);
bool ConvertContacts2000(const CString& folder);
bool ConvertActivities2000(const CString& folder);
bool ConvertRecharterInfo2000(const CString& folder);

// A 2000 phone of kind 0-8 into target. Kind 2, the emergency number, makes
// no phone: it becomes "(area) number" in typed when given. Other kinds
// outside the table make no phone either.
void MakePhone2000(PHONE_NUMBER* target, int kind, const CString& areaCode, const CString& number,
                   const CString& extension, char* typed, size_t typedWidth);
inline void MakePhone2000(PHONE_NUMBER* target, int kind, const CString& areaCode, const CString& number,
                          const CString& extension) {
  MakePhone2000(target, kind, areaCode, number, extension, nullptr, 0);
}
template <size_t N>
void MakePhone2000(PHONE_NUMBER* target, int kind, const CString& areaCode, const CString& number,
                   const CString& extension, char (&typed)[N]) {
  MakePhone2000(target, kind, areaCode, number, extension, typed, N);
}
// The model year is the leading digits of year, or of secondYear when year
// is empty; the licence plate stays empty.
void MakeVehicle2000(VEHICLE_KE* target, const CString& seatBelts, const CString& make, const CString& model,
                     const CString& year, const CString& secondYear, const CString& perPerson,
                     const CString& perAccident, const CString& property);
// The decimal value of the text's leading digits, 0 without any.
int LeadingNumber2000(const CString& text);

// Builders from fields of a 2000 record, shared by the areas.
// Address texts at offsets: first line, second line, city, state, zip, country.
void CopyAddress2000(ADDRESS* target, const CRecord2000& record, const int (&offsets)[6]);
// No extension when extension is -1.
void MakePhoneFrom2000(PHONE_NUMBER* target, int kind, const CRecord2000& record, int areaCode, int number,
                       int extension = -1, char* typed = nullptr, size_t typedWidth = 0);
// Texts at offsets: seat belts, make, model, year, second year, the three insurance texts.
void MakeVehicleFrom2000(VEHICLE_KE* target, const CRecord2000& record, const int (&offsets)[8]);
// The code of a 2000 activity type t of "ACTDEFW.DAT" (up to five characters).
CString ActivityTypeCode2000(const CRecord2000& types, int type);
// The Order of the Arrow record of a scout ("OASCTW.DAT") or an adult
// ("OAADLTW.DAT"), which share one layout; target keeps its kind.
void FillOA2000(COAKE& target, const CRecord2000& oa);
// The medical text's physical examination: class 1, 2 or 3 puts the date
// into that exam field; another class adds a non-empty date to other (while
// it holds fewer than 120 characters) as "Last Physical".
void PlacePhysical2000(const CString& date, const CString& examClass, char* const (&exams)[3], char (&other)[150]);
// Appends the non-empty notes to remarks, each after its label.
void AppendNotes2000(char* remarks, size_t width, const CString (&labels)[4], const CString (&notes)[4]);

// The adult's two current positions and leadership history from the 2000
// adult record, into AdultDataKE; the unit's own positions join the user list.
void ConvertAdultPositions2000(const CRecord2000& adult);
// A 2000 training course name as the Kestrane edition names it for the unit type.
CString CourseName2000(const CString& name, int unitType);
