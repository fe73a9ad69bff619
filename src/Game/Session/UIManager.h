// Where the game meets the interface. It opens and closes the panels on request, switches between the HUD and the
// main menu, turns button presses into events, checks the lives before play, and runs the two rewarded-ad offers.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Game/Core/Data/GameData.h"
#include "Game/Core/Data/SettingsData.h"
#include "Game/Core/LevelCatalogue/GameLevel.h"
#include "Game/Core/Manager.h"
#include "Game/UI/Panels/FailPanel.h"

class PowerUpsPanel;

namespace Velmora::PuzzleProgressionMenu {
class ProgressionMenuController;
}

namespace Velmora::UI {
class BottomButton;
class ButtonPanel;
class ConfirmationPanel;
class HardLevelPanel;
class HealthBarPanel;
class LevelPanel;
class LivesManager;
class LivesRefillPanel;
class MessagePanel;
class MoveCounterPanel;
class SettingsPanel;
class SoftCurrencyPanel;
class StartFromMetaPanel;
class WinPanel;
}  // namespace Velmora::UI

namespace Velmora::Core {

class UIManager : public Manager<UIManager> {
public:
    enum class MenuState { Gameplay, MainMenu };

    void OnFirstFrame() override;

    // Opens the HUD and wires every button; called once.
    virtual void Initialize(bool showTutorial, const Data::GameData& gameData);
    void SetSettingsData(SettingsData settingsData);

    // The screen that was switched on last.
    MenuState GetMenuState() const { return m_MenuState; }
    // Each call hands out a new sorting order, above that of every pop-up opened so far.
    int m_PopUpOverrideSortingIndex() { return ++c_PopUpOverrideSortingIndex; }

    // The HUD.

    void ActivateGameplayMenu(bool isActive);
    void OpenAllPanels();
    void CloseAllPanels();
    // `index` counts from 0.
    void SetLevelText(int index, bool isHardLevel, bool isChaptered, int subLevelIndex, int maxSubLevelCount);
    void SetLevelSoftCurrency(int coin);
    void ShowHardLevelPopUp();
    void InitializeHealthBarPanel(int health);
    void LooseHealth();
    int GetHealth() const;

    void ShowHideSettingsPanel(bool show);
    void ShowHideRestartPanel(bool show);
    void ShowHideSkipPanel(bool show);
    void ShowHideMoveCounterPanel(bool show);
    void ShowHideLevelPanel(bool show);
    void ShowHideCoinPanel(bool show);

    // The pop-ups.

    virtual void ShowHideLevelWinPanel(bool show, bool isOpenMeta = false, bool showMultiplier = false,
                                       int cashReward = 0, int sodaReward = 0);
    virtual void ShowHideLevelFailPanel(bool show, bool canRevive = false, int availableRevives = 0,
                                        int reviveCost = 0, int currency = 0, bool isDefaultFailReason = true,
                                        FailReason failReason = FailReason::out_of_slots);
    void InitializeRevivePanel(bool canRevive, int availableRevives, int reviveCost, int currency,
                               bool isDefaultFailReason, FailReason failReason);
    void ShowHideBossLevelStartPanel(bool show);
    void ShowHideBossLevelSkippedPanel(bool show);
    void ShowHideLivesRefillPanel(bool isShow);
    // Where the coins of a win fly from, on the screen.
    Vec3 GetWinButtonPosition() const;
    Vec3 GetWinButtonMultipliedPosition() const { return GetWinButtonPosition(); }

    // The main menu. Its levels are the numbers to show.

    void ActivateMetaMenu(bool isActive, int level);
    void ShowHideStartLevelFromMainMenuButtonPanel(bool show, int level, bool isImmediate = false,
                                                   bool showNextBuildLevel = false, int nextBuildLevel = 0,
                                                   float delay = 0);
    void CloseAllMainMenuPanels();
    void ShowHideProgressionMenu(bool show, const std::vector<GameLevel>& levels, int currentLevel);

    // What the buttons do.

    void DirectRestart();
    void RestartButtonPressed();
    void Restart();
    void Skip();
    void NextLevel();
    void StartBossLevel(bool accept);
    void OpenMetaOnLevelWin();
    void TryOpenMetaWithRVRewards();
    void WinRewardRVClosed();
    void ActivateWinButton(bool isActive);
    void Revive(int reviveCost, ReviveType reviveType);
    void RVClosed(int reviveCost, ReviveType reviveType);
    // The main menu's play button.
    void DisableMetaMenu();
    void LifeUIButtonPressed();
    void MainMenu_HomeButtonPressed();
    void MainMenu_LeaderboardButtonPressed();
    void OnHapticSet(bool enabled);
    void OnSoundSet(bool enabled);
    void OnMusicSet(bool enabled);
    void OnSettingsActivated(bool activated);

    // The HUD's restart button.
    Event<> OnDirectRestart;
    // The fail panel's retry button.
    Event<> OnRestart;
    Event<> OnSkip;
    Event<bool> OnSettingsActive;
    Event<SettingsData> OnSettingsChanged;
    Event<> OnNextLevel;
    // Whether the boss level was accepted.
    Event<bool> OnStartBossLevel;
    // The cost in coins, and how it is paid.
    Event<int, ReviveType> OnRevive;
    Event<> OnLevelStartFromMainMenu;
    // True from the win panel, false from the HUD's Home button.
    Event<bool> OnOpenMainMenu;
    // The multiplied coins and soda.
    Event<std::pair<int, int>> OnOpenMainMenuRewarded;

    Ref<UI::ConfirmationPanel> m_BossStartPanel;
    Ref<UI::ButtonPanel> m_SkipPanel;
    Ref<UI::MessagePanel> m_BossLevelSkippedPanel;
    Ref<UI::SettingsPanel> m_SettingsPanel;
    Ref<UI::LevelPanel> m_LevelPanel;
    Ref<UI::ButtonPanel> m_RestartPanel;
    Ref<UI::HardLevelPanel> m_HardLevelPanel;
    Ref<UI::ButtonPanel> m_HomeButton;
    Ref<UI::WinPanel> m_WinPanel;
    Ref<UI::FailPanel> m_FailPanel;
    Ref<UI::HealthBarPanel> m_HealthBarPanel;
    Ref<UI::BottomButton> m_MainMenu_HomeButton;
    Ref<UI::BottomButton> m_MainMenu_LeaderboardButton;
    Ref<SceneObject> m_MainMenuCanvas;
    Ref<UI::StartFromMetaPanel> m_StartLevelFromMetaButton;

    // All optional.
    Ref<UI::SoftCurrencyPanel> m_SoftCurrencyPanel;
    Ref<UI::ButtonPanel> m_LivesPanel;
    Ref<PowerUpsPanel> m_PowerUpsPanel;
    Ref<UI::LivesRefillPanel> m_LivesRefillPanel;
    Ref<UI::MoveCounterPanel> m_MoveCounterPanel;
    Ref<UI::LivesManager> m_LivesManager;
    Ref<UI::UIPanel> m_Leaderboard;
    Ref<PuzzleProgressionMenu::ProgressionMenuController> m_ProgressionMenuController;

private:
    void WireHud();
    void WireWinPanel();
    void WireFailPanel();
    void WireBossPanels();
    void WireMainMenu();

    // The hard-level badge and the skip button, which belong to the level being played.
    void CloseLevelMarks();
    void OpenRestartClearOfCoins();
    void ShowHideOnTop(UI::UIPanel& popUp, bool show);
    void OpenMainMenu(int level);
    void CloseMainMenu();
    void SwitchTab(UI::BottomButton& from, UI::BottomButton& to);
    // Without a life to play with, opens the refill pop-up and returns false.
    bool CheckLives();

    void EndWinOffers();
    void RequestRewardedAd(const std::string& placement, UI::UIPanel& offer, Callback onClosed);
    void RenewOffer();

    MenuState m_MenuState = MenuState::Gameplay;
    // Until the main menu has gone; then the coin counter rises, and the restart button follows.
    bool m_IsCoinRiseAwaitingMenu = false;
    SettingsData m_SettingsData;
    // The order that the last pop-up was given.
    int c_PopUpOverrideSortingIndex = 400;
    // From an ad's reward until its close.
    bool m_IsRewarded = false;
    Ref<UI::UIPanel> m_OfferAwaitingAd;
    SequenceHandle m_AdWaitSequence;
};

}  // namespace Velmora::Core
