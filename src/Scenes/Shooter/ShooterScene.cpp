/*
 * Sets up the shooter's scene: which layers collide, how a level's path becomes a template, and
 * the input, game, shooter and cannon, which are then handed to the common game scene. The shooter
 * is made before the cannon, which keeps a reference to it.
 */
#include "Scenes/Shooter/ShooterScene.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Render/BlobShadow.h"
#include "Game/ShooterGame/ShooterGameInput.h"
#include "Game/ShooterGame/ShooterGameManager.h"
#include "Scenes/GameScene.h"
#include "Scenes/Shooter/Arena.h"
#include "Scenes/Shooter/Cannon.h"
#include "Scenes/Shooter/ShooterEffects.h"
#include "Scenes/Shooter/ShooterLevel.h"

namespace {

ShooterGameShooter& BuildShooter() {
    auto& shooter = SceneObject::Create("Shooter").Add<ShooterGameShooter>();
    shooter.m_PlayRadius = 24;
    shooter.m_LowestHeight = -1;
    return shooter;
}

void BuildCannon(ShooterGameShooter& shooter) {
    auto& cannon = SceneObject::Create("Cannon").Add<Cannon>();
    cannon.Object().SetPosition({0, 0, -5.15f});
    cannon.m_Shooter = shooter;
    cannon.m_Gun = cannon.Object().AddChild("Gun");
    cannon.m_Gun->Add<ModelRenderer>(Model::Load("cannon"));
    cannon.m_Gun->Add<BlobShadow>().m_Size = {1.9f, 2.3f};
    // The smoke hangs from the cannon and not from the gun, so the recoil does not carry it along.
    cannon.m_Smoke = AddPuff(cannon.Object());
    cannon.m_Smoke->Object().SetLocalPosition({0, 0.55f, 1});
    cannon.m_Smoke->Object().SetLocalScale(0.6f);
}

}  // namespace

void BuildShooterScene() {
    // Balls and scenery pass through the arena's unseen walls.
    for (const int layer : {Arena::c_SceneryLayer, ShooterGameShooter::c_BallLayer}) {
        Physics::SetLayersCollide(Arena::c_WallLayer, layer, false);
    }
    // The file is read and checked as the template is loaded, so a bad level is refused before any
    // of its objects are built.
    Assets::SetTemplateLoader([](const std::string& path) {
        return ShooterLevelTemplate(path, ShooterLevelFile::Read(JsonValue::Load(path)));
    });

    auto& input = SceneObject::Create("Input").Add<ShooterGameInput>();
    input.m_DefaultLayer = MaskOf(Arena::c_SceneryLayer) | MaskOf(Arena::c_TargetLayer);
    input.m_FocusLayer = MaskOf(Arena::c_TargetLayer);

    auto& game = SceneObject::Create("Game").Add<ShooterGameManager>();
    game.m_Shooter = BuildShooter();
    BuildCannon(*game.m_Shooter);
    BuildGameScene(game, input);
}
