/*
 * Photographs levels as they open, one shooter level from its first shot to the win, and the views
 * of the gallery. Within a run the pictures follow the course of play, so their order matters.
 */
#include "Game/ShooterGame/ShooterGameTarget.h"
#include "playtest/Gallery/Tour.h"
#include "playtest/Play/LevelPlay.h"
#include "playtest/Shots/LevelSurvey.h"
#include "playtest/Shots/PhotoRun.h"
#include "playtest/Shots/Sets.h"

namespace {

void ShootOpening(Album& album, SceneKind scene, int level, const std::string& name) {
    PhotoRun run(album, scene, level);
    EnterLevel(run);
    run.Snap(name);
}

}  // namespace

void ShootBoards(Album& album) {
    // On equal counts, the first of the smallest and the last of the largest are taken.
    const auto [smallest, largest] = std::ranges::minmax(SurveyBattle(album), {}, &LevelFacts::cells);
    ShootOpening(album, SceneKind::Battle, smallest.number, "board-smallest");
    ShootOpening(album, SceneKind::Battle, largest.number, "board-largest");
}

void ShootShooter(Album& album) {
    ShootOpening(album, SceneKind::Shooter, 1, "shooter-1-tutorial");

    // The middle level, rounded up: 9 levels give 5, and a single one gives 1.
    PhotoRun run(album, SceneKind::Shooter, (LevelCount(album.Setup(SceneKind::Shooter, 1)) + 1) / 2);
    EnterLevel(run);
    run.Snap("shooter-2-idle");
    run.Tap(Camera::Main()->WorldToScreen(Scene::FindAll<ShooterGameTarget>().at(0)->Object().Position()));
    run.Snap("shooter-3-shot", 0.08);
    run.Await("a hit", [] {
        return std::ranges::any_of(Scene::FindAll<ShooterGameTarget>(),
                                   [](const auto& target) { return target->IsHit(); });
    });
    run.Snap("shooter-4-hit", 0.15);
    // The waits add up: this is 0.55 seconds after the hit was noticed.
    run.Snap("shooter-5-coins", 0.4);
    PlayLevel(run, {});
    run.Snap("shooter-6-win", 0.4);
}

void ShootGallery(Album& album) {
    PhotoRun run(album, GallerySetup(album.Setup(SceneKind::Battle, 1)));
    TourGallery(run, [&run](const std::string& view) { run.Snap("gallery-" + view); });
}

void ShootLevels(Album& album) {
    for (const auto& [scene, mode] : {std::pair(SceneKind::Battle, "battle"), {SceneKind::Shooter, "shooter"}}) {
        // The count is taken once per mode. Numbers are padded to two digits, so level 7 of the
        // battle becomes level-battle-07.
        for (int level = 1, count = LevelCount(album.Setup(scene, 1)); level <= count; ++level) {
            ShootOpening(album, scene, level, fmt::format("level-{}-{:02}", mode, level));
        }
    }
}
