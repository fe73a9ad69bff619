// Timed sequences: coroutines that a component starts on itself with StartSequence.
//
//     Sequence Door::OpenSequence(float pause) {
//         co_await Seconds(pause);
//         co_await SwingSequence();  // runs as a part of this sequence
//         m_Light->SetActive(true);
//     }
//
// A sequence runs at once up to its first wait. It ends when its owner is destroyed or the owner's object is
// deactivated; one that is stopped in the middle of a step finishes that step. Arguments are taken by value,
// and a sequence is never a capturing lambda, whose captures would not outlive the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "Engine/Scene/Ref.h"

class SequenceHandle;
class SequenceRun;

// What a sequence waits for. Every wait lasts at least until the next frame.
struct Wait {
    double seconds = 0;
    bool isRealTime = false;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {}
};

inline Wait NextFrame() { return {}; }
inline Wait Seconds(double seconds) { return {seconds}; }
inline Wait RealSeconds(double seconds) { return {seconds, true}; }
// Asks once a frame; does not wait at all when the condition holds already.
inline Wait Until(std::function<bool()> condition) { return {0, false, std::move(condition)}; }

// Sequences come and go all the time, even while the player only thinks, so their memory is kept for the next.
struct SequenceMemory {
    static void* operator new(size_t size);
    static void operator delete(void* memory, size_t size);
};

class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Coroutine ended) const noexcept { return ended.promise().caller; }
        void await_resume() const noexcept {}
    };

    struct promise_type : SequenceMemory {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        // A sequence waits only for what its scheduler knows; any other awaitable does not compile, since the
        // scheduler would go on to follow a wait that was never given to it.
        Wait await_transform(Wait wait) const noexcept { return wait; }
        Sequence&& await_transform(Sequence&& sequence) const noexcept { return std::move(sequence); }
        Wait await_transform(const SequenceHandle& handle) const;
    };

    Sequence(Sequence&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (m_Coroutine) m_Coroutine.destroy();
    }

    bool await_ready() const { return false; }
    Coroutine await_suspend(std::coroutine_handle<> caller) const {
        m_Coroutine.promise().caller = caller;
        return m_Coroutine;
    }
    void await_resume() const {
        if (m_Coroutine.promise().failure) std::rethrow_exception(m_Coroutine.promise().failure);
    }

private:
    friend SequenceRun;
    explicit Sequence(Coroutine coroutine) : m_Coroutine(coroutine) {}

    Coroutine m_Coroutine;
};

// Names a started sequence. On an empty handle, or once the sequence has ended, every operation does nothing.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(SequenceRun& run);

    // True until the sequence ends or is stopped, also while it is paused.
    bool IsRunning() const;
    void Stop() const;
    void Pause() const;
    // Takes the next step at once, cutting short the wait that the pause interrupted.
    void Resume() const;

    // `co_await handle` waits until that sequence has ended.
    Wait operator co_await() const {
        return Until([*this] { return !IsRunning(); });
    }

private:
    Ref<SequenceRun> m_Run;
};

inline Wait Sequence::promise_type::await_transform(const SequenceHandle& handle) const {
    return handle.operator co_await();
}
