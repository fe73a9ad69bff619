/*
 * Photographs the stages of a move in two ways: a sheet of small pictures taken at a steady pace
 * after one release, and single pictures named by phase. ShootMove picks the levels, MoveSlowly
 * plays a move in each turn, and a hook on the run's frames lets SnapWhatIsDue test the cues
 * meanwhile. The levels share one list of phases: a picture taken on one is not taken again on the
 * next, and an empty list ends the work.
 */
#include "Game/Pelloran/Core/GridManager.h"
#include "Game/Pelloran/Core/LinkManager.h"
#include "Game/Pelloran/EnemySystem/Arrow.h"
#include "Game/Pelloran/EnemySystem/AttackSoldier.h"
#include "Game/Pelloran/EnemySystem/CastleFracture.h"
#include "Game/Pelloran/EnemySystem/EnemyManager.h"
#include "playtest/Play/LevelPlay.h"
#include "playtest/Shots/LevelSurvey.h"
#include "playtest/Shots/PhotoRun.h"
#include "playtest/Shots/Sets.h"

namespace {

constexpr double c_SecondsPerCell = 0.15;
constexpr double c_HoldBeforeRelease = 0.6;

// Six columns by three rows make 18 pictures, a quarter of a second apart: the last shows the game
// 4.25 seconds after the first.
constexpr Vec2i c_StripGrid{6, 3};
constexpr double c_StripInterval = 0.25;

// A picture that is taken a while after its cue first holds.
struct Phase {
    std::string name;
    std::function<bool()> cue;
    double delay = 0;
    // Empty until the cue holds; from then on the cue is not asked again, so it may pass before
    // the picture is taken.
    std::optional<double> due;
};

bool IsLinking() { return !LinkManager::Instance()->Link().empty(); }

bool IsCommanderInAGate() {
    constexpr float c_Near = 0.3f;
    const Vec3 commander = GridManager::Instance()->GetPlayer()->Object().Position();
    return std::ranges::any_of(Scene::FindAll<GateItem>(), [&](const auto& gate) {
        return glm::distance(gate->Object().Position(), commander) < c_Near;
    });
}

// Until then it is hard to make out against the castle.
bool IsArrowOverTheBoard() {
    const Arrow* arrow = Scene::Find<Arrow>();
    const auto& cells = GridManager::Instance()->Cells();
    return arrow && arrow->Object().Position().z < cells[cells.Size() - 1]->Object().Position().z - 1;
}

// The siege cue keeps a reference to fullEnemyHealth, which changes with the level, so the
// caller's variable must outlive the phases.
std::vector<Phase> PhasesOfAMove(const int& fullEnemyHealth) {
    return {
        {"move-1-idle", [] { return true; }},
        {"move-2-linking", [] { return LinkManager::Instance()->Link().size() >= 4; }, 0.1},
        {"move-3-burning-link",
         [] { return IsLinking() && Scene::Find<PulsingTextUIFX>()->m_Particles->IsPlaying(); }, 0.5},
        {"move-4-gates", IsCommanderInAGate, 0.2},
        {"move-5-leap", [] { return Scene::Find<AttackSoldier>() != nullptr; }, 0.5},
        {"move-6-siege", [&] { return EnemyManager::Instance()->GetEnemyCount() < fullEnemyHealth; }, 0.25},
        {"move-7-refill", [] { return GridManager::Instance()->IsRefilling(); }, 0.7},
        {"move-8-arrow", IsArrowOverTheBoard},
        {"move-9-castle-burst", [] { return Scene::Find<CastleFracture>() != nullptr; }, 0.3},
    };
}

// Each phase leaves the list with its picture.
void SnapWhatIsDue(PhotoRun& run, std::vector<Phase>& phases) {
    // Marking comes before taking, so a phase without a delay is photographed in the frame in
    // which its cue first holds.
    for (Phase& phase : phases) {
        if (!phase.due && phase.cue()) phase.due = run.Seconds() + phase.delay;
    }
    const auto isDue = [&](const Phase& phase) { return phase.due && *phase.due <= run.Seconds(); };
    for (const Phase& phase : phases) {
        if (isDue(phase)) run.Snap(phase.name);
    }
    std::erase_if(phases, isDue);
}

// At a player's pace, so that the line and its counter are seen as they are in play.
void MoveSlowly(PhotoRun& run) {
    const Link link = Planner()(BoardView::Look());
    run.Press(ScreenPointOf(link.front()));
    for (const Vec2i cell : link) {
        run.Drag(ScreenPointOf(cell));
        run.Play(c_SecondsPerCell);
    }
    run.Play(c_HoldBeforeRelease);
    run.Release();
}

// At half its size, with `corner` as its bottom left.
void PasteHalved(Screenshot& sheet, const Screenshot& picture, Vec2i corner) {
    const auto at = [&](Vec2i pixel) { return Vec4(picture.pixels[pixel.y * picture.size.x + pixel.x]); };
    for (int y = 0; y < picture.size.y / 2; ++y) {
        for (int x = 0; x < picture.size.x / 2; ++x) {
            // Averages two by two pixels: (3, 1) in the small picture comes from (6, 2), (7, 2),
            // (6, 3) and (7, 3).
            const Vec2i from{2 * x, 2 * y};
            const Vec4 sum = at(from) + at(from + Vec2i(1, 0)) + at(from + Vec2i(0, 1)) + at(from + Vec2i(1, 1));
            sheet.pixels[(corner.y + y) * sheet.size.x + corner.x + x] = sum / 4.0f;
        }
    }
}

// From the release on, to be read like a page.
void ShootStrip(Album& album, int level) {
    PhotoRun run(album, SceneKind::Battle, level);
    EnterLevel(run);
    MoveSlowly(run);

    const Vec2i cell = run.Setup().screenSize / 2;
    Screenshot sheet{.size = cell * c_StripGrid};
    sheet.pixels.resize(static_cast<size_t>(sheet.size.x) * sheet.size.y);
    // Rows count from the bottom of the sheet, so the top one, row 2, is filled first.
    for (int row = c_StripGrid.y - 1; row >= 0; --row) {
        for (int column = 0; column < c_StripGrid.x; ++column) {
            PasteHalved(sheet, run.Picture(), cell * Vec2i(column, row));
            run.Play(c_StripInterval);
        }
    }
    album.Add("move-strip", sheet);
}

}  // namespace

// The planner plays the levels with the most gates until every phase has come up.
void ShootMove(Album& album) {
    std::vector<LevelFacts> levels = SurveyBattle(album);
    // Greatest first: ordinary levels before the rest, then more gates, then the higher number.
    std::ranges::sort(levels, std::greater(), [](const LevelFacts& level) {
        return std::tuple(level.IsOrdinary(), level.gates, level.number);
    });
    ShootStrip(album, levels.front().number);

    int fullEnemyHealth = 0;
    std::vector<Phase> phases = PhasesOfAMove(fullEnemyHealth);
    for (const LevelFacts& level : levels) {
        PhotoRun run(album, SceneKind::Battle, level.number);
        EnterLevel(run);
        // Read after entering and before the hook is set, or the siege cue would compare with the
        // figure of the level before.
        fullEnemyHealth = EnemyManager::Instance()->GetEnemyCount();
        run.m_OnFrame = [&] { SnapWhatIsDue(run, phases); };
        while (AwaitTurn(run) && !phases.empty()) MoveSlowly(run);
        // Lets phases whose delay is still running come due after the last move.
        run.Play(1);
        if (phases.empty()) return;
        // A due time belongs to the clock of the run that ends here, so a phase left over must
        // wait for its cue again.
        for (Phase& phase : phases) phase.due.reset();
    }
    throw std::runtime_error(fmt::format("No level came to {}", phases.front().name));
}
