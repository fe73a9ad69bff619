// What all parts of the battlefield agree on: its heights, its physics layers, and how a model is put on it.
#pragma once

#include <string>

#include "Engine/Render/BlobShadow.h"
#include "Engine/Render/ModelRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/WorldLabel.h"

namespace Stage {

// The tiles' tops are at height 0.
inline constexpr float c_GrassHeight = -0.4f;
// The slab's rim, around the tiles.
inline constexpr float c_RimWidth = 0.3f;

inline constexpr int c_TouchLayer = 8;
inline constexpr int c_SoldierLayer = 9;
inline constexpr int c_DebrisLayer = 10;

// A new child that shows a model, playing its Idle animation if it has one.
ModelRenderer& AddModel(SceneObject& parent, const std::string& model, Vec3 position = c_Zero, float scale = 1);
ModelRenderer& AddModel(SceneObject& parent, const Model& model, Vec3 position = c_Zero, float scale = 1);
BlobShadow& AddShadow(SceneObject& object, Vec2 size, float groundHeight = 0);
// A new child whose text nothing in the world hides.
WorldLabel& AddLabel(SceneObject& parent, std::string_view text, Vec3 position, float fontSize);

}  // namespace Stage
