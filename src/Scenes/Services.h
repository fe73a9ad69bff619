// Builds what stands between the game and the outside kits: their start-up, the ads, the reports and the review
// prompt.
#pragma once

#include "Game/SDKs/SDKManager.h"

struct Services {
    Velmora::Core::SDKManager& sdkManager;
    Velmora::Core::SDKEventManager& eventManager;
};

// To be called inside Scene::Build.
Services BuildServices();
