// A full unit's active data set, made up but lifelike and the same for the
// same seed: every record file at the capacities of the record model, for
// benchmarks, tests and trials by hand.
#pragma once
#include "platform/afx.h"

// The sizes a sample fills; the record model's capacities by default.
struct UNIT_SAMPLE_SIZE {
  int Scouts = 250;  // brothers and sisters share a family record
  int Adults = 500;
  int Contacts = 500;
  int Counselors = 500;
  int Activities = 2000;
  int Fundraisers = 50;
};

// Writes every data file of the active set into folder through the record
// classes. The open set becomes that folder (FileSet 1, FileDir[1]) and the
// record objects keep what was written last. False when a file could not be
// written or the record key could not be loaded.
bool WriteUnitSample(const CString& folder, unsigned seed, const UNIT_SAMPLE_SIZE& size = UNIT_SAMPLE_SIZE());
