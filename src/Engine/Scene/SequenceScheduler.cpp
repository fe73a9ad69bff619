#include "Engine/Scene/SequenceScheduler.h"

#include <memory_resource>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Log.h"
#include "Engine/Scene/Time.h"

namespace {

std::pmr::memory_resource& Store() {
#ifdef PELLORAN_SANITIZE
    // Memory that is kept would hide a use after free.
    return *std::pmr::new_delete_resource();
#else
    constexpr size_t c_FirstReserve = 256 << 10;
    constexpr size_t c_LargestSequence = 64 << 10;
    static std::pmr::monotonic_buffer_resource s_Reserve(c_FirstReserve);
    static std::pmr::unsynchronized_pool_resource s_Pool({0, c_LargestSequence}, &s_Reserve);
    return s_Pool;
#endif
}

}  // namespace

void* SequenceMemory::operator new(size_t size) { return Store().allocate(size); }

void SequenceMemory::operator delete(void* memory, size_t size) { Store().deallocate(memory, size); }

// One started sequence: its coroutine, its owner and the wait that it is in.
class SequenceRun : public Referable, public SequenceMemory {
public:
    SequenceRun(Component& owner, Sequence sequence)
        : m_Sequence(std::move(sequence)),
          m_Waiter(m_Sequence.m_Coroutine),
          m_Owner(owner),
          m_OwnerEpoch(owner.SequenceEpoch()) {}

    static SequenceRun& Stepping() { return *s_Stepping; }

    bool IsAlive() const { return !m_HasEnded && m_Owner && m_Owner->SequenceEpoch() == m_OwnerEpoch; }
    void Stop() { m_HasEnded = true; }
    void SetPaused(bool isPaused) { m_IsPaused = isPaused; }
    bool IsPaused() const { return m_IsPaused; }

    void Suspend(std::coroutine_handle<> waiter, const Wait& wait) {
        m_Waiter = waiter;
        m_Wait = &wait;
        m_WaitFrame = Time::FrameNumber();
        m_WakeTime = Now() + wait.seconds;
    }

    void StepIfDue() {
        if (m_IsPaused || !IsAlive() || m_WaitFrame == Time::FrameNumber()) return;
        bool isDue = Now() + c_ClockTolerance >= m_WakeTime;
        if (m_Wait->condition && !Guarded("In a wait", [&] { isDue = m_Wait->condition(); })) return Stop();
        if (isDue) Step();
    }

    void Step() {
        // A step may reach its own handle, but a running coroutine cannot be resumed.
        if (!m_Waiter) return;
        SequenceRun* outer = std::exchange(s_Stepping, this);
        std::exchange(m_Waiter, {}).resume();
        s_Stepping = outer;

        if (!m_Sequence.m_Coroutine.done()) return;
        Stop();
        Guarded("In a sequence", [&] { m_Sequence.await_resume(); });
    }

private:
    // Frame times do not add up exactly; without this a wait of whole frames could last one frame more.
    static constexpr double c_ClockTolerance = 1e-6;
    static inline SequenceRun* s_Stepping = nullptr;

    double Now() const { return m_Wait->isRealTime ? Time::RealNow() : Time::Now(); }

    Sequence m_Sequence;
    std::coroutine_handle<> m_Waiter;
    Ref<Component> m_Owner;
    uint32_t m_OwnerEpoch;
    const Wait* m_Wait = nullptr;  // lives in the suspended coroutine
    uint64_t m_WaitFrame = 0;
    double m_WakeTime = 0;
    bool m_HasEnded = false;
    bool m_IsPaused = false;
};

void Wait::await_suspend(std::coroutine_handle<> waiter) { SequenceRun::Stepping().Suspend(waiter, *this); }

SequenceHandle::SequenceHandle(SequenceRun& run) : m_Run(run) {}

bool SequenceHandle::IsRunning() const { return m_Run && m_Run->IsAlive(); }

void SequenceHandle::Stop() const {
    if (m_Run) m_Run->Stop();
}

void SequenceHandle::Pause() const {
    if (m_Run) m_Run->SetPaused(true);
}

void SequenceHandle::Resume() const {
    if (!IsRunning() || !m_Run->IsPaused()) return;
    m_Run->SetPaused(false);
    m_Run->Step();
}

SequenceScheduler::SequenceScheduler() = default;
SequenceScheduler::~SequenceScheduler() = default;

SequenceHandle SequenceScheduler::Start(Component& owner, Sequence sequence) {
    SequenceRun& run = *m_Runs.emplace_back(std::make_unique<SequenceRun>(owner, std::move(sequence)));
    run.Step();
    return SequenceHandle(run);
}

void SequenceScheduler::Step() {
    // A step may start further sequences; those have had their first step already.
    for (size_t i = 0, count = m_Runs.size(); i < count; ++i) m_Runs[i]->StepIfDue();
}

void SequenceScheduler::Sweep() {
    std::erase_if(m_Runs, [](const auto& run) { return !run->IsAlive(); });
}
