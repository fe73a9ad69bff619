#include <cstdlib>

#include <sys/resource.h>

#include "Platform/Device.h"
#include "Platform/Window.h"
#include "playtest/Bench/Benches.h"
#include "playtest/Play/OwnLevels.h"

namespace {

// The tool has a level of its own, so that its figures stay comparable while the campaign changes: the largest
// board, nearly full of squads, with one of everything else. It is played by day, and then at dusk.
constexpr std::string_view c_Level = R"({
    "board": ["r  r  +5 b  b  g   g",
              "g  r  r  x3 b  o   g",
              "g  g  r  *  o  o   o",
              "b  x2 r  r  -2 o   b",
              "b  b  g  o  o  b   b",
              "o  o  #  g  r  r   r",
              "r  o  g  g  b  ?+4 g",
              "r  g  g  C  b  o   o"],
    "health": 30,
    "castle": {"health": 90, "kind": "citadel"},
    "footSoldiers": [1, 2, 1, 3, 3, 1, 2, 1],
    "archer": "wall",
    "refill": {"colors": ["r", "g", "b", "o"], "gates": ["+3", "+5", "x2", "x3", "-2"],
               "gateChance": 0.8, "hiddenChance": 0.2, "maxGates": 5}
})";
constexpr std::string_view c_Catalogue = R"({
    "lastTutorialLevel": 0,
    "loopStart": 1,
    "levels": [{"file": "largest.json", "reward": 60}, {"file": "largest.json", "reward": 60, "hard": true}]
})";

// For the frames that are counted and not timed: it shows the same things, and is drawn much sooner.
constexpr Vec2i c_SmallScreen{135, 240};

double PeakMegabytes(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void BenchCampaign(BenchReport& report) {
    Options defaults({});
    const Figures campaign = Campaign(defaults);
    report.Add("headless_speed", campaign["game_seconds"].get<double>() / campaign["wall_seconds"].get<double>());
    report.CountErrors(campaign["errors"]);
}

}  // namespace

Figures Bench(Options& options) {
    options.RefuseTheRest();
    const std::filesystem::path assets = Device::Settings().assetsFolder;
    const OwnLevels levels(assets, {{"catalogue.json", c_Catalogue}, {"largest.json", c_Level}});
    const RunSetup largest{.assetsFolder = levels.Path()};
    BenchReport report;

    // Sound is mixed but not heard, and the game opens its real window wherever there is a display.
    setenv("ALSOFT_DRIVERS", "null", 1);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    BenchStart(assets.parent_path() / "pelloran", report);

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const Window window("Bench", largest.screenSize);
    BenchPlay(largest, report);
    // Before further runs add memory that one run of the game never needs.
    report.Add("peak_rss_mb", std::max(PeakMegabytes(RUSAGE_SELF), PeakMegabytes(RUSAGE_CHILDREN)));

    const auto small = [](const std::filesystem::path& folder, SceneKind scene) {
        return RunSetup{.assetsFolder = folder, .scene = scene, .screenSize = c_SmallScreen};
    };
    const RunSetup battle = small(levels.Path(), SceneKind::Battle);
    BenchSiege(battle, report);
    // Each campaign's first level has a tutorial's hand moving.
    BenchThinking({battle, small(assets, SceneKind::Battle), small(assets, SceneKind::Shooter)}, report);
    BenchCampaign(report);
    return report.Summary();
}
