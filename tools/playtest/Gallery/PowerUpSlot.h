// Builds a power-up's slot with its buy, unlock and guide pop-ups. The game's own scenes have none.
#pragma once

#include "Game/Progression/PowerUpSystem/PowerUpUI.h"

struct PowerUpOffer {
    PowerUpType type = PowerUpType::extra_slot;
    // The slot's button is named after it, as name + "Button", and so are "BuyButton", "AdButton", "CloseButton"
    // and "ClaimButton".
    std::string name;
    std::string title;
    std::string icon;
    // One short line.
    std::string description;
    int unlockLevel = 1;
    int unlockCount = 2;
    int cost = 100;
    int purchaseCount = 3;
    bool isSingleUse = false;
    // What flies to the slot on a claim. A scene with coin flights needs a pool entry for it.
    Template floatingItem;
};

// To be called inside Scene::Build. The guides show above the slot, centred on the panel.
PowerUpUI& BuildPowerUpSlot(SceneObject& panel, const PowerUpOffer& offer, Vec2 position);
