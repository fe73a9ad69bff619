// The base of the castle and its foot soldiers. Each attack soldier that reaches an enemy costs it one point.
#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Pooling/PoolScript.h"

class Enemy : public Component {
public:
    static inline Event<Enemy&> OnGetHit;
    static inline Event<Enemy&> OnDefeated;

    virtual void Initialize() {}
    virtual void GetHit();
    virtual void DefeatAnimation() {}
    virtual int GetHealth() const { return m_Health; }

    int m_Health = 1;

protected:
    static PoolScript& m_Pool() { return *PoolScript::Instance(); }
};
