/*
 * Sets up the enemy's side of a level: the attack manager, the zone where soldiers land, a castle
 * or a camp, the foot soldiers and an archer's tower. Places are given as shares of the screen,
 * and Framing turns them into points on the grass, so the siege looks alike behind a board of any
 * size. Model sizes follow the scenery's scale for the same reason. Each enemy with health gets a
 * sign, a label with a picture hung below it, and a castle also carries a hidden set of loose
 * pieces for its collapse.
 */
#include "Scenes/Battle/Siege.h"

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Render/Billboard.h"
#include "Game/Pelloran/EnemySystem/Enemy_Castle.h"
#include "Game/Pelloran/EnemySystem/Enemy_Soldier.h"
#include "Game/Pelloran/EnemySystem/SoldierLandingZone.h"
#include "Game/Pelloran/EnemySystem/SoldiersAttackManager.h"
#include "Scenes/Battle/BattleParticles.h"
#include "Scenes/Battle/HealthTag.h"
#include "Scenes/Battle/Stage.h"
#include "Scenes/Effects/Legible.h"
#include "Scenes/Palette.h"

using namespace Stage;

namespace {

// Places on the screen.
constexpr Vec2 c_CastleGate{0.5f, 0.305f};
// Just clear of the level's title.
constexpr Vec2 c_Banner{0.5f, 0.114f};
constexpr Vec2 c_LargeBanner{0.5f, 0.124f};
constexpr Vec2 c_TowerBesideCastle{0.165f, 0.25f};
constexpr Vec2 c_TowerAlone{0.5f, 0.255f};
// In one bank behind the tower, above where a level's caption stands.
constexpr Vec2 c_Tents[] = {{0.19f, 0.205f}, {0.81f, 0.205f}, {0.35f, 0.18f}, {0.65f, 0.18f}};
constexpr float c_FrontRank = 0.345f;
constexpr float c_RankSpacing = 0.022f;
constexpr float c_FileSpacing = 0.125f;
// Two ranks spread wider, so that each badge stands clear of the others and of the faces of the front rank.
constexpr float c_TwoRankSpacing = 0.085f;
constexpr float c_TwoRankWidth = 0.66f;
constexpr Vec2 c_LandingFarCorner{0.8f, 0.368f};

constexpr int c_FootSoldiersPerRank = 5;
constexpr float c_FootSoldierScale = 0.88f;
// The citadel is taller, and would reach under the level's title at full size.
constexpr float c_CitadelScale = 0.92f;
constexpr float c_LandingMargin = 0.3f;

// The picture's height is not given here: AddHealthSign derives it from the width and the sprite's
// own shape.
struct Sign {
    const char* sprite;
    float width;
    float fontSize;
};

constexpr Sign c_CastleBanner{"castle_banner", 1.6f, 0.6f};
constexpr Sign c_CitadelBanner{"citadel_banner", 2.15f, 0.72f};
constexpr Sign c_SoldierBadge{"badge", 0.56f, 0.39f};
// At his feet, where it hides neither the castle nor the rank behind him.
constexpr Vec3 c_BadgePosition{0, 0, -0.34f};

// The position is local to the parent. Both callers pass the "Archer" node of the parent's model,
// so he stands on his mark and takes on the scale of the tower or castle below him.
EnemyArcher& AddArcher(SceneObject& parent, Vec3 position) {
    const ModelRenderer& figure = AddModel(parent, "archer", position);
    SceneObject& object = figure.Object();
    object.SetLocalRotation(Euler(0, 180, 0));

    auto& archer = object.Add<EnemyArcher>();
    archer.m_Animator = object.Get<Animator>();
    archer.m_ArrowSpawnPoint = object.AddChild("ArrowSpawn");
    archer.m_ArrowSpawnPoint->SetLocalPosition(figure.GetModel()->NodePosition("ArrowSpawn"));
    archer.m_ArrowHeight = 2.5f;
    archer.m_ArrowDelay = 0.35f;
    archer.m_ArrowDuration = 0.55f;
    archer.m_ParticleColor = Palette::c_Enemy;
    return archer;
}

void AddArcherTower(SceneObject& parent, Vec3 position, float scale) {
    const ModelRenderer& tower = AddModel(parent, "watchtower", position, scale);
    AddShadow(tower.Object(), Vec2(1.9f), c_GrassHeight);
    AddArcher(tower.Object(), tower.GetModel()->NodePosition("Archer"));
}

// Where there is no castle.
void AddCamp(SceneObject& parent, const Framing& framing) {
    for (const Vec2 place : c_Tents) {
        const ModelRenderer& tent = AddModel(parent, "tent", framing.GrassAt(place), framing.SceneryScale());
        AddShadow(tent.Object(), Vec2(1.7f), c_GrassHeight);
    }
}

// An enemy's health on a picture, both of which nothing in the world hides.
WorldLabel& AddHealthSign(SceneObject& enemy, int health, Vec3 position, const Sign& sign) {
    // The picture comes first, so that the number is drawn over it, and then hangs below the label to shrink with
    // it.
    auto& picture = enemy.AddChild("Sign").Add<Billboard>();
    picture.m_Sprite = Sprite::Load(sign.sprite);
    // Scales both sides by one factor, which keeps the sprite's shape: one of 200 by 100 at a
    // width of 1.6 becomes 1.6 by 0.8.
    picture.m_Size = picture.m_Sprite->size * (sign.width / picture.m_Sprite->size.x);
    picture.m_IsOnTop = true;
    picture.Object().Add<Legible>().m_Picture = picture;

    WorldLabel& label = AddLabel(enemy, std::to_string(health), position, sign.fontSize);
    label.m_IsOnTop = true;
    picture.Object().SetParent(&label.Object(), false);
    return label;
}

void AddRuins(Enemy_Castle& castle, const Model& pieces, const Dusk& dusk) {
    SceneObject& ruins = castle.Object().AddChild("Ruins");
    // Starts inactive, since the whole walls in m_DefaultModel stand in the same place.
    ruins.SetActive(false);
    castle.m_FracturedModel = ruins;
    AddCollapse(ruins, pieces.Bounds().Size().x);

    for (const auto& [model, position] : pieces.Pieces()) {
        ModelRenderer& renderer = AddModel(ruins, *model, position);
        dusk.Darken(renderer);
        SceneObject& piece = renderer.Object();
        piece.SetLayer(c_DebrisLayer);
        // Four fifths of the piece along each axis, about its own centre, which leaves gaps
        // between the colliders of pieces whose bounds just touch.
        piece.Add<BoxCollider>(model->Bounds().Size() * 0.8f).m_Center = model->Bounds().Center();
        piece.Add<RigidBody>().m_AngularDrag = 5;
        castle.m_CastleFractures.emplace_back(piece.Add<CastleFracture>());
    }
}

// The level must have a castle, as level.castle is read without a test.
void AddCastle(SceneObject& enemies, const BattleLevel& level, const Framing& framing, const Dusk& dusk) {
    const bool isCitadel = level.castle->isCitadel;
    const std::string name = isCitadel ? "castle_boss" : "castle";
    const Model& model = *Model::Load(name);
    const float scale = framing.SceneryScale() * (isCitadel ? c_CitadelScale : 1);
    const Vec3 size = model.Bounds().Size();

    SceneObject& object = enemies.AddChild("Castle");
    // Moves the castle back by half its scaled depth, so that its front and not its middle stands
    // at the gate's place. A model 4 deep at scale 0.5 moves by 1.
    object.SetLocalPosition(framing.GrassAt(c_CastleGate) + c_Forward * (size.z / 2 * scale));
    object.SetLocalScale(scale);
    object.Add<BoxCollider>(size * Vec3(0.95f, 1, 0.85f)).m_Center = model.Bounds().Center();

    auto& castle = object.Add<Enemy_Castle>();
    castle.m_Health = level.castle->health;
    // Grows with the root of the scale: at 0.81 the force is 90, not 81.
    castle.m_ExplosionForce = 100 * std::sqrt(scale);
    castle.m_DebrisDuration = 2.5f;
    // The height comes from the model's banner node and the rest from the place on the screen, so
    // the sign keeps its place there for any size of castle. The object must already have its
    // position and scale, because ToWorld here and ToLocal below depend on both.
    const Vec3 banner =
        framing.PointAt(isCitadel ? c_LargeBanner : c_Banner, object.ToWorld(model.NodePosition("Banner")).y);
    castle.m_HealthText = AddHealthSign(object, castle.m_Health, object.ToLocal(banner),
                                        isCitadel ? c_CitadelBanner : c_CastleBanner);
    if (level.isArcherOnWall) castle.m_Archer = AddArcher(object, model.NodePosition("Archer"));

    // The walls are a child of their own, so they can be switched apart from the object that holds
    // the health, the collider, the sign and the ruins.
    ModelRenderer& walls = AddModel(object, name);
    dusk.Darken(walls);
    AddShadow(walls.Object(), Vec2(size.x, size.z) * 1.45f, c_GrassHeight);
    castle.m_DefaultModel = walls.Object();
    AddRuins(castle, *Model::Load(name + "_pieces"), dusk);
}

void AddFootSoldier(SceneObject& enemies, int health, Vec3 position, float scale, const Template& blast) {
    SceneObject& object = AddModel(enemies, "enemy_soldier", position, scale).Object();
    AddShadow(object, Vec2(0.8f), c_GrassHeight);
    object.Add<SphereCollider>(0.33f).m_Center = c_Up * 0.25f;

    auto& soldier = object.Add<Enemy_Soldier>();
    soldier.m_Health = health;
    soldier.m_DestroyedParticle = blast;
    soldier.m_Color = Palette::c_Enemy;
    // The tag must sit on the same object as the soldier: it tells its own hits from those of
    // other enemies by comparing objects.
    object.Add<HealthTag>().m_Label = AddHealthSign(object, health, c_BadgePosition, c_SoldierBadge);
}

// Centred before the gate; a second rank stands in the gaps of the first.
void AddFootSoldiers(SceneObject& enemies, const std::vector<int>& healths, const Framing& framing,
                     const Template& blast) {
    const int count = static_cast<int>(healths.size());
    const float scale = framing.SceneryScale() * c_FootSoldierScale;
    const bool hasTwoRanks = count > c_FootSoldiersPerRank;
    // Five soldiers stand in one rank from 0.25 to 0.75 of the screen's width. Six make two ranks
    // at 0.085 apart, from 0.2875 to 0.7125. From nine on the total width is held at 0.66, so ten
    // stand about 0.073 apart. The division is reached only with more than five, so its divisor is
    // never 0.
    const float spacing =
        hasTwoRanks ? std::min(c_TwoRankSpacing, c_TwoRankWidth / static_cast<float>(count - 1)) : c_FileSpacing;
    for (int i = 0; i < count; ++i) {
        const float file = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
        // Every odd soldier steps back. A smaller y is higher on the screen and so farther from
        // the camera.
        const float rank = hasTwoRanks && i % 2 == 1 ? 1 : 0;
        const Vec3 position = framing.GrassAt({0.5f + file * spacing, c_FrontRank - rank * c_RankSpacing});
        AddFootSoldier(enemies, healths[static_cast<size_t>(i)], position, scale, blast);
    }
}

// Between the slab and the foot soldiers.
void AddLandingZone(SceneObject& siege, const Framing& framing) {
    const Vec3 far = framing.GrassAt(c_LandingFarCorner);
    // Capped at the far edge, so the zone's depth cannot turn negative; at worst it is 0. With a
    // slab reaching to 4 and a far edge at 6, the zone runs from 4.3 to 6, centred on 5.15.
    const float near = std::min(framing.SlabReach().y + c_LandingMargin, far.z);
    auto& zone = siege.Add<SoldierLandingZone>();
    zone.m_LandingSize = {2 * far.x, 1, far.z - near};
    // Half its height of 1 above the grass, so its underside lies on the grass.
    zone.m_LandingCenter = {0, c_GrassHeight + 0.5f, (far.z + near) / 2};
    zone.m_RandomRange = far.x;
}

}  // namespace

void BuildSiege(SceneObject& root, const BattleLevel& level, const Framing& framing, const Dusk& dusk,
                const Template& blast) {
    // Points from Framing are in world space but are set as local positions below this object, so
    // it and "Enemies" must stay unmoved, unturned and unscaled.
    SceneObject& siege = root.AddChild("Siege");
    siege.Add<SoldiersAttackManager>().m_MultipliedJumpDelay = 0.04f;
    AddLandingZone(siege, framing);

    SceneObject& enemies = siege.AddChild("Enemies");
    enemies.Add<EnemyManager>();
    if (level.castle) {
        AddCastle(enemies, level, framing, dusk);
    } else {
        AddCamp(siege, framing);
    }
    AddFootSoldiers(enemies, level.footSoldiers, framing, blast);
    // With a castle, AddCastle has already put the archer on the wall when the level asks for it,
    // and a tower would add a second one.
    if (!level.isArcherOnWall) {
        const Vec3 position = framing.GrassAt(level.castle ? c_TowerBesideCastle : c_TowerAlone);
        AddArcherTower(siege, position, framing.SceneryScale());
    }
}
