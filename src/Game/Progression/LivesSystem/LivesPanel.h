// The lives counter of the HUD and the main menu; its button opens the refill pop-up.
#pragma once

#include "Engine/Text/Text.h"
#include "Game/UI/Base/ButtonPanel.h"

// What the views are told in place of a count while an infinite period runs.
inline constexpr int c_InfiniteLives = -1;

class LivesPanel : public Velmora::UI::ButtonPanel {
public:
    // The counter has nothing to set up.
    void Initialize() {}

    void OnLivesChanged(int lives) { m_LivesText->SetText(lives == c_InfiniteLives ? "∞" : std::to_string(lives)); }
    void OnTimeToNextLifeChanged(std::string_view remainingTimeString) {
        m_TimeToNextLifeText->SetText(remainingTimeString);
    }

    Ref<Text> m_LivesText;
    Ref<Text> m_TimeToNextLifeText;
};
