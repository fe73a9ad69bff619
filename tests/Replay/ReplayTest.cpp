// Pins short seeded runs of the real game frame by frame, so that a change to the rules, the tuning or the floating
// point shows in review as a changed number instead of passing quietly. The numbers are the same on every processor
// that the game is built for: tools/cross-replay runs this test on 64-bit Arm too. A change that means to move them
// prints the new ones.
#include <bit>

#include "Engine/Canvas/Canvas.h"
#include "Support/RuntimeTest.h"
#include "playtest/Play/LevelPlay.h"

namespace {

// FNV-1a over the placement of every object of the world in every frame. The interface is left out, so that a
// change to its looks moves no number here; it also holds the debug panel, which only a debug build shows.
class StateHash {
public:
    void AddFrame() {
        for (const SceneObject* object : Scene::Current().Objects()) {
            if (object->GetInParents<Canvas>()) continue;
            Add(object->IsActive() ? 1 : 0);
            const Vec3 position = object->Position();
            const Quat rotation = object->Rotation();
            const Vec3 scale = object->Scale();
            for (const float value : {position.x, position.y, position.z, rotation.w, rotation.x, rotation.y,
                                      rotation.z, scale.x, scale.y, scale.z}) {
                // Processors differ in the bits of the NaN that they make.
                Add(std::isnan(value) ? UINT32_MAX : std::bit_cast<uint32_t>(value));
            }
        }
    }

    uint64_t Value() const { return m_Value; }

private:
    void Add(uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8)
            m_Value = (m_Value ^ ((word >> shift) & 0xffU)) * 0x100000001b3U;
    }

    uint64_t m_Value = 0xcbf29ce484222325U;
};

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
Outcome Replay(SceneKind scene, int level) {
    HeadlessRun run({.assetsFolder = PELLORAN_ASSETS,
                     .scene = scene,
                     .seed = 1000 + static_cast<uint64_t>(level),
                     .level = level});
    StateHash hash;
    uint64_t frames = 0;
    run.m_OnFrame = [&] {
        hash.AddFrame();
        ++frames;
    };
    Outcome outcome{.result = PlayLevel(run, Planner()), .frames = frames};
    outcome.seconds = fmt::format("{:.17g}", run.Seconds());
    outcome.stateHash = fmt::format("{:016x}", hash.Value());
    EXPECT_THAT(run.Errors(), testing::IsEmpty());
    return outcome;
}

TEST(ReplayTest, ABattleByThePlannerPlaysAsPinned) {
    EXPECT_EQ(Replay(SceneKind::Battle, 3),
              (Outcome{{true, 2, 11, 0}, 1340, "17.86666666666672", "d22f7db4c778590b"}));
}

TEST(ReplayTest, ARangeLevelPlaysAsPinned) {
    EXPECT_EQ(Replay(SceneKind::Shooter, 2),
              (Outcome{{true, 6, 0, 0}, 817, "10.893333333333477", "068f07679237bb47"}));
}

}  // namespace
