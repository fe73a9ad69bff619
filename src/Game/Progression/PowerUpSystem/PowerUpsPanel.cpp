/*
 * Passes the host's calls on to the slot of the matching type and gathers the slots' counts for
 * it. Types without a slot are skipped, so the stored data may name more power-ups than the panel
 * shows.
 */
#include "Game/Progression/PowerUpSystem/PowerUpsPanel.h"

#include "Game/Core/SaturatingAdd.h"

const std::vector<Ref<PowerUpUI>>& PowerUpsPanel::Slots() {
    // The search runs only while the list is empty; slots added after it has been filled are not
    // picked up.
    if (m_PowerUps.empty()) m_PowerUps = Object().GetAllInChildren<PowerUpUI>();
    return m_PowerUps;
}

void PowerUpsPanel::Initialize(const std::vector<PowerUpData>& powerUpData, int level,
                               const PowerUpUI::UseHook& onUse, const PowerUpUI::PurchaseHook& onPurchase,
                               const CountProvider& onGetCurrency) {
    for (const PowerUpData& entry : powerUpData) {
        const auto slot = GetPowerUpUI(entry.m_Type);
        // A stored level of 4 reaches the slot as 5, the numbering that m_UnlockLevel uses. The
        // hooks are copied for each slot, since one set serves them all.
        if (slot) slot->Initialize(entry.m_Count, SaturatingAdd(level, 1), onUse, onPurchase, onGetCurrency);
    }
}

Ref<PowerUpUI> PowerUpsPanel::GetPowerUpUI(PowerUpType type) {
    for (const auto& slot : Slots()) {
        if (slot->m_Type == type) return slot;
    }
    return nullptr;
}

void PowerUpsPanel::AddPowerUp(PowerUpType type, int amount) {
    if (const auto slot = GetPowerUpUI(type)) slot->AddPowerUp(amount);
}

int PowerUpsPanel::GetPowerUpCount(PowerUpType type) {
    const auto slot = GetPowerUpUI(type);
    return slot ? slot->GetCount() : 0;
}

std::vector<PowerUpData> PowerUpsPanel::GetPowerUpData() {
    std::vector<PowerUpData> data;
    // Counts are passed on as they are, including the never-owned marker, so the unlock offer
    // survives being stored.
    for (const auto& slot : Slots()) data.emplace_back(slot->m_Type, slot->GetCount());
    std::ranges::sort(data, {}, &PowerUpData::m_Type);
    return data;
}

void PowerUpsPanel::UpdateAffordabilities() {
    for (const auto& slot : Slots()) slot->UpdateAffordabilities();
}
