/*
 * Gathers figures by key, printing each as it comes, and adds the error count in the summary.
 */
#include "playtest/Bench/BenchReport.h"

void BenchReport::Add(const std::string& key, double value) {
    const bool isWhole = value == std::round(value);
    // Whole values become integers and others keep two decimals: 3.0 is shown as 3, and 1.2345 as
    // 1.23.
    m_Figures[key] = isWhole ? Figures(std::lround(value)) : Figures(std::round(value * 100) / 100);
    fmt::print("{:20}{:>10}\n", key, m_Figures[key].dump());
    std::fflush(stdout);
}

void BenchReport::CountErrorsOf(const HeadlessRun& run) {
    for (const std::string& error : run.Errors()) fmt::print("error: {}\n", error);
    CountErrors(run.Errors().size());
}

Figures BenchReport::Summary() const {
    Figures summary = m_Figures;
    summary["errors"] = m_ErrorCount;
    return summary;
}
