/*
 * Passes operations on to a TweenState through With, which skips the change when the handle is
 * empty or the tween has ended. The setters return the handle, so that calls can be strung
 * together. A chain is built by taking the state of each step from the TweenPlayer into the
 * chain's own list.
 */
#include "Engine/Motion/Tween.h"

#include <stdexcept>

#include "Engine/Motion/TweenPlayer.h"
#include "Engine/Runtime.h"

Tween::Tween(TweenState& state) : m_State(state) {}

template <class Change>
Tween Tween::With(Change change) const {
    if (IsActive()) change(*m_State);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& state) { state.m_Ease = ease; });
}

Tween Tween::SetEase(Curve curve) const {
    return With([&](TweenState& state) { state.m_Curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.m_Delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& state) {
        state.m_Loops = count;
        state.m_LoopType = type;
    });
}

Tween Tween::SetUnscaled() const {
    return With([](TweenState& state) { state.m_IsUnscaled = true; });
}

Tween Tween::SetTarget(const Referable& target) const {
    return With([&](TweenState& state) { state.m_Target = target; });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](TweenState& state) { state.m_OnUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](TweenState& state) { state.m_OnComplete = std::move(callback); });
}

Tween Tween::Append(Tween step) const {
    if (!step.IsActive()) return *this;
    // From here on the chain holds the step's state in place of the player.
    auto owned = Runtime::System<TweenPlayer>().Take(*step.m_State);
    return With([&](TweenState& chain) {
        if (chain.m_Elapsed > 0) throw std::logic_error("A chain takes its steps before it plays");
        // A step with a delay of 0.5 and a duration of 2 adds 2.5. Both are read now, so a delay
        // set on the step afterwards does not lengthen the chain.
        chain.m_Duration += owned->m_Delay + owned->m_Duration;
        chain.m_Steps.push_back(std::move(owned));
    });
}

Tween Tween::AppendInterval(float seconds) const {
    // Checked here and not left to With, because the owner is read from the state right below.
    if (!IsActive()) return *this;
    return Append(Runtime::System<TweenPlayer>().Play(m_State->m_Owner.Get(), nullptr, seconds, {}));
}

Tween Tween::AppendCallback(Callback callback) const {
    // The callback is the completion of a step of no length, which AppendInterval has just put at
    // the back. On a chain that has ended no step is added, and With does not run the change that
    // looks for it.
    return AppendInterval(0).With(
        [&](TweenState& chain) { chain.m_Steps.back()->m_OnComplete = std::move(callback); });
}

bool Tween::IsActive() const { return m_State && m_State->IsAlive(); }

void Tween::Pause() const {
    With([](TweenState& state) { state.m_IsPaused = true; });
}

void Tween::Resume() const {
    With([](TweenState& state) { state.m_IsPaused = false; });
}

void Tween::Kill(bool complete) const {
    With([&](TweenState& state) { state.Kill(complete); });
}
