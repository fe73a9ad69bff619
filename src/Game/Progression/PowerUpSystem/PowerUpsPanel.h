// The HUD's row of power-up slots, as a host sees it. Each lookup takes the first slot of the type.
#pragma once

#include <vector>

#include "Game/Progression/PowerUpSystem/PowerUpUI.h"

class PowerUpsPanel : public Velmora::UI::UIPanel {
public:
    // The level is the stored one, counted from 0. A slot without an entry is left alone.
    void Initialize(const std::vector<PowerUpData>& powerUpData, int level, const PowerUpUI::UseHook& onUse,
                    const PowerUpUI::PurchaseHook& onPurchase, const CountProvider& onGetCurrency);

    Ref<PowerUpUI> GetPowerUpUI(PowerUpType type);
    void AddPowerUp(PowerUpType type, int amount);
    // 0 when no slot has the type.
    int GetPowerUpCount(PowerUpType type);
    // Sorted by type.
    std::vector<PowerUpData> GetPowerUpData();
    void UpdateAffordabilities();

    // Left empty, it is filled with the active slots below the panel when first needed.
    std::vector<Ref<PowerUpUI>> m_PowerUps;

private:
    const std::vector<Ref<PowerUpUI>>& Slots();
};
