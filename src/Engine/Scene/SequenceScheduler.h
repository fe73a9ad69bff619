// Keeps the started sequences and resumes those whose wait is over, in the order in which they started.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Sequence.h"

class Component;

class SequenceScheduler {
public:
    SequenceScheduler();
    ~SequenceScheduler();

    SequenceHandle Start(Component& owner, Sequence sequence);
    void Step();
    // Frees the sequences that have ended. Must not be called from inside one.
    void Sweep();

    size_t Count() const { return m_Runs.size(); }

private:
    std::vector<std::unique_ptr<SequenceRun>> m_Runs;
};
