// Something that only decorates and moves on by itself, late in each frame, when the game has put all in its place.
#pragma once

#include "Engine/Scene/Random.h"

class Animated {
public:
    static void AdvanceAll();

protected:
    virtual ~Animated() = default;

    // Apart from the game's own stream, so that a change of looks never changes a game.
    static RandomStream& Dice();

    // For OnEnabled and OnDisabled.
    void StartAdvancing();
    void StopAdvancing();

    virtual void Advance(float seconds) = 0;
};
