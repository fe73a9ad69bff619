/*
 * Adds to the session a question before each boss level, a skip button during it, and a chain of
 * tutorial hints. StartLevel either begins play at once or opens the question and leaves the level
 * in PreStart until OnStartBossLevel brings the answer. OnGameStateChanged is the shared clean-up:
 * on PreStart and Win it closes the question, ends the tutorial and withdraws the skip button, so
 * the ways out of a level needn't do so themselves.
 */
#include "Game/Session/GameModeManager.h"

#include "Game/Core/AudioManager.h"
#include "Game/SDKs/SDKEventManager.h"
#include "Game/UI/Tutorial/TutorialManager.h"

namespace Velmora::Core {
namespace {

struct HintPoint {
    Vec3 point;
    SpaceType space;
};

// The object is preferred to the viewport position. Its place is read after the hint's delay, so
// one that has moved is pointed at where it is now.
HintPoint PointAt(Ref<SceneObject> object, Vec2 viewportPosition) {
    if (object) return {object->Position(), SpaceType::World};
    return {Vec3(viewportPosition, 0), SpaceType::Viewport};
}

}  // namespace

void GameModeManager::RegisterInstance() {
    GameManager::RegisterInstance();
    m_UIManager->OnStartBossLevel.Subscribe(this, &GameModeManager::OnStartBossLevel);
    m_UIManager->OnSkip.Subscribe(this, &GameModeManager::OnSkip);
}

void GameModeManager::LoadLevel(const Callback& onComplete, bool isReload, bool isInstant,
                                float overrideLerpDuration) {
    GameManager::LoadLevel(onComplete, isReload, isInstant, overrideLerpDuration);
    // StartLevel has already run inside the base call, so Open means that this level has just
    // asked its question.
    if (m_BossChoice != BossChoice::Open) return;
    CloseAllPanels();
    m_UIManager->ShowHideBossLevelStartPanel(true);
}

void GameModeManager::StartLevel() {
    AudioManager::Play("Music", true);
    if (m_LevelManager && m_LevelManager->IsBossLevel()) {
        m_BossChoice = BossChoice::Open;
        ShowLevelText();
    } else {
        BeginPlay();
    }
}

void GameModeManager::BeginPlay() {
    GameManager::StartLevel();
    TryStartTutorial();
}

void GameModeManager::OnGameStateChanged() {
    if (m_GameState == GameState::PreStart || m_GameState == GameState::Win) {
        if (m_BossChoice == BossChoice::Open) m_UIManager->ShowHideBossLevelStartPanel(false);
        m_BossChoice = BossChoice::None;
        m_TutorialIndex = c_TutorialDone;
        HideHints();
    }
    // Fail keeps the choice at Accepted, so a revive brings the skip button back.
    const bool offersSkip = m_BossChoice == BossChoice::Accepted && IsLevelInPlay();
    if (std::exchange(m_IsSkipOffered, offersSkip) != offersSkip) m_UIManager->ShowHideSkipPanel(offersSkip);
}

void GameModeManager::OnStartBossLevel(bool accepted) {
    if (m_BossChoice != BossChoice::Open) return;
    if (accepted) {
        // Set before BeginPlay, whose change of state decides whether the skip button is shown.
        m_BossChoice = BossChoice::Accepted;
        BeginPlay();
    } else {
        m_BossChoice = BossChoice::None;
        SkipLevel();
    }
}

void GameModeManager::OnSkip() {
    if (!m_IsSkipOffered) return;
    // Reported before SkipLevel moves the stored level on, or it would name the next level.
    m_SDKEventManager->BossLevelSkipped(LevelNumber(), PlaySeconds(), AttemptNumber());
    m_UIManager->ShowHideBossLevelSkippedPanel(true);
    SkipLevel();
}

void GameModeManager::SkipLevel() {
    PassOverLevel();
    OnNextLevel();
}

void GameModeManager::TryStartTutorial() {
    const auto steps = m_LevelManager ? m_LevelManager->GetTutorialData() : std::span<const TutorialData>();
    m_TutorialData.assign(steps.begin(), steps.end());
    m_TutorialIndex = c_BeforeTutorial;
    Tutorial();
}

void GameModeManager::Tutorial() {
    if (m_TutorialData.empty() || m_TutorialIndex == c_TutorialDone) return;
    HideHints();
    // Raised before the test, so the call after the last step ends the tutorial, and later calls
    // do nothing.
    if (++m_TutorialIndex < std::ssize(m_TutorialData)) {
        m_TutorialSequence = StartSequence(TutorialSequence(m_TutorialData[m_TutorialIndex]));
    } else {
        m_TutorialIndex = c_TutorialDone;
    }
}

// Also the hint that is still waiting for its delay.
void GameModeManager::HideHints() {
    m_TutorialSequence.Stop();
    if (const auto overlay = m_TutorialManager()) overlay->StopAll();
}

bool GameModeManager::CheckTutorialInput(const SceneObject* target) const {
    // With a negative index every target passes. During a step only its own object does.
    return m_TutorialIndex < 0 || m_TutorialData[m_TutorialIndex].m_TargetObject == target;
}

// Taken by value, as m_TutorialData may be refilled while the sequence waits.
Sequence GameModeManager::TutorialSequence(TutorialData data) {
    co_await Seconds(data.m_Delay);
    TutorialManager& overlay = *m_TutorialManager();
    if (!data.m_Message.empty()) overlay.ShowText(data.m_Message, data.m_MessageFloor);
    if (ShowsArrowAndFocus()) {
        if (data.isArrow) overlay.StartArrowAnimation();
        if (data.isFocus1) overlay.StartAnimFocus1();
        if (data.isFocus2) overlay.StartAnimFocus2();
    }
    const HintPoint from = PointAt(data.m_TargetObject, data.m_TargetPosition);
    if (data.isDrag) {
        const HintPoint to = PointAt(data.m_DragObject, data.m_DragPosition);
        overlay.HandDrag(from.point, to.point, from.space, to.space);
    } else {
        overlay.HandTap(from.point, from.space);
    }
}

}  // namespace Velmora::Core
