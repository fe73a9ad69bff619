#include "Game/UI/Panels/SoftCurrencyPanel.h"

#include "Engine/Motion/Tweens.h"

namespace Velmora::UI {

void SoftCurrencyPanel::SetLevelSoftCurrency(int value) {
    m_SoftCurrencyText->SetValue(value, m_SoftCurrencyRegisterDelay);
}

void SoftCurrencyPanel::SetGameplayPosition() { SlideTo(m_GameplayPosition); }

void SoftCurrencyPanel::SetMainMenuPosition() { SlideTo(m_MainMenuPosition); }

bool SoftCurrencyPanel::IsAtGameplayPosition() const {
    // In pixels.
    constexpr float c_Tolerance = 0.5f;
    return glm::distance(Object().Position(), m_GameplayPosition->Position()) < c_Tolerance;
}

void SoftCurrencyPanel::SlideTo(Ref<SceneObject> place) {
    // The slide is the panel's, not its object's, so that opening or closing does not strand it half-way. The place
    // is read again at the end, as the screen may have been resized meanwhile.
    Tweens::Kill(*this);
    Tweens::Move(this, Object(), place->Position(), m_RepositionDuration)
        .SetTarget(*this)
        .SetEase(Ease::InOutSine)
        .OnComplete([this, place] { Object().SetPosition(place->Position()); });
}

}  // namespace Velmora::UI
