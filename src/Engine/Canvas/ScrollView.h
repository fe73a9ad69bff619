// Clips what is below its object to its rectangle, and moves the content up and down by drag and wheel.
#pragma once

#include "Engine/Canvas/UIRect.h"

class ScrollView : public Component {
public:
    // 0 shows the content's bottom, 1 its top. A position that is set holds for the content's next layout.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    Ref<UIRect> m_Content;
};
