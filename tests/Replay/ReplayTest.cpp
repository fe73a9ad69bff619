// Pins short seeded runs of the real game frame by frame, so that a change to the rules, the tuning or the floating
// point shows in review as a changed number instead of passing quietly. The state is hashed in every frame as
// playtest hashes it, without the scenery and the interface, so that a new tree or button moves no number. The
// numbers are the same on every processor that the game is built for: tools/cross-replay runs this test on 64-bit
// Arm too. A change that means to move them prints the new ones.
#include "Support/RuntimeTest.h"
#include "playtest/Play/LevelPlay.h"
#include "playtest/Play/StateHash.h"

namespace {

struct Outcome {
    LevelResult result;
    uint64_t frames = 0;
    // In game seconds, and written out in full, so that a frame more or a rounding elsewhere shows.
    std::string seconds;
    std::string stateHash;

    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* stream) {
    const LevelResult& result = outcome.result;
    *stream << fmt::format("{{{{{}, {}, {}, {}}}, {}, \"{}\", \"{}\"}}", result.isWon, result.moves, result.health,
                           result.enemyHealth, outcome.frames, outcome.seconds, outcome.stateHash);
}

// Plays a level as the campaign does with seed 1.
Outcome Replay(SceneKind scene, int level, double frameTime = RunSetup().frameTime) {
    HeadlessRun run({.assetsFolder = PELLORAN_ASSETS,
                     .scene = scene,
                     .seed = 1000 + static_cast<uint64_t>(level),
                     .level = level,
                     .frameTime = frameTime,
                     .isChecked = true});
    StateHash hash;
    uint64_t frames = 0;
    run.m_OnFrame = [&] {
        hash.Add();
        ++frames;
    };
    Outcome outcome{.result = PlayLevel(run, Planner()), .frames = frames};
    outcome.seconds = fmt::format("{:.17g}", run.Seconds());
    outcome.stateHash = hash.Text();
    EXPECT_THAT(run.Errors(), testing::IsEmpty());
    return outcome;
}

TEST(ReplayTest, ABattleByThePlannerPlaysAsPinned) {
    EXPECT_EQ(Replay(SceneKind::Battle, 3),
              (Outcome{{true, 2, 11, 0}, 1340, "17.86666666666672", "bbeeb48445fc8ff6"}));
}

// The game's own frame comes out a little long as a float, so that a wait of whole frames that would end a frame
// late ends in time there; 0.02 s comes out short, and one physics step falls in every frame.
TEST(ReplayTest, ABattleInFramesOfTwoHundredthsPlaysAsPinned) {
    EXPECT_EQ(Replay(SceneKind::Battle, 3, 0.02),
              (Outcome{{true, 2, 11, 0}, 901, "18.019999999999705", "0d14c85918bb69c6"}));
}

TEST(ReplayTest, ARangeLevelPlaysAsPinned) {
    EXPECT_EQ(Replay(SceneKind::Shooter, 2),
              (Outcome{{true, 6, 0, 0}, 817, "10.893333333333477", "5e1fdfbec305f655"}));
}

}  // namespace
