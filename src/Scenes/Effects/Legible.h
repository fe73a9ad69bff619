// Marks a picture in the world whose number the field's floating labels must leave readable, and tells those
// labels where such pictures lie on the screen.
#pragma once

#include "Engine/Render/Billboard.h"

class Legible : public Component {
public:
    // Whether any shown picture so marked lies partly within that part of the screen.
    static bool AnyWithin(const Bounds2& screenArea);

    void OnEnabled() override;
    void OnDisabled() override;

    Ref<Billboard> m_Picture;

private:
    Bounds2 ScreenBounds() const;
};
