// The looks of the tutorial's hints. They take no touches.
#pragma once

#include "Engine/Canvas/UIRect.h"
#include "Game/UI/Tutorial/TutorialManager.h"

// To be called inside Scene::Build.
TutorialManager& BuildTutorialOverlay();

// The caption stands in the field above the board. Where foot soldiers stand there, it goes higher, over the castle
// or the camp behind them. Without an overlay this does nothing.
void KeepCaptionClearOfFootSoldiers(bool hasFootSoldiers);

// A pointing hand whose position is that of its fingertip.
UIRect& PointingHand(SceneObject& parent);
