#include "Scenes/Battle/Scenery.h"

#include <vector>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Random.h"
#include "Scenes/Battle/Stage.h"
#include "Scenes/Palette.h"
#include "Scenes/ScreenReach.h"

using namespace Stage;

namespace {

// What sets one level's meadow apart from the next.
struct Season {
    Color grass;
    Color darkGrass;
    // Of the round trees.
    Color leaves;
    // The shares of round trees against pines, bushes against rocks, and flowers against tufts. The first of each
    // pair has more triangles, so a season that has more of one has less of another.
    float roundTrees;
    float bushes;
    float flowers;
};

constexpr Season c_Seasons[] = {
    // An orchard in blossom, high summer, autumn, and a stony pine wood.
    {Color::Hex(0xA5DE7C), Color::Hex(0x93D26C), Color::Hex(0xFFB4CE), 0.65f, 0.2f, 0.75f},
    {Palette::c_Grass, Palette::c_DarkGrass, Color::Hex(0x66CC4C), 0.55f, 0.55f, 0.5f},
    {Color::Hex(0xBBD66A), Color::Hex(0xC9C95C), Color::Hex(0xFFA030), 0.8f, 0.45f, 0.15f},
    {Color::Hex(0x86CF80), Color::Hex(0x76C174), Color::Hex(0x4FC46A), 0, 0.15f, 0.3f},
};

constexpr Color c_DuskGrass = Color::Hex(0x564CA3);
constexpr Color c_DarkDuskGrass = Color::Hex(0x4C4397);
constexpr Paint c_TroddenEdge{Color::Hex(0xB9DC80), Color::Hex(0x8B6FB4)};
// Torchlit at dusk, or the enemy's purple would be lost on the violet ground.
constexpr Paint c_Trodden{Color::Hex(0xEBD9A0), Color::Hex(0xE2B9A2)};
constexpr Paint c_SlabShade{Color::Hex(0x74B556), Color::Hex(0x3A337C)};
constexpr Paint c_Grout{Color::Hex(0xB89560), Color::Hex(0x6E5A80)};

// Its first material is its leaves.
constexpr const char* c_RoundTree = "tree_round";

constexpr float c_GroundSize = 80;
// Flat things lie this far above each other, all of them just below the shadows.
constexpr float c_CoatThickness = 0.004f;
constexpr int c_Coats = 5;

// A thing at a place on the screen; each is put on both sides, with a little play.
struct Spot {
    Vec2 place;
    float scale = 1;
};

// Those beyond 0..1 are for taller and wider screens.
constexpr Spot c_Trees[] = {
    {{0.06f, 0.235f}, 1.05f}, {{0.15f, 0.165f}, 0.95f}, {{0.02f, 0.13f}, 1.1f},   {{0.25f, 0.085f}, 0.9f},
    {{0.1f, 0.05f}, 1.1f},    {{0.36f, 0.01f}, 1},      {{0.2f, -0.03f}, 1.1f},   {{0.02f, -0.05f}, 1.1f},
    {{0.42f, -0.09f}, 1.1f},  {{0.14f, -0.12f}, 1.15f}, {{-0.1f, 0.06f}, 1.1f},   {{-0.09f, 0.2f}, 1},
    {{-0.12f, 0.35f}, 1.1f},  {{-0.1f, 0.55f}, 1},      {{-0.12f, 0.76f}, 1.05f}, {{-0.08f, 1}, 1},
    {{0.06f, 1.12f}, 1},
};
constexpr Spot c_BushesAndRocks[] = {
    {{0.17f, 0.235f}, 0.9f}, {{0.02f, 0.285f}, 1},    {{0.03f, 0.44f}, 0.9f}, {{0.05f, 0.58f}, 1},
    {{0.02f, 0.72f}, 1},     {{0.03f, 0.915f}, 1.1f}, {{-0.08f, 0.44f}, 1},   {{-0.07f, 0.64f}, 0.9f},
    {{-0.09f, 0.86f}, 1},    {{0.27f, 1.06f}, 1.1f},
};
constexpr Spot c_Plants[] = {
    {{0.1f, 0.36f}},  {{0.21f, 0.19f}}, {{0.03f, 0.38f}},  {{0.33f, 0.07f}}, {{0.07f, 0.5f}},  {{0.06f, 0.66f}},
    {{0.05f, 0.8f}},  {{0.1f, 0.875f}}, {{0.2f, 0.46f}},   {{0.3f, 0.83f}},  {{0.42f, 1.1f}},  {{0.12f, 1.04f}},
    {{0.12f, 0.28f}}, {{-0.05f, 0.3f}}, {{-0.04f, 0.79f}}, {{0.2f, 0.985f}}, {{0.37f, 0.98f}},
};
constexpr Spot c_Patches[] = {
    {{0.05f, 0.2f}, 3.2f}, {{0.25f, 0.02f}, 3.6f}, {{-0.05f, 0.55f}, 3}, {{0.08f, 0.94f}, 2.6f}, {{0.35f, 1.1f}, 3},
};
constexpr Vec2 c_Fence{0.045f, 0.335f};
constexpr Vec2 c_Standard{0.145f, 0.315f};
constexpr Vec2 c_Yard{0.5f, 0.305f};
constexpr Vec2 c_YardSize{7.2f, 3.3f};
constexpr float c_RoadWidth = 2.8f;
// Its round ends lie under the slab and the yard.
constexpr float c_RoadOverlap = 1.7f;
constexpr float c_VergeWidth = 0.45f;
constexpr float c_Play = 0.012f;

// A loose wood beyond the places above, for windows wider than the design: from its near edge out to where a 21:9
// window ends, in cells of which each holds a tree, a bush or a rock, a plant, or nothing.
constexpr float c_WoodNearEdge = -0.17f;
constexpr float c_WoodFarEdge = -1.65f;
constexpr Vec2 c_WoodCell{0.15f, 0.14f};
constexpr float c_WoodTop = -0.06f;
constexpr float c_WoodBottom = 1.1f;
class SceneryBuilder {
public:
    SceneryBuilder(SceneObject& level, const Framing& framing, const Dusk& dusk, uint64_t seed)
        : m_Root(level.AddChild("Scenery")),
          m_Framing(framing),
          m_Dusk(dusk),
          m_Season(c_Seasons[seed % std::size(c_Seasons)]),
          m_Dice(seed),
          // A stream of its own, so that the rest of the scenery stands where it did before there was a wood.
          m_WoodDice(~seed) {}

    void Build() {
        Ground();
        Slab();
        for (const float side : {-1.0f, 1.0f}) {
            m_Side = side;
            Greenery();
            Outpost();
            Wood();
        }
    }

private:
    void Ground() {
        Coat("quad", c_Zero, Vec2(c_GroundSize), 0, {m_Season.grass, c_DuskGrass});
        auto& solid = m_Root.AddChild("Ground").Add<BoxCollider>(Vec3(c_GroundSize, 2, c_GroundSize));
        solid.Object().SetLocalPosition(c_Up * (c_GrassHeight - 1));

        const float scale = m_Framing.SceneryScale();
        const Vec3 yard = m_Framing.GrassAt(c_Yard);
        Trodden(yard, c_YardSize * scale);
        // A road leads from there to the slab, however short the board is.
        const float slab = m_Framing.SlabReach().y;
        Trodden({0, 0, (yard.z + slab) / 2}, {c_RoadWidth * scale, c_RoadOverlap * (yard.z - slab)});
    }

    void Trodden(Vec3 centre, Vec2 size) {
        Coat("patch", centre, size + c_VergeWidth * m_Framing.SceneryScale(), 2, c_TroddenEdge);
        Coat("patch", centre, size, 3, c_Trodden);
    }

    void Slab() {
        const Vec2 tiles = 2.0f * (m_Framing.SlabReach() - c_RimWidth);
        Coat("quad", {0.05f, 0, -0.08f}, 2.0f * m_Framing.SlabReach(), 4, c_SlabShade);
        Coat("quad", c_Zero, tiles, 0, c_Grout).SetLocalPosition(c_Up * -0.1f);
        auto& solid =
            m_Root.AddChild("Slab").Add<BoxCollider>(Vec3(tiles.x + 2 * c_RimWidth, 2, tiles.y + 2 * c_RimWidth));
        solid.Object().SetLocalPosition(-c_Up);

        for (int side = 0; side < 4; ++side) {
            const Quat turn = Euler(0, 90.0f * static_cast<float>(side), 0);
            const Vec2 size = side % 2 == 0 ? tiles : Vec2(tiles.y, tiles.x);
            Rim("slab_edge", turn, {0, 0, -size.y / 2}).SetLocalScale({size.x, 1, 1});
            Rim("slab_corner", turn, {-size.x / 2, 0, -size.y / 2});
        }
    }

    void Greenery() {
        for (const Spot& spot : c_Patches) {
            Coat("patch", Loosely(m_Dice, spot.place), Vec2(spot.scale * m_Framing.SceneryScale()), 1,
                 {m_Season.darkGrass, c_DarkDuskGrass})
                .Rotate(c_Up * m_Dice.Range(0.0f, 360.0f));
        }
        for (const Spot& spot : c_Trees)
            Scatter(m_Dice, m_Root, Either(m_Dice, c_RoundTree, "tree_pine", m_Season.roundTrees), spot, 1.5f);
        for (const Spot& spot : c_BushesAndRocks)
            Scatter(m_Dice, m_Root, Either(m_Dice, "bush", "rock", m_Season.bushes), spot, 1.1f);
        for (const Spot& spot : c_Plants)
            Scatter(m_Dice, m_Dusk.DayOnly(), Either(m_Dice, "flowers", "tuft", m_Season.flowers), spot, 0);
    }

    void Wood() {
        auto& wood = m_Root.GetOrAdd<ShownWithinReach>();
        RandomStream& dice = m_WoodDice;
        for (float x = c_WoodNearEdge; x > c_WoodFarEdge; x -= c_WoodCell.x) {
            for (float y = c_WoodTop; y < c_WoodBottom; y += c_WoodCell.y) {
                const Spot spot{Vec2(x, y) + Vec2(dice.Range(-0.4f, 0.4f), dice.Range(-0.4f, 0.4f)) * c_WoodCell,
                                dice.Range(0.9f, 1.15f)};
                const float kind = dice.Value();
                SceneObject* stand = nullptr;
                if (kind < 0.4f) {
                    stand = Scatter(dice, m_Root, Either(dice, c_RoundTree, "tree_pine", m_Season.roundTrees), spot,
                                    1.5f);
                } else if (kind < 0.58f) {
                    stand = Scatter(dice, m_Root, Either(dice, "bush", "rock", m_Season.bushes), spot, 1.1f);
                } else if (kind < 0.8f) {
                    stand = Scatter(dice, m_Dusk.DayOnly(), Either(dice, "flowers", "tuft", m_Season.flowers),
                                    {spot.place}, 0);
                }
                if (stand) wood.Add(*stand, -spot.place.x);
            }
        }
    }

    // A fence, and beside it a flag by day and a torch at dusk.
    void Outpost() {
        const Vec3 fence = Mirrored(c_Fence);
        for (const float length : {0.0f, 1.0f}) {
            Stand(m_Root, "fence", fence + c_Right * (m_Side * length * m_Framing.SceneryScale()), 1, 0);
        }

        const Vec3 standard = Mirrored(c_Standard);
        SceneObject& flag = Stand(m_Dusk.DayOnly(), "flag", standard, 1, 0.5f);
        flag.SetLocalScale(flag.LocalScale() * Vec3(m_Side, 1, 1));
        AddTorchGlow(Stand(m_Dusk.DuskOnly(), "torch", standard, 1, 0.5f), 1.7f);
    }

    SceneObject& Coat(const std::string& model, Vec3 centre, Vec2 size, int coat, Paint paint) {
        centre.y = c_GrassHeight - c_CoatThickness * static_cast<float>(c_Coats - coat);
        ModelRenderer& renderer = AddModel(m_Root, model, centre, {size.x, 1, size.y});
        m_Dusk.Tint(renderer, paint);
        return renderer.Object();
    }

    SceneObject& Rim(const std::string& model, Quat turn, Vec3 unturnedPosition) {
        ModelRenderer& renderer = AddModel(m_Root, model, turn * unturnedPosition);
        renderer.Object().SetLocalRotation(turn);
        m_Dusk.Darken(renderer);
        return renderer.Object();
    }

    // Leaves out what would touch the slab, and then gives nothing back.
    SceneObject* Scatter(RandomStream& dice, SceneObject& parent, const std::string& model, const Spot& spot,
                         float shadow) {
        const Vec3 position = Loosely(dice, spot.place);
        const float scale = spot.scale * dice.Range(0.92f, 1.08f);
        const float radius = Model::Load(model)->Bounds().max.x * scale * m_Framing.SceneryScale();
        const Vec2 clearance = glm::abs(Vec2(position.x, position.z)) - m_Framing.SlabReach();
        if (clearance.x < radius && clearance.y < radius) return nullptr;
        SceneObject& stand = Stand(parent, model, position, scale, shadow);
        stand.Rotate(c_Up * dice.Range(-25.0f, 25.0f));
        return &stand;
    }

    SceneObject& Stand(SceneObject& parent, const std::string& model, Vec3 position, float scale, float shadow) {
        ModelRenderer& renderer = AddModel(parent, model, position, scale * m_Framing.SceneryScale());
        if (model == c_RoundTree) renderer.SetMaterial({m_Season.leaves});
        m_Dusk.Darken(renderer);
        if (shadow > 0) AddShadow(renderer.Object(), Vec2(shadow), c_GrassHeight);
        return renderer.Object();
    }

    // Places are given for the left side.
    Vec3 Mirrored(Vec2 place) const { return m_Framing.GrassAt({m_Side < 0 ? place.x : 1 - place.x, place.y}); }
    Vec3 Loosely(RandomStream& dice, Vec2 place) const {
        return Mirrored(place + Vec2(dice.InsideUnitSphere()) * c_Play);
    }
    static const char* Either(RandomStream& dice, const char* first, const char* second, float share) {
        return dice.Value() < share ? first : second;
    }

    SceneObject& m_Root;
    const Framing& m_Framing;
    const Dusk& m_Dusk;
    const Season& m_Season;
    RandomStream m_Dice;
    RandomStream m_WoodDice;
    // -1 on the left, 1 on the right.
    float m_Side = -1;
};

}  // namespace

void BuildScenery(SceneObject& level, const Framing& framing, const Dusk& dusk, uint64_t seed) {
    SceneryBuilder(level, framing, dusk, seed).Build();
}
