// Prints the benchmarks as usual and keeps each run's time, by benchmark name
// and argument, so a benchmark can print ours against a bare library as a ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <cctype>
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
      if (r.run_type != Run::RT_Iteration) continue;
      const auto slash = name.find('/');
      const std::string base = name.substr(0, slash);
      // "Name/240/iterations:200" has an argument; "Name/iterations:600" and "Name" have none.
      if (slash != std::string::npos && std::isdigit(static_cast<unsigned char>(name[slash + 1])))
        times[std::stoi(name.substr(slash + 1))][base] = r.GetAdjustedRealTime();
      else
        plain[base] = r.GetAdjustedRealTime();
    }
  }
  // argument -> benchmark name -> real time per iteration
  std::map<int, std::map<std::string, double>> times;
  // benchmark name -> real time per iteration, for those without an argument
  std::map<std::string, double> plain;
};

}  // namespace ovr::bench
