/*
 * Keeps a component's running state in step with its switch, its life stage and its object's
 * activity, and hands sequences and removal to the scene. OnEnabled and OnDisabled are called from
 * RefreshRunning, and only when the state changes.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/Log.h"
#include "Engine/Scene/Scene.h"

namespace {

// The callback is taken by value so that the coroutine holds its own copy while it is suspended.
Sequence CallAfterSequence(float seconds, Callback callback) {
    co_await Seconds(seconds);
    callback();
}

}  // namespace

void Component::SetEnabled(bool isEnabled) {
    m_IsEnabled = isEnabled;
    RefreshRunning();
}

void Component::Destroy() { Scene::Current().m_DoomedComponents.emplace_back(this); }

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (!m_Object->IsActive()) return {};
    return Scene::Current().Sequences().Start(*this, std::move(sequence));
}

SequenceHandle Component::CallAfter(float seconds, Callback callback) {
    return StartSequence(CallAfterSequence(seconds, std::move(callback)));
}

void Component::RefreshRunning() {
    const bool shouldRun = m_IsCreated && m_IsEnabled && !m_IsEnding && m_Object->IsActive();
    if (shouldRun == m_IsRunning) return;

    // Set before the callback, so that a SetEnabled made inside it compares against the new state.
    m_IsRunning = shouldRun;
    if (shouldRun && !m_HadFirstFrame) Scene::Current().m_AwaitingFirstFrame.emplace_back(this);
    Guarded(m_Object->Name(), [&] { shouldRun ? OnEnabled() : OnDisabled(); });
}
