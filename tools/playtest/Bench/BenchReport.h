// The figures of a bench, and the errors that were logged on the way.
#pragma once

#include "playtest/Commands/Commands.h"
#include "playtest/Play/HeadlessRun.h"

class BenchReport {
public:
    // Prints the figure at once, since the whole takes a while.
    void Add(const std::string& key, double value);
    void CountErrors(size_t count) { m_ErrorCount += count; }
    void CountErrorsOf(const HeadlessRun& run);

    Figures Summary() const;

private:
    Figures m_Figures;
    size_t m_ErrorCount = 0;
};
