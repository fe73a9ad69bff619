/*
 * Shrinks a gate's face to nothing, once, on the first frame that finds its value at zero.
 */
#include "Scenes/Battle/SpentGate.h"

#include "Engine/Motion/Tweens.h"

namespace {
constexpr float c_FoldDuration = 0.3f;
}  // namespace

void SpentGate::OnFrame() {
    if (m_IsFolding || m_Gate->GetValue() != 0) return;
    m_IsFolding = true;
    Tweens::Scale(this, *m_Gate->m_Face, 0, c_FoldDuration).SetEase(Ease::InBack);
}
