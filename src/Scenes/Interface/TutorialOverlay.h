// The looks of the tutorial's hints. They take no touches.
#pragma once

#include "Engine/Canvas/UIRect.h"
#include "Game/UI/Tutorial/TutorialManager.h"

// To be called inside Scene::Build.
TutorialManager& BuildTutorialOverlay();

// The lowest that a level's captions may stand: in the field above the board, or where foot soldiers stand there,
// higher, over the castle or the camp behind them.
float CaptionFloor(bool hasFootSoldiers);

// A pointing hand whose position is that of its fingertip.
UIRect& PointingHand(SceneObject& parent);
