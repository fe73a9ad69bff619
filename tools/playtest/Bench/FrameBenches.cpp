/*
 * Plays levels frame by frame and turns the records of a TimedRun into figures. BenchPlay
 * separates the frames of moves, which give the medians, from the full series, which gives the
 * slow outliers. BenchThinking makes no moves and looks only at allocations. Both rely on
 * TakeFrames emptying the record, so that each call marks where a stretch begins.
 */
#include "playtest/Bench/Benches.h"
#include "playtest/Bench/TimedRun.h"
#include "playtest/Bench/Timing.h"
#include "playtest/Play/LevelPlay.h"

using Velmora::Core::GameManager;

namespace {

// In seconds: for whatever greets the player to pass, and then to think.
constexpr double c_Greeting = 2;
constexpr double c_Thinking = 4;

// `figure` may be a member pointer or a callable, since std::invoke takes both.
template <class Figure>
std::vector<double> Series(const FrameRecords& frames, Figure figure) {
    std::vector<double> values;
    for (const FrameRecord& frame : frames) values.push_back(static_cast<double>(std::invoke(figure, frame)));
    return values;
}

void Append(FrameRecords& frames, const FrameRecords& more) {
    frames.insert(frames.end(), more.begin(), more.end());
}

}  // namespace

void BenchPlay(const RunSetup& setup, BenchReport& report) {
    TimedRun run(setup);
    FrameRecords moves;
    // Plays one turn and adds its frames to `moves`. False once AwaitTurn reports that no further
    // turn follows.
    const auto move = [&] {
        DrawLink(run, Planner()(BoardView::Look()));
        run.Release();
        const bool goesOn = AwaitTurn(run);
        Append(moves, run.TakeFrames());
        return goesOn;
    };

    while (move()) {
    }
    run.TapButton("NextButton");
    run.Await("the next level", [] { return HeadlessRun::Game().GetGameState() != GameManager::GameState::Win; });
    EnterLevel(run);
    // These are the frames between the levels. They count towards the 99th percentile and the
    // worst frame, but not towards the medians.
    FrameRecords all = run.TakeFrames();
    // Its frames go to `moves`, so `all` gets them only with the append below.
    move();
    Append(all, moves);

    const double median = Median(Series(moves, &FrameRecord::milliseconds));
    const double ground = Median(Series(moves, &FrameRecord::groundMilliseconds));
    const std::vector<double> times = Series(all, &FrameRecord::milliseconds);
    report.Add("frame_ms", median);
    report.Add("ground_ms", ground);
    // A ratio to the bare ground depends less on the machine's speed: 6 ms over 2 ms gives 3, and
    // so does 12 over 4.
    report.Add("frame_over_ground", median / ground);
    report.Add("p99_over_median", Percentile(times, 99) / median);
    report.Add("worst_over_median", std::ranges::max(times) / median);
    report.Add("draw_calls", Median(Series(moves, [](const FrameRecord& frame) { return frame.cost.drawCalls; })));
    report.Add("triangles", Median(Series(moves, [](const FrameRecord& frame) { return frame.cost.triangles; })));
    report.CountErrorsOf(run);
}

void BenchThinking(std::initializer_list<RunSetup> setups, BenchReport& report) {
    FrameRecords frames;
    for (const RunSetup& setup : setups) {
        TimedRun run(setup);
        run.Play(c_Greeting);
        // Drops the frames of the greeting, so that only those of thinking are kept.
        run.TakeFrames();
        run.Play(c_Thinking);
        Append(frames, run.TakeFrames());
        report.CountErrorsOf(run);
    }
    // The worst frame and not the median, so that a single frame that allocates shows.
    report.Add("idle_allocations", std::ranges::max(Series(frames, &FrameRecord::allocations)));
}
