#include "program/scouts/scout_prior_service.h"

#include "program/records/scout_data.h"

IMPLEMENT_DYNCREATE(CScoutPriorService, CPropertyPage)

CScoutPriorService::CScoutPriorService()
    : CPriorServicePage(IDD, {.fields = {ScoutData.PriorFrom, ScoutData.PriorTo, ScoutData.PriorUnit,
                                         ScoutData.PriorLevel, ScoutData.PriorCouncil, SCOUT_PRIOR_SERVICE},
                              .withBodies = false,
                              // The entry stays on the page rather than vanishing with the save.
                              .reversedEntryStopsSave = true}) {}
