// Keeps its rectangle wide enough for a one-line text. Every character counts as wide as a "0", so that the
// rectangle of a running number does not tremble.
#pragma once

#include "Engine/Text/Text.h"

class TextRectFitter : public Component {
public:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // The text on the same object when not set.
    Ref<Text> m_Text;
    float m_Padding = 0;
    float m_MinSize = 0;

private:
    void Resize();
    Sequence ResizeAfterGraphicsRebuild();
    void ON_TEXT_CHANGED(Text& obj);

    Ref<UIRect> m_RectTr;
    float m_CharWidth = 0;
    // In 16-bit units.
    int m_TextLength = 0;
};
