// Prints the benchmarks as usual and keeps each run's time, by benchmark name
// and argument, so a benchmark can print ours against a bare library as a ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace ovr::bench {

class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      const std::string name = r.benchmark_name();
      const auto slash = name.find('/');
      if (slash == std::string::npos || r.run_type != Run::RT_Iteration) continue;
      times[std::stoi(name.substr(slash + 1))][name.substr(0, slash)] = r.GetAdjustedRealTime();
    }
  }
  // argument -> benchmark name -> real time per iteration
  std::map<int, std::map<std::string, double>> times;
};

}  // namespace ovr::bench
