// Something to shoot at. Only the first ball to touch it counts.
#pragma once

#include "Engine/Scene/SceneObject.h"

class ShooterGameTarget : public Component {
public:
    static inline Event<SceneObject&> OnInitialized;
    // With the point of contact.
    static inline Event<SceneObject&, Vec3> OnHit;

    bool IsHit() const { return m_IsHit; }

    void OnFirstFrame() override;
    void OnContact(const Contact& contact) override;

private:
    bool m_IsHit = false;
};
