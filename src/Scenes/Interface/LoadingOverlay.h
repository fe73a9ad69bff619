// The title screen that covers the game while it starts.
#pragma once

#include "Game/UI/Loading/LoadingScene.h"

// To be called inside Scene::Build.
LoadingScene& BuildLoadingOverlay();
