// The button of a power-up slot, with its lock, its count and its buy badge.
#pragma once

#include "Engine/Text/Text.h"
#include "Game/UI/Base/UIButton.h"

class PowerUpUI;

class PowerUpButton : public Component {
public:
    void Initialize(PowerUpUI& powerUp, int level);
    void SetCount();
    void SetUsed(bool isUsed);
    // The button stays pressed in until Released.
    void OnClick();
    void Released();
    Vec3 GetPosition() const;

    void OnCreated() override;

    Ref<Velmora::UI::UIButton> m_Button;
    Ref<Text> m_CountText;
    Ref<SceneObject> m_CountObj;
    Ref<SceneObject> m_PurchaseObj;
    Ref<SceneObject> m_UnlockedObj;
    Ref<SceneObject> m_LockedObj;
    Ref<SceneObject> m_GreyOutObj;
    Ref<Text> m_LockedText;

private:
    void ScaleTo(float scale);

    Ref<PowerUpUI> m_PowerUpUI;
};
