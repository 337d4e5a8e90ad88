// OK of "Awards/Training" for an adult with a full list: 100 training courses
// among 300 definitions, each course shown and sorted by its name, beside
// the same OK with 100 special awards, which it must stay under three times.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/bench_folder.h"
#include "bench/unit_sample/unit_sample.h"
#include "platform/headless.h"
#include "program/advancement/awards_training_dlg.h"
#include "program/records/adult_data.h"
#include "program/records/db_access.h"
#include "program/records/preferences.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"

namespace {

class AdultWithFullLists {
 public:
  AdultWithFullLists() {
    setenv("QUORVANE_HOME", folder_.Path().c_str(), 1);
    UNIT_SAMPLE_SIZE size;
    size.Scouts = 5;
    size.Adults = 5;
    size.Contacts = size.Counselors = 5;
    size.Activities = 5;
    size.Fundraisers = 1;
    if (!WriteUnitSample(folder_.Path().c_str(), 1, size))
      std::fprintf(stderr, "the sample data set could not be written to %s\n", folder_.Path().c_str());
    // 300 courses; the adult took the last 100 of them, latest entered first.
    for (int i = 0; i < TRAINING_COURSES; ++i) {
      char name[40], code[10];
      std::snprintf(name, sizeof name, "Course number %03d of the council", TRAINING_COURSES - i);
      std::snprintf(code, sizeof code, "C%03d", i);
      CopyText(UserList.TrainingName[i], name);
      CopyText(UserList.TrainingCode[i], code);
    }
    // The administrator works on the data.
    Preferences.SembrixActive = 0;
    DBAccess.Reset();
    DBAccess.SetPassword(0, "chief");
    std::memcpy(Preferences.DataAccessPassword, DBAccess.Password[0], sizeof Preferences.DataAccessPassword);
    AdultIndex.Current = 1;
    const int slot = AdultIndex.SlotAt(1);
    AdultData.Read(slot);
    for (int i = 0; i < ADULT_TRAINING; ++i) {
      CopyText(AdultData.TrainingCode[i], UserList.TrainingCode[TRAINING_COURSES - 1 - i]);
      CopyText(AdultData.TrainingDate[i], "20200101");
      char award[30];
      std::snprintf(award, sizeof award, "Award of merit %03d", ADULT_AWARDS - i);
      CopyText(AdultData.AwardName[i], award);
      CopyText(AdultData.AwardDate[i], "20200101");
    }
    AdultData.Write(slot);
  }

 private:
  CBenchFolder folder_{"awards"};
};

void UseAdult() { static AdultWithFullLists adult; }

void PressOK(benchmark::State& state, int mode) {
  UseAdult();
  for (auto _ : state) {
    state.PauseTiming();
    ExpectDialog(CAwardsTrainingDlg::IDD, [&state](CHeadlessUser& user) {
      state.ResumeTiming();
      user.Click(IDOK);
    });
    CAwardsTrainingDlg dlg(mode, -1, nullptr);
    benchmark::DoNotOptimize(dlg.DoModal());
  }
}

void BM_OKWith100AdultTrainingRows(benchmark::State& state) { PressOK(state, ADULT_TRAINING_MODE); }
BENCHMARK(BM_OKWith100AdultTrainingRows)->Unit(benchmark::kMillisecond);

// What the training list must stay under three times.
void BM_OKWith100AdultAwardRows(benchmark::State& state) { PressOK(state, ADULT_AWARDS_MODE); }
BENCHMARK(BM_OKWith100AdultAwardRows)->Unit(benchmark::kMillisecond);

}  // namespace
