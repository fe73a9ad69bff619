/*
 * Opens a scene of either kind and builds the parts that both kinds can share. OpenScene reads the
 * catalogue, lets the builder for that kind put the scene together, then hands the levels to the
 * game manager found in it. BuildGameScene makes the camera, pool, sound, interface and services,
 * and stores the managers in the GameManager it is given. It returns the camera, the pool and the
 * interface's manager for its caller to build on.
 */
#include "Scenes/GameScene.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Scene/Scene.h"
#include "Game/Core/AudioManager.h"
#include "Game/Core/Camera/CameraController.h"
#include "Game/Core/Data/SaveLoadManager.h"
#include "Game/Core/HapticManager.h"
#include "Game/Effects/FloatingMoney3D.h"
#include "Scenes/Battle/BattleScene.h"
#include "Scenes/Catalogue.h"
#include "Scenes/Effects/Effects.h"
#include "Scenes/Interface/Interface.h"
#include "Scenes/Interface/LoadingOverlay.h"
#include "Scenes/Interface/TutorialOverlay.h"
#include "Scenes/Palette.h"
#include "Scenes/Services.h"
#include "Scenes/Shooter/ShooterScene.h"

using namespace Velmora::Core;

namespace {

constexpr const char* c_Music[] = {"Music", "MainMusic"};
constexpr const char* c_Sounds[] = {
    "Arrow",         "ButtonTap", "CastleExplosion", "CastleHit1",   "CastleHit2",   "CastleHit3",
    "Combo",         "EnemyHit1", "EnemyHit2",       "Fail",         "Flame",        "Gem",
    "Sell",          "Shoot",     "SoldierJump1",    "SoldierJump2", "SoldierJump3", "SoldierRunStart",
    "SoldierSelect", "Win",
};

}  // namespace

Camera& BuildMainCamera() {
    auto& camera = SceneObject::Create("MainCamera").Add<Camera>();
    camera.m_IsMain = true;
    camera.m_NarrowestAspect = Canvas::c_ReferenceAspect;
    // Leaves out the layer of the flying coins, which the front-plane camera draws.
    camera.m_CullingMask = c_AllLayers & ~MaskOf(FloatingMoney3D::c_FrontPlaneLayer);
    camera.m_Background = Palette::c_Grass;
    return camera;
}

// The clips are mixed against each other as they are made, so all play at full volume.
void BuildAudio() {
    auto& clips = SceneObject::Create("Audio").Add<AudioManager>().m_AudioClips;
    for (const char* name : c_Music) clips.push_back({name, AudioClip::Load(name), true});
    for (const char* name : c_Sounds) clips.push_back({name, AudioClip::Load(name), false});
}

void OpenScene(SceneKind kind) {
    const std::string folder = kind == SceneKind::Battle ? "levels/battle/" : "levels/shooter/";
    // Read before the build starts, so that a faulty catalogue throws before any object of the new
    // scene is made.
    Catalogue catalogue = ReadCatalogue(JsonValue::Load(folder + "catalogue.json"), folder);
    Scene::Build([&] {
        if (kind == SceneKind::Battle) {
            BuildBattleScene();
        } else {
            BuildShooterScene();
        }
        // Looked up in the scene, so the builder above must have made it and set its
        // m_LevelManager.
        GameManager& game = *Ref<GameManager>(Scene::Find<GameManager>());
        // Has to be copied before the next line moves the chapters away. The loop's start lies
        // outside them, so it can still be read afterwards.
        game.m_TutorialLevel = catalogue.chapters.m_FinalTutorialLevel;
        game.m_LevelManager->m_ChapteredLevelContainer = std::move(catalogue.chapters);
        game.m_LevelManager->m_LoopStartIndex = catalogue.loopStartIndex;
    });
}

GameSceneParts BuildGameScene(GameManager& game, InputManager& input) {
    Camera& camera = BuildMainCamera();
    auto& pool = SceneObject::Create("Pool").Add<PoolScript>();
    BuildAudio();
    SceneObject::Create("Haptics").Add<HapticManager>();

    // Comes before the effects, which need its coin icon as the target of the coin flights.
    const Interface interface = BuildInterface();
    BuildTutorialOverlay();
    BuildLoadingOverlay();
    const Services services = BuildServices();

    game.m_LevelManager = SceneObject::Create("Levels").Add<LevelManager>();
    game.m_SaveLoadManager = SceneObject::Create("SaveFile").Add<SaveLoadManager>();
    game.m_UIManager = interface.manager;
    game.m_InputManager = input;
    game.m_SDKManager = services.sdkManager;
    game.m_SDKEventManager = services.eventManager;
    game.m_VMRProjectDebugger = interface.debugPanel;
    game.m_ConfettiController = BuildEffects(camera, pool, interface.coinIcon);
    game.m_CameraController = camera.Object().Add<CameraController>();
    return {camera, pool, interface.manager};
}
