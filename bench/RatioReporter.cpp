/*
 * Prints each batch of runs through the console reporter and files its times by kind and decoder
 * in nanoseconds, from which Finalize prints the comparison table.
 */
#include "RatioReporter.h"

#include <cstdio>

namespace {

double ToNanoseconds(double value, benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond: return value;
    case benchmark::kMicrosecond: return value * 1e3;
    case benchmark::kMillisecond: return value * 1e6;
    case benchmark::kSecond: return value * 1e9;
    }
    return value;
}

} // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // With repetitions only the median counts; without, the single run.
        if (run.error_occurred || (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median"))
            continue;
        const std::string name = run.run_name.function_name;
        // Splitting at the last slash lets a kind contain slashes itself.
        const std::size_t slash = name.rfind('/');
        if (slash == std::string::npos)
            continue;
        const std::string kind = name.substr(0, slash);
        // Tested before the assignment below creates the entry, so each kind is listed once, in
        // order of first appearance.
        if (!nanoseconds.contains(kind))
            kinds.push_back(kind);
        // Single repetitions are stored too, until the median, reported after them, overwrites
        // their value.
        nanoseconds[kind][name.substr(slash + 1)] = ToNanoseconds(run.GetAdjustedRealTime(), run.time_unit);
    }
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::printf("\n%-44s %12s %12s %12s %10s %10s\n", "picture", "bare (us)", "ours (us)", "Qt (us)", "ours/bare",
                "ours/Qt");
    for (const std::string& kind : kinds) {
        auto& times = nanoseconds[kind];
        if (!times.contains("ours"))
            continue;
        const auto us = [&times](const char* key) { return times.contains(key) ? times[key] / 1e3 : 0.0; };
        // A missing or zero time gives 0, which also avoids dividing by zero; ours 6000 over bare
        // 5000 gives 1.200.
        const auto ratio = [&times](const char* over) {
            return times.contains(over) && times[over] > 0 ? times["ours"] / times[over] : 0.0;
        };
        std::printf("%-44s %12.1f %12.1f %12.1f %10.3f %10.3f\n", kind.c_str(), us("bare"), us("ours"), us("qt"),
                    ratio("bare"), ratio("qt"));
    }
    std::fflush(stdout);
}
