// A placeholder ad while it is on the screen. It counts down and then closes, unless the player closes it first.
#pragma once

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Text/Text.h"

class AdCard : public Component {
public:
    static constexpr float c_Duration = 4;

    void OnCreated() override;
    void OnFrame() override;

    Event<> OnWatched;
    Event<> OnClosed;

    Ref<Button> m_CloseButton;
    Ref<Text> m_CountdownText;
    Ref<Image> m_Progress;

private:
    void ShowTimeLeft();
    void Close();

    float m_Elapsed = 0;
};
