/*
 * Opens the battle on a small catalogue written here and plays it through the touch helpers of its
 * base class. Opening restarts the runtime, writes the save if there is one, and then loads the
 * scene that reads it. Moves wait until the game accepts them, and the waiting helpers throw on a
 * timeout, which ends a test at once. Results are read back from the save file and the journal on
 * disk.
 */
#include "SessionFixture.h"

#include <fstream>

#include "Game/Core/Data/SaveFormat.h"
#include "Game/Core/Data/SaveLoadManager.h"
#include "Game/Pelloran/Core/GridManager.h"
#include "Kits/Local/KitJournal.h"
#include "Scenes/GameScene.h"

using namespace Velmora::Core;

namespace {

constexpr double c_LoadingTime = 5;
// As many cells as lie between the commander and e1, where the first hint of the duel points.
constexpr int c_WinningCells = 4;

// The order is that of the Level enum, whose values are stored in saves: entry 2 is the boss,
// entry 5 the hard level and entry 7 the one that can't be loaded.
constexpr const char* c_Catalogue = R"({"lastTutorialLevel": 1, "loopStart": 1, "levels": [
    {"file": "duel.json", "reward": 25, "tutorial": true},
    {"file": "duel.json", "reward": 25},
    {"file": "duel.json", "reward": 25, "boss": true},
    {"file": "duel.json", "reward": 25},
    {"file": "duel.json", "reward": 25},
    {"file": "duel.json", "reward": 25, "hard": true},
    {"file": "duel.json", "reward": 25},
    {"file": "broken.json", "reward": 25, "tutorial": true}]})";

// With a health of 1 a single blow loses, so a link of one cell is enough to fail, and a link of
// four takes the castle.
constexpr const char* c_Duel = R"({
    "board": ["r r r r r r", "C r r r r r"], "health": 1, "castle": {"health": 3}, "archer": "wall",
    "refill": {"colors": ["r"]},
    "tutorial": [{"text": "Link them", "from": "C", "to": "e1"}, {"text": "And again", "from": "C", "delay": 2}]})";

Vec2 OnScreenAt(Vec2i cell) {
    return Vec2(Camera::Main()->WorldToScreen(GridManager::Instance()->Cells()[cell]->Object().Position()));
}

}  // namespace

// The own levels are made from the folder in the settings, so the settings may point to the new
// folder only afterwards.
SessionFixture::SessionFixture()
    : m_Assets(m_Settings.assetsFolder,
               {{"catalogue.json", c_Catalogue}, {"duel.json", c_Duel}, {"broken.json", R"({"board": ["r r"]})"}}) {
    m_Settings.assetsFolder = m_Assets.Path();
}

void SessionFixture::Open(const std::optional<SaveData>& save) {
    Restart();
    // Written between the restart and the scene: the old run can no longer overwrite it, and the
    // new one has not read it yet.
    if (save) SaveLoadManager().SaveGameData(*save);
    OpenScene(SceneKind::Battle);
    Play(c_LoadingTime);
}

void SessionFixture::Move(int cells) {
    // A failed assertion leaves only this function; a caller such as Win then goes on to its own
    // wait, which throws.
    ASSERT_TRUE(PlayUntil([] { return Game().CanMove(); }));
    const auto& board = GridManager::Instance()->Cells();
    const Vec2i start =
        (*std::ranges::find_if(board, [](const auto& cell) { return GridManager::IsPlayer(*cell); }))->m_Index;
    Press(OnScreenAt(start));
    // Goes through each cell in turn, since a link is made of neighbours.
    for (int step = 1; step <= cells; ++step) Drag(OnScreenAt(start + Vec2i(step, 0)));
    Release();
}

void SessionFixture::Win() {
    Move(c_WinningCells);
    WaitFor(State::Win);
}

void SessionFixture::Lose() {
    Move(1);
    WaitFor(State::Fail);
}

void SessionFixture::WaitFor(State state) {
    if (!PlayUntil([state] { return Game().GetGameState() == state; })) {
        throw std::runtime_error(fmt::format("The game never reached the state {}", static_cast<int>(state)));
    }
}

void SessionFixture::WaitForText(const std::string& text) {
    if (!PlayUntil([&] { return OnScreen::Shows(text); })) {
        throw std::runtime_error(text + " never showed; there is " + testing::PrintToString(OnScreen::Texts()));
    }
}

// The second tap goes to the place of the first, even if the button has gone by then. That is what
// an impatient player does.
void SessionFixture::DoubleTap(std::string_view button) { Tap(TapButton(button)); }

PelloranGameManager& SessionFixture::Game() {
    return *Ref<PelloranGameManager>(Scene::Find<PelloranGameManager>());
}

Ref<LevelObject> SessionFixture::LiveLevel() { return Scene::Find<LevelObject>(); }

SessionFixture::SaveData SessionFixture::Saved() const {
    return SaveFormat::Read({m_DataFolder.Path() / SaveLoadManager::c_FileName, SaveFormat::IsSound});
}

// The journal holds one JSON object a line, and runs of the same test add to it.
std::vector<Json> SessionFixture::Reports(std::string_view kit) {
    std::vector<Json> reports;
    std::ifstream journal(KitJournal::Path());
    for (std::string line; std::getline(journal, line);) {
        if (Json report = ParseJson(line); report["kit"].get<std::string>() == kit)
            reports.push_back(std::move(report));
    }
    return reports;
}

int SessionFixture::CountReports(std::string_view event) {
    return static_cast<int>(std::ranges::count(
        Reports("secondary"), event, [](const Json& report) { return report["event"].get<std::string>(); }));
}
