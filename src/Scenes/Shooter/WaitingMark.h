// Hangs a mark over a target that has been knocked from its place without a ball's touch. Only a ball's touch
// counts, and such a target would otherwise look as done as one that has been hit, which tumbles away.
#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scenes/Shooter/Tumbler.h"

class WaitingMark : public Component {
public:
    void OnFirstFrame() override { m_Place = Object().Position(); }
    void OnFrame() override;
    bool IsShown() const { return m_Mark && m_Mark->IsActive(); }

    // The target's own.
    Ref<Tumbler> m_Target;
    // Beside the target, so that it stays upright while the target rolls.
    Ref<SceneObject> m_Mark;
    // Above the target's middle.
    float m_Height = 1;

private:
    bool IsDisplaced() const;

    Vec3 m_Place{0};
    // Once moved, a target stays marked until it is hit, even if it comes to rest upright.
    bool m_IsDisplaced = false;
};
