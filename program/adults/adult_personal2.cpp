/*
 * Binds the shared second personal page to the adult record: the constructor passes the base class
 * one table of wording, pointers into the global AdultData and functions, and adds no behaviour of
 * its own. Because the table holds addresses and not values, the page works on whichever adult is
 * in AdultData when the base class follows them.
 */
#include "program/adults/adult_personal2.h"

#include "program/records/adult_data.h"
#include "program/records/protected_fields.h"

// The order of the entries must match the table type's members, since none is named here. Other
// medical and special needs text go through functions instead of plain pointers, and the closing
// lambda asks AdultData afresh at each call.
CAdultPersonal2::CAdultPersonal2()
    : CPersonalData2Page(IDD, {"adult",
                               "Adult Special Needs",
                               "N",
                               {&AdultData.EmergencyContact1, &AdultData.EmergencyContact2},
                               {&AdultData.EmergencyPhone1, &AdultData.EmergencyPhone2, &AdultData.DoctorPhone,
                                &AdultData.InsurancePhone},
                               &AdultData.Doctor,
                               &AdultData.Insurance,
                               &AdultData.PolicyNumber,
                               &AdultData.PolicyGroup,
                               &AdultData.Medications,
                               &AdultData.Allergies,
                               {&AdultData.Class1Physical, &AdultData.Class2Physical, &AdultData.Class3Physical},
                               &AdultData.TetanusShot,
                               &AdultData.HealthForm,
                               &AdultData.SpecialNeedsCategory,
                               &AdultData.SpecialNeeds,
                               AdultData.Vehicle,
                               &AdultData.LinkVehicles,
                               GetAdultOtherMedical,
                               SetAdultOtherMedical,
                               SetAdultSpecialNeeds,
                               [] { return AdultData.NeedsNoClass2Physical(); }}) {}
