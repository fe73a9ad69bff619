// Opens one of the game's two scenes, and assembles what they have in common.
#pragma once

#include "Engine/Render/Camera.h"
#include "Game/Core/Pooling/PoolScript.h"
#include "Game/Session/GameManager.h"

enum class SceneKind { Battle, Shooter };

// Builds the scene in the current runtime; its first frame starts the saved level. The host has handed in its kits.
// Throws when an asset that the scene itself needs, such as its catalogue, is missing or wrong.
void OpenScene(SceneKind kind);

// What a mode may want to add to or tune.
struct GameSceneParts {
    Camera& camera;
    PoolScript& pool;
    Velmora::Core::UIManager& ui;
};

// For a mode's scene builder, which OpenScene calls inside Scene::Build: makes the camera, the services, the
// interface and the effects, and wires them to the mode's manager. The mode adds its own pool entries and its
// template loader.
GameSceneParts BuildGameScene(Velmora::Core::GameManager& game, Velmora::Core::InputManager& input);

// Two of its parts, for a scene that has no game manager.
Camera& BuildMainCamera();
void BuildAudio();
