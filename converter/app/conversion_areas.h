// The frame every edition step shares: its areas run in order, the progress
// bar moves after each, and a failed area asks whether to stop the run.
#pragma once
#include <functional>
#include <vector>

#include "library/foundation/progress_bar.h"
#include "platform/afx.h"

// Captions of the per-area failure question, one per edition step.
inline constexpr const char* kCaption2005 = "Quorvane 2005 %s FILES";
inline constexpr const char* kCaptionKE = "Quorvane KE %s FILES";
inline constexpr const char* kCaption2000 = "Quorvane 2000 %s FILES";

// The per-area failure question (Yes stops, preselected). Asks nothing and
// stops when the status is already -1 (a check that refused the data) or
// the program is asked to end; Yes sets it to -1. True when the run is to
// stop.
bool AskSkipArea(const CString& areaName, int& status, const char* captionFormat);

struct ConversionArea {
  const char* name;            // named in the failure question
  std::function<bool()> run;   // false when the area failed
  bool activeOnly = false;     // passed over in an archive run
};

// Runs the areas in order for one data set (status 1 active, 2 archive),
// advancing the bar after each, run or not. False when an area failed; stops
// at once when the user (or a refusing check) says so, and before the next
// area, asking nothing, once the program is asked to end from outside
// (status -1 then too).
bool RunConversionAreas(const std::vector<ConversionArea>& areas, int& status, CProgressBar* bar,
                        const char* captionFormat);

// A check that refuses the whole set (satellites given out, not a master
// system): tells the user why and stops the run (status -1). The run then
// adds no failure box of its own: one box says it.
bool RefuseSet(const char* text, int& status);
// The refusal of the 2000 and Kestrane editions' satellites.
inline constexpr const char* kMasterSystemOnly =
    "Data can only be converted on a Master System after all of the Satellites have been merged. If you are a "
    "Master System, you should merge all of your Satellite data before converting your data.";
// Whether the last step was stopped by such a refusal; forgets it.
bool TakeSetRefusal();
