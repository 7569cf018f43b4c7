#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console report, followed by a table that sets each picture kind's decoders side by side:
// benchmarks named "<kind>/<decoder>", the ratios taken against the decoder named "bare".
class RatioReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::vector<std::string> kinds;
    std::map<std::string, std::map<std::string, double>> nanoseconds;
};
