// Hosts a power-ups panel as a game mode would: it keeps the level, takes the coins, and decides whether a use
// counts.
#pragma once

#include "Game/Progression/PowerUpSystem/PowerUpsPanel.h"
#include "playtest/Gallery/GalleryPage.h"

class PowerUpHost : public Component {
public:
    void StartNextLevel();
    // Settles the use that waits for an answer, if one does.
    void Answer(bool isUsed);

    void OnFirstFrame() override { StartLevel(); }

    Ref<PowerUpsPanel> m_Panel;
    Ref<GalleryPage> m_Page;

private:
    void StartLevel();
    void Use(std::function<void(bool)> answer);
    void Pay(int price, int count);

    std::function<void(bool)> m_PendingAnswer;
    // From 0.
    int m_Level = 0;
};
