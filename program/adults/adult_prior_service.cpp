#include "program/adults/adult_prior_service.h"

#include "program/records/adult_data.h"

namespace {

constexpr int kAdultPriorService = 8;

}  // namespace

CAdultPriorService::CAdultPriorService()
    : CPriorServicePage(IDD, {.fields = {AdultData.PriorFrom, AdultData.PriorTo, AdultData.PriorUnit,
                                         AdultData.PriorLevel, AdultData.PriorCouncil, kAdultPriorService},
                              .withBodies = true,
                              // The period is reported; the rest of the adult still saves.
                              .reversedEntryStopsSave = false}) {}
