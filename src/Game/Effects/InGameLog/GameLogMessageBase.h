// A banner: a short text in a box that is sized to it.
#pragma once

#include <string_view>

#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Text/Text.h"

class GameLogMessageBase : public Component {
public:
    // Leaves the banner active and transparent.
    void Initialize(std::string_view text);
    ::CanvasGroup& CanvasGroup() const { return *m_gameLogCanvasGroup; }

    // On the banner's root, so that hiding the group's object returns the banner to the pool.
    Ref<::CanvasGroup> m_gameLogCanvasGroup;
    Ref<UIRect> m_gameLogRectTransform;
    Ref<Text> m_gameLogText;
};
