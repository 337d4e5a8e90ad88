#include "program/scouts/scout_prior_service.h"

#include "program/records/scout_data.h"

IMPLEMENT_DYNCREATE(CScoutPriorService, CPropertyPage)

// A pending entry that cannot be added stops the save rather than vanishing
// with it.
CScoutPriorService::CScoutPriorService()
    : CPriorServicePage(IDD, {{ScoutData.PriorFrom, ScoutData.PriorTo, ScoutData.PriorUnit, ScoutData.PriorLevel,
                               ScoutData.PriorCouncil, SCOUT_PRIOR_SERVICE},
                              false,
                              true}) {}
