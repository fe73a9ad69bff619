/*
 * Sizes the box to its message, then runs one sequence that lifts and fades it, hides it and
 * reports back.
 */
#include "Game/Effects/InGameMessage/InGameMessageItem.h"

#include "Engine/Motion/Ramps.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Effects/MessageBoxSize.h"

void InGameMessageItem::Initialize(std::string_view message, int yMove, float duration, Callback onComplete) {
    Object().SetActive(true);
    m_Text->SetText(message);
    const Vec3 from = Object().Position();
    Object().Require<UIRect>().SetSize(MessageBoxSize(*m_Text, message));
    // The ramp wants a speed, so a duration of 2 seconds becomes 0.5; zero is not a usable
    // duration.
    StartSequence(
        FadeMoveSequence(from, from + c_Up * static_cast<float>(yMove), 1 / duration, std::move(onComplete)));
}

Sequence InGameMessageItem::FadeMoveSequence(Vec3 from, Vec3 to, float speed, Callback onComplete) {
    co_await RampSequence(speed, [&](float t) {
        Object().SetPosition(Lerp(from, to, t));
        // Fully visible for the first half of its life.
        m_CanvasGroup->m_Alpha = 1 - Clamp01((t - 0.5f) * 2);
    });
    // Initialize starts from wherever the object stands, so without this a reused toast would
    // begin where its last rise ended.
    Object().SetLocalPosition(c_Zero);
    Object().SetActive(false);
    if (onComplete) onComplete();
}
