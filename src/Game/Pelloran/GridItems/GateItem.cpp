/*
 * Animates a gate or gem: it pops up, swells and pulses while selected, punches when passed, and
 * shrinks away when consumed. Selection scales the whole object, while the other effects scale the
 * face or the question mark, so the two kinds can overlap without fighting over one scale.
 */
#include "Game/Pelloran/GridItems/GateItem.h"

#include "Engine/Motion/Tweens.h"
#include "Game/Pelloran/Core/BattleFeedback.h"
#include "Game/Pelloran/Core/GridCell.h"

namespace {
constexpr float c_SelectedScale = 1.35f;
constexpr float c_PopDuration = 0.5f;
constexpr float c_PunchScale = 1.2f;
constexpr float c_PunchDuration = 0.35f;
constexpr float c_RevealDuration = 0.3f;
constexpr float c_RevealDelay = 0.1f;
constexpr float c_VanishDuration = 0.5f;
}  // namespace

void GateItem::SetSelected(bool isSelected) {
    if (!isSelected) {
        Settle(Object());
        return;
    }
    BattleFeedback::LightHaptic();
    Tweens::Kill(Object(), true);
    Tweens::Scale(this, Object(), c_SelectedScale, c_SwellDuration).SetEase(Ease::OutBack);
    // Delayed by the length of the swell, so the pulse takes over at 0.35 s. Being endless, it
    // runs until the object's tweens are killed, as Settle does.
    Tweens::Scale(this, Object(), c_BeatScale, c_BeatDuration)
        .SetDelay(c_SwellDuration)
        .SetEase(Ease::InOutSine)
        .SetLoops(c_Endless);
}

void GateItem::LinkEnd() {
    ActivateOutline(false);
    Settle(Object());
}

void GateItem::Initialize() {
    Object().SetLocalPosition(c_Zero);
    ShowFace();
    SceneObject& shown = m_IsHidden ? *m_Hidden : *m_Face;
    shown.SetLocalScale(0);
    Tweens::Scale(this, shown, 1, c_PopDuration);
}

void GateItem::Initialize(bool isHiddem) {
    // Set first, because Initialize picks the node to pop up by this flag.
    m_IsHidden = isHiddem;
    Initialize();
}

void GateItem::SetHiddem() {
    m_IsHidden = true;
    ShowFace();
}

void GateItem::ShowFace() {
    m_Hidden->SetActive(m_IsHidden);
    m_Face->SetActive(!m_IsHidden);
}

void GateItem::OnPassed(Character& /*character*/) {
    // An earlier pop or punch may still be running and would go on driving the scale that is set
    // here.
    Tweens::Kill(*m_Face);
    m_Face->SetLocalScale(c_PunchScale);
    Tweens::Scale(this, *m_Face, 1, c_PunchDuration);
}

void GateItem::Reveal() {
    // Clears the flag as it tests it, so a second call does not replay the reveal.
    if (!std::exchange(m_IsHidden, false)) return;
    Tweens::Scale(this, *m_Hidden, 0, c_RevealDuration);
    m_Face->SetActive(true);
    m_Face->SetLocalScale(0);
    Tweens::Scale(this, *m_Face, 1, c_RevealDuration).SetDelay(c_RevealDelay);
}

bool GateItem::Consume() {
    // The cell lets go of the item at once, while the object lasts another 0.5 s until its face
    // has shrunk.
    if (auto* cell = Object().GetInParents<GridCell>()) cell->RemoveItem(this);
    Tweens::Scale(this, *m_Face, 0, c_VanishDuration).OnComplete([this] { Object().Destroy(); });
    return true;
}
