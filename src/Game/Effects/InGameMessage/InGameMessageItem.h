// One toast: a box around a message that rises a little and fades.
#pragma once

#include <string_view>

#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Text/Text.h"

class InGameMessageItem : public Component {
public:
    // `yMove` is in screen pixels.
    void Initialize(std::string_view message, int yMove, float duration, Callback onComplete);

    Ref<Text> m_Text;
    Ref<CanvasGroup> m_CanvasGroup;

private:
    Sequence FadeMoveSequence(Vec3 from, Vec3 to, float speed, Callback onComplete);
};
