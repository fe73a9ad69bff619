/*
 * Writes a level into the assets folder, opens the battle scene on it, plays it by touches at the
 * screen points of named cells, and reads the board and the link back as text. Begin comes before
 * the calls that touch or read the board, since these look up the managers of the running scene. A
 * move is a press, drags and a release, then a wait until the game can take another.
 */
#include "BattleFixture.h"

#include <sstream>

#include "Engine/Render/Billboard.h"
#include "Engine/Storage/Files.h"
#include "Game/Pelloran/EnemySystem/Arrow.h"
#include "Game/Pelloran/GridItems/GateAddition.h"
#include "Game/Pelloran/GridItems/GateMultiply.h"

namespace {

std::string TokenOf(const GridCell& cell) {
    const std::string commander = cell.m_PlayerItem ? "C" : "";
    if (!cell.m_Item) return cell.m_PlayerItem ? commander : ".";
    if (cell.IsItemObstacle()) return "#";
    // Must come before the gate test: a gem is a GateItem too, and would otherwise be written as a
    // -n gate.
    if (cell.IsItemColorChange()) return commander + "*";
    if (const auto* gate = cell.ItemAs<GateItem>()) {
        const char sign = cell.ItemAs<GateAddition>() ? '+' : cell.ItemAs<GateMultiply>() ? 'x' : '-';
        return fmt::format("{}{}{}{}", commander, gate->IsHidden() ? "?" : "", sign, gate->GetValue());
    }
    return commander + "?rgbo"[static_cast<int>(cell.GetItemColor())];
}

}  // namespace

Json BattleFixture::LevelWith(const Rows& board, std::string_view changes) {
    Json level = {{"board", board},
                  {"health", c_Health},
                  {"castle", {{"health", c_CastleHealth}}},
                  {"archer", "wall"},
                  {"refill", {{"colors", {"o"}}}}};
    // A merge patch drops a key set to null and replaces an array whole, while objects merge:
    // {"castle": {"kind": "citadel"}} keeps the health of 500.
    level.merge_patch(ParseJson(changes));
    return level;
}

void BattleFixture::Begin(const Rows& board, std::string_view changes) {
    ReplaceFile(m_Settings.assetsFolder / "levels/battle/duel.json", LevelWith(board, changes).dump());
    SaveData save;
    save.level = Second;
    Open(save);
}

void BattleFixture::Draw(const std::string& cells) {
    std::istringstream names(cells);
    std::string name;
    names >> name;
    Press(PointOf(name));
    while (names >> name) Drag(PointOf(name));
}

// On a board 7 wide, 'a' + 7 - 1 names g1. The finger goes there in one drag, so the cells between
// are left for the link to fill in.
void BattleFixture::DrawRow() { Draw(fmt::format("a1 {}1", static_cast<char>('a' + Board().m_Size.x - 1))); }

void BattleFixture::Link(const std::string& cells) {
    Draw(cells);
    Release();
}

void BattleFixture::PlayMove(const std::string& cells) {
    Link(cells);
    ASSERT_FALSE(Game().CanMove()) << cells << " started no move";
    AwaitTurn();
}

void BattleFixture::AwaitTurn() {
    ASSERT_TRUE(PlayUntil([] { return Game().CanMove(); }));
}

std::vector<std::pair<std::string, bool (*)()>> BattleFixture::MomentsOfAMove() {
    return {
        {"as the line starts", [] { return CommanderPose() == "Run"; }},
        {"with soldiers in the air", [] { return Soldiers() > 0; }},
        {"in the archer's pause", [] { return CommanderPose() == "Idle" && Soldiers() > 0; }},
        {"while he aims", [] { return Scene::Find<Arrow>() != nullptr; }},
        {"with the arrow in flight", IsArrowInFlight},
    };
}

bool BattleFixture::IsArrowInFlight() {
    // The arrow exists while the archer still aims; its enabled trail tells the flight from the
    // aiming.
    const Arrow* arrow = Scene::Find<Arrow>();
    return arrow && arrow->m_Trail->IsEnabled();
}

BattleFixture::Rows BattleFixture::Picture() {
    Rows rows(static_cast<size_t>(Board().m_Size.y));
    for (const auto& cell : Board().Cells()) {
        // Row 0 is the lowest on the screen and goes into the last string, as a level file has its
        // top row first.
        rows.rbegin()[cell->m_Index.y] += (cell->m_Index.x > 0 ? " " : "") + TokenOf(*cell);
    }
    return rows;
}

std::string BattleFixture::LinkedCells() {
    std::string names;
    for (const auto& cell : Links().Link()) {
        names += fmt::format("{}{:c}{}", names.empty() ? "" : " ", 'a' + cell->m_Index.x, cell->m_Index.y + 1);
    }
    return names;
}

BattleFixture::Disc BattleFixture::BadgeOf(const HealthTag& tag) {
    const Billboard& picture = *tag.m_Label->Object().Find("Sign")->Get<Billboard>();
    const Vec3 middle = picture.Object().Position();
    const Vec3 edge = middle + c_Right * (picture.m_Size.x * picture.Object().Scale().x / 2);
    return {PointOf(middle), glm::distance(PointOf(middle), PointOf(edge))};
}
