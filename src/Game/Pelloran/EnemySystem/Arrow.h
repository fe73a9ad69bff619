// The archer's pooled arrow. It has a trail only while it flies.
#pragma once

#include "Engine/Render/TrailRenderer.h"
#include "Engine/Scene/SceneObject.h"

class Arrow : public Component {
public:
    static constexpr const char* c_PoolName = "Arrow";

    // Leaves the bow.
    void Initialize();
    // Goes back to the pool.
    void DestroySelf();

    Ref<TrailRenderer> m_Trail;
};
