// The Court of Honor report: the awards of the chosen scouts and adults in a
// period, by recipient or by award, with the legend of their marks, the
// awards summary, the Unit Advancement Report (4403) in one or three copies
// and the Merit Badge Counselors Certification Worksheet. The update pass
// sets the Reported and Presented flags of the same awards and prints nothing.
#pragma once
#include <cstdio>

#include "platform/cstring.h"
#include "program/reports/advancement/court_of_honor_awards.h"

struct COH_CHOICES {
  COH_PERIOD period;  // include mode, dates, the Court of Honor and 4403 switches, update pass
  bool summary = true;
  bool itemNumbers = true;
  bool byAward = false;
  bool includeOA = true;
  bool includeSpecial = true;
  bool includeTraining = true;
  bool includeServiceStars = true;
  bool includeScouts = true;
  bool includeAdults = true;
  bool meritBadges = true;
  bool rankBadges = true;
  bool threeCopies = true;
  bool doubleSpace = true;
  bool worksheet = false;
  bool scoutNet = false;
  int unitType = 0;  // 0-4: Troop, Team, Post, Crew, Ship
  CString unitNumber;
  CString awardsNeeded;  // yyyymmdd or empty
  CString boardOfReview;
  FILE* exportFile = nullptr;  // each listed row also goes here, tab-delimited
};

// Builds the report over the scouts and adults that pass their filters.
// tables keep the recorded awards afterwards. False when the report did not
// start, the award limit was hit or (report pass) nothing qualified.
bool BuildCourtOfHonorReport(const COH_CHOICES& choices, COH_TABLES& tables);
