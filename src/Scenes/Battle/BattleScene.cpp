#include "Scenes/Battle/BattleScene.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Physics/Physics.h"
#include "Game/Pelloran/Core/PelloranGameManager.h"
#include "Game/Pelloran/Core/PelloranInput.h"
#include "Scenes/Battle/Framing.h"
#include "Scenes/Battle/LevelTemplate.h"
#include "Scenes/Battle/Stage.h"
#include "Scenes/Effects/Effects.h"
#include "Scenes/GameScene.h"

using namespace Stage;

namespace {

// The first level glides in from the view of a board of this size.
constexpr Vec2i c_OpeningView{6, 6};

void AimCamera(Camera& camera) {
    camera.Object().SetPosition(Framing(c_OpeningView).CameraPosition());
    camera.Object().SetRotation(Framing::CameraRotation());
}

}  // namespace

void BuildBattleScene() {
    SceneObject& battle = SceneObject::Create("Battle");
    auto& input = battle.Add<PelloranInput>();
    input.m_DefaultLayer = input.m_FocusLayer = MaskOf(c_TouchLayer);
    const GameSceneParts parts = BuildGameScene(battle.Add<PelloranGameManager>(), input);
    AimCamera(parts.camera);

    // The castle's pieces start out overlapping, and must not bar a soldier's way once they lie.
    Physics::SetLayersCollide(c_DebrisLayer, c_DebrisLayer, false);
    Physics::SetLayersCollide(c_DebrisLayer, c_SoldierLayer, false);

    const BattleTemplates templates(parts.pool);
    const Ref<PulsingTextUIFX> counter = BuildLinkCounter();
    Assets::SetTemplateLoader([templates, counter](const std::string& path) {
        return LevelTemplate(path, ReadBattleLevel(JsonValue::Load(path)), templates, counter);
    });
}
