// How both modes put models, bursts and the camera's pose into the world.
#pragma once

#include <string>

#include "Engine/Render/BlobShadow.h"
#include "Engine/Render/ModelRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"

// A new child that shows a model, playing its Idle animation if it has one.
ModelRenderer& AddModel(SceneObject& parent, const std::string& model, Vec3 position = c_Zero, float scale = 1);
ModelRenderer& AddModel(SceneObject& parent, const std::string& model, Vec3 position, Vec3 scale);
ModelRenderer& AddModel(SceneObject& parent, const Model& model, Vec3 position = c_Zero, float scale = 1);
BlobShadow& AddShadow(SceneObject& object, Vec2 size, float groundHeight = 0);
// The light around a torch's flame.
void AddTorchGlow(SceneObject& torch, float size);
// A new child that throws `count` particles at once, which slow down and dwindle.
ParticleSystem& AddBurst(SceneObject& parent, const std::string& sprite, int count);
// A new child that marks from where a level is seen.
SceneObject& AddCameraPose(SceneObject& level, Vec3 position, Quat rotation);
