/*
 * Replaces the squad's answers to gates and to the end of the run: he shows the numbers, passes
 * additions to the chain and stays in place to throw. Once the level is won, his other animations
 * here no longer replace the taunt.
 */
#include "Game/Pelloran/GridItems/CharacterPlayer.h"

#include "Engine/Motion/Tweens.h"
#include "Game/Pelloran/Core/ChainManager.h"

namespace {
constexpr float c_TurnDuration = 0.35f;
constexpr float c_HitFade = 0.2f;
}  // namespace

void CharacterPlayer::SetSelected(bool isSelected) {
    m_Collider->SetEnabled(!isSelected);
    if (isSelected) Splash(c_White);
}

// Does not call the base, so he stays a single figure.
void CharacterPlayer::Multiply(int multiplier) { EmitText(fmt::format("x{}", multiplier)); }

void CharacterPlayer::Addition(int addition) {
    ChainManager::Instance()->Addition(addition);
    EmitText(fmt::format("+{}", addition));
}

bool CharacterPlayer::Subtraction(int subtraction) {
    // He is part of the moving count but cannot be lost, so a line of 4 at a gate of 5 shows -3.
    EmitText(fmt::format("-{}", std::min(ChainManager::Instance()->GetMovingCount() - 1, subtraction)));
    return false;
}

void CharacterPlayer::MoveCompleted() {
    // He stays active at the end, so further Move calls come here again. The flag lets the throw
    // start once until ThrowEnded.
    if (std::exchange(m_Throwing, true)) return;
    ShowUnlessWon("Throw", c_AnimationFade);
    Tweens::Rotate(this, Object(), c_NoRotation, c_TurnDuration);
}

void CharacterPlayer::ThrowEnded() {
    // Lets the next run play its start again.
    m_IsRunning = false;
    m_Throwing = false;
    ShowUnlessWon("Idle", c_AnimationFade);
}

void CharacterPlayer::LevelWin() {
    m_LevelWon = true;
    m_Animator->CrossFade("Taunt", c_AnimationFade);
}

void CharacterPlayer::ReceiveHit() { ShowUnlessWon("CommanderHit", c_HitFade); }
void CharacterPlayer::Death() { ShowUnlessWon("CommanderDying", c_HitFade); }
void CharacterPlayer::Revive() { ShowUnlessWon("Idle", c_AnimationFade); }

// The first soldiers of a long line can win the level while the run is still going on.
void CharacterPlayer::ShowUnlessWon(std::string_view state, float fade) {
    if (!m_LevelWon) m_Animator->CrossFade(state, fade);
}
