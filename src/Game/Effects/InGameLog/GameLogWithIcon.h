// A banner with an icon beside its text.
#pragma once

#include "Engine/Canvas/Image.h"
#include "Game/Effects/InGameLog/GameLogMessageBase.h"

class GameLogWithIcon : public GameLogMessageBase {
public:
    void Initialize(std::string_view text, const Sprite* sprite) {
        GameLogMessageBase::Initialize(text);
        m_gameLogImage->m_Sprite = sprite;
    }

    Ref<Image> m_gameLogImage;
};
