/*
 * Flies the gate's gem into its cell, and spins it up and away when the commander has passed. The
 * flight moves the whole object, while growing, rising and shrinking act on m_Face alone.
 */
#include "Game/Pelloran/GridItems/GateColorChange.h"

#include "Engine/Motion/Tweens.h"
#include "Engine/Scene/Random.h"
#include "Game/Pelloran/Core/BattleFeedback.h"
#include "Game/Pelloran/GridItems/CharacterPlayer.h"

namespace {

constexpr float c_FlightDuration = 1;
constexpr float c_FlightHeight = 4;
constexpr float c_GrowDuration = 0.2f;
constexpr float c_RiseHeight = 2;
constexpr float c_RiseDuration = 0.5f;
constexpr float c_ShrinkDuration = 0.1f;

Quat AnyRotation() {
    Vec3 angles;
    // Whole degrees, drawn for each axis by itself.
    for (int axis = 0; axis < 3; ++axis) angles[axis] = static_cast<float>(Random::Range(-180, 180));
    return Euler(angles);
}

}  // namespace

void GateColorChange::Initialize(Vec3 origin) {
    BattleFeedback::Sound("Gem");
    Object().SetPosition(origin);
    // Read back in local space after the world position is set, because the flight ends at the
    // parent's origin. From x 4 and z 2 the peak is therefore at 2 and 1, halfway there.
    const Vec3 start = Object().LocalPosition();
    const Vec3 peak{start.x / 2, c_FlightHeight, start.z / 2};
    Tweens::LocalPath(this, Object(), {start, peak, c_Zero}, c_FlightDuration);

    m_Face->SetLocalScale(0);
    Tweens::Scale(this, *m_Face, 1, c_GrowDuration);
}

void GateColorChange::SetSelected(bool isSelected) {
    GateItem::SetSelected(isSelected);
    ActivateOutline(isSelected);
}

void GateColorChange::OnPassed(Character& character) {
    // The squads behind him pass without effect.
    if (!character.Object().Get<CharacterPlayer>()) return;
    BattleFeedback::Sound("Gem");
    SetSelected(false);
    Tweens::Move(this, *m_Face, Axis::Y, c_RiseHeight, c_RiseDuration);
    Tweens::Rotate(this, *m_Face, AnyRotation(), c_RiseDuration);
    // Starts at 0.5 - 0.1 = 0.4 seconds, so the face vanishes just as the rise ends.
    Tweens::Scale(this, *m_Face, 0, c_ShrinkDuration).SetDelay(c_RiseDuration - c_ShrinkDuration);
}
