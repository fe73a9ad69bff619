/*
 * Lets a random player loose on one headless run for a set stretch of game time, then reports its
 * tallies and whether it failed. The seed settles the run, the starting level and coins, and the
 * dice handed to the monkey, so a failure is printed with its seed and frame. An exception ends
 * the play, and a stall is told apart from other failures by its type.
 */
#include "Engine/Scene/Time.h"
#include "Platform/Device.h"
#include "playtest/Commands/Commands.h"
#include "playtest/Monkey/Monkey.h"

namespace {
// Well into the levels that are drawn from the loop.
constexpr int c_LastStartLevel = 60;
constexpr int c_MostStartCoins = 800;
constexpr double c_SecondsPerMinute = 60;
}  // namespace

Figures MonkeyPlay(Options& options) {
    RunSetup setup{
        .assetsFolder = Device::Settings().assetsFolder, .scene = options.TakeScene(), .isChecked = true};
    setup.seed = static_cast<uint64_t>(options.TakeNumber("--seed", 1));
    const int minutes = options.TakeNumber("--minutes", 5);
    options.RefuseTheRest();

    // Inverted, so that the game does not roll the same numbers. Early levels, with their hints, are likelier.
    RandomStream dice(~setup.seed);
    // The inner roll becomes the upper bound of the outer one, so a high level needs two high
    // rolls, while level 1 is in reach whatever the bound.
    setup.level = dice.Range(1, dice.Range(1, c_LastStartLevel + 2));
    setup.coins = dice.Range(0, c_MostStartCoins);
    HeadlessRun run(setup);
    run.Frames();
    Monkey monkey(run, dice);

    bool hasFailed = false;
    bool isStuck = false;
    try {
        monkey.PlayUntil(minutes * c_SecondsPerMinute);
    } catch (const std::exception& fault) {
        hasFailed = true;
        isStuck = dynamic_cast<const Stuck*>(&fault) != nullptr;
        fmt::print("{}\nseed {}, frame {}, level {}: {}\n", fmt::join(monkey.LatestActs(), "\n"), setup.seed,
                   Time::FrameNumber(), HeadlessRun::Game().LevelNumber(), fault.what());
    }

    fmt::print("state at frame {}: {}\n", Time::FrameNumber(), monkey.Hash().Text());
    const Ledger::Tally counts = monkey.Counts();
    const int gameMinutes = static_cast<int>(Time::Now() / c_SecondsPerMinute);
    // A run that has already failed is not ended as well, so "errors" is 1 at most.
    if (!hasFailed) {
        try {
            run.End();
        } catch (const std::exception& fault) {
            hasFailed = true;
            fmt::print("seed {}: {}\n", setup.seed, fault.what());
        }
    }
    return {{"errors", hasFailed ? 1 : 0}, {"stuck", isStuck ? 1 : 0},   {"wins", counts.wins},
            {"losses", counts.losses},     {"revives", counts.revives},  {"skips", counts.skips},
            {"homes", counts.homes},       {"game_minutes", gameMinutes}};
}
