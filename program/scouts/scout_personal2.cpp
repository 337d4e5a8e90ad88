/*
 * Binds the shared second personal page to the scout record by handing its base class the
 * addresses of fields in the global ScoutData, plus the family's vehicles in ParentData. The page
 * therefore works on the records held in those globals and keeps no copy here. Other medical
 * information goes through a getter and setter pair instead of an address.
 */
#include "program/scouts/scout_personal2.h"

#include "program/records/parent_data.h"
#include "program/records/protected_fields.h"
#include "program/records/scout_data.h"

// The initializers below are matched by position, so a value added or moved must follow the order
// the base class expects.
IMPLEMENT_DYNCREATE(CScoutPersonal2, CPropertyPage)

CScoutPersonal2::CScoutPersonal2()
    : CPersonalData2Page(IDD, {"scout",
                               "Scout Special Needs",
                               "",
                               {&ScoutData.EmergencyContact[0], &ScoutData.EmergencyContact[1]},
                               {&ScoutData.EmergencyPhone[0], &ScoutData.EmergencyPhone[1], &ScoutData.DoctorPhone,
                                &ScoutData.InsurancePhone},
                               &ScoutData.Doctor,
                               &ScoutData.InsuranceCompany,
                               &ScoutData.PolicyNumber,
                               &ScoutData.PolicyGroup,
                               &ScoutData.Medications,
                               &ScoutData.Allergies,
                               {&ScoutData.Physical[0], &ScoutData.Physical[1], &ScoutData.Physical[2]},
                               &ScoutData.TetanusDate,
                               &ScoutData.HealthForm,
                               &ScoutData.SpecialNeeds,
                               &ScoutData.SpecialNeedsDescription,
                               ParentData.Vehicle,
                               &ParentData.LinkVehicles,
                               GetScoutOtherMedical,
                               SetScoutOtherMedical,
                               SetScoutSpecialNeeds,
                               nullptr}) {}
