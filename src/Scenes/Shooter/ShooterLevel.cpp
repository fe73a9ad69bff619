/*
 * Turns a level file that has been read into a template, which builds the level's objects under a
 * root when it is run. Stands, ground and walls are plain colliders, while planks and targets are
 * the same box with a body, a tumbler and a shadow added. The scenery, ground and stands are made
 * first, then the planks and targets; the hint comes last, since it points at a target that must
 * exist by then. Positions in the file are of undersides, and AddBox turns them into middles.
 */
#include "Scenes/Shooter/ShooterLevel.h"

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Render/Billboard.h"
#include "Game/Core/Level/LevelObject.h"
#include "Game/ShooterGame/ShooterGameTarget.h"
#include "Scenes/Props.h"
#include "Scenes/Shooter/Arena.h"
#include "Scenes/Shooter/BrightPaint.h"
#include "Scenes/Shooter/FallingShadow.h"
#include "Scenes/Shooter/RangeScenery.h"
#include "Scenes/Shooter/ShooterEffects.h"
#include "Scenes/Shooter/Tumbler.h"
#include "Scenes/Shooter/WaitingMark.h"

namespace {

using Block = ShooterLevelFile::Block;

// A ball weighs 1 and flies at 100, so a target of size 1 leaves at about 13.
constexpr float c_TargetMass = 7.5f;
// Holds for a plank of any length, whereas a target's mass grows in step with its size: 15 at size
// 2.
constexpr float c_PlankMass = 8;
// The stand's model is repeated at about this size, so that its boards keep their looks.
constexpr float c_StandModule = 1.2f;
constexpr float c_HintDelay = 0.6f;
// Across, in units of the world, and its gap above a target.
constexpr float c_MarkSize = 0.95f;
constexpr float c_MarkGap = 0.4f;

// With its origin in its middle.
SceneObject& AddBox(SceneObject& level, std::string name, const Block& block) {
    SceneObject& box = level.AddChild(std::move(name));
    box.SetLocalPosition(block.base + c_Up * (block.extent.y / 2));
    box.Add<BoxCollider>(block.extent);
    return box;
}

// The box itself carries no model; the caller adds one. The bursts hang from the level and not
// from the box, so that they do not turn with it as it tumbles.
SceneObject& AddLooseBox(SceneObject& level, std::string name, const Block& block, float mass) {
    SceneObject& box = AddBox(level, std::move(name), block);
    auto& body = box.Add<RigidBody>();
    body.m_Mass = mass;
    body.m_AngularDrag = 0.3f;

    auto& tumbler = box.Add<Tumbler>();
    tumbler.m_Sparks = AddSparks(level);
    tumbler.m_Puff = AddPuff(level);

    auto& shadow = box.Add<FallingShadow>();
    // The box's origin is in its middle, so its underside is half its height below.
    shadow.m_Lift = block.extent.y / 2;
    shadow.m_Shadow = AddShadow(box.AddChild("Shadow"), Vec2(block.extent.x, block.extent.z) + 0.7f);
    return box;
}

void AddStand(SceneObject& level, const Block& block) {
    SceneObject& stand = AddBox(level, "Stand", block);
    // Tiers are in x and rows in y. A stand 2 high gets round(2 / 1.2) = 2 tiers, each 1 high; one
    // 0.2 high would round to 0 and is raised to 1, which also keeps the division below sound.
    const Vec2i count = glm::max(glm::round(Vec2(block.extent.y, block.extent.z) / c_StandModule), 1.0f);
    const Vec3 module = block.extent / Vec3(1, count.x, count.y);
    for (int tier = 0; tier < count.x; ++tier) {
        for (int row = 0; row < count.y; ++row) {
            // The middle of the module's underside, counted from the stand's low corner; taking
            // off half the extent makes it relative to the stand's middle. Across, one module
            // spans the whole width.
            const Vec3 corner = Vec3(0.5f, tier, row + 0.5f) * module;
            AddModel(stand, "stand", corner - block.extent / 2.0f, module);
        }
    }

    // A separate object at the base, because the stand's own origin is half its height up.
    SceneObject& foot = level.AddChild("StandShadow");
    foot.SetLocalPosition(block.base);
    AddShadow(foot, Vec2(block.extent.x, block.extent.z) * 1.6f);
}

// The boxes are thick and lie wholly outside the arena: the ground's base is at -10 and its top at
// 0, and each wall's middle is half its thickness beyond the edge, so that its inner face is on
// the edge.
void AddGroundAndWalls(SceneObject& level) {
    constexpr float c_Thick = 10;
    constexpr float c_Long = 60;
    AddBox(level, "Ground", {{0, -c_Thick, 0}, {c_Long, c_Thick, c_Long}});
    const Block walls[] = {
        {{-Arena::c_HalfWidth - c_Thick / 2, 0, 0}, {c_Thick, c_Long, c_Long}},
        {{Arena::c_HalfWidth + c_Thick / 2, 0, 0}, {c_Thick, c_Long, c_Long}},
        {{0, 0, Arena::c_Front - c_Thick / 2}, {c_Long, c_Long, c_Thick}},
        {{0, 0, Arena::c_Back + c_Thick / 2}, {c_Long, c_Long, c_Thick}},
    };
    for (const Block& block : walls) {
        SceneObject& wall = AddBox(level, "Wall", block);
        wall.SetLayer(Arena::c_WallLayer);
        // Nothing may seem to lean on thin air.
        wall.Require<Collider>().m_Friction = 0;
    }
}

// The target must already have its Tumbler. The picture is a child of the level, so it does not
// tumble with the target, and it starts hidden.
void AddWaitingMark(SceneObject& level, SceneObject& target, float reach) {
    auto& picture = level.AddChild("WaitingMark").Add<Billboard>();
    picture.m_Sprite = Sprite::Load("icon_target");
    picture.m_Size = Vec2(c_MarkSize);
    picture.m_IsOnTop = true;
    picture.Object().SetActive(false);

    auto& mark = target.Add<WaitingMark>();
    mark.m_Target = target.Require<Tumbler>();
    mark.m_Mark = picture.Object();
    // From the target's middle to the mark's: for a crate of size 1 that is 0.5 + 0.4 + 0.475 =
    // 1.375.
    mark.m_Height = reach + c_MarkGap + c_MarkSize / 2;
}

// The result is in the file's order, so that a hint's index fits it.
std::vector<SceneObject*> AddTargets(SceneObject& level, const ShooterLevelFile& file) {
    std::vector<SceneObject*> targets;
    for (const auto& [model, base, extent, size] : file.targets) {
        SceneObject& target = AddLooseBox(level, model, {base, extent}, c_TargetMass * size);
        target.SetLayer(Arena::c_TargetLayer);
        AddModel(target, model, -c_Up * (extent.y / 2), Vec3(size));
        target.Add<ShooterGameTarget>();
        // The model has to be added before this, as the renderer is looked up among the target's
        // children.
        target.Add<BrightPaint>().m_Renderer = target.GetInChildren<ModelRenderer>();
        // Half the longest side, so that the mark clears the target whichever face it comes to
        // rest on.
        AddWaitingMark(level, target, std::max({extent.x, extent.y, extent.z}) / 2);
        targets.push_back(&target);
    }
    return targets;
}

void BuildLevel(SceneObject& root, const ShooterLevelFile& file) {
    auto& level = root.Add<Velmora::Core::LevelObject>();
    level.m_LevelCameraTransform = AddCameraPose(root, Arena::c_CameraPosition, Euler(Arena::c_CameraPitch, 0, 0));
    level.m_CameraFOV = Arena::c_FieldOfView;
    level.m_HardLevelModule = BuildRangeScenery(root, file.hasBossCastle);

    AddGroundAndWalls(root);
    for (const Block& stand : file.stands) AddStand(root, stand);
    for (const Block& plank : file.planks) {
        AddModel(AddLooseBox(root, "Plank", plank, c_PlankMass), "plank", c_Zero, plank.extent);
    }
    const auto targets = AddTargets(root, file);
    // The index needs no check here, since reading the file has held it within the targets.
    if (file.hint) {
        level.m_TutorialData.push_back({.m_Message = file.hint->caption,
                                        .m_TargetObject = targets[file.hint->target],
                                        .m_Delay = c_HintDelay});
    }
}

}  // namespace

// The template owns the file and only reads it, so it can build the level more than once.
Template ShooterLevelTemplate(std::string name, ShooterLevelFile file) {
    return {std::move(name), [file = std::move(file)](SceneObject& root) { BuildLevel(root, file); }};
}
