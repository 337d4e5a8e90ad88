// A console reporter that keeps every benchmark's time and counters for a
// table printed after the usual one (ours against a peer's, run in the same
// program). With repetitions the mean stands for the benchmark, so the table
// prints with --benchmark_report_aggregates_only and
// --benchmark_display_aggregates_only as well.
#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class CPeerTableReporter : public benchmark::ConsoleReporter {
 public:
  struct Result {
    double time = 0;  // per iteration, in the benchmark's unit
    std::map<std::string, double> counters;
  };

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean") continue;
      Result& result = results_[run.run_name.str()];
      result.time = run.GetAdjustedRealTime();
      for (const auto& [name, counter] : run.counters) result.counters[name] = counter.value;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    if (!results_.empty()) PrintTable();
  }

 protected:
  virtual void PrintTable() = 0;
  // A benchmark's result by its name (arguments included), nullptr when it did not run.
  const Result* Find(const std::string& name) const {
    const auto found = results_.find(name);
    return found == results_.end() ? nullptr : &found->second;
  }
  const std::map<std::string, Result>& Results() const { return results_; }

 private:
  std::map<std::string, Result> results_;
};
