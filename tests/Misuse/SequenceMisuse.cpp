// Compiled by a test and never linked: a sequence waits for what its scheduler knows, and for nothing else.
#include "Engine/Scene/Sequence.h"

Sequence WaitsForAll(SequenceHandle other) {
    co_await Seconds(1);
    Wait pause = NextFrame();
    co_await pause;
    co_await WaitsForAll(other);
    co_await other;
#ifdef PELLORAN_MISUSE
    // The scheduler would find no wait to follow.
    co_await std::suspend_always{};
#endif
}
