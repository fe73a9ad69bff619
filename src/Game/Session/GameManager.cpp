/*
 * Runs a level from load to outcome as a small state machine. InitializeLevel leaves the old
 * level, loads the stored one and ends in StartLevel; LevelWin or LevelFail then starts a timed
 * sequence that opens a panel. The panel's button comes back as an interface event and leads to
 * InitializeLevel again or to the main menu. The handlers share m_GameState, the two sequence
 * handles and some one-shot flags, by which they drop events that come at the wrong time.
 * OnFirstFrame must have loaded m_GameData before levels, coins or progress are touched.
 */
#include "Game/Session/GameManager.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Time.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/ProgressLoss.h"
#include "Engine/Storage/SaveTrouble.h"
#include "Game/Core/AudioManager.h"
#include "Game/Core/Camera/CameraController.h"
#include "Game/Core/Data/SaveLoadManager.h"
#include "Game/Core/Particles/ConfettiController.h"
#include "Game/Core/SaturatingAdd.h"
#include "Game/Effects/FloatingMoney3D.h"
#include "Game/Effects/InGameMessage/InGameMessageManager.h"
#include "Game/Progression/LivesSystem/LivesManager.h"
#include "Game/SDKs/ReviewPromt.h"
#include "Game/SDKs/SDKEventManager.h"
#include "Game/SDKs/SDKManager.h"
#include "Game/Session/VMRProjectDebugger.h"
#include "Game/UI/Loading/LoadingScene.h"
#include "Game/UI/Tutorial/TutorialManager.h"

namespace Velmora::Core {
namespace {

constexpr int c_FrameRate = 75;
constexpr int c_RevivesOffered = 1;

// In seconds.
constexpr float c_OutcomePause = 3;
constexpr float c_ConfettiPause = 0.5f;
constexpr float c_CoinFlightPause = 1;

constexpr int c_FlyingCoins = 5;
constexpr float c_FlyingCoinDistance = 5;

constexpr const char* c_FreeLivesLeftKey = "VMR.FreeLivesLeft";

// The switch has no default, so DiskFault and a value outside the enumeration both end at the
// general answer below it. The views point at string literals and stay valid.
std::string_view ReasonOf(SaveTrouble trouble) {
    switch (trouble) {
        case SaveTrouble::DiskFull: return "the disk is full";
        case SaveTrouble::FolderNotWritable: return "its folder is read-only";
        case SaveTrouble::FileInFolderPlace: return "a file is where its folder should be";
        case SaveTrouble::HeldByAnotherCopy: return "the game is open in another window";
        case SaveTrouble::FileUnreadable: return "its file can't be read";
        case SaveTrouble::DiskFault: break;
    }
    return "the disk refused it";
}

// How long a toast that is a sentence to read, not a word to glance at, stays.
constexpr float c_SentenceDuration = 5;

// Each once a run; the log has each failure.
void TellOfSaveTrouble(SaveTrouble trouble) {
    InGameMessageManager::ShowMessage(fmt::format("Progress can't be saved: {}", ReasonOf(trouble)),
                                      c_SentenceDuration);
}

void TellOfLoss() {
    InGameMessageManager::ShowMessage("Saved progress was damaged and couldn't be restored", c_SentenceDuration);
}

}  // namespace

Ref<TutorialManager> GameManager::m_TutorialManager() { return TutorialManager::Instance(); }

Ref<FloatingMoney3D> GameManager::m_FloatingMoney3D() { return FloatingMoney3D::Instance(); }

Ref<ReviewPromt> GameManager::m_ReviewPrompt() { return ReviewPromt::Instance(); }

// The interface and the debugger must be set before this object is enabled, as both are used here
// without a test. An event added here must also be added to UnsubscribeEvents, or its handler
// would stay subscribed after disabling.
void GameManager::SubscribeEvents() {
    UIManager& ui = *m_UIManager;
    ui.OnDirectRestart.Subscribe(this, &GameManager::OnDirectRestart);
    ui.OnRestart.Subscribe(this, &GameManager::OnRestart);
    ui.OnSettingsChanged.Subscribe(this, &GameManager::OnSettingsChanged);
    ui.OnNextLevel.Subscribe(this, &GameManager::OnNextLevel);
    ui.OnSettingsActive.Subscribe(this, &GameManager::OnSettingsActive);
    ui.OnLevelStartFromMainMenu.Subscribe(this, &GameManager::LevelStartFromMainMenu);
    // A revive costs coins and resumes play. A second press finds the state back at Started or
    // Paused and is ignored, so the price is taken once.
    ui.OnRevive.Subscribe(this, [this](int cost, ReviveType type) {
        if (m_GameState == GameState::Fail) OnRevive(cost, type);
    });
    // OpenMainMenuMenu is overloaded, and the lambda settles which version is meant.
    ui.OnOpenMainMenu.Subscribe(this, [this](bool isBuildingSequence) { OpenMainMenuMenu(isBuildingSequence); });
    ui.OnOpenMainMenuRewarded.Subscribe(this, &GameManager::OpenMainMenuMenuWithRewards);
    m_VMRProjectDebugger->OnDebugNextLevel.Subscribe(this, &GameManager::DebugNextLevel);
    m_VMRProjectDebugger->OnDebugPreviousLevel.Subscribe(this, &GameManager::DebugPreviousLevel);
    m_VMRProjectDebugger->Initialize();
}

void GameManager::UnsubscribeEvents() {
    // A fold over the comma operator, which lets one call take events with different argument
    // types.
    const auto unsubscribe = [this](auto&... events) { (events.Unsubscribe(this), ...); };
    if (const auto ui = m_UIManager) {
        unsubscribe(ui->OnDirectRestart, ui->OnRestart, ui->OnSettingsChanged, ui->OnNextLevel,
                    ui->OnSettingsActive, ui->OnLevelStartFromMainMenu, ui->OnRevive, ui->OnOpenMainMenu,
                    ui->OnOpenMainMenuRewarded);
    }
    if (const auto debugger = m_VMRProjectDebugger) {
        unsubscribe(debugger->OnDebugNextLevel, debugger->OnDebugPreviousLevel);
    }
}

void GameManager::OnFirstFrame() {
    // Where the player can see it: once the start-up overlay has gone.
    LoadingScene::OnSceneLoadStatusChange.Subscribe(this, [this](bool isShowing) {
        if (isShowing) return;
        ProgressLoss::Current().TellOnce(this, TellOfLoss);
        SaveTroubles::Current().TellFirst(this, TellOfSaveTrouble);
    });
    Initialize();
    // m_GameData is empty until Initialize has loaded it, so the purse can be watched only from
    // here on.
    m_GameData->OnValueChanged<int>("softCurrency",
                                    [this](int coins) { m_UIManager->SetLevelSoftCurrency(coins); });
}

// The data is loaded first, because the settings, the level number and the lives are read from it.
// The first level comes last, since its load can reach StartLevel, which needs the interface and
// the state to be ready.
void GameManager::Initialize() {
    LoadGameData();
    m_SDKManager->Initialize();
    m_UIManager->SetSettingsData(m_GameData->Get<SettingsData>("settings"));
    // With the default m_TutorialLevel of 0, this is true for stored level 0 and false from 1 on.
    m_UIManager->Initialize(Level() <= m_TutorialLevel, *m_GameData);
    // The interface reads the battle's level, and this mode may keep another.
    ShowLevelText();
    InitializeLives();
    Input::SetMultiTouch(false);
    Application::SetTargetFrameRate(c_FrameRate);
    SetGameState(GameState::PreStart);
    InitializeLevel(false, true, CameraController::c_UsualGlide);
}

// The free refills are kept in the preferences beside the lives, so that a refill and the life it gives are written
// together. The save's count is read only until then, as earlier versions kept it there.
void GameManager::InitializeLives() {
    if (!m_UIManager->m_LivesManager) return;
    const Ref<GameManager> self = this;
    // With 3 refills in the save and no key in the preferences, this gives 3. The first refill
    // used stores 2 under the key, and the save's 3 no longer counts.
    const auto freeLivesLeft = [self] {
        return Preferences::GetInt(c_FreeLivesLeftKey, self->m_GameData->Get<int>("freeLivesLeft"));
    };
    m_UIManager->m_LivesManager->Initialize(
        [self] { return self->Balance(); }, [self](int price, auto&& /*button*/) { self->RemoveCoin(price); },
        [freeLivesLeft](auto&& /*button*/) {
            // Saved with the life that it pays for.
            Preferences::SetInt(c_FreeLivesLeftKey, std::max(0, freeLivesLeft() - 1));
        },
        freeLivesLeft);
}

void GameManager::LoadGameData() {
    m_GameData.emplace(m_SaveLoadManager->LoadGameData());
    // Changes only the data in memory; the file carries the running version from the next save on.
    m_GameData->Set<std::string>("version", "v" + Application::Version());
}

// The call to value() throws while nothing has been loaded, so a save can't replace the player's
// file with data that was never read.
void GameManager::SaveGameData() { m_SaveLoadManager->SaveGameData(m_GameData.value().GetData()); }

void GameManager::OnSettingsChanged(SettingsData settingsData) {
    m_GameData->Set("settings", settingsData);
    SaveGameData();
}

// Moves the time since the focus was gained into the stored play time. GetPlayTime must be read
// while m_HasFocus and m_FocusTime still have their old values, so they change last. With 100
// seconds stored, focus gained at 40 and lost at 70 stores 130; regaining it at 200 adds nothing,
// as m_HasFocus is then still false.
void GameManager::OnFocusChanged(bool hasFocus) {
    if (m_GameData) {
        m_GameData->Set("playTime", GetPlayTime());
        if (!hasFocus) SaveGameData();
    }
    m_HasFocus = hasFocus;
    m_FocusTime = Time::Now();
}

float GameManager::GetPlayTime() const {
    const double unstored = m_HasFocus ? Time::Now() - m_FocusTime : 0;
    return m_GameData.value().Get<float>("playTime") + static_cast<float>(unstored);
}

int GameManager::PlaySeconds() const {
    // Capped before the cast, since converting a float beyond the range of int is undefined. The
    // comparison is made in double, which holds the largest int exactly, where a float would round
    // it up.
    return static_cast<int>(std::min<double>(GetPlayTime(), std::numeric_limits<int>::max()));
}

int GameManager::LevelNumber() const { return SaturatingAdd(Level(), 1); }

void GameManager::CountAttempt() { m_GameData->Set(Progress().attemptNumber, SaturatingAdd(AttemptNumber(), 1)); }

void GameManager::AddCoin(int amount) { SetBalance(SaturatingAdd(Balance(), amount)); }

// Widened to 64 bits before the sign is turned, because negating the smallest int would overflow.
void GameManager::RemoveCoin(int amount) { SetBalance(SaturatingAdd(Balance(), -int64_t{amount})); }

// AddCoin and RemoveCoin both end here, so each of their changes is passed on and saved at once.
// The purse stops at zero: 200 taken from 50 arrives as -150 and is stored as 0. A price is thus
// not refused here, and whether it can be paid must be settled earlier.
void GameManager::SetBalance(int balance) {
    m_GameData->Set("softCurrency", std::max(0, balance));
    m_SDKEventManager->SetSoftCurrencyData(Balance());
    SaveGameData();
}

// Passes the figures that the level events share to the method it is given. They are read at the
// moment of the call, so its place among changes to the level, the attempts or the purse decides
// what is reported.
void GameManager::Report(LevelReport report) {
    if (!m_SDKEventManager) return;
    const bool isTutorial = m_LevelManager && !m_LevelManager->GetTutorialData().empty();
    std::invoke(report, *m_SDKEventManager, LevelNumber(), PlaySeconds(), Balance(), AttemptNumber(), isTutorial);
}

// Input is settled before the hook runs, so an override of OnGameStateChanged that calls
// WithholdInput has the last word. The hook also runs when the state is set to the value it
// already has.
void GameManager::SetGameState(GameState state) {
    m_GameState = state;
    RefreshInput();
    OnGameStateChanged();
}

void GameManager::WithholdInput(bool isWithheld) {
    m_IsInputWithheld = isWithheld;
    RefreshInput();
}

void GameManager::RefreshInput() {
    if (m_InputManager) m_InputManager->SetEnabled(m_GameState == GameState::Started && !m_IsInputWithheld);
}

// The settings window may have been opened while the level was on its way.
void GameManager::EnterPlay() {
    // Both flags may be left over from earlier play. Withheld input would leave the new level dead
    // to the player, and a pending loss would fail it as soon as the settings window closed.
    m_IsInputWithheld = false;
    m_IsLossPending = false;
    SetGameState(m_IsSettingsOpen ? GameState::Paused : GameState::Started);
}

void GameManager::OnSettingsActive(bool active) {
    // Noted even when no level is in play, because EnterPlay uses it to start a level paused under
    // an open window.
    m_IsSettingsOpen = active;
    if (!IsLevelInPlay()) return;
    SetGameState(active ? GameState::Paused : GameState::Started);
    // The state must be Started again before this, or LevelFail would only note the loss once
    // more. The exchange clears the flag, so a loss is carried out once.
    if (!active && std::exchange(m_IsLossPending, false)) LevelFail();
}

// The settings window closes with the rest, and does not report it.
void GameManager::CloseAllPanels() {
    // Left true, it would make the next EnterPlay start the level paused, with no window to close.
    m_IsSettingsOpen = false;
    m_UIManager->CloseAllPanels();
}

void GameManager::InitializeLevel(bool isReload, bool isInstant, float overrideLerpDuration) {
    LeaveLevel();
    // Set before the load, so that a level whose load fails half-way still gets its OnLevelLeft
    // when ShowMainMenu leaves it.
    m_HasLevel = true;
    const auto load = [&] { LoadLevel([this] { StartLevel(); }, isReload, isInstant, overrideLerpDuration); };
    if (Guarded(fmt::format("Level {} cannot be played", LevelNumber()), load)) return;
    // Else the button that led here would seem dead.
    InGameMessageManager::ShowMessage(fmt::format("Level {} can't be opened: its file is damaged", LevelNumber()),
                                      c_SentenceDuration);
    ShowMainMenu();
}

// A reload replaces the level's copy and leaves out OnLevelLoaded, so the camera is not moved.
// Without a level manager a reload still calls onComplete, but an ordinary load does nothing and
// no level starts.
void GameManager::LoadLevel(const Callback& onComplete, bool isReload, bool isInstant, float overrideLerpDuration) {
    if (isReload) {
        if (m_LevelManager) m_LevelManager->ReloadLevel();
        if (onComplete) onComplete();
    } else if (m_LevelManager) {
        // Captures the parameters by reference, so the level manager must call it before its
        // LoadLevel returns and must not keep it.
        const auto onLoaded = [&] {
            OnLevelLoaded(overrideLerpDuration);
            if (onComplete) onComplete();
        };
        m_LevelManager->LoadLevel(Level(), m_SubLevel, onLoaded, isInstant);
    }
}

void GameManager::OnLevelLoaded(float overrideLerpDuration) {
    if (IsHardLevel()) m_UIManager->ShowHardLevelPopUp();
    const auto pose = m_LevelManager->GetCameraTransform();
    // A level without a camera pose leaves the camera as the last one set it.
    if (pose && m_CameraController) {
        m_CameraController->SetCameraProperties(*pose, m_LevelManager->GetLevelCameraFOV(), false,
                                                overrideLerpDuration);
    }
}

// The level is not left, but its old copy is, and nothing of that copy may act on the new one.
bool GameManager::ReloadLevel() {
    // m_HasLevel, the state and the running sequences stay as they are, so the new copy gets an
    // OnLevelLeft of its own later.
    if (m_HasLevel) OnLevelLeft();
    if (m_LevelManager) m_LevelManager->ReloadLevel();
    return true;
}

bool GameManager::IsHardLevel() const {
    const GameLevel* entry = m_LevelManager ? m_LevelManager->GetCurrentGameLevel() : nullptr;
    return entry && entry->m_IsHardLevel;
}

void GameManager::ShowLevelText() { m_UIManager->SetLevelText(Level(), IsHardLevel(), false, 0, 1); }

void GameManager::StartLevel() {
    m_LevelCurrency = 0;
    ShowLevelText();
    // The panels open before EnterPlay, so what OnGameStateChanged shows or hides is decided after
    // them.
    m_UIManager->OpenAllPanels();
    EnterPlay();
    Report(&SDKEventManager::LevelStarted);
}

// Can be called again without harm, as the exchange lets OnLevelLeft run once for each level. The
// sequences stop first, so that a fail panel or level change still waiting can't act on the next
// level. The hook runs in PreStart, with input off.
void GameManager::LeaveLevel() {
    m_FailSequence.Stop();
    m_TransitionSequence.Stop();
    m_IsNextLevelDue = false;
    SetGameState(GameState::PreStart);
    if (std::exchange(m_HasLevel, false)) OnLevelLeft();
}

void GameManager::LevelFail() {
    // Only a level in play can be lost. In Fail, Win or PreStart the call does nothing, so two
    // causes of one loss start a single sequence.
    if (m_GameState == GameState::Paused) m_IsLossPending = true;
    if (m_GameState != GameState::Started) return;
    SetGameState(GameState::Fail);
    m_FailSequence = StartSequence(FailSequence());
}

// The state is Fail from before the pause and stays so behind the panel, which is what OnRevive
// and OnRestart rely on. LevelWin may still stop the sequence during the pause.
Sequence GameManager::FailSequence() {
    co_await Seconds(c_OutcomePause);
    AudioManager::PlayOneShot("Fail");
    CloseAllPanels();
    m_UIManager->ShowHideLevelFailPanel(true, true, c_RevivesOffered, m_ReviveCost, Balance(), false,
                                        FailReason::out_of_slots);
    m_LevelCurrency = 0;
}

void GameManager::OnRevive(int reviveCost, ReviveType /*reviveType*/) {
    // Otherwise a fail panel still waiting out its pause would open over the resumed level.
    m_FailSequence.Stop();
    RemoveCoin(reviveCost);
    m_UIManager->ActivateGameplayMenu(true);
    EnterPlay();
    m_SDKEventManager->ReviveUsed(LevelNumber(), 1, "extra_slots");
    Report(&SDKEventManager::LevelStep);
}

void GameManager::OnRestart() {
    // Leaving a lost level this way is reported as a failure. OnDirectRestart also works during
    // play and pause, and is reported as a restart.
    if (m_GameState == GameState::Fail) RestartLevel(&SDKEventManager::LevelFailed);
}

void GameManager::OnDirectRestart() {
    if (IsLevelInPlay() || m_GameState == GameState::Fail) RestartLevel(&SDKEventManager::LevelRestarted);
}

void GameManager::RestartLevel(LevelReport report) {
    // Counted before the report, which so carries the new number: the first restart after 0
    // attempts reports 1.
    CountAttempt();
    m_UIManager->SetLevelSoftCurrency(Balance());
    Report(report);
    m_SubLevel = 0;
    SaveGameData();
    CloseAllPanels();
    InitializeLevel(false, true, CameraController::c_UsualGlide);
}

// Soldiers who are still on their way may win a level that has been lost.
void GameManager::LevelWin() {
    // Started, Paused and Fail are let through. Once the state is Win, a revive or restart is
    // refused, so the result can't be undone during the pause.
    if (m_GameState == GameState::Win || m_GameState == GameState::PreStart) return;
    SetGameState(GameState::Win);
    m_FailSequence.Stop();
    m_TransitionSequence = StartSequence(WinSequence());
}

Sequence GameManager::WinSequence() {
    co_await Seconds(c_OutcomePause);
    CloseAllPanels();
    // Reported before anything is stored, so it names the level just won, with the attempts and
    // the purse as they were before the reward. With stored level 4, it reports 5, and 5 is then
    // stored for the next level.
    Report(&SDKEventManager::LevelCompleted);

    if (m_LevelManager) m_LevelCurrency = m_LevelManager->GetCurrentGameLevel()->m_CurrencyReward;
    m_GameData->Set(Progress().level, SaturatingAdd(Level(), 1));
    m_GameData->Set(Progress().attemptNumber, 0);
    m_GameData->Set("softCurrency", SaturatingAdd(Balance(), m_LevelCurrency));
    m_UIManager->SetLevelSoftCurrency(Balance());
    // Saved before the panel opens, so quitting there loses neither the reward nor the new level.
    SaveGameData();

    if (m_ConfettiController) m_ConfettiController->PlayConfetti();
    AudioManager::PlayOneShot("Win");
    co_await Seconds(c_ConfettiPause);
    // Lets the win panel's buttons work. Whichever of OnNextLevel and the building route to the
    // menu comes first takes the flag, so a second press does nothing.
    m_IsNextLevelDue = true;
    m_UIManager->ShowHideLevelWinPanel(true, false, false, m_LevelCurrency, 0);
    if (const auto prompt = m_ReviewPrompt()) prompt->ShowReview();
}

void GameManager::PassOverLevel() {
    LeaveLevel();
    m_GameData->Set(Progress().level, SaturatingAdd(Level(), 1));
    // Must follow LeaveLevel, which clears this flag.
    m_IsNextLevelDue = true;
}

void GameManager::OnNextLevel() {
    if (std::exchange(m_IsNextLevelDue, false)) m_TransitionSequence = StartSequence(NextLevelSequence());
}

void GameManager::FlyCoinsFrom(Vec3 screenPoint) {
    m_FloatingMoney3D()->Create3DFloatingMoneyCall(c_FlyingCoins, screenPoint, false, 0, true, nullptr,
                                                   c_FlyingCoinDistance);
    AudioManager::PlayOneShot("Sell");
}

Sequence GameManager::NextLevelSequence() {
    FlyCoinsFrom(m_UIManager->GetWinButtonPosition());
    // The win panel stays up while the coins fly, and only then is it closed and the level
    // replaced.
    co_await Seconds(c_CoinFlightPause);
    m_UIManager->ShowHideLevelWinPanel(false, false, false, 0, 0);
    InitializeLevel(false, true, CameraController::c_UsualGlide);
}

void GameManager::OpenMainMenuMenu(bool isBuildingSequence) { OpenMainMenuMenu(isBuildingSequence, 0, 0, false); }

void GameManager::OpenMainMenuMenuWithRewards(std::pair<int, int> /*rewards*/) {
    OpenMainMenuMenu(true, 0, 0, true);
}

void GameManager::OpenMainMenuMenu(bool isBuildingSequence, int /*currencyReward*/, int /*sodaReward*/,
                                   bool isMultiplied) {
    // The way from the win panel to the menu. WinSequence has already added the reward to the
    // purse, so the coins that fly here are only for show.
    if (isBuildingSequence) {
        if (!std::exchange(m_IsNextLevelDue, false)) return;
        const Vec3 origin =
            isMultiplied ? m_UIManager->GetWinButtonMultipliedPosition() : m_UIManager->GetWinButtonPosition();
        m_TransitionSequence = StartSequence(OpenMetaWorldMenuFromWinSequence(true, c_CoinFlightPause, origin));
        return;
    }
    // Home during a level, which counts as an attempt. After a win it is refused, because
    // LeaveLevel would stop WinSequence, perhaps before the result is stored.
    if (m_GameState == GameState::Win || m_TransitionSequence.IsRunning() || m_IsInMainMenu) return;
    m_SubLevel = 0;
    CountAttempt();
    SaveGameData();
    ShowMainMenu();
}

void GameManager::ShowMainMenu() {
    // Must come before the sequence below is started, as it stops m_TransitionSequence and would
    // cancel the unloading.
    LeaveLevel();
    m_IsInMainMenu = true;
    m_UIManager->ActivateGameplayMenu(false);
    CloseAllPanels();
    m_UIManager->ActivateMetaMenu(true, LevelNumber());
    m_UIManager->ShowHideProgressionMenu(true, m_LevelManager->GetFlattenGameLevels(), LevelNumber());
    m_TransitionSequence =
        StartSequence(OpenMetaWorldMenuFromWinSequence(false, 0, m_UIManager->GetWinButtonPosition()));
}

Sequence GameManager::OpenMetaWorldMenuFromWinSequence(bool isBuildingSequence, float delay,
                                                       Vec3 moneyButtonPosition) {
    if (isBuildingSequence) FlyCoinsFrom(moneyButtonPosition);
    co_await Seconds(delay);
    // From the win panel the level is left only now, after the coins have flown. ShowMainMenu has
    // already left it, so only the unloading remains.
    if (isBuildingSequence) {
        m_UIManager->ActivateGameplayMenu(false);
        LeaveLevel();
    }
    // Comes after the level has been left, since OnLevelLeft may still use its object.
    m_LevelManager->UnloadPreviousLevel({}, true);
}

void GameManager::LevelStartFromMainMenu() {
    // Cleared before the load, so a second press does nothing and the test below can tell a failed
    // load, in which ShowMainMenu sets the flag again.
    if (!std::exchange(m_IsInMainMenu, false)) return;
    InitializeLevel(false, false, CameraController::c_UsualGlide);
    // A level that cannot be loaded leads back to the menu.
    if (m_IsInMainMenu) return;
    ShowLevelText();
    m_UIManager->SetLevelSoftCurrency(Balance());
    m_UIManager->ActivateMetaMenu(false, LevelNumber());
    m_UIManager->ActivateGameplayMenu(true);
}

void GameManager::DebugNextLevel() { JumpToLevel(SaturatingAdd(Level(), 1)); }

void GameManager::DebugPreviousLevel() {
    if (Level() >= 1) JumpToLevel(Level() - 1);
}

// Goes on as though the level had been won, but without a reward. LeaveLevel comes first, because
// it would undo both the Win state and m_IsNextLevelDue. The Win state also keeps Home from
// breaking in before the next level loads.
void GameManager::JumpToLevel(int level) {
    if (m_IsInMainMenu) return;
    LeaveLevel();
    SetGameState(GameState::Win);
    CloseAllPanels();
    m_GameData->Set(Progress().level, level);
    m_GameData->Set(Progress().attemptNumber, 0);
    SaveGameData();
    m_IsNextLevelDue = true;
    OnNextLevel();
}

}  // namespace Velmora::Core
