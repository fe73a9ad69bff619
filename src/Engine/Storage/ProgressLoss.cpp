/*
 * Remembers a loss as well as announcing it, so the one listener hears of it whether it subscribes
 * before or after.
 */
#include "Engine/Storage/ProgressLoss.h"

#include "Engine/Runtime.h"

ProgressLoss& ProgressLoss::Current() { return Runtime::System<ProgressLoss>(); }

void ProgressLoss::Report() {
    // Later reports end here, so the event is raised once at most.
    if (std::exchange(m_IsLost, true)) return;
    m_Reported.Raise();
}

void ProgressLoss::TellOnce(const Referable* owner, const std::function<void()>& tell) {
    Tell(tell);
    m_Reported.Subscribe(owner, [this, tell] { Tell(tell); });
}

void ProgressLoss::Tell(const std::function<void()>& tell) {
    if (m_IsLost && !std::exchange(m_IsTold, true)) tell();
}
