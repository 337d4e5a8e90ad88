// Shared by the mailing-label tests: the controls every label dialog has and
// where their goldens live.
#pragma once
#include <string>

constexpr int IDC_LABELS_ENVELOPES = 1917, IDC_LABELS_SETTINGS = 2622, IDC_LABELS_CURRENT = 3109;

inline std::string LabelsGolden(const char* name) {
  return std::string("tests/program/reports/general/mailing_labels/goldens/") + name + ".txt";
}
