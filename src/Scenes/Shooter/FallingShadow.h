// Keeps a loose thing's shadow on whatever scenery lies under it, be that the ground or a stand.
#pragma once

#include "Engine/Render/BlobShadow.h"

class FallingShadow : public Component {
public:
    void OnFrame() override;

    // On a child object.
    Ref<BlobShadow> m_Shadow;
    // How far above its underside the thing's origin is while it stands.
    float m_Lift = 0;
};
