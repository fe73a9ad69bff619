#include "Scenes/Battle/Stage.h"

#include "Engine/Render/Animator.h"

ModelRenderer& Stage::AddModel(SceneObject& parent, const std::string& model, Vec3 position, float scale) {
    ModelRenderer& renderer = AddModel(parent, *Model::Load(model), position, scale);
    renderer.Object().SetName(model);
    return renderer;
}

ModelRenderer& Stage::AddModel(SceneObject& parent, const Model& model, Vec3 position, float scale) {
    SceneObject& object = parent.AddChild("Model");
    object.SetLocalPosition(position);
    object.SetLocalScale(scale);
    auto& renderer = object.Add<ModelRenderer>(&model);
    if (model.HasAnimation("Idle")) object.Add<Animator>();
    return renderer;
}

BlobShadow& Stage::AddShadow(SceneObject& object, Vec2 size, float groundHeight) {
    auto& shadow = object.Add<BlobShadow>();
    shadow.m_Size = size;
    shadow.m_GroundHeight = groundHeight;
    return shadow;
}

WorldLabel& Stage::AddLabel(SceneObject& parent, std::string_view text, Vec3 position, float fontSize) {
    SceneObject& object = parent.AddChild("Label");
    object.SetLocalPosition(position);
    auto& label = object.Add<WorldLabel>();
    label.SetText(text);
    label.m_FontSize = fontSize;
    label.m_IsOnTop = true;
    return label;
}
