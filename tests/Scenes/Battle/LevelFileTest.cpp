#include "BattleFixture.h"
#include "Engine/Scene/Application.h"
#include "Game/Pelloran/EnemySystem/Enemy_Castle.h"
#include "Scenes/Battle/BattleLevel.h"

using LevelFileTest = BattleFixture;

TEST_F(LevelFileTest, TheBoardIsBuiltAsItIsWritten) {
    const Rows rows{"r g +3 b o", "g r # b ?x2", "-12 g C * o"};
    Begin(rows);
    EXPECT_EQ(Picture(), rows);
    EXPECT_EQ(Board().GateCount(), 3);
    EXPECT_GT(PointOf("a3").y, PointOf("a1").y);
}

TEST_F(LevelFileTest, ABrokenLevelIsRefusedWithThePlaceAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"board": ["C r", "r"]})", "board[1]: has 1 cells, the first row 2"},
        {R"({"board": ["C y"]})", R"(board[0]: unknown token "y")"},
        {R"({"board": ["C x1"]})", R"(board[0]: unknown token "x1")"},
        {R"({"board": ["C +99999999999"]})", "board[0]: unknown token"},
        {R"({"board": ["C ?"]})", "board[0]: unknown token"},
        {R"({"board": ["C ?*"]})", R"(board[0]: "?*": only a gate can be hidden)"},
        {R"({"board": ["r r"]})", "board: expected one commander, found 0"},
        {R"({"board": ["C C"]})", "board: expected one commander, found 2"},
        {R"({"board": ["# # r", "C # r"]})", "board: the commander is walled in"},
        {R"({"board": ["C r r r r r r r r r r"]})", "board[0]: expected 1 to 10 cells"},
        {R"({"board": []})", "board: expected 1 to 10 rows"},
        {R"({"castle": null})", "there is no enemy"},
        {R"({"archer": null})", R"("archer" is missing)"},
        {R"({"castle": null, "footSoldiers": [1]})", "archer: there is no castle wall"},
        {R"({"refill": {"colors": []}})", "refill.colors: expected at least one colour"},
        {R"({"refill": {"gates": ["*"]}})", "refill.gates[0]: expected a gate"},
        {R"({"tutorial": [{"from": "C", "to": "c1"}]})", "tutorial[0].to: expected C or a cell from a1 to b1"},
        {R"({"helth": 3})", "unknown key"},
    };
    for (const auto& [changes, reason] : cases) {
        const JsonValue json = JsonValue::Parse(LevelWith({"C r"}, changes).dump(), "ford.json");
        EXPECT_THAT([&] { ReadBattleLevel(json); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith(std::string("ford.json: ") + reason)));
    }
}

TEST_F(LevelFileTest, TheBoardAndTheBannerKeepToTheirBandsOfAnyScreen) {
    for (const Vec2i size : {Vec2i(4, 4), Vec2i(7, 4), Vec2i(4, 8), Vec2i(7, 8)}) {
        std::string row;
        for (int x = 0; x < size.x; ++x) row += " r";
        Rows rows(static_cast<size_t>(size.y), row);
        rows[0][1] = 'C';
        Begin(rows, R"({"castle": {"kind": "citadel"}})");

        for (const Vec2i screen : {Vec2i(540, 1260), Vec2i(540, 960), Vec2i(720, 960)}) {
            SCOPED_TRACE(fmt::format("{} x {} on {} x {}", size.x, size.y, screen.x, screen.y));
            m_Runtime->SetScreenSize(screen);
            const auto shareOf = [](Vec3 world) { return PointOf(world) / Vec2(Screen::Size()); };
            const Vec2 near = shareOf(Vec3(size.x, 0, -size.y) / 2.0f);
            EXPECT_LT(near.x, 0.97f);
            EXPECT_GT(near.y, 0.14f);
            EXPECT_LT(shareOf(Vec3(0, 0, size.y) / 2.0f).y, 0.62f);
            EXPECT_LT(shareOf(Scene::Find<Enemy_Castle>()->m_HealthText->Object().Position()).y, 0.91f);
        }
    }
}
