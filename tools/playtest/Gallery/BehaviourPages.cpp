/*
 * Builds the gallery pages for dragging, aiming, the ragdoll and the cameras. A page function
 * fills the page's world with objects, wires the game's own components to them as a scene would,
 * and then describes itself and offers buttons. The helpers above the pages make the props, and
 * some are recipes that dress an object made by the pool. Button handlers run long after the page
 * function has returned, so they capture a Ref or the page, not a local reference.
 */
#include "Engine/Motion/Tweens.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Game/Core/Behaviours/DisableInTime.h"
#include "Game/Core/Behaviours/RagdollController.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/InputControls/DragAndDrop.h"
#include "Game/Core/InputControls/HoldAndDrag.h"
#include "Game/Core/InputControls/SlideController.h"
#include "Scenes/Battle/Stage.h"
#include "Scenes/Palette.h"
#include "playtest/Gallery/Exhibit.h"
#include "playtest/Gallery/Pages.h"
#include "playtest/Gallery/SlideGunner.h"

namespace {

// The towers stand on this layer and the mask of the aiming line is made from it, so the marker
// looks for towers and not for the floor.
constexpr int c_TargetLayer = 11;

VirtualCamera& PointOfView(SceneObject& world, std::string name, Vec3 position, float pitch) {
    SceneObject& object = world.AddChild(std::move(name));
    object.SetPosition(position);
    object.SetRotation(Euler(pitch, 0, 0));
    return object.Add<VirtualCamera>();
}

// The box is 2 high and its centre lies 1 below the origin, so its top is at height 0, where the
// exhibits stand.
void AddFloor(SceneObject& world) { world.AddChild("Floor").Add<BoxCollider>(Vec3(60, 2, 60)).m_Center = -c_Up; }

SceneObject& Draggable(SceneObject& world, const std::string& model, Vec3 position, std::string_view caption) {
    SceneObject& object = Exhibit(world, model, position, 1.6f);
    object.Add<BoxCollider>();
    Stage::AddLabel(object, caption, c_Up * 0.8f, 0.26f);
    return object;
}

// A recipe for the pool: it dresses an object once, and the ball is then used again. Switching
// itself off after two seconds is what ends a shot.
void Ball(SceneObject& object) {
    object.SetLocalScale(0.5f);
    object.Add<ModelRenderer>(Model::Load("cannonball"));
    AddShadow(object, Vec2(1.2f));
    object.Add<SphereCollider>().m_Bounciness = 0.3f;
    object.Add<RigidBody>().m_IsContinuous = true;
    object.Add<DisableInTime>().disableTime = 2;
}

void HitIndicator(SceneObject& object) {
    AddModel(object, "sphere", c_Zero, 0.5f).SetMaterial({Palette::c_RedSquad, Shading::Unlit});
}

DrawProjectile& AimingLine(SceneObject& world) {
    SceneObject& object = world.AddChild("AimingLine");
    auto& aim = object.Add<DrawProjectile>();
    aim.m_Line = object.Add<LineRenderer>();
    aim.m_Line->m_Width = 0.12f;
    aim.m_Line->m_EdgeWidth = 0.03f;
    aim.m_Line->m_EdgeColor = Palette::c_Ink;
    aim.m_LineSegment = 24;
    aim.m_IndicatorMask = MaskOf(c_TargetLayer);
    return aim;
}

// A ball of a snowman.
struct Limb {
    const char* name;
    Vec3 position;
    float size;
    Color color = c_White;
};

// Used twice: to build the snowman and to put him back together. The positions are local to the
// figure and the names are the keys by which limbs are found again, so they must stay unique, and
// "Head" must exist for the face.
constexpr Limb c_Limbs[] = {
    {"Base", {0, 0.9f, 0}, 1.8f},
    {"Chest", {0, 2.3f, 0}, 1.35f},
    {"Head", {0, 3.35f, 0}, 1},
    {"LeftHand", {-0.95f, 2.4f, -0.1f}, 0.5f, Palette::c_RedSquad},
    {"RightHand", {0.95f, 2.4f, -0.1f}, 0.5f, Palette::c_RedSquad},
};

// The eyes and the nose are attached to the head, so they tumble with it and need no row in the
// table of limbs.
void AddFace(SceneObject& head) {
    for (const float side : {-1.0f, 1.0f}) {
        AddModel(head, "sphere", {side * 0.17f, 0.22f, -0.39f}, 0.14f).SetMaterial({Palette::c_Ink});
    }
    AddModel(head, "sphere", {0, 0.07f, -0.5f}, 0.2f).SetMaterial({Palette::c_OrangeSquad});
}

RagdollController& Snowman(SceneObject& world) {
    SceneObject& figure = world.AddChild("Figure");
    figure.Add<Animator>();
    for (const Limb& limb : c_Limbs) {
        SceneObject& object = Exhibit(figure, "sphere", limb.position, limb.size);
        object.SetName(limb.name);
        object.Require<ModelRenderer>().SetMaterial({limb.color});
        object.Add<SphereCollider>();
        auto& body = object.Add<RigidBody>();
        // Kinematic bodies are not moved by gravity or collisions, so the limbs keep their places
        // until the ragdoll is enabled.
        body.SetKinematic(true);
        body.m_Drag = 0.8f;
        body.m_AngularDrag = 3;
    }
    AddFace(*figure.Find("Head"));

    // One box around the whole snowman, outside the figure. It is 3.6 high with its centre at 1.8,
    // so it reaches from the ground to 3.6.
    auto& whole = world.AddChild("WholeFigure").Add<BoxCollider>(Vec3(2.4f, 3.6f, 1));
    whole.m_Center = c_Up * whole.Size().y / 2.0f;
    auto& ragdoll = figure.Add<RagdollController>();
    ragdoll.m_ParentCollider = whole;
    return ragdoll;
}

void KnockOver(RagdollController& ragdoll) {
    constexpr float c_Scatter = 2;
    ragdoll.EnableRagdoll(true);
    for (const auto& limb : ragdoll.Object().GetAllInChildren<RigidBody>()) {
        // The push along z equals the height of the limb: about 0.9 for the base and 3.35 for the
        // head when he stands, so he topples instead of sliding. The scatter adds at most 2 in a
        // random direction, which makes falls differ.
        limb->SetVelocity(Vec3(0, 2, limb->Object().Position().y) + Random::InsideUnitSphere() * c_Scatter);
    }
}

void StandUp(RagdollController& ragdoll) {
    // Physics lets go first, or it could move the limbs again after they are put back. Position
    // and rotation are both restored, since a fall changes both; the sizes never changed.
    ragdoll.EnableRagdoll(false);
    for (const Limb& limb : c_Limbs) {
        SceneObject& object = *ragdoll.Object().Find(limb.name);
        object.SetLocalPosition(limb.position);
        object.SetLocalRotation(c_NoRotation);
    }
}

// The runner is a child of a turning hub, 2.8 from its centre, and is carried round without moving
// himself. A lap of 360 degrees in 8 seconds is a steady 45 a second, and linear easing hides the
// seam between laps. The runner is returned, not the hub, because the camera has to follow him.
SceneObject& LapRunner(SceneObject& world) {
    constexpr float c_LapSeconds = 8;
    SceneObject& hub = world.AddChild("Lap");
    hub.SetPosition({0, 0, 1});
    Tweens::RotateBy(&hub, hub, {0, 360, 0}, c_LapSeconds).SetEase(Ease::Linear).SetLoops(c_Endless);
    SceneObject& runner = Exhibit(hub, "commander", {2.8f, 0, 0}, 1.5f);
    runner.Require<Animator>().m_DefaultState = "Run";
    return runner;
}

}  // namespace

void Pages::Dragging(Page page) {
    // Both move in x and y, so the view is level.
    PointOfView(page->World(), "LevelView", {0, 2.5f, -20}, 0);
    Draggable(page->World(), "item_box", {-1.7f, 3, 0}, "Stays").Add<DragAndDrop>();
    const Ref<HoldAndDrag> coin = Draggable(page->World(), "coin", {1.7f, 3, 0}, "Returns").Add<HoldAndDrag>();
    coin->m_ReturnInitialPos = true;

    page->Describe("Drag the two. The box stays where it is dropped,\nthe coin eases home.");
    page->Offer({"ToggleCanTranslate", "Lock the coin"}, [coin, page] {
        coin->m_CanTranslate = !coin->m_CanTranslate;
        page->Report(coin->m_CanTranslate ? "" : "The coin is locked");
    });
}

void Pages::Aiming(Page page) {
    SceneObject& world = page->World();
    AddFloor(world);
    for (const float x : {-2.2f, 0.0f, 2.2f}) {
        SceneObject& tower = Exhibit(world, "target_tower", {x, 0, 5}, 1.5f);
        tower.SetLayer(c_TargetLayer);
        // Half the height of 1.5 as the centre puts the foot of the box on the floor.
        tower.Add<BoxCollider>(Vec3(1, 1.5f, 1)).m_Center = c_Up * 0.75f;
    }

    world.Add<SlideController>();
    auto& gunner = Exhibit(world, "cannon", {0, 0, -4}, 1.3f).Add<SlideGunner>();
    gunner.m_Aim = AimingLine(world);
    gunner.m_Ball = {"Ball", Ball};
    // The pool gets the gunner's own recipe for the ball, so the name he asks for and the name
    // that is pooled cannot drift apart. Three balls and one marker are set up.
    auto& pooled = Scene::Find<PoolScript>()->SpawnDetailsList;
    pooled.push_back({gunner.m_Ball, 3});
    pooled.push_back({{"HitIndicator", HitIndicator}, 1});

    page->Describe(
        "Slide to aim, lift to fire. The marker shows a straight\nhit; a ball switches itself off after two "
        "seconds.");
    // These events belong to the class and not to this page's controller, so the subscriptions are
    // made in the name of the page.
    SlideController::OnSlide.Subscribe(page.Get(), [page](Vec2 displacement) {
        page->Report(fmt::format("Slide {:+.1f}, {:+.1f}", displacement.x, displacement.y));
    });
    SlideController::OnFinishTouch.Subscribe(page.Get(), [page] { page->Report(""); });
}

void Pages::Ragdoll(Page page) {
    AddFloor(page->World());
    const Ref<RagdollController> ragdoll = Snowman(page->World());

    page->Describe("The snowman is held together until\nhis limbs are handed over to physics.");
    page->Offer({"EnableRagdoll", "Knock over"}, [ragdoll] { KnockOver(*ragdoll); });
    page->Offer({"DisableRagdoll", "Stand up"}, [ragdoll] { StandUp(*ragdoll); });
}

void Pages::Cameras(Page page) {
    SceneObject& world = page->World();
    Exhibit(world, "tent", {0, 0, 1}, 1.3f);
    const Ref<SceneObject> runner = LapRunner(world);

    const Ref<CameraManager> cameras = world.Add<CameraManager>();
    // The pitch fits the place: from 19 up and 16 back, the angle down to the origin is about 50
    // degrees. Likewise the follow offset of 11 up and 12 back gives about 42, so a change to
    // either place needs a new pitch.
    cameras->m_StartCamera = PointOfView(world, "StartView", {0, 19, -16}, 50);
    cameras->m_FollowCamera = PointOfView(world, "FollowView", c_Zero, 42);
    cameras->m_FollowCamera->m_FollowOffset = {0, 11, -12};
    // Called once both cameras and the offset are set. The Overview button calls it again to
    // return to the start view.
    cameras->Initialize();

    page->Describe("The view glides between a fixed camera\nand one that follows the commander.");
    page->Offer({"StartFollowing", "Follow"}, [cameras, runner] { cameras->StartFollowing(runner); });
    page->Offer({"InitializeCameras", "Overview"}, [cameras] { cameras->Initialize(); });
}
