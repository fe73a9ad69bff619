/*
 * Carries a squad through selection, refill and run. SetPath puts it on the path and notes which
 * gates lie behind it; after that, each Move turns the head's position into its own, passes the
 * gates it has reached and places it between two cells. Positions on the path are shares from 0 to
 * 1, and beyond 1 the run is complete. The models under m_ModelParent are the squad's size:
 * Multiply adds to them, and CreateAndGetAttackSoldiers takes one soldier from the pool for each.
 */
#include "Game/Pelloran/GridItems/Character.h"

#include "Engine/Motion/Tweens.h"
#include "Game/Effects/RisingTextPanel.h"
#include "Game/Pelloran/Core/BattleFeedback.h"
#include "Game/Pelloran/Core/ChainManager.h"

namespace {
constexpr float c_SelectedScale = 1.25f;
constexpr float c_SplashHeight = 0.5f;
constexpr float c_TextHeight = 1;
constexpr float c_RunFade = 0.05f;
// A longer row would reach off the screen, so further models form ranks behind the first.
constexpr int c_ModelsPerRank = 9;
}  // namespace

void Character::SetSelected(bool isSelected) {
    ActivateOutline(isSelected);
    m_Animator->CrossFade(isSelected ? "Selected" : "Idle", c_AnimationFade);
    m_Collider->SetEnabled(!isSelected);
    if (!isSelected) {
        Settle(*m_ModelParent);
        return;
    }

    Splash(m_LinkColorsSO->GetLinkColor(m_Color));
    BattleFeedback::LightHaptic();
    // An earlier swell or beat would pull at the same scale.
    Tweens::Kill(*m_ModelParent, true);
    Tweens::Scale(this, *m_ModelParent, c_SelectedScale, c_SwellDuration).SetEase(Ease::InOutSine);
    // Waits out the swell so that the two do not overlap, then goes on without an end of its own.
    Tweens::Scale(this, *m_ModelParent, c_BeatScale, c_BeatDuration)
        .SetDelay(c_SwellDuration)
        .SetEase(Ease::InOutSine)
        .SetLoops(c_Endless, LoopType::Yoyo);
}

void Character::LinkEnd() {
    ActivateOutline(false);
    Settle(*m_ModelParent);
}

void Character::Splash(Color tint) const {
    BattleFeedback::Burst(m_Pool().GetPooledObject(BattleFeedback::c_SplashName),
                          Object().Position() + c_Up * c_SplashHeight, tint);
}

void Character::EmitText(const std::string& text) const {
    RisingTextPanel::Instance()->EmitText(text, Object().Position() + c_Up * c_TextHeight, 0);
}

Tween Character::Slide() {
    // The time grows with the distance at the moment of the call: from z 3 at 0.1 seconds per cell
    // it takes 0.3.
    return Tweens::LocalMove(this, Object(), Axis::Z, 0, Object().LocalPosition().z * m_MoveDuration);
}

void Character::SlideDown() { Slide(); }

void Character::SlideDown(float wait) {
    // Bound to the object like the slide itself, so that the kill in SetPath can reach the waiting
    // part too.
    const Tween entry = Tweens::Chain(this).SetTarget(Object());
    if (wait > 0) {
        // Hides the models and leaves the object active. A wait of 2 at 0.1 seconds per cell hides
        // them for 0.2.
        m_ModelParent->SetActive(false);
        entry.AppendInterval(m_MoveDuration * wait);
    }
    entry.AppendCallback([this] { m_ModelParent->SetActive(true); }).Append(Slide());
}

void Character::SetPath(const GridCells& path, float position, float normal, float offset, const PathGates& gates,
                        bool emitText) {
    // A slide that is not over yet would pull it off the path.
    Tweens::Kill(Object(), true);

    m_Path = path;
    m_Position = m_InitialPosition = position;
    m_Normal = normal;
    m_NormalRadius = m_Radius * normal;
    // Needs m_Normal, so it comes after that is set.
    SetOffset(offset);
    m_Gates = gates;
    // Counts the gates strictly before the start. With gates at 0.2 and 0.5 and a start at 0.5,
    // one is behind it and the second is still to be passed.
    m_GatesPassed = static_cast<size_t>(std::distance(gates.begin(), gates.lower_bound(position)));
    m_EmitText = emitText;
    Object().SetPosition(GetInterpolant(position).position);
}

void Character::Move(float position) {
    if (position <= m_InitialPosition || !Object().IsActiveSelf()) return;
    // With the head at 0.5 and an offset of 0.05, this squad is at 0.45.
    m_Position = position - m_Offset;
    if (!m_IsRunning) StartRunning();
    // Before the check for the end, so that a long frame that finishes the run does not skip the
    // last gates.
    PassGates();

    const Pose pose = GetInterpolant(m_Position);
    if (m_Position > 1) {
        // However long the frame, it ends on the last cell.
        Object().SetPosition(pose.position);
        MoveCompleted();
        return;
    }
    if (std::exchange(m_EmitText, false)) EmitText("+1");
    Object().SetPosition(pose.position);
    Object().SetRotation(pose.rotation);
}

void Character::StartRunning() {
    m_IsRunning = true;
    BattleFeedback::Sound("SoldierRunStart");
    BattleFeedback::LightHaptic();
    m_Animator->CrossFade("Run", c_RunFade);
}

// A long frame may take it through several gates, but one that has removed it is its last.
void Character::PassGates() {
    // Takes up where the last frame stopped, so a gate acts on this squad once.
    auto next = std::next(m_Gates.begin(), static_cast<std::ptrdiff_t>(m_GatesPassed));
    for (; next != m_Gates.end() && next->first <= m_Position && Object().IsActiveSelf(); ++next) {
        ++m_GatesPassed;
        if (next->second) next->second->OnPassed(*this);
    }
}

// Figures are modelled facing backwards, so the rotation looks against the direction of travel.
Character::Pose Character::GetInterpolant(float position) const {
    const int last = static_cast<int>(m_Path.size()) - 1;
    const auto cellAt = [&](int index) {
        return m_Path[static_cast<size_t>(std::clamp(index, 0, last))]->Object().Position();
    };
    // With five cells, position 0.6 gives 4 * 0.6 = 2.4, which is 40% of the way from cell 2 to
    // cell 3. Beyond 1 both indices are clamped to the last cell, and the result is that cell.
    const float along = static_cast<float>(last) * position;
    const Vec3 from = cellAt(static_cast<int>(along));
    const Vec3 to = cellAt(static_cast<int>(along) + 1);
    return {Lerp(from, to, std::fmod(along, 1.0f)), LookRotation(from - to)};
}

void Character::MoveCompleted() {
    // A gate passed in this same frame may have taken it out, and then it must not count as
    // arrived.
    if (!Object().IsActiveSelf()) return;
    OnCharacterMoveCompleted.Raise(*this);
    Object().SetActive(false);
}

void Character::Multiply(int multiplier) {
    const int before = static_cast<int>(m_ModelParent->Children().size());
    // 24 models times 3 would be 72 and stop at 64. A multiplier of 1 or less adds nothing and
    // takes nothing away.
    const int after = std::min(before * multiplier, c_MostSoldiers);
    for (int i = before; i < after; ++i) {
        // Whole-number division on purpose: model 10 stands in column 1 of rank 1.
        const Vec3 place(i % c_ModelsPerRank, 0, i / c_ModelsPerRank);
        m_ModelTemplate.Instantiate(m_ModelParent.Get()).SetLocalPosition(place * m_Radius);
    }

    Vec3 centred = m_ModelParent->LocalPosition();
    // Shifts the row back by half its width: five models at 0.25 span 1, so x becomes -0.5. From
    // nine on, the width stays that of a full rank.
    centred.x = static_cast<float>(1 - std::min(after, c_ModelsPerRank)) * 0.5f * m_Radius;
    m_ModelParent->SetLocalPosition(centred);
}

bool Character::Subtraction(int /*subtraction*/) {
    // A plain squad leaves whole, whatever the amount; the chain does the removing.
    ChainManager::Instance()->Subtraction(*this);
    return true;
}

std::vector<Ref<AttackSoldier>> Character::CreateAndGetAttackSoldiers() const {
    std::vector<Ref<AttackSoldier>> soldiers;
    soldiers.reserve(m_ModelParent->Children().size());
    for (const SceneObject* model : m_ModelParent->Children()) {
        SceneObject& soldier = m_Pool().GetPooledObject(m_AttackSoldierTemplate);
        soldier.SetPosition(model->Position());
        soldier.SetRotation(model->Rotation());
        soldiers.emplace_back(soldier.Require<AttackSoldier>());
    }
    return soldiers;
}

void Character::DestroySelf() {
    Object().SetActive(false);
    Object().Destroy();
}

float Character::GetNormalRadius() const {
    // Zero until a path is set, which also avoids dividing by it. With a radius share of 0.025, a
    // squad 0.01 past its start gives 0.01, and one further on stays at 0.025.
    return m_NormalRadius == 0 ? 0 : m_NormalRadius * Clamp01((m_Position - m_InitialPosition) / m_NormalRadius);
}
