// The looks of the feedback effects. To be called inside Scene::Build.
#pragma once

#include <string>

#include "Engine/Render/Camera.h"
#include "Game/Core/Particles/ConfettiController.h"
#include "Game/Core/Pooling/PoolScript.h"
#include "Game/Effects/PulsingTextUIFX.h"

// What every scene has: rising texts, toasts, coin flights into `coinIcon`, and the confetti, which it returns.
Velmora::Core::ConfettiController& BuildEffects(Camera& mainCamera, PoolScript& pool, UIRect& coinIcon);

// The counter over the end of a link, with its flame.
PulsingTextUIFX& BuildLinkCounter();

// A spinning model of the size that flies well; the pool needs an entry for it.
Template FlyingItemTemplate(std::string name, const std::string& model);
