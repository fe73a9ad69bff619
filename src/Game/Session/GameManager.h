// The spine of a session. It loads the save data and the current level, answers the interface's events, runs the
// timed win, fail, next-level and main-menu sequences, and keeps the coins and the play time. A mode derives from
// it through GameModeManager, and reports back with LevelWin, LevelFail and AddCoin.
#pragma once

#include <optional>
#include <utility>

#include "Game/Core/Data/Editable/GameData.h"
#include "Game/Core/InputManager.h"
#include "Game/Core/Level/LevelManager.h"
#include "Game/Session/UIManager.h"

class CameraController;
class FloatingMoney3D;
class ReviewPromt;
class TutorialManager;

namespace Velmora::Core {

class ConfettiController;
class SaveLoadManager;
class SDKEventManager;
class SDKManager;
class VMRProjectDebugger;

class GameManager : public Manager<GameManager> {
public:
    // PreStart whenever no level is in play: before the first, during a boss question or a skip, and in the menu.
    // Only a level in play is paused.
    enum class GameState { PreStart, Started, Fail, Win, Paused };

    void OnEnabled() override { SubscribeEvents(); }
    void OnDisabled() override { UnsubscribeEvents(); }
    void OnFirstFrame() override;
    void OnFocusChanged(bool hasFocus) override;

    GameState GetGameState() const { return m_GameState; }
    // From the first frame on.
    const Data::GameData& GetGameData() const { return m_GameData.value(); }
    // The save's names for this mode's level and for the attempts at it. Each mode keeps its own, and only the
    // purse is shared.
    struct ProgressFields {
        std::string_view level;
        std::string_view attemptNumber;
    };
    virtual ProgressFields Progress() const { return {"level", "attemptNumber"}; }
    // The stored level of this mode, from 0, and the number that players and reports know it by.
    int Level() const { return m_GameData.value().Get<int>(Progress().level); }
    int LevelNumber() const;

    Ref<LevelManager> m_LevelManager;
    Ref<UIManager> m_UIManager;
    Ref<SaveLoadManager> m_SaveLoadManager;
    Ref<InputManager> m_InputManager;
    Ref<SDKEventManager> m_SDKEventManager;
    Ref<SDKManager> m_SDKManager;
    Ref<VMRProjectDebugger> m_VMRProjectDebugger;
    // These two are optional.
    Ref<ConfettiController> m_ConfettiController;
    Ref<CameraController> m_CameraController;
    // The last level number, from 0, for which the interface is told that a tutorial runs.
    int m_TutorialLevel = 0;

protected:
    GameManager() = default;

    virtual void SubscribeEvents();
    virtual void UnsubscribeEvents();
    virtual void Initialize();
    virtual void InitializeLevel(bool isReload, bool isInstant, float overrideLerpDuration);
    virtual void LoadLevel(const Callback& onComplete, bool isReload, bool isInstant, float overrideLerpDuration);
    virtual bool ReloadLevel();
    virtual void StartLevel();
    // Called only for a level that has been lost.
    virtual void OnRevive(int reviveCost, ReviveType reviveType);
    virtual void OnRestart();
    virtual void OnDirectRestart();
    // Goes on once for each win or skip, and does nothing otherwise.
    virtual void OnNextLevel();
    virtual void LevelWin();
    // A loss while the game is paused takes effect when the settings window closes.
    virtual void LevelFail();
    virtual void OnSettingsChanged(SettingsData settingsData);
    virtual void AddCoin(int amount);
    virtual void RemoveCoin(int amount);

    // Once for each level, when a restart, the next level, a skip or Home leaves it, and when a reload replaces its
    // copy. Its object still exists and the next one does not yet: the place to remove whatever would outlive it.
    virtual void OnLevelLeft() {}
    virtual void OnGameStateChanged() {}

    // Input is on in the state Started, unless the mode withholds it. A level start or a revive gives it back.
    void WithholdInput(bool isWithheld);
    bool IsInputWithheld() const { return m_IsInputWithheld; }
    // Started or Paused.
    bool IsLevelInPlay() const { return m_GameState == GameState::Started || m_GameState == GameState::Paused; }

    // Leaves the level and moves the stored level on, without saving, so that OnNextLevel can follow.
    void PassOverLevel();
    void CloseAllPanels();
    void ShowLevelText();

    int AttemptNumber() const { return m_GameData.value().Get<int>(Progress().attemptNumber); }
    int Balance() const { return m_GameData.value().Get<int>("softCurrency"); }
    // In seconds. Time without the focus is not play.
    float GetPlayTime() const;
    int PlaySeconds() const;

    void SaveGameData();
    void LoadGameData();

    // The scene's; empty when it has none.
    static Ref<TutorialManager> m_TutorialManager();
    static Ref<FloatingMoney3D> m_FloatingMoney3D();
    static Ref<ReviewPromt> m_ReviewPrompt();

    int m_SubLevel = 0;
    std::optional<Data::Editable::GameData> m_GameData;
    GameState m_GameState = GameState::PreStart;

private:
    using LevelReport = void (SDKEventManager::*)(int, int, int, int, bool);

    void OnSettingsActive(bool active);
    void LevelStartFromMainMenu();
    void OpenMainMenuMenu(bool isBuildingSequence);
    void OpenMainMenuMenuWithRewards(std::pair<int, int> rewards);
    void OpenMainMenuMenu(bool isBuildingSequence, int currencyReward, int sodaReward, bool isMultiplied);
    void DebugNextLevel();
    void DebugPreviousLevel();

    Sequence FailSequence();
    Sequence WinSequence();
    Sequence NextLevelSequence();
    Sequence OpenMetaWorldMenuFromWinSequence(bool isBuildingSequence, float delay, Vec3 moneyButtonPosition);

    static void FlyCoinsFrom(Vec3 screenPoint);
    void InitializeLives();
    void SetGameState(GameState state);
    void RefreshInput();
    void EnterPlay();
    void LeaveLevel();
    void OnLevelLoaded(float overrideLerpDuration);
    void RestartLevel(LevelReport report);
    void JumpToLevel(int level);
    void ShowMainMenu();
    void CountAttempt();
    void SetBalance(int balance);
    void Report(LevelReport report);
    bool IsHardLevel() const;

    int m_ReviveCost = 200;
    // The reward of the level that has just been won.
    int m_LevelCurrency = 0;
    // When the focus was last gained.
    double m_FocusTime = 0;
    bool m_HasFocus = true;

    SequenceHandle m_FailSequence;
    // The win, next-level or main-menu sequence, of which only one runs at a time.
    SequenceHandle m_TransitionSequence;

    bool m_HasLevel = false;
    bool m_IsInMainMenu = false;
    bool m_IsSettingsOpen = false;
    bool m_IsInputWithheld = false;
    bool m_IsLossPending = false;
    // The stored level has moved on, and the next level has not been asked for yet.
    bool m_IsNextLevelDue = false;
};

}  // namespace Velmora::Core
