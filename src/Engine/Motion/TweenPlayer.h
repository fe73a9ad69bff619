// Keeps the running tweens and advances them in the order in which they were made, so that of two tweens of one
// value the later writes last.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Motion/TweenState.h"

class TweenPlayer {
public:
    Tween Play(const Referable* owner, const Referable* target, float duration, TweenState::Begin begin);
    // Hands a tween over to a chain.
    std::unique_ptr<TweenState> Take(const TweenState& tween);
    void Kill(const Referable& target, bool complete);
    void Step();

    size_t Count() const { return m_Tweens.size(); }

private:
    std::vector<std::unique_ptr<TweenState>> m_Tweens;  // null where one has been taken
};
