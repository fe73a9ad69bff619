#include "Scenes/Shooter/RangeScenery.h"

#include "Engine/Scene/Random.h"
#include "Scenes/Dusk.h"
#include "Scenes/Palette.h"
#include "Scenes/Props.h"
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

// A place on the ground, with a size.
struct Spot {
    float x;
    float z;
    float size;
};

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

    void Tint(SceneObject& prop, Paint paint) { m_Dusk.Tint(prop.Require<ModelRenderer>(), paint); }
    void OnlyByDay(SceneObject& prop) { prop.SetParent(&m_Dusk.DayOnly()); }
    void OnlyAtDusk(SceneObject& prop) { prop.SetParent(&m_Dusk.DuskOnly()); }

    void AddSky() {
        constexpr Vec3 c_Foot{0, 0.5f, 70};
        constexpr Vec3 c_Size{200, 30, 1};
        OnlyByDay(Prop("sky_day", c_Foot, c_Size));
        OnlyAtDusk(Prop("sky_dusk", c_Foot, c_Size));
        for (const Vec4 cloud :
             {Vec4{-10.5f, 6, 60, 3}, {11, 7, 62, 3.4f}, {-20, 5, 63, 3.5f}, {21, 5.5f, 63, 3}}) {
            Tint(Prop("cloud", cloud, cloud.w * Vec3(1.2f, 0.8f, 1)), c_Clouds);
        }
    }

    void AddGround() {
        Tint(Prop("quad", {0, -4 * c_Coat, 15}, {120, 1, 60}), c_Grass);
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
        const auto addHill = [this](Spot spot, float height, Paint paint) {
            Tint(Prop("hill", {spot.x, -0.2f, spot.z}, {spot.size, height, spot.size * 0.6f}), paint);
        };
        for (const Spot spot : {Spot{-15, 52, 17}, {13, 54, 19}, {-36, 50, 15}, {36, 50, 15}}) {
            addHill(spot, 9, c_FarHills);
        }
        for (const Spot spot : {Spot{-12, 34, 10}, {12.5f, 35, 10}}) addHill(spot, 5, c_DarkGrass);
        addHill({0, 28, 11}, 3.6f, c_Grass);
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

    SceneObject& m_Root;
    Dusk m_Dusk;
};

}  // namespace

HardLevelModule& BuildRangeScenery(SceneObject& level, bool hasBossCastle) {
    return RangeBuilder(level).Build(hasBossCastle);
}
