/*
 * Covers the small services that the game shares: singletons, the object pool, haptics, the camera
 * and particle effects. A test makes the component it needs in a running scene, lets frames or
 * seconds pass, and looks at what remains or was played. Components are often configured in the
 * callback given to Make, and what matters in several tests is the state at that moment.
 */
#include "Game/Core/Camera/CameraController.h"
#include "Game/Core/HapticManager.h"
#include "Game/Core/InputManager.h"
#include "Game/Core/Particles/ConfettiController.h"
#include "Game/Core/Particles/CustomParticleController.h"
#include "Game/Core/Pooling/PoolScript.h"
#include "Kits/Local/LocalHaptics.h"
#include "Support/RuntimeTest.h"

using namespace Velmora::Core;
using testing::ElementsAre;

namespace {

using CoreServicesTest = RuntimeTest;

// The two input types differ but share InputManager, so uniqueness holds for the base and not for
// the exact type. The duplicate loses its component only, while its object stays. The pool works
// the other way round: the newest becomes the instance and the older one lives on.
TEST_F(CoreServicesTest, TheFirstManagerStaysAndTheLastSingletonIsPublished) {
    struct OneInput : InputManager {};
    struct OtherInput : InputManager {};
    const Ref<OneInput> first = Make<OneInput>();
    const Ref<OtherInput> duplicate = Make<OtherInput>();
    const Ref<SceneObject> carrier = duplicate->Object();
    const Ref<PoolScript> older = Make<PoolScript>();
    const Ref<PoolScript> newer = Make<PoolScript>();
    Frames();
    EXPECT_TRUE(first && carrier && older);
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(PoolScript::Instance(), newer);

    first->Destroy();
    newer->Destroy();
    Frames();
    const Ref<OtherInput> successor = Make<OtherInput>();
    Frames();
    EXPECT_TRUE(successor);
    // The older pool still exists, but it does not step in as the instance when the newer one is
    // gone.
    EXPECT_FALSE(PoolScript::Instance());
}

TEST_F(CoreServicesTest, ThePoolHandsOutTheEarliestFreeCopyAndGrows) {
    // Copies are renamed on creation, so a lookup by "Arrow" can succeed only through the name of
    // the template.
    const Template arrow("Arrow", [](SceneObject& copy) { copy.SetName("Copy"); });
    const Template namesake("Arrow", [](SceneObject&) {});
    auto& pool = Make<PoolScript>([&](PoolScript& made) { made.SpawnDetailsList = {{arrow, 2}}; });
    const auto& copies = pool.SpawnDetailsList[0].PooledObjects;

    SceneObject& first = pool.GetPooledObject("Arrow");
    SceneObject& second = pool.GetPooledObject(arrow);
    EXPECT_TRUE(first.IsActive() && second.IsActive());
    EXPECT_THAT(copies, ElementsAre(&first, &second));
    // Both prepared copies are in use, so this call has to make a third.
    SceneObject& third = pool.GetPooledObject(arrow);

    first.Destroy();
    third.SetActive(false);
    second.SetActive(false);
    Frames();
    // The third copy was released before the second, yet the second is handed out: the place in
    // the list decides, not the time of release. The destroyed first copy is passed over, and the
    // count stays at 3.
    EXPECT_EQ(&pool.GetPooledObject(arrow), &second);
    EXPECT_EQ(copies.size(), 3u);

    EXPECT_THROW(pool.GetPooledObject("Copy"), std::invalid_argument);
    // Given a template, the pool goes by its identity. This one shares the name "Arrow" and is
    // still refused until it is added.
    EXPECT_THROW(pool.GetPooledObject(namesake), std::invalid_argument);
    pool.AddObjectToPool(namesake, 1);
    EXPECT_EQ(pool.GetPooledObject(namesake).Parent(), &pool.Object());
    // The name now fits two templates, and the one listed first answers. Its second copy is in
    // use, so its third is the free one.
    EXPECT_EQ(&pool.GetPooledObject("Arrow"), &third);
}

TEST_F(CoreServicesTest, ACopyInUseUnderAnInactiveParentIsNotHandedOutAgain) {
    const Template arrow("Arrow", [](SceneObject&) {});
    auto& pool = Make<PoolScript>([&](PoolScript& made) { made.SpawnDetailsList = {{arrow, 2}}; });
    SceneObject& quiver = SceneObject::Create("Quiver");
    quiver.SetActive(false);

    SceneObject& carried = pool.GetPooledObject(arrow);
    carried.SetParent(&quiver);
    SceneObject& returned = pool.GetPooledObject(arrow);
    returned.SetParent(&quiver);
    returned.SetActive(false);
    // IsActive also depends on the parents, so it is false for a copy that is in use. Judged by
    // it, the pool would hand out the same copy twice.
    EXPECT_FALSE(carried.IsActive());
    EXPECT_EQ(&pool.GetPooledObject(arrow), &returned) << "its own flag is off, so it is free";
    SceneObject& third = pool.GetPooledObject(arrow);
    EXPECT_TRUE(&third != &carried && &third != &returned);
    EXPECT_EQ(pool.SpawnDetailsList[0].PooledObjects.size(), 3u);
}

TEST_F(CoreServicesTest, HapticsAreThinnedOutWhenTheirDelayEnds) {
    m_Settings.isAndroid = true;
    Restart();
    const auto& haptics = Kits::HandIn<LocalHaptics>();
    // Asked for before there is a HapticManager, and it must not be played later: no Failure
    // appears in the result.
    HapticManager::SetVibration(Haptics::Failure);
    Make<HapticManager>();
    Play(0.2);

    // Six requests leave three effects, in the order in which their delays end. Success has no
    // delay and plays before those that were given one, and Warning, due at the same moment, is
    // dropped.
    HapticManager::SetVibration(Haptics::RigidImpact, 0.2f);
    HapticManager::SetVibration(Haptics::Success);
    HapticManager::SetVibration(Haptics::Warning);
    HapticManager::SetVibration(Haptics::None, 0.4f);
    HapticManager::SetVibration(Haptics::HeavyImpact, 0.5f);
    HapticManager::SetVibration(Haptics::SoftImpact, 0.6f);
    Play(1);
    EXPECT_THAT(haptics.Played(),
                ElementsAre(HapticPreset::Success, HapticPreset::MediumImpact, HapticPreset::SoftImpact));
}

TEST_F(CoreServicesTest, TheCameraGlidesWhileItsLensChangesAtOnce) {
    auto& controller = Make<CameraController>([](CameraController& made) {
        auto& camera = made.Object().Add<Camera>();
        camera.m_CullingMask = MaskOf(0);
        camera.m_OrthographicSize = 9;
        made.m_EqualWidth = true;
    });
    const auto& camera = controller.Object().Require<Camera>();
    const auto x = [&] { return camera.Object().Position().x; };
    // The size was set to 9; with m_EqualWidth on it is already 16 when Make returns.
    EXPECT_FLOAT_EQ(camera.m_OrthographicSize, 16);

    SceneObject& pose = SceneObject::Create("Pose");
    controller.SetCameraProperties(pose, 40, MaskOf(3));
    pose.SetPosition({10, 0, 0});
    // Lens and mask change within the call, the mask back to the one the camera was made with
    // instead of MaskOf(3). Only the position takes time: 0.25 seconds in, it is about halfway
    // from 0 to 10.
    controller.SetCameraProperties(pose, 20, false, CameraController::c_UsualGlide);
    EXPECT_EQ(camera.m_FieldOfView, 20);
    EXPECT_EQ(camera.m_CullingMask, MaskOf(0));
    Play(0.25);
    EXPECT_NEAR(x(), 5, 0.4);

    pose.SetPosition({-1, 0, 0});
    // The glide towards 10 is still running here. If the cut did not end it, it would pull the
    // camera away from -1 again.
    controller.SetCameraProperties(pose, 20, true, 0);
    Play(0.5);
    EXPECT_EQ(x(), -1) << "a cut ends the glide";
}

TEST_F(CoreServicesTest, AOneOffEffectIsTintedAndOutlastsItsLongestSystem) {
    const Ref<CustomParticleController> effect = Make<CustomParticleController>();
    effect->m_Particle = effect->Object().Add<ParticleSystem>();
    auto& late = effect->Object().AddChild("Late").Add<ParticleSystem>();
    late.m_StartDelay = {0, 0.5f};
    effect->m_SubParticles = {late};

    // The first colour goes to the material of the main system; the second, with the speed, goes
    // to the sub-systems.
    effect->Initialize({c_Black}, c_Red, 3);
    EXPECT_EQ(effect->m_Particle->m_Material.color, c_Black);
    EXPECT_EQ(late.m_StartColor, c_Red);
    EXPECT_EQ(late.m_StartSpeed.max, 3);
    EXPECT_TRUE(late.IsPlaying());
    // The end is bracketed: the effect is alive after 1.4 seconds and destroyed by 1.6, so the
    // delayed sub-system counts towards its life.
    Play(1.4);
    EXPECT_TRUE(effect);
    Play(0.2);
    EXPECT_FALSE(effect);
}

TEST_F(CoreServicesTest, ConfettiPlaysWhatWasActiveAtItsCreation) {
    SceneObject& root = SceneObject::Create("Confetti");
    const auto& shown = root.AddChild("Shown").Add<ParticleSystem>();
    const auto& hidden = root.AddChild("Hidden").Add<ParticleSystem>();
    hidden.Object().SetActive(false);
    // Added while Hidden is inactive, and Hidden is switched on only afterwards. Swapping these
    // steps would make it part of the confetti.
    auto& confetti = root.Add<ConfettiController>();
    hidden.Object().SetActive(true);

    confetti.PlayConfetti();
    EXPECT_TRUE(shown.IsPlaying());
    EXPECT_FALSE(hidden.IsPlaying());
}

}  // namespace
