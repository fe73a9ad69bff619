// A class-wide value that starts afresh with every Runtime, as it would with a new process.
#pragma once

#include <cstdint>

// Differs for every Runtime that the process makes.
uint64_t CurrentRunNumber();

template <class T>
class PerRun {
public:
    T& operator*() {
        if (m_Run != CurrentRunNumber()) {
            m_Run = CurrentRunNumber();
            m_Value = T{};
        }
        return m_Value;
    }
    T* operator->() { return &**this; }

private:
    T m_Value{};
    uint64_t m_Run = 0;
};
