// Puts a model on the gallery's grass.
#pragma once

#include "Scenes/Props.h"

// A new child that is named after the model, with a shadow.
inline SceneObject& Exhibit(SceneObject& parent, const std::string& model, Vec3 position, float scale) {
    SceneObject& object = AddModel(parent, model, position, scale).Object();
    AddShadow(object, Vec2(1.2f));
    return object;
}
