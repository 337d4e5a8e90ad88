#include "program/adults/adult_prior_service.h"

#include "program/records/adult_data.h"

namespace {

constexpr int kAdultPriorService = 8;

}  // namespace

// A refused period has been reported; the rest of the adult still saves.
CAdultPriorService::CAdultPriorService()
    : CPriorServicePage(IDD, {{AdultData.PriorFrom, AdultData.PriorTo, AdultData.PriorUnit, AdultData.PriorLevel,
                               AdultData.PriorCouncil, kAdultPriorService},
                              true,
                              false}) {}
