/*
 * Turns calls from the game into open and closed panels, and presses on those panels into events
 * that the game listens to. OnFirstFrame connects the settings panel and Initialize the other
 * buttons, so both have to run before the presses have an effect. The HUD and the main menu hand
 * over through m_MenuState and m_IsCoinRiseAwaitingMenu, because the menu may still be closing
 * when the HUD opens. The two rewarded-ad offers share m_IsRewarded, m_OfferAwaitingAd and one
 * timer, so only one of them can be pending at a time.
 */
#include "Game/Session/UIManager.h"

#include "Game/Core/HapticManager.h"
#include "Game/Progression/LivesSystem/LivesManager.h"
#include "Game/Progression/LivesSystem/LivesRefillPanel.h"
#include "Game/Progression/PowerUpSystem/PowerUpsPanel.h"
#include "Game/Progression/PuzzleProgressionMenu/ProgressionMenuController.h"
#include "Game/UI/Base/ConfirmationPanel.h"
#include "Game/UI/MainMenuPanels/BottomButton.h"
#include "Game/UI/MainMenuPanels/StartFromMetaPanel.h"
#include "Game/UI/Panels/HardLevelPanel.h"
#include "Game/UI/Panels/HealthBarPanel.h"
#include "Game/UI/Panels/LevelPanel.h"
#include "Game/UI/Panels/MoveCounterPanel.h"
#include "Game/UI/Panels/SettingsPanel.h"
#include "Game/UI/Panels/SoftCurrencyPanel.h"
#include "Game/UI/Panels/WinPanel.h"
#include "Kits/AdMediation.h"
#include "Kits/AdsLayer.h"
#include "Kits/Kits.h"

namespace Velmora::Core {
namespace {

void PlayTapHaptic() { HapticManager::SetVibration(Haptics::SoftImpact); }

// Skips a panel that the scene does not have.
void ShowHide(Ref<UI::UIPanel> panel, bool show) {
    if (panel) panel->SetOpen(show);
}

// Unlike ShowHide, this leaves an inactive panel alone, so ClosePanel does not run on it a second
// time.
void CloseIfActive(Ref<UI::UIPanel> panel, bool isImmediate = false) {
    if (panel && panel->IsActive()) panel->ClosePanel(isImmediate);
}

}  // namespace

void UIManager::OnFirstFrame() {
    m_SettingsPanel->OnHapticSet.Subscribe(this, &UIManager::OnHapticSet);
    m_SettingsPanel->OnSoundSet.Subscribe(this, &UIManager::OnSoundSet);
    m_SettingsPanel->OnMusicSet.Subscribe(this, &UIManager::OnMusicSet);
    m_SettingsPanel->OnPanelActive.Subscribe(this, &UIManager::OnSettingsActivated);
}

// The wiring adds listeners without removing earlier ones, so a second call would make each press
// act twice. The win and fail panels are closed here through their default arguments, which are
// not read when hiding.
void UIManager::Initialize(bool /*showTutorial*/, const Data::GameData& gameData) {
    ShowHideLevelPanel(true);
    if (m_LevelPanel) m_LevelPanel->SetLevelText(gameData.Get<int>("level"));
    SetLevelSoftCurrency(gameData.Get<int>("softCurrency"));
    ShowHideRestartPanel(true);
    ShowHideSettingsPanel(true);
    ShowHideLevelWinPanel(false);
    ShowHideLevelFailPanel(false);

    WireHud();
    WireWinPanel();
    WireFailPanel();
    WireBossPanels();
    WireMainMenu();
    // An ad that fails on its way never closes.
    Kits::Get<AdMediation>().Events(AdFormat::Rewarded).OnDisplayFailed.Subscribe(this, [this](const auto&...) {
        RenewOffer();
    });
}

void UIManager::WireHud() {
    m_RestartPanel->m_Button->AddListener(this, [this] { DirectRestart(); });
    m_HomeButton->m_Button->AddListener(this, [this] {
        OnOpenMainMenu.Raise(false);
        PlayTapHaptic();
    });
    if (m_LivesPanel) m_LivesPanel->m_Button->AddListener(this, [this] { LifeUIButtonPressed(); });
}

void UIManager::WireWinPanel() {
    // The offers end before the event goes out, so a second tap cannot ask for another level while
    // the panel is still up.
    m_WinPanel->m_NextLevelButton->AddListener(this, [this] {
        EndWinOffers();
        NextLevel();
    });
    m_WinPanel->m_OpenMetaButton->AddListener(this, [this] {
        EndWinOffers();
        OpenMetaOnLevelWin();
    });
    m_WinPanel->m_MultiplyRewardsButton->AddListener(this, [this] { TryOpenMetaWithRVRewards(); });
}

void UIManager::WireFailPanel() {
    m_FailPanel->Initialize();
    m_FailPanel->OnRevive.Subscribe(this, &UIManager::Revive);
    m_FailPanel->m_RetryButton->AddListener(this, [this] { RestartButtonPressed(); });
}

void UIManager::WireBossPanels() {
    // The button listeners outlive this method, so each captures its own copy of the local
    // `answer`. The question is hidden before the event is raised, so whatever a listener opens in
    // response is not closed again here.
    const auto answer = [this](bool accept) {
        ShowHideBossLevelStartPanel(false);
        StartBossLevel(accept);
    };
    m_BossStartPanel->m_OkButton->AddListener(this, [answer] { answer(true); });
    m_BossStartPanel->m_CancelButton->AddListener(this, [answer] { answer(false); });
    m_SkipPanel->m_Button->AddListener(this, [this] { Skip(); });
    m_BossLevelSkippedPanel->m_OkButton->AddListener(this, [this] {
        ShowHideBossLevelSkippedPanel(false);
        NextLevel();
    });
}

void UIManager::WireMainMenu() {
    m_StartLevelFromMetaButton->m_Button->AddListener(this, [this] { DisableMetaMenu(); });
    m_MainMenu_HomeButton->AddListener(this, [this] { MainMenu_HomeButtonPressed(); });
    m_MainMenu_LeaderboardButton->AddListener(this, [this] { MainMenu_LeaderboardButtonPressed(); });
}

// The whole struct is kept because the panel later reports one switch at a time, while
// OnSettingsChanged sends all three. Call this before the player can touch a switch, or the other
// two go out with values that were never loaded.
void UIManager::SetSettingsData(SettingsData settingsData) {
    m_SettingsData = settingsData;
    m_SettingsPanel->SetHaptics(settingsData.hapticsEnabled);
    m_SettingsPanel->SetSound(settingsData.soundEnabled);
    m_SettingsPanel->SetMusic(settingsData.musicEnabled);
}

void UIManager::ActivateGameplayMenu(bool isActive) {
    ShowHide(m_LivesPanel, isActive);
    ShowHideSettingsPanel(isActive);
    ShowHideLevelPanel(isActive);
    ShowHideCoinPanel(isActive);

    // m_MenuState stays as it is when the HUD is switched off; OpenMainMenu is what changes it.
    if (!isActive) {
        m_WinPanel->ClosePanel();
        ShowHide(m_PowerUpsPanel, false);
        CloseLevelMarks();
        return;
    }
    // Set before the restart button is dealt with: when that has to wait for the menu,
    // CloseMainMenu's callback looks at this state to decide whether the button is still wanted.
    m_MenuState = MenuState::Gameplay;
    OpenRestartClearOfCoins();
    if (m_PowerUpsPanel) {
        m_PowerUpsPanel->OpenPanel(false, [this] {
            if (m_SoftCurrencyPanel) m_SoftCurrencyPanel->SetGameplayPosition();
        });
    }
}

// After a revive nothing else brings the restart button back. From the main menu the coin counter rises through
// the button's place, so the button comes when it has passed. The counter sets off when the map has gone: beside
// the menu's title it would be seen to slide towards a place that the menu does not have.
void UIManager::OpenRestartClearOfCoins() {
    // Without a coin counter, or with one already in its gameplay place as after a revive, nothing
    // rises and the restart button opens with a delay of 0.
    const bool isCoinCounterRising = m_SoftCurrencyPanel && !m_SoftCurrencyPanel->IsAtGameplayPosition();
    // The first call from the menu finds the canvas active, sets the flag and leaves with the
    // button closed. CloseMainMenu calls again once the canvas is off; the flag is then false, the
    // counter sets off and the button follows after m_RepositionDuration.
    m_IsCoinRiseAwaitingMenu = isCoinCounterRising && m_MainMenuCanvas->IsActiveSelf();
    if (m_IsCoinRiseAwaitingMenu) {
        if (m_RestartPanel) m_RestartPanel->ClosePanel(true);
        return;
    }
    if (isCoinCounterRising) m_SoftCurrencyPanel->SetGameplayPosition();
    if (m_RestartPanel) {
        m_RestartPanel->OpenPanel(false, Callback(),
                                  isCoinCounterRising ? m_SoftCurrencyPanel->m_RepositionDuration : 0);
    }
}

void UIManager::OpenAllPanels() {
    ShowHideSettingsPanel(true);
    ShowHideLevelPanel(true);
    ShowHideRestartPanel(true);
    ShowHideCoinPanel(true);
}

void UIManager::CloseAllPanels() {
    CloseIfActive(m_WinPanel);
    CloseIfActive(m_FailPanel);
    CloseIfActive(m_SettingsPanel, true);
    CloseIfActive(m_LevelPanel);
    CloseIfActive(m_RestartPanel);
    CloseIfActive(m_MoveCounterPanel);
}

void UIManager::CloseLevelMarks() {
    m_HardLevelPanel->SetupHardLevelText(false);
    ShowHideSkipPanel(false);
}

void UIManager::SetLevelText(int index, bool isHardLevel, bool isChaptered, int subLevelIndex,
                             int maxSubLevelCount) {
    if (m_LevelPanel) {
        m_LevelPanel->SetLevelText(index);
        if (isChaptered) m_LevelPanel->SetSubLevel(subLevelIndex, maxSubLevelCount);
    }
    // Set for ordinary levels too, so that the badge of a hard level does not stay on for the next
    // one.
    m_HardLevelPanel->SetupHardLevelText(isHardLevel);
}

void UIManager::SetLevelSoftCurrency(int coin) {
    if (m_SoftCurrencyPanel) m_SoftCurrencyPanel->SetLevelSoftCurrency(coin);
}

void UIManager::ShowHardLevelPopUp() { m_HardLevelPanel->ActivateHardLevelPopUp(); }

void UIManager::InitializeHealthBarPanel(int health) {
    m_HealthBarPanel->OpenPanel();
    m_HealthBarPanel->Initialize(health);
}

void UIManager::LooseHealth() { m_HealthBarPanel->LooseHealth(); }

int UIManager::GetHealth() const { return m_HealthBarPanel->GetHealth(); }

void UIManager::ShowHideSettingsPanel(bool show) { ShowHide(m_SettingsPanel, show); }

void UIManager::ShowHideRestartPanel(bool show) { ShowHide(m_RestartPanel, show); }

void UIManager::ShowHideSkipPanel(bool show) { ShowHide(m_SkipPanel, show); }

void UIManager::ShowHideMoveCounterPanel(bool show) { ShowHide(m_MoveCounterPanel, show); }

void UIManager::ShowHideLevelPanel(bool show) { ShowHide(m_LevelPanel, show); }

void UIManager::ShowHideCoinPanel(bool show) { ShowHide(m_SoftCurrencyPanel, show); }

// The rewards and the continue button are filled in before the panel opens. When hiding, the other
// arguments are ignored.
void UIManager::ShowHideLevelWinPanel(bool show, bool isOpenMeta, bool showMultiplier, int cashReward,
                                      int sodaReward) {
    if (show) {
        CloseLevelMarks();
        m_WinPanel->SetRewards(cashReward, sodaReward);
        m_WinPanel->InitializeContinueButton(isOpenMeta, showMultiplier);
    }
    ShowHideOnTop(*m_WinPanel, show);
}

void UIManager::ShowHideLevelFailPanel(bool show, bool canRevive, int availableRevives, int reviveCost,
                                       int currency, bool isDefaultFailReason, FailReason failReason) {
    ShowHideOnTop(*m_FailPanel, show);
    if (show)
        InitializeRevivePanel(canRevive, availableRevives, reviveCost, currency, isDefaultFailReason, failReason);
}

void UIManager::InitializeRevivePanel(bool canRevive, int availableRevives, int reviveCost, int currency,
                                      bool isDefaultFailReason, FailReason failReason) {
    m_FailPanel->InitializeRevivePanel(canRevive, availableRevives, reviveCost, currency, isDefaultFailReason,
                                       failReason);
}

void UIManager::ShowHideBossLevelStartPanel(bool show) { ShowHide(m_BossStartPanel, show); }

void UIManager::ShowHideBossLevelSkippedPanel(bool show) {
    ShowHide(m_BossLevelSkippedPanel, show);
    // The level has been skipped by now, so the button must not be there to raise OnSkip again.
    if (show) ShowHideSkipPanel(false);
}

void UIManager::ShowHideLivesRefillPanel(bool isShow) {
    if (m_LivesRefillPanel) ShowHideOnTop(*m_LivesRefillPanel, isShow);
}

// The sorting order is taken only when opening, so closing uses up no number. The counter starts
// at 400: a fail panel opened first gets 401, and a refill pop-up opened over it gets 402 and lies
// on top.
void UIManager::ShowHideOnTop(UI::UIPanel& popUp, bool show) {
    show ? popUp.OpenPanel(false, m_PopUpOverrideSortingIndex()) : popUp.ClosePanel();
}

Vec3 UIManager::GetWinButtonPosition() const { return m_WinPanel->m_FloatingCashOrigin->Object().Position(); }

void UIManager::ActivateMetaMenu(bool isActive, int level) {
    if (isActive) {
        OpenMainMenu(level);
    } else {
        CloseMainMenu();
    }
}

void UIManager::OpenMainMenu(int level) {
    constexpr float c_PlayPanelDelay = 1;
    m_MenuState = MenuState::MainMenu;
    m_MainMenuCanvas->SetActive(true);
    m_MainMenu_HomeButton->OpenPanel();
    m_MainMenu_LeaderboardButton->OpenPanel();
    m_MainMenu_HomeButton->Initialize(true);
    m_MainMenu_LeaderboardButton->Initialize(false);
    ShowHideStartLevelFromMainMenuButtonPanel(true, level, false, false, 0, c_PlayPanelDelay);
    ShowHide(m_LivesPanel, true);
    if (m_SoftCurrencyPanel) {
        // The counter is sent to its menu place from the callback given to OpenPanel, not directly
        // after the call.
        m_SoftCurrencyPanel->OpenPanel(false, [this] { m_SoftCurrencyPanel->SetMainMenuPosition(); });
    }
}

void UIManager::CloseMainMenu() {
    // The canvas and the map are switched off in the home button's closing callback, not at once,
    // so the rest of the menu stays visible until then.
    m_MainMenu_HomeButton->ClosePanel(false, [this] {
        m_MainMenu_HomeButton->Initialize(false);
        // The map goes with the menu, so that it is drawn until the level shows in its place.
        ShowHideProgressionMenu(false, {}, 0);
        m_MainMenuCanvas->SetActive(false);
        // The canvas has to be inactive by now, or OpenRestartClearOfCoins would set the flag
        // again and wait for a close that is already over. The exchange comes first in the
        // condition, so the flag is cleared even if the gameplay screen is no longer the current
        // one.
        if (std::exchange(m_IsCoinRiseAwaitingMenu, false) && m_MenuState == MenuState::Gameplay) {
            OpenRestartClearOfCoins();
        }
    });
    m_MainMenu_LeaderboardButton->ClosePanel(false, [this] { m_MainMenu_LeaderboardButton->Initialize(false); });
    m_StartLevelFromMetaButton->ClosePanel();
    ShowHide(m_LivesPanel, false);
    ShowHideCoinPanel(false);
}

void UIManager::ShowHideStartLevelFromMainMenuButtonPanel(bool show, int level, bool isImmediate,
                                                          bool showNextBuildLevel, int nextBuildLevel,
                                                          float delay) {
    // Hiding uses only `isImmediate`; the level numbers and the delay matter only when showing.
    if (!show) {
        m_StartLevelFromMetaButton->ClosePanel(isImmediate);
        return;
    }
    m_StartLevelFromMetaButton->Initialize(level, showNextBuildLevel, nextBuildLevel);
    m_StartLevelFromMetaButton->OpenPanel(isImmediate, Callback(), delay);
}

// Closes the content of both tabs at once, without animation, so that the next tab's panel does
// not overlap the previous one.
void UIManager::CloseAllMainMenuPanels() {
    m_StartLevelFromMetaButton->ClosePanel(true);
    if (m_Leaderboard) m_Leaderboard->ClosePanel(true);
}

// `levels` and `currentLevel` are read only when showing, which is why CloseMainMenu can pass an
// empty list and 0.
void UIManager::ShowHideProgressionMenu(bool show, const std::vector<GameLevel>& levels, int currentLevel) {
    if (!m_ProgressionMenuController) return;
    if (show) {
        m_ProgressionMenuController->EnableProgressionMenu(levels, currentLevel);
    } else {
        m_ProgressionMenuController->DisableProgressionMenu();
    }
}

// Does not go through CheckLives, unlike the fail panel's retry, and has an event of its own so
// that listeners can tell the two restarts apart.
void UIManager::DirectRestart() {
    PlayTapHaptic();
    OnDirectRestart.Raise();
}

void UIManager::RestartButtonPressed() {
    // The check comes before the panel closes. Without a life the refill pop-up opens over the
    // fail panel, which stays, and the player can still press retry or revive afterwards.
    if (!CheckLives()) return;
    m_FailPanel->ClosePanel();
    Restart();
}

void UIManager::Restart() {
    PlayTapHaptic();
    OnRestart.Raise();
}

void UIManager::Skip() {
    PlayTapHaptic();
    OnSkip.Raise();
}

void UIManager::NextLevel() {
    PlayTapHaptic();
    OnNextLevel.Raise();
}

void UIManager::StartBossLevel(bool accept) {
    PlayTapHaptic();
    OnStartBossLevel.Raise(accept);
}

void UIManager::OpenMetaOnLevelWin() {
    PlayTapHaptic();
    OnOpenMainMenu.Raise(true);
}

// Nothing is granted here. The reward follows in WinRewardRVClosed, and only if the ad reported
// one.
void UIManager::TryOpenMetaWithRVRewards() {
    PlayTapHaptic();
    RequestRewardedAd("rv_win_reward_multiplier", *m_WinPanel, [this] { WinRewardRVClosed(); });
}

void UIManager::WinRewardRVClosed() {
    // Reads and clears the flag in one step, so one reward pays out once. An ad closed early
    // returns here with the panel answering taps again, and the player can still continue without
    // the multiplier.
    if (!std::exchange(m_IsRewarded, false)) return;
    EndWinOffers();
    OnOpenMainMenuRewarded.Raise(m_WinPanel->GetCurrentMultipliedReward());
}

// Covers the two ways on from a win, but not the multiplier button, which EndWinOffers turns off
// separately.
void UIManager::ActivateWinButton(bool isActive) {
    m_WinPanel->m_NextLevelButton->SetInteractibility(isActive);
    m_WinPanel->m_OpenMetaButton->SetInteractibility(isActive);
}

// The win panel stays up while the coins fly.
void UIManager::EndWinOffers() {
    ActivateWinButton(false);
    m_WinPanel->m_MultiplyRewardsButton->SetInteractibility(false);
}

// Coins revive at once, while an ad leaves the fail panel open until RVClosed knows whether it was
// watched. The type goes out with the cost, so a listener can tell a paid revive from one earned
// by an ad.
void UIManager::Revive(int reviveCost, ReviveType reviveType) {
    PlayTapHaptic();
    if (reviveType == ReviveType::RV) {
        // The cost and the type are captured by value, since these parameters are gone by the time
        // the ad closes.
        RequestRewardedAd("rv_revive_extra_slots", *m_FailPanel, [=, this] { RVClosed(reviveCost, reviveType); });
    } else if (reviveType == ReviveType::Currency) {
        m_FailPanel->ClosePanel();
        OnRevive.Raise(reviveCost, reviveType);
    }
}

void UIManager::RVClosed(int reviveCost, ReviveType reviveType) {
    // Without a reward the fail panel stays open, so the player can still retry or pay with coins.
    if (!std::exchange(m_IsRewarded, false)) return;
    m_FailPanel->ClosePanel();
    OnRevive.Raise(reviveCost, reviveType);
}

void UIManager::RequestRewardedAd(const std::string& placement, UI::UIPanel& offer, Callback onClosed) {
    // Clears what an earlier ad may have left, so that its reward cannot pay for this one.
    m_IsRewarded = false;
    // None of the panel's other offers may be taken while the ad is on its way.
    m_OfferAwaitingAd = offer;
    offer.SetAnswersTaps(false);
    // A kit that never answers must not leave the player without a button.
    constexpr float c_LongestWait = 5;
    m_AdWaitSequence = CallAfter(c_LongestWait, [this] { RenewOffer(); });

    const auto onReward = [this] { m_IsRewarded = true; };
    // Taps are restored before `onClosed` runs. A rewarded win then switches its buttons off
    // through EndWinOffers, and a close without a reward leaves the panel usable.
    const auto onClose = [this, onClosed = std::move(onClosed)] {
        RenewOffer();
        onClosed();
    };
    // False means that no ad is coming, so the offer is renewed at once. The offer and the timer
    // are set up before this call, so that an answer given from inside it finds both of them to
    // undo.
    if (!Kits::Get<AdsLayer>().ShowRewarded(this, placement, onReward, onClose)) RenewOffer();
}

// An ad's close, its failure, a refusal and the timer all end here, and more than one may come for
// the same ad. The first stops the timer and takes the offer out of the field; a later one finds
// null and does nothing.
void UIManager::RenewOffer() {
    m_AdWaitSequence.Stop();
    if (const auto offer = std::exchange(m_OfferAwaitingAd, nullptr)) offer->SetAnswersTaps(true);
}

// Closes nothing itself: the menu stays until a listener to the event switches the screen. Without
// a life only the refill pop-up opens.
void UIManager::DisableMetaMenu() {
    PlayTapHaptic();
    if (CheckLives()) OnLevelStartFromMainMenu.Raise();
}

bool UIManager::CheckLives() {
    // A scene without a lives manager has no limit on play.
    const bool canPlay = !m_LivesManager || m_LivesManager->Lives() > 0;
    if (!canPlay) ShowHideLivesRefillPanel(true);
    return canPlay;
}

void UIManager::LifeUIButtonPressed() {
    PlayTapHaptic();
    ShowHideLivesRefillPanel(true);
}

void UIManager::MainMenu_HomeButtonPressed() {
    // The switch has to come first, because it closes the play button's panel that the next line
    // opens.
    SwitchTab(*m_MainMenu_LeaderboardButton, *m_MainMenu_HomeButton);
    // The level given to OpenMainMenu is not kept here, so c_LastLevel is passed in place of a
    // number.
    ShowHideStartLevelFromMainMenuButtonPanel(true, UI::StartFromMetaPanel::c_LastLevel);
}

void UIManager::MainMenu_LeaderboardButtonPressed() {
    SwitchTab(*m_MainMenu_HomeButton, *m_MainMenu_LeaderboardButton);
    if (m_Leaderboard) m_Leaderboard->OpenPanel(true);
}

void UIManager::SwitchTab(UI::BottomButton& from, UI::BottomButton& to) {
    PlayTapHaptic();
    from.SetSelected(false);
    to.SetSelected(true);
    CloseAllMainMenuPanels();
}

// Each of the three switches changes its own field in the stored copy and sends the whole struct,
// so listeners receive the current value of the other two as well.
void UIManager::OnHapticSet(bool enabled) {
    m_SettingsData.hapticsEnabled = enabled;
    OnSettingsChanged.Raise(m_SettingsData);
}

void UIManager::OnSoundSet(bool enabled) {
    m_SettingsData.soundEnabled = enabled;
    OnSettingsChanged.Raise(m_SettingsData);
}

void UIManager::OnMusicSet(bool enabled) {
    m_SettingsData.musicEnabled = enabled;
    OnSettingsChanged.Raise(m_SettingsData);
}

void UIManager::OnSettingsActivated(bool activated) { OnSettingsActive.Raise(activated); }

}  // namespace Velmora::Core
