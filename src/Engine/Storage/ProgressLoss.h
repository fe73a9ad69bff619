// Saved progress that was damaged and that no backup had: told to the player once a run, however many files lost
// some.
#pragma once

#include <functional>

#include "Engine/Scene/Event.h"

class ProgressLoss {
public:
    static ProgressLoss& Current();

    void Report();
    // Calls `tell` once: at once if progress was lost already, else when it is. It is told to one listener only.
    void TellOnce(const Referable* owner, const std::function<void()>& tell);

private:
    void Tell(const std::function<void()>& tell);

    bool m_IsLost = false;
    bool m_IsTold = false;
    Event<> m_Reported;
};
