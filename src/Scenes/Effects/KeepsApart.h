// Keeps a rising label clear of those that rose before it. All of them rise alike, so one that started over another
// would hide it the whole way up: it starts beside it instead, and the two rise as a pair.
#pragma once

#include <optional>

#include "Engine/Text/Text.h"

class KeepsApart : public Component {
public:
    void OnEnabled() override;
    void OnFrame() override;

    Ref<Text> m_Text;
    // Between two labels, in heights of a label.
    float m_Gap = 0.1f;

private:
    Bounds2 ScreenBounds() const;

    std::optional<Vec3> m_Home;
    bool m_IsPlaced = false;
};
