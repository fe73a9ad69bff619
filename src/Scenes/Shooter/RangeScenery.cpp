#include "Scenes/Shooter/RangeScenery.h"

#include <cmath>

#include "Engine/Canvas/Canvas.h"
#include "Engine/Scene/Random.h"
#include "Scenes/Dusk.h"
#include "Scenes/Palette.h"
#include "Scenes/Props.h"
#include "Scenes/ScreenReach.h"
#include "Scenes/Shooter/Arena.h"

namespace {

constexpr Paint c_Grass{Palette::c_Grass, Color::Hex(0x5F55AC)};
constexpr Paint c_DarkGrass{Palette::c_DarkGrass, Color::Hex(0x544A9F)};
constexpr Paint c_FarHills{Color::Hex(0x8FD3B0), Color::Hex(0x8A62AE)};
constexpr Paint c_Sand{Palette::c_DarkTile, Color::Hex(0xE2B9A2)};
constexpr Paint c_SandEdge{Color::Hex(0xD3B783), Color::Hex(0x8B6FB4)};
constexpr Paint c_Clouds{c_White, Color::Hex(0xFFB9C4)};

// Flat things lie this far above each other, and all of them under the shadows.
constexpr float c_Coat = 0.02f;
constexpr float c_FenceScale = 1.3f;
constexpr uint64_t c_ScatterSeed = 11;

// For windows wider than the design's, the hills run on beside those above, and a loose wood grows on the lawn from
// just beyond the design's sides out to where a 21:9 window ends, in cells of which each holds a tree, a bush or a
// rock, a plant, or nothing. Across, the cells are in the design's widths; up, in its screen's heights.
constexpr float c_WoodNearEdge = 0.17f;
constexpr float c_WoodFarEdge = 1.75f;
constexpr Vec2 c_WoodCell{0.13f, 0.06f};
constexpr float c_WoodBottom = 0.08f;
// The wood ends before the hills behind the castle, and its trees stand back from the cannon, which they would
// tower over.
constexpr float c_WoodFarthest = 30;
constexpr float c_TreesFrom = 1;
constexpr uint64_t c_WoodSeed = 23;
// The first hill of each row beyond those of the design, and the step to the next; the last is past where the
// widest window ends.
constexpr float c_FarHillsFrom = 52;
constexpr float c_FarHillStep = 18;
constexpr float c_NearHillsFrom = 27;
constexpr float c_NearHillStep = 14;
constexpr int c_HillsBeyond = 5;

// A place on the ground, with a size.
struct Spot {
    float x;
    float z;
    float size;
};

float ViewSlope() { return Tan(glm::radians(Arena::c_FieldOfView / 2)); }

Quat ViewTurn() { return Euler(Arena::c_CameraPitch, 0, 0); }

// Where the camera's sight through a place of the design's screen meets the ground. The place is in the design's
// widths from its left side and its heights from its foot, and may lie beyond either side.
Vec3 GroundAt(Vec2 place) {
    const Vec3 sight = ViewTurn() * Vec3((2 * place.x - 1) * ViewSlope() * Canvas::c_ReferenceAspect,
                                         (2 * place.y - 1) * ViewSlope(), 1);
    return Arena::c_CameraPosition + sight * (-Arena::c_CameraPosition.y / sight.y);
}

// How far a point lies beyond the side of the design's screen, in its widths.
float BeyondTheView(Vec3 point) {
    const float depth = glm::dot(point - Arena::c_CameraPosition, ViewTurn() * c_Forward);
    const float halfWidth = depth * ViewSlope() * Canvas::c_ReferenceAspect;
    return (std::abs(point.x) / halfWidth - 1) / 2;
}

class RangeBuilder {
public:
    explicit RangeBuilder(SceneObject& level) : m_Root(level.AddChild("Scenery")), m_Dusk(level) {}

    HardLevelModule& Build(bool hasBossCastle) {
        AddSky();
        AddGround();
        AddHills();
        AddCastle(hasBossCastle);
        AddWoods();
        AddFence();
        AddCamp();
        AddForeground();
        AddWood();
        return m_Dusk.Module();
    }

private:
    SceneObject& Prop(const std::string& name, Vec3 position, Vec3 scale, float yaw = 0) {
        SceneObject& prop = AddModel(m_Root, name, position, scale).Object();
        prop.SetLocalRotation(Euler(0, yaw, 0));
        return prop;
    }

    SceneObject& Standing(const std::string& name, Spot spot, float shadow, float yaw = 0) {
        SceneObject& prop = Prop(name, {spot.x, 0, spot.z}, Vec3(spot.size), yaw);
        AddShadow(prop, Vec2(shadow));
        m_Dusk.Darken(prop.Require<ModelRenderer>());
        return prop;
    }

    SceneObject& Tint(SceneObject& prop, Paint paint) {
        m_Dusk.Tint(prop.Require<ModelRenderer>(), paint);
        return prop;
    }
    void OnlyByDay(SceneObject& prop) { prop.SetParent(&m_Dusk.DayOnly()); }
    void OnlyAtDusk(SceneObject& prop) { prop.SetParent(&m_Dusk.DuskOnly()); }
    // Shown only once the screen reaches so far beyond the design's side.
    void Beyond(SceneObject& prop, float beyond) { m_Root.GetOrAdd<ShownWithinReach>().Add(prop, beyond); }

    void AddSky() {
        constexpr Vec3 c_Foot{0, 0.5f, 70};
        constexpr Vec3 c_Size{200, 30, 1};
        for (const float side : {0.0f, -1.0f, 1.0f}) {
            const Vec3 foot = c_Foot + c_Right * (side * c_Size.x);
            SceneObject& day = Prop("sky_day", foot, c_Size);
            SceneObject& dusk = Prop("sky_dusk", foot, c_Size);
            OnlyByDay(day);
            OnlyAtDusk(dusk);
            if (side == 0) continue;
            const float beyond = BeyondTheView(c_Foot + c_Right * (c_Size.x / 2));
            Beyond(day, beyond);
            Beyond(dusk, beyond);
        }
        const auto addCloud = [this](Vec4 cloud) {
            return &Tint(Prop("cloud", cloud, cloud.w * Vec3(1.2f, 0.8f, 1)), c_Clouds);
        };
        for (const Vec4 cloud :
             {Vec4{-10.5f, 6, 60, 3}, {11, 7, 62, 3.4f}, {-20, 5, 63, 3.5f}, {21, 5.5f, 63, 3}}) {
            addCloud(cloud);
        }
        for (const Vec4 cloud : {Vec4{-37, 6.5f, 61, 3.2f},
                                 {39, 5, 62, 3.6f},
                                 {-55, 5.5f, 63, 3.6f},
                                 {57, 7, 60, 3},
                                 {-73, 7, 60, 3},
                                 {75, 6, 63, 3.4f},
                                 {-92, 5, 62, 3.4f},
                                 {93, 6.5f, 61, 3.2f}}) {
            SceneObject& prop = *addCloud(cloud);
            Beyond(prop, BeyondTheView(Vec3(cloud) - c_Right * (glm::sign(cloud.x) * cloud.w * 0.6f)));
        }
    }

    void AddGround() {
        constexpr Vec3 c_Lawn{0, -4 * c_Coat, 15};
        constexpr Vec3 c_LawnSize{120, 1, 60};
        for (const float side : {0.0f, -1.0f, 1.0f}) {
            SceneObject& lawn = Tint(Prop("quad", c_Lawn + c_Right * (side * c_LawnSize.x), c_LawnSize), c_Grass);
            // Its far corner is the first to come into view.
            if (side != 0) Beyond(lawn, BeyondTheView(c_Lawn + (c_LawnSize * Vec3(1, 0, 1)) / 2.0f));
        }
        for (const auto [x, z, size] :
             {Spot{-3, -5, 3.2f}, {3.2f, -6, 2.8f}, {-5, 7, 5}, {5.5f, 9, 6}, {-3, 16, 5}}) {
            Tint(Prop("patch", {x, -3 * c_Coat, z}, Vec3(size), x * 40), c_DarkGrass);
        }

        const auto addSand = [this](float grown, float height, Paint paint) {
            Tint(Prop("disc", {0, height, 0}, {8.6f + grown, 1, 7.4f + grown}), paint);
            Tint(Prop("disc", {0, height, -5.1f}, {2.3f + grown, 1, 2.6f + grown}), paint);
        };
        addSand(0.3f, -2 * c_Coat, c_SandEdge);
        addSand(0, -c_Coat, c_Sand);
    }

    void AddHills() {
        const auto addHill = [this](Spot spot, float height, Paint paint) -> SceneObject& {
            return Tint(Prop("hill", {spot.x, -0.2f, spot.z}, {spot.size, height, spot.size * 0.6f}), paint);
        };
        for (const Spot spot : {Spot{-15, 52, 17}, {13, 54, 19}, {-36, 50, 15}, {36, 50, 15}}) {
            addHill(spot, 9, c_FarHills);
        }
        for (const Spot spot : {Spot{-12, 34, 10}, {12.5f, 35, 10}}) addHill(spot, 5, c_DarkGrass);
        addHill({0, 28, 11}, 3.6f, c_Grass);

        const auto addHillsBeyond = [&](Spot first, float step, float height, Paint paint) {
            for (const float side : {-1.0f, 1.0f}) {
                for (int i = 0; i < c_HillsBeyond; ++i) {
                    const Spot spot{side * (first.x + step * static_cast<float>(i)),
                                    first.z + static_cast<float>(i % 2) * 2.5f, first.size};
                    SceneObject& hill = addHill(spot, height, paint);
                    Beyond(hill, BeyondTheView({spot.x - side * spot.size / 2, 0, spot.z}));
                }
            }
        };
        addHillsBeyond({c_FarHillsFrom, 50.5f, 19}, c_FarHillStep, 9, c_FarHills);
        addHillsBeyond({c_NearHillsFrom, 36, 13}, c_NearHillStep, 5, c_DarkGrass);
    }

    void AddCastle(bool isBoss) {
        m_Dusk.Darken(Prop(isBoss ? "castle_boss" : "castle", {0, 1.4f, 27}, Vec3(isBoss ? 1.85f : 1.7f))
                          .Require<ModelRenderer>());
    }

    void AddWoods() {
        constexpr Spot c_Pines[] = {{-4.9f, 4.5f, 1.9f}, {5.9f, 8, 2.1f},  {-7.4f, 12, 2.2f}, {-6.6f, 20, 1.7f},
                                    {7, 18, 1.9f},       {9.5f, 13, 2.2f}, {-9.5f, 20, 2},    {6.2f, 2, 1.8f}};
        constexpr Spot c_RoundTrees[] = {
            {4.7f, 4.2f, 1.7f}, {-6.3f, 7.5f, 2}, {6.4f, 21, 1.5f}, {-6, 0.8f, 1.7f}, {10.5f, 21, 2}};
        constexpr Spot c_Bushes[] = {{-3.7f, 3.4f, 1.4f}, {3.4f, 5.5f, 1.3f},    {-2.2f, 18, 1.3f},
                                     {2.4f, 19, 1.3f},    {-2.75f, -6.4f, 1.3f}, {3.3f, -5.6f, 1.1f},
                                     {4.4f, -3, 1.3f},    {-4.5f, -3.4f, 1.2f}};
        for (const Spot spot : c_Pines) Standing("tree_pine", spot, 1.5f);
        for (const Spot spot : c_RoundTrees) Standing("tree_round", spot, 1.6f);
        for (const Spot spot : c_Bushes) Standing("bush", spot, 1.2f);
    }

    // It marks the unseen walls at the back and at the sides.
    void AddFence() {
        constexpr float c_Side = Arena::c_HalfWidth + 0.15f;
        constexpr float c_Rear = Arena::c_Back + 0.15f;
        for (int i = -2; i <= 2; ++i) Prop("fence", {i * c_FenceScale, 0, c_Rear}, Vec3(c_FenceScale));
        for (const float side : {-c_Side, c_Side}) {
            for (int i = 0; i < 3; ++i) {
                Prop("fence", {side, 0, c_Rear - (i + 0.5f) * c_FenceScale}, Vec3(c_FenceScale), 90);
            }
            SceneObject& flag = Standing("flag", {side * 0.63f, -4.7f, 0.85f}, 0.5f);
            // Mirrored, since its back would be in shade if it were turned.
            flag.SetLocalScale(flag.LocalScale() * Vec3(glm::sign(side), 1, 1));
            OnlyByDay(flag);
            AddTorch({side * 0.72f, -5, 0.85f});
            AddTorch({side, c_Rear + 0.3f, 1.5f});
        }
    }

    void AddTorch(Spot spot) {
        SceneObject& torch = Standing("torch", spot, 0.5f);
        OnlyAtDusk(torch);
        AddTorchGlow(torch, 1.4f);
    }

    void AddCamp() {
        Standing("tent", {-4.6f, 15, 1.5f}, 1.6f, -20);
        Standing("tent", {4.7f, 15.5f, 1.5f}, 1.6f, 25);
    }

    void AddForeground() {
        Standing("rock", {-3.3f, -4.3f, 1}, 1);
        Standing("rock", {2.2f, -7.2f, 1.3f}, 1, 140);
        for (const Vec3 ball :
             {Vec3{1.3f, 0.18f, -5.9f}, {1.68f, 0.18f, -5.9f}, {1.49f, 0.18f, -5.58f}, {1.49f, 0.46f, -5.8f}}) {
            AddShadow(Prop("cannonball", ball, Vec3(0.38f)), Vec2(1.4f));
        }
        for (const auto [x, z, size] :
             {Spot{-1.7f, -5.9f, 1.2f}, {1.6f, -6.6f, 1.1f}, {-1.5f, -7.4f, 1.2f}, {1.3f, -8.2f, 1.2f}}) {
            Prop("flowers", {x, 0, z}, Vec3(size));
        }

        RandomStream dice(c_ScatterSeed);
        for (int i = 0; i < 22; ++i) {
            const Vec3 place{dice.Range(1.4f, 4.0f) * (i % 2 == 0 ? 1 : -1), 0, dice.Range(-9.0f, -3.9f)};
            OnlyByDay(Prop("tuft", place, Vec3(dice.Range(0.8f, 1.2f))));
        }
    }

    void AddWood() {
        RandomStream dice(c_WoodSeed);
        for (const float side : {-1.0f, 1.0f}) {
            for (float beyond = c_WoodNearEdge; beyond < c_WoodFarEdge; beyond += c_WoodCell.x) {
                for (float up = c_WoodBottom;; up += c_WoodCell.y) {
                    const Vec2 play = Vec2(dice.Range(-0.4f, 0.4f), dice.Range(-0.4f, 0.4f)) * c_WoodCell;
                    const float kind = dice.Value();
                    const bool isFirstKind = dice.Value() < 0.55f;
                    const float size = dice.Range(0.9f, 1.15f);
                    const float yaw = dice.Range(0.0f, 360.0f);
                    const float across = beyond + play.x;
                    const Vec3 ground = GroundAt({side < 0 ? -across : 1 + across, up + play.y});
                    if (ground.z > c_WoodFarthest) break;

                    // Farther trees are larger, so that the wood does not thin out towards the hills.
                    const float grown = size * (1 + ground.z / 80);
                    SceneObject* stand = nullptr;
                    if (kind < 0.3f && ground.z > c_TreesFrom) {
                        stand = &Standing(isFirstKind ? "tree_pine" : "tree_round",
                                          {ground.x, ground.z, 1.8f * grown}, 1.6f, yaw);
                    } else if (kind < 0.42f) {
                        stand = &Standing(dice.Value() < 0.7f ? "bush" : "rock", {ground.x, ground.z, 1.1f * grown},
                                          1.2f, yaw);
                    } else if (kind < 0.7f) {
                        stand = &Prop(isFirstKind ? "flowers" : "tuft", ground, Vec3(size), yaw);
                        OnlyByDay(*stand);
                    }
                    if (stand) Beyond(*stand, across);
                }
            }
        }
    }

    SceneObject& m_Root;
    Dusk m_Dusk;
};

}  // namespace

HardLevelModule& BuildRangeScenery(SceneObject& level, bool hasBossCastle) {
    return RangeBuilder(level).Build(hasBossCastle);
}
