// Opens the real battle scene on levels of the tests' own, and plays it by touches.
#pragma once

#include "Engine/Storage/Json.h"
#include "Game/Core/Data/Editable/Raw/GameData.h"
#include "Game/Pelloran/Core/PelloranGameManager.h"
#include "Game/Progression/LivesSystem/LivesRefillPanel.h"
#include "Support/RuntimeTest.h"
#include "playtest/OnScreen.h"
#include "playtest/Play/OwnLevels.h"

class SessionFixture : public RuntimeTest {
protected:
    using SaveData = Velmora::Core::Data::Editable::Raw::GameData;
    using State = PelloranGameManager::GameState;

    // The catalogue, by stored level. Each is the same battle, which one move wins or loses, and pays c_Reward.
    enum Level { First, Second, Boss, AfterBoss, BeforeHard, Hard, AfterHard, Broken };
    static constexpr int c_Reward = 25;
    // Shown on the first level only: at its start, and 2 s after the first move.
    static constexpr const char* c_FirstHint = "Link them";
    static constexpr const char* c_SecondHint = "And again";

    SessionFixture();

    // Starts a new run, from that save or else from whatever the last one left, and waits for the loading overlay.
    void Open(const std::optional<SaveData>& save = {});

    // Draws a link from the commander over that many cells to his right, and releases it.
    void Move(int cells);
    // These return at the moment of the outcome, before its pause.
    void Win();
    void Lose();
    void WaitFor(State state);
    void WaitForText(const std::string& text);
    void DoubleTap(std::string_view button);

    static PelloranGameManager& Game();
    static Velmora::Core::UIManager& Interface() { return *Game().m_UIManager; }
    static bool TakesTouches() { return Game().m_InputManager->IsEnabled(); }
    // As the lives' refill pop-up is told.
    static int FreeRefillsLeft() { return Interface().m_LivesRefillPanel->OnGetFreeLivesLeft(); }
    // The level object; empty when there is none.
    static Ref<Velmora::Core::LevelObject> LiveLevel();

    // What is in the file, not what is in memory.
    SaveData Saved() const;
    // Every analytics entry of that kit so far.
    static std::vector<Json> Reports(std::string_view kit);
    static int CountReports(std::string_view event);

private:
    OwnLevels m_Assets;
};
