/*
 * Builds props as children of an object that the caller gives, except for the shadow, which goes
 * on that object itself. The two AddModel overloads that take a name end in the one that takes a
 * loaded model. Most settings are fixed here, and the returned reference lets the caller change
 * the rest.
 */
#include "Scenes/Props.h"

#include "Engine/Render/Animator.h"
#include "Engine/Render/Billboard.h"

namespace {

constexpr float c_FlameHeight = 1.1f;
constexpr Color c_TorchGlow = Color::Hex(0xFFB040, 0.55f);

}  // namespace

ModelRenderer& AddModel(SceneObject& parent, const std::string& model, Vec3 position, float scale) {
    ModelRenderer& renderer = AddModel(parent, *Model::Load(model), position, scale);
    // The shared overload calls each child "Model", so the name is set afterwards.
    renderer.Object().SetName(model);
    return renderer;
}

ModelRenderer& AddModel(SceneObject& parent, const std::string& model, Vec3 position, Vec3 scale) {
    // With three arguments only the overload with a single scale fits, so this does not call
    // itself. Its scale of 1 is then replaced.
    ModelRenderer& renderer = AddModel(parent, model, position);
    renderer.Object().SetLocalScale(scale);
    return renderer;
}

ModelRenderer& AddModel(SceneObject& parent, const Model& model, Vec3 position, float scale) {
    SceneObject& object = parent.AddChild("Model");
    object.SetLocalPosition(position);
    object.SetLocalScale(scale);
    auto& renderer = object.Add<ModelRenderer>(&model);
    if (model.HasAnimation("Idle")) object.Add<Animator>();
    return renderer;
}

BlobShadow& AddShadow(SceneObject& object, Vec2 size, float groundHeight) {
    auto& shadow = object.Add<BlobShadow>();
    shadow.m_Size = size;
    shadow.m_GroundHeight = groundHeight;
    return shadow;
}

void AddTorchGlow(SceneObject& torch, float size) {
    auto& glow = torch.AddChild("Glow").Add<Billboard>();
    // The offset is local, so the glow follows the torch when that moves or turns.
    glow.Object().SetLocalPosition(c_Up * c_FlameHeight);
    glow.m_Sprite = Sprite::Load("glow");
    glow.m_Color = c_TorchGlow;
    glow.m_Size = Vec2(size);
}

ParticleSystem& AddBurst(SceneObject& parent, const std::string& sprite, int count) {
    auto& burst = parent.AddChild(sprite).Add<ParticleSystem>();
    burst.m_Sprite = Sprite::Load(sprite);
    burst.m_BurstCount = count;
    burst.m_Drag = 4;
    // A particle starts at 0.6 of its size, is full at a fifth of its life and shrinks to nothing
    // at the end.
    burst.m_SizeOverLife = Curve::Smooth({{0, 0.6f}, {0.2f, 1}, {1, 0}});
    return burst;
}

SceneObject& AddCameraPose(SceneObject& level, Vec3 position, Quat rotation) {
    SceneObject& pose = level.AddChild("CameraPose");
    pose.SetLocalPosition(position);
    pose.SetLocalRotation(rotation);
    return pose;
}
