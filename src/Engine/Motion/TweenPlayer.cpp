/*
 * Each running tween has a slot here, and Take leaves its slot null until the next Step erases it
 * along with the tweens that have ended.
 */
#include "Engine/Motion/TweenPlayer.h"

#include <stdexcept>

#include "Engine/Scene/Time.h"

Tween TweenPlayer::Play(const Referable* owner, const Referable* target, float duration, TweenState::Begin begin) {
    return Tween(*m_Tweens.emplace_back(std::make_unique<TweenState>(owner, target, duration, std::move(begin))));
}

std::unique_ptr<TweenState> TweenPlayer::Take(const TweenState& tween) {
    // Searches from the newest tween back; a null slot matches nothing.
    const auto place =
        std::find_if(m_Tweens.rbegin(), m_Tweens.rend(), [&](auto& own) { return own.get() == &tween; });
    if (place == m_Tweens.rend()) throw std::logic_error("A tween can be a step of one chain only");
    return std::move(*place);
}

// In both loops a callback may make tweens; those are left for the next step.
void TweenPlayer::Kill(const Referable& target, bool complete) {
    // Goes by index, since a tween made in a callback may move the vector's storage.
    for (size_t i = 0, count = m_Tweens.size(); i < count; ++i) {
        if (m_Tweens[i] && m_Tweens[i]->Target() == &target) m_Tweens[i]->Kill(complete);
    }
}

void TweenPlayer::Step() {
    const float delta = Time::Delta();
    const float unscaledDelta = Time::UnscaledDelta();
    for (size_t i = 0, count = m_Tweens.size(); i < count; ++i) {
        if (m_Tweens[i]) m_Tweens[i]->Advance(delta, unscaledDelta);
    }
    // Erased only after the loop, because erasing shifts the slots that the indices name.
    std::erase_if(m_Tweens, [](const auto& tween) { return !tween || !tween->IsAlive(); });
}
