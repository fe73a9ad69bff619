/*
 * Holds the level files to what the scene makes of them: tokens become a board, a broken file is
 * refused with its place and reason, and the parts of the screen keep clear of each other. Levels
 * are written by LevelWith and opened by Begin, save where a test just parses one or needs the
 * first level. Layout is measured by projecting world points to the screen, where y grows upward,
 * and mostly in shares of the screen so that sizes compare.
 */
#include "BattleFixture.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/ModelRenderer.h"
#include "Engine/Scene/Application.h"
#include "Engine/Storage/Files.h"
#include "Game/Pelloran/EnemySystem/Enemy_Castle.h"
#include "Game/Pelloran/GridItems/GateItem.h"
#include "Game/UI/Panels/HealthBarPanel.h"
#include "Game/UI/Tutorial/TutorialManager.h"
#include "Scenes/Battle/BattleLevel.h"

using LevelFileTest = BattleFixture;

TEST_F(LevelFileTest, TheBoardIsBuiltAsItIsWritten) {
    // Four of these are gates or gems, yet GateCount gives 3: the gem is not counted. The top row
    // is written first, so a3 is r and a1 is -12.
    const Rows rows{"r g +3 b o", "g r # b ?x2", "-12 g C * o"};
    Begin(rows);
    EXPECT_EQ(Picture(), rows);
    EXPECT_EQ(Board().GateCount(), 3);
    EXPECT_GT(PointOf("a3").y, PointOf("a1").y);
}

TEST_F(LevelFileTest, ABrokenLevelIsRefusedWithThePlaceAndTheReason) {
    // Each change is merged over a sound level with the board C r. So null takes a key away:
    // without its castle and with no foot soldiers the level has no enemy, while with one foot
    // soldier the archer, still on the wall, is what fails. A list replaces the whole list, and
    // gates alone leave the refill's orange in place.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"board": ["C r", "r"]})", "board[1]: has 1 cells, the first row 2"},
        {R"({"board": ["C y"]})", R"(board[0]: unknown token "y")"},
        {R"({"board": ["C x"]})", R"(board[0]: unknown token "x")"},
        {R"({"board": ["C rr"]})", R"(board[0]: unknown token "rr")"},
        {R"({"board": ["C ?"]})", "board[0]: unknown token"},
        {R"({"board": ["C x1"]})", R"(board[0]: "x1": expected a number from 2 to 20 after the x)"},
        {R"({"board": ["C ?+21"]})", R"(board[0]: "?+21": expected a number from 1 to 20 after the +)"},
        {R"({"board": ["C -0"]})", R"(board[0]: "-0": expected a number from 1 to 20 after the -)"},
        {R"({"board": ["C +99999999999"]})", R"(board[0]: "+99999999999": expected a number from 1 to 20)"},
        {R"({"board": ["C ?*"]})", R"(board[0]: "?*": only a gate can be hidden)"},
        {R"({"board": ["r r"]})", "board: expected one commander, found 0"},
        {R"({"board": ["C C"]})", "board: expected one commander, found 2"},
        {R"({"board": ["# # r", "C # r"]})", "board: the commander is walled in"},
        {R"({"board": ["C r r r r r r r r r r"]})", "board[0]: expected 1 to 10 cells"},
        {R"({"board": []})", "board: expected 1 to 10 rows"},
        {R"({"health": 0})", "health: expected a whole number from 1 to 99"},
        {R"({"health": 100})", "health: expected a whole number from 1 to 99"},
        {R"({"castle": {"health": 0}})", "castle.health: expected a whole number from 1 to 999"},
        {R"({"castle": {"health": 1000}})", "castle.health: expected a whole number from 1 to 999"},
        {R"({"footSoldiers": [3, 0]})", "footSoldiers[1]: expected a whole number from 1 to 99"},
        {R"({"footSoldiers": [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]})", "footSoldiers: expected at most 10 entries"},
        {R"({"castle": null})", "there is no enemy"},
        {R"({"archer": null})", R"("archer" is missing)"},
        {R"({"castle": null, "footSoldiers": [1]})", "archer: there is no castle wall"},
        {R"({"refill": {"colors": []}})", "refill.colors: expected at least one colour"},
        {R"({"refill": {"gates": ["*"]}})", "refill.gates[0]: expected a gate"},
        {R"({"refill": {"gates": ["x21"]}})", R"(refill.gates[0]: "x21": expected a number from 2 to 20)"},
        {R"({"refill": {"gates": ["x2"], "gateChance": 1.5, "maxGates": 1}})",
         "refill.gateChance: expected a number from 0 to 1"},
        {R"({"refill": {"gates": ["x2"], "gateChance": 1, "maxGates": -1}})",
         "refill.maxGates: expected a whole number from 0 to 100"},
        {R"({"refill": {"gates": ["x2"], "gateChance": 1, "maxGates": 1, "hiddenChance": -0.5}})",
         "refill.hiddenChance: expected a number from 0 to 1"},
        {R"({"tutorial": [{"from": "C", "delay": 61}]})", "tutorial[0].delay: expected a number from 0 to 60"},
        {R"({"tutorial": [{"from": "C", "to": "c1"}]})", "tutorial[0].to: expected C or a cell from a1 to b1"},
        {R"({"helth": 3})", "unknown key"},
    };
    for (const auto& [changes, reason] : cases) {
        // The name given to Parse is what the message starts with; no scene is opened.
        const JsonValue json = JsonValue::Parse(LevelWith({"C r"}, changes).dump(), "ford.json");
        EXPECT_THAT([&] { ReadBattleLevel(json); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith(std::string("ford.json: ") + reason)));
    }
}

// The health bar follows the board on a tall screen, and the spare height is shared above and below the two.
TEST_F(LevelFileTest, TheBoardTheBannerAndTheHealthBarKeepToTheirBandsOfAnyScreen) {
    for (const Vec2i size : {Vec2i(4, 4), Vec2i(7, 4), Vec2i(4, 8), Vec2i(7, 8)}) {
        std::string row;
        // Each cell adds a space and an r, so four make " r r r r" and index 1 is the first cell,
        // which becomes the commander.
        for (int x = 0; x < size.x; ++x) row += " r";
        Rows rows(static_cast<size_t>(size.y), row);
        rows[0][1] = 'C';
        Begin(rows, R"({"castle": {"kind": "citadel"}})");
        // In screen widths, from the board's near edge down to the top of the health bar.
        const auto gapBelowBoard = [&] {
            const Bounds2 bar =
                Scene::Find<Velmora::UI::HealthBarPanel>()->Object().Require<UIRect>().ScreenBounds();
            // The board lies centred on the origin with cells one unit wide, so 8 rows put the
            // near edge at z = -4. Dividing by the width makes the gap comparable between screens
            // 450 and 540 pixels wide.
            return (PointOf(Vec3(0, 0, -size.y) / 2.0f).y - bar.max.y) / static_cast<float>(Screen::Width());
        };
        m_Runtime->SetScreenSize({540, 960});
        const float designGap = gapBelowBoard();

        for (const Vec2i screen : {Vec2i(540, 1260), Vec2i(450, 1050), Vec2i(540, 960), Vec2i(720, 960)}) {
            SCOPED_TRACE(fmt::format("{} x {} on {} x {}", size.x, size.y, screen.x, screen.y));
            m_Runtime->SetScreenSize(screen);
            const auto shareOf = [](Vec3 world) { return PointOf(world) / Vec2(Screen::Size()); };
            // The near right corner of the board, for 7 by 8 cells at x = 3.5 and z = -4.
            const Vec2 near = shareOf(Vec3(size.x, 0, -size.y) / 2.0f);
            EXPECT_LT(near.x, 0.97f);
            EXPECT_GT(near.y, 0.14f);
            EXPECT_LT(shareOf(Vec3(0, 0, size.y) / 2.0f).y, 0.62f);
            EXPECT_LT(shareOf(Scene::Find<Enemy_Castle>()->m_HealthText->Object().Position()).y, 0.91f);
            EXPECT_GT(gapBelowBoard(), 0.03f);
            // Holds for screens taller than 9:16. 540 x 1260 gives 11340 against 8640 and is
            // compared; 540 x 960 gives 8640 on both sides and is not, nor is the wider 720 x 960.
            if (screen.y * 9 > screen.x * 16) EXPECT_NEAR(gapBelowBoard(), designGap, 0.002f);
        }
    }
}

TEST_F(LevelFileTest, TheSceneryFillsAWideScreenToItsEdgesAndNoMoreIsDrawnThanTheScreenReaches) {
    // Set before Begin, so that the scene opens on the wide screen rather than being resized to
    // it.
    m_Settings.screenSize = {1400, 600};
    Begin({"r r r", "r C r"});
    // Where each thing of the scenery that is drawn stands on the screen, in shares of its width and height.
    const auto drawn = [] {
        std::vector<Vec2> places;
        for (const SceneObject* object : Scene::Current().Objects()) {
            if (object->Name() != "Scenery") continue;
            for (const auto& model : object->GetAllInChildren<ModelRenderer>())
                places.push_back(PointOf(model->Object().Position()) / Vec2(Screen::Size()));
        }
        return places;
    };
    Frames();
    const std::vector<Vec2> opened = drawn();
    // Each quarter of the height holds something in the outer eighth of each side.
    for (int part = 0; part < 4; ++part) {
        for (const bool isLeft : {true, false}) {
            EXPECT_TRUE(std::ranges::any_of(opened,
                                            [&](Vec2 place) {
                                                // A place at 0.6 of the height gives 2.4 and falls
                                                // in quarter 2, counted from 0 at the bottom.
                                                return (isLeft ? place.x < 0.125f : place.x > 0.875f) &&
                                                       place.y * 4 >= static_cast<float>(part) &&
                                                       place.y * 4 < static_cast<float>(part + 1);
                                            }))
                << (isLeft ? "left" : "right") << " side, quarter " << part;
        }
    }

    m_Runtime->SetScreenSize({540, 960});
    Frames();
    const std::vector<Vec2> narrow = drawn();
    // Fewer than half as many pieces shows that those out of reach are left out, not just moved
    // off the sides of the narrow screen.
    EXPECT_LT(narrow.size() * 2, opened.size());
    // A piece may stand up to a quarter of the width outside, since one whose middle is out of
    // view can still reach into it.
    EXPECT_TRUE(std::ranges::all_of(narrow, [](Vec2 place) { return place.x > -0.25f && place.x < 1.25f; }));

    m_Runtime->SetScreenSize({1400, 600});
    Frames();
    // Equal in order and place, not just in number, to what the wide screen showed at first.
    EXPECT_EQ(drawn(), opened);
}

// A tip stands where its own level's field leaves room for it, whatever other level is built meanwhile.
TEST_F(LevelFileTest, ATipStandsWhereItsOwnLevelLeavesRoom) {
    const auto card = [] {
        return TutorialManager::Instance()->m_Text->Object().GetInChildren<Image>()->Rect().ScreenBounds();
    };
    // On the first level, which shows its tips.
    const auto openWith = [&](std::string_view changes) {
        // Begin would save the second level, so the file is written and the game opened here by
        // hand.
        ReplaceFile(m_Settings.assetsFolder / "levels/battle/duel.json", LevelWith({"C r"}, changes).dump());
        Open(SaveData{});
        ASSERT_TRUE(PlayUntil([] { return OnScreen::Shows("Go"); }, 2));
    };
    const std::string tip = R"("tutorial": [{"text": "Go", "from": "C", "to": "b1"}])";
    openWith("{" + tip + "}");
    const Bounds2 overTheBoard = card();

    ReplaceFile(m_Settings.assetsFolder / "levels/battle/camp.json",
                LevelWith({"C r"}, R"({"footSoldiers": [1, 1]})").dump());
    // Builds the other level and destroys it while the first is open. Its two foot soldiers call
    // for a higher card, so the card would move if building a level touched the open tip.
    Assets::LoadTemplate("levels/battle/camp.json").Instantiate().Destroy();
    Frames(2);
    EXPECT_EQ(card(), overTheBoard);

    openWith(R"({"footSoldiers": [1, 1], )" + tip + "}");
    // The lower edge of this card is above the upper edge of the first, so the two do not even
    // overlap.
    EXPECT_GT(card().min.y, overTheBoard.max.y) << "over the foot soldiers";
}

// On the screen, the commander's crown stays below the foot of a gate and the tip of a gem in the cell behind him.
TEST_F(LevelFileTest, TheCommanderHidesNoPieceBehindHim) {
    // Where a point of a model's box lies on the screen, at its middle across, at a height and a depth of the box.
    const auto height = [](const SceneObject& holder, bool isTop, float depth) {
        const ModelRenderer& model = *holder.GetInChildren<ModelRenderer>();
        const Bounds3& box = model.GetModel()->Bounds();
        const Vec3 point{box.Center().x, isTop ? box.max.y : box.min.y, Lerp(box.min.z, box.max.z, depth)};
        return PointOf(model.Object().ToWorld(point)).y;
    };
    struct Case {
        Rows board;
        const char* behind;
        // From the front of the box to its back: an arch stands on its front, a gem hangs from its middle.
        float footDepth;
    };
    const Case cases[] = {
        {{"r r b g b r g", "x3 * +2 g -2 r g", "C b g r g b r"}, "a2", 0},
        {{"r r b g b r g", "x3 * +2 g -2 r g", "b C g r g b r"}, "b2", 0.5f},
    };
    for (const auto& [board, cell, footDepth] : cases) {
        SCOPED_TRACE(cell);
        Begin(board);
        const SceneObject& commander = Board().GetPlayer()->m_Animator->Object();
        // Works for the x3 in a2 and the gem in b2 alike, since a gem is a GateItem too.
        const SceneObject& behind = *Cell(cell).ItemAs<GateItem>()->m_Face;
        // Looked at frame by frame, as the crown may rise and sink with the commander's pose.
        for (int frame = 0; frame < 40; ++frame) {
            Frames(1);
            EXPECT_LT(height(commander, true, 0.5f), height(behind, false, footDepth)) << "at frame " << frame;
        }
    }
}
