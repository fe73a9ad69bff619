// What a Tween handle names: one changing value, or a chain of steps that play one after another.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Motion/Tween.h"

class TweenState : public Referable {
public:
    // Writes the value for an eased progress: 0 at the start, 1 at the end.
    using Apply = std::function<void(float)>;
    // Reads the start value.
    using Begin = std::function<Apply()>;

    TweenState(const Referable* owner, const Referable* target, float duration, Begin begin);

    bool IsAlive() const { return !m_HasEnded && m_Owner && m_Target; }
    const Referable* Target() const { return m_Target.Get(); }

    void Advance(float delta, float unscaledDelta);
    void Kill(bool complete);

private:
    friend Tween;

    bool IsOver() const;
    void Seek();
    void ShowLap(float time);
    void Show(float time, float lap);
    void ShowSteps(float time, float lap);
    void Finish();

    Ref<const Referable> m_Owner;
    Ref<const Referable> m_Target;
    float m_Duration;
    Begin m_Begin;
    Apply m_Apply;
    std::vector<std::unique_ptr<TweenState>> m_Steps;
    Ease m_Ease = c_DefaultEase;
    std::optional<Curve> m_Curve;
    float m_Delay = 0;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    Callback m_OnUpdate;
    Callback m_OnComplete;
    double m_Elapsed = 0;
    int m_Lap = 0;
    float m_ShownTime = -1;  // of a step: where its chain last put it; negative before it is reached
    bool m_IsUnscaled = false;
    bool m_IsPaused = false;
    bool m_IsFinishing = false;
    bool m_HasEnded = false;
};
