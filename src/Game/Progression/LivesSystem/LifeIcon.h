// One slot in the refill pop-up's row of lives.
#pragma once

#include "Engine/Canvas/UIRect.h"
#include "Engine/Scene/SceneObject.h"

class LifeIcon : public Component {
public:
    void Initialize(bool isActive) { m_LifeImage->Object().SetActive(isActive); }

    // The empty slot, which always shows.
    Ref<UIRect> m_BackgroundImage;
    Ref<UIRect> m_LifeImage;
};
