// Stacks the active children of its object from the top down, centred, and makes the object as tall as they are.
#pragma once

#include <optional>

#include "Engine/Canvas/UIRect.h"

class VerticalLayout : public Component {
public:
    void Invalidate() { m_Arranged.reset(); }
    // For the layout step. False when nothing has changed since the last time.
    bool ArrangeIfChanged();

    void OnAttached() override;
    void OnEnabled() override;
    void OnDisabled() override;

    float m_Spacing = 0;
    float m_PaddingTop = 0;
    float m_PaddingBottom = 0;

private:
    // What can change without the layout being told.
    struct Inputs {
        Vec3 gaps{0};
        size_t childCount = 0;

        bool operator==(const Inputs&) const = default;
    };

    void Arrange();

    std::optional<Inputs> m_Arranged;
};
