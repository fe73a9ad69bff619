// How both modes put a model into the world.
#pragma once

#include <string>

#include "Engine/Render/BlobShadow.h"
#include "Engine/Render/ModelRenderer.h"
#include "Engine/Scene/SceneObject.h"

// A new child that shows a model, playing its Idle animation if it has one.
ModelRenderer& AddModel(SceneObject& parent, const std::string& model, Vec3 position = c_Zero, float scale = 1);
ModelRenderer& AddModel(SceneObject& parent, const std::string& model, Vec3 position, Vec3 scale);
ModelRenderer& AddModel(SceneObject& parent, const Model& model, Vec3 position = c_Zero, float scale = 1);
BlobShadow& AddShadow(SceneObject& object, Vec2 size, float groundHeight = 0);
// The light around a torch's flame.
void AddTorchGlow(SceneObject& torch, float size);
