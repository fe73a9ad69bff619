// A handle to a value that changes over time; Tweens.h makes them. A tween plays from the next tween step on, and
// ends, with its callbacks uncalled, when it is killed or its owner or its target is destroyed. Deactivating
// either does not end it. On an empty handle, or once the tween has ended, every operation does nothing.
#pragma once

#include "Engine/Motion/Curve.h"
#include "Engine/Motion/Ease.h"
#include "Engine/Scene/Event.h"

class TweenState;

enum class LoopType {
    Restart,
    Yoyo,
    // Each loop goes on from where the last one ended.
    Incremental,
};

inline constexpr int c_Endless = -1;

class Tween {
public:
    Tween() = default;
    explicit Tween(TweenState& state);

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    // The start value is read when the delay is over.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetUnscaled() const;
    // What Tweens::Kill finds it by.
    Tween SetTarget(const Referable& target) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    // For a Tweens::Chain: add a step at its end, before it plays. An appended tween belongs to the chain from then
    // on and is killed only with it.
    Tween Append(Tween step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback callback) const;

    bool IsActive() const;
    void Pause() const;
    void Resume() const;
    // With `complete`, jumps to the end value and calls OnComplete first; an endless loop has no end to jump to.
    void Kill(bool complete = false) const;

private:
    template <class Change>
    Tween With(Change change) const;

    Ref<TweenState> m_State;
};
