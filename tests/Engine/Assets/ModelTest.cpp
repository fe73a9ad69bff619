/*
 * Checks what loading makes of model files: their handedness, normals, colours, shading, pieces
 * and errors. These tests read the game's own models, so a change to those assets can break them.
 * The animation test at the end needs no model and builds its tracks by hand.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Model.h"
#include "Support/RenderTest.h"

using namespace testing;

namespace {

using ModelTest = RenderTest;

TEST_F(ModelTest, ArrivesInLeftHandedSpace) {
    // The archer faces +z; the castle's gate, above which he stands, faces -z.
    EXPECT_GT(Model::Load("archer")->NodePosition("ArrowSpawn").z, 0.2f);
    EXPECT_LT(Model::Load("castle")->NodePosition("Archer").z, -0.2f);

    const Model& cube = *Model::Load("cube");
    EXPECT_THAT(cube.Bounds().Size(), IsAbout(c_One));
    for (const MeshVertex& vertex : cube.Nodes().front().surfaces.front().mesh->vertices) {
        // On a cube of size 1 around the origin, the corner (0.5, 0.5, 0.5) with normal (1, 0, 0)
        // gives 0.5. A normal that pointed inwards would give -0.5.
        EXPECT_NEAR(glm::dot(vertex.normal, vertex.position), 0.5f, 0.001f);
        // The hull normal runs from the centre through the corner, so the faces that meet there
        // share it.
        EXPECT_THAT(vertex.hullNormal, IsAbout(Normalized(vertex.position)));
    }
}

TEST_F(ModelTest, MaterialsAreInScreenColoursAndGlowingOnesAreUnlit) {
    const Model& castle = *Model::Load("castle");
    const Color stone = castle.Materials()[castle.MaterialIndex("Stone")].color;
    EXPECT_THAT(Vec3(stone.r, stone.g, stone.b) * 255.0f, IsAbout({0xB4, 0xB9, 0xCE}, 1));

    const Model& torch = *Model::Load("torch");
    EXPECT_EQ(torch.Materials()[torch.MaterialIndex("Flame")].shading, Shading::Unlit);
    EXPECT_EQ(torch.Materials()[torch.MaterialIndex("Paint")].shading, Shading::Lit);
}

TEST_F(ModelTest, PiecesAtTheirPlacesMakeUpTheWhole) {
    const Model& whole = *Model::Load("castle_pieces");
    ASSERT_GT(whole.Pieces().size(), 1u);
    Bounds3 covered;
    for (const auto& [piece, position] : whole.Pieces()) {
        // Each piece's bounds are moved to its place before they widen the total, as the pieces
        // are measured around their own origins.
        covered = {glm::min(covered.min, piece->Bounds().min + position),
                   glm::max(covered.max, piece->Bounds().max + position)};
    }
    EXPECT_THAT(covered.min, IsAbout(whole.Bounds().min));
    EXPECT_THAT(covered.max, IsAbout(whole.Bounds().max));
}

TEST_F(ModelTest, WhatIsMissingOrDamagedThrows) {
    EXPECT_THROW(Model::Load("dragon"), std::runtime_error);
    EXPECT_THROW(Model::Load("cube")->NodePosition("Nose"), std::runtime_error);
    EXPECT_THROW(Model::Load("cube")->MaterialIndex("Fur"), std::runtime_error);

    std::string bytes = Assets::Read("models/cube.glb");
    EXPECT_THROW(ModelFile::Parse(bytes.substr(0, bytes.size() / 2)), std::runtime_error);
    // The new text is as long as the old, so the file's stored lengths still hold and only the
    // count is wrong.
    bytes.replace(bytes.find("\"count\":24"), 10, "\"count\":99");
    EXPECT_THROW(ModelFile::Parse(bytes), std::runtime_error);
}

TEST(AnimationTest, TracksRunEvenlyOrInStepsAndHoldBeyondTheirKeys) {
    const std::vector<Vec4> values{Vec4(2), Vec4(4)};
    // Both tracks go from 2 at second 1 to 4 at second 2. At 1.5 the even one gives 3 and the
    // stepped one still 2; at 0 and 9 the nearest key's value holds.
    const Animation animation{.tracks = {{0, Animation::Property::Position, false, {1, 2}, values},
                                         {0, Animation::Property::Scale, true, {1, 2}, values}}};
    for (const auto [time, position, scale] : {std::array{0.f, 2.f, 2.f}, {1.5f, 3, 2}, {2, 4, 4}, {9, 4, 4}}) {
        NodePose pose;
        animation.Apply(0, time, pose);
        EXPECT_EQ(pose.position.x, position) << time;
        EXPECT_EQ(pose.scale.x, scale) << time;
    }
}

}  // namespace
