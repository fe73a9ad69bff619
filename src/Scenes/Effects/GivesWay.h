// Makes a floating label see-through while it passes over a legible picture, such as a foot soldier's health.
#pragma once

#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Text/Text.h"

class GivesWay : public Component {
public:
    void OnEnabled() override;
    void OnFrame() override;

    Ref<Text> m_Text;
    Ref<CanvasGroup> m_Group;
    float m_SeeThroughAlpha = 0.15f;
    // Of the whole way between the two, in a second.
    float m_Speed = 12;
    // How far ahead it looks, in heights of its text.
    float m_Foresight = 0.5f;

private:
    bool m_IsNew = true;
};
