// The Outdoor range the Venturing Bronze award for Outdoor shares with the
// Ranger award: eight core requirements, then eighteen electives, then the
// two completions (Bronze Outdoor, then Ranger). Each award needs some of
// each part.
#pragma once

struct OUTDOOR_NEEDS {
  int core;
  int electives;
};

constexpr int kOutdoorCore = 8, kOutdoorElectives = 18;
constexpr OUTDOOR_NEEDS kBronzeOutdoorNeeds{4, 2}, kRangerNeeds{kOutdoorCore, 4};
