// The looks of the tutorial's hints. They take no touches.
#pragma once

#include "Engine/Canvas/UIRect.h"
#include "Game/UI/Tutorial/TutorialManager.h"

// To be called inside Scene::Build.
TutorialManager& BuildTutorialOverlay();

// A pointing hand whose position is that of its fingertip.
UIRect& PointingHand(SceneObject& parent);
