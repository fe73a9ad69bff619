// The shooter's touch input: reports each tap that the interface lets through, and the target under it.
#pragma once

#include "Game/Core/RayInputManager.h"
#include "Game/ShooterGame/ShooterGameTarget.h"

class ShooterGameInput : public Velmora::Core::RayInputManager {
public:
    static inline Event<ShooterGameTarget&> OnInput;
    // A tap on no target.
    static inline Event<> OnInputNull;

    // That of the object hit, not of its parents; null when there is none.
    static ShooterGameTarget* GetItem(const RayHit& hit);

    void OnFrame() override;
};
