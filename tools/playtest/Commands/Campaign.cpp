#include <chrono>
#include <fstream>

#include "Engine/Scene/Time.h"
#include "Engine/Storage/Files.h"
#include "Platform/Device.h"
#include "playtest/Commands/Commands.h"
#include "playtest/Play/LevelPlay.h"
#include "playtest/Play/PinnedTable.h"
#include "playtest/Play/StateHash.h"

namespace {

// Each level is a run with a seed of its own, so that it plays alone as it does among the others.
constexpr uint64_t c_SeedsPerCampaign = 1000;

std::string Describe(const LevelResult& result, SceneKind scene) {
    const char* outcome = result.isWon ? "won " : "lost";
    if (scene == SceneKind::Shooter) return fmt::format("{}  shots {:2}", outcome, result.moves);
    return fmt::format("{}  moves {:2}  health {:2}  enemy {:3}", outcome, result.moves, result.health,
                       result.enemyHealth);
}

// What a level came to, in the words of the pinned table: any change of them is one that a player could notice.
std::string TableRow(int level, const LevelResult& result, double seconds, int coins) {
    return fmt::format("level {:2}  moves {:3}  health {:3}  seconds {:7.2f}  coins {:5}", level, result.moves,
                       result.health, seconds, coins);
}

double Rounded(double seconds) { return std::round(seconds * 100) / 100; }

// The levels played, from `first` on, whose figures differ from the pinned ones, each told; 0 when they are as
// pinned.
size_t CompareWithPinned(const std::filesystem::path& file, const std::vector<std::string>& table, int first,
                         bool isEveryLevel) {
    std::map<int, std::string> played;
    for (int level = first; const std::string& line : table) played.emplace(level++, line);
    const std::vector<PinnedDifference> differences =
        DifferencesFromPinned(ReadWholeFile(file), played, isEveryLevel);
    for (const auto& [was, is] : differences) fmt::print("  error: pinned {}\n         played {}\n", was, is);
    if (differences.empty()) return 0;
    fmt::print(
        "The figures differ from {} in {} line{}. If the change is meant, pin them again with --pin {}{} in the "
        "same commit; they now read:\n{}\n",
        file.string(), differences.size(), differences.size() == 1 ? "" : "s", file.string(),
        isEveryLevel ? "" : " over every level", fmt::join(table, "\n"));
    return differences.size();
}

}  // namespace

Figures Campaign(Options& options) {
    RunSetup setup{
        .assetsFolder = Device::Settings().assetsFolder, .scene = options.TakeScene(), .isChecked = true};
    if (setup.scene == SceneKind::Shooter && options.Take("--player")) {
        throw UsageError("--player: the range has one player, who takes the targets in turn");
    }
    // The planner must win every level, and the casual player is expected to lose some. A level of the range cannot
    // be lost: one that is not won there has stalled, and is an error already.
    const bool isPlanner = options.TakeChoice("--player", {"planner", "casual"}) == "planner";
    const auto seed = static_cast<uint64_t>(options.TakeNumber("--seed", 1));
    const auto chosen = options.TakeRange("--levels");
    const auto pinned = options.Take("--pinned");
    const auto pinAnew = options.Take("--pin");
    options.RefuseTheRest();
    if (pinned && pinAnew) throw UsageError("--pin: a table is either compared or written anew, not both");
    const auto [first, last] = chosen ? *chosen : Options::Range{1, LevelCount(setup)};
    const int levels = last - first + 1;

    const auto start = std::chrono::steady_clock::now();
    std::vector<int> lost;
    std::vector<std::string> table;
    size_t errors = 0;
    double gameSeconds = 0;
    for (int played = 0; played < levels; ++played) {
        setup.level = first + played;
        setup.seed = seed * c_SeedsPerCampaign + static_cast<uint64_t>(setup.level);
        HeadlessRun run(setup);
        StateHash hash;
        run.m_OnFrame = [&hash] {
            if (Time::FrameNumber() % StateHash::c_FramesPerHash == 0) hash.Add();
        };
        LevelResult result;
        bool hasEnded = Guarded("The level was given up",
                                [&] { result = PlayLevel(run, isPlanner ? Planner() : Casual(setup.seed)); });
        const double seconds = run.Seconds();
        hash.Add();
        table.push_back(
            TableRow(setup.level, result, seconds, HeadlessRun::Game().GetGameData().Get<int>("softCurrency")));
        hasEnded = Guarded("The run ended", [&] { run.End(); }) && hasEnded;

        fmt::print("level {:2}  {}\n", setup.level, hasEnded ? Describe(result, setup.scene) : "given up");
        fmt::print("  state at the end of level {}: {}\n", setup.level, hash.Text());
        for (const std::string& error : run.Errors()) fmt::print("  error: {}\n", error);
        errors += run.Errors().size();
        if (!result.isWon) {
            lost.push_back(setup.level);
            // A level that was given up has its error already.
            if (isPlanner && hasEnded) {
                fmt::print("  error: the planner lost a level that it must win\n");
                ++errors;
            }
        }
        std::fflush(stdout);
        gameSeconds += seconds;
    }

    if (pinAnew) ReplaceFile(*pinAnew, fmt::format("{}\n", fmt::join(table, "\n")));
    const size_t differences = pinned ? CompareWithPinned(*pinned, table, first, levels == LevelCount(setup)) : 0;
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    return {{"levels", levels},
            {"won", levels - std::ssize(lost)},
            {"lost", lost},
            {"errors", errors + differences},
            {"game_seconds", Rounded(gameSeconds)},
            {"wall_seconds", Rounded(wall.count())}};
}
