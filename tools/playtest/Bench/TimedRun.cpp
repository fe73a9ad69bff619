/*
 * Wraps each frame of a headless run in measurements. The frame hook collects and draws the scene,
 * RunFrame times the whole and counts its allocations, and then a bare ground is drawn and timed
 * for comparison.
 */
#include "playtest/Bench/TimedRun.h"

#include "Engine/Assets/Model.h"
#include "Scenes/Palette.h"
#include "playtest/Bench/Allocations.h"
#include "playtest/Bench/Timing.h"
#include "playtest/Play/LevelPlay.h"

namespace {
// Fills the view.
constexpr float c_GroundSize = 80;
}  // namespace

TimedRun::TimedRun(RunSetup setup) : HeadlessRun(std::move(setup)) {
    m_OnFrame = [this] {
        m_DrawList.Collect();
        Draw(m_DrawList);
    };
    EnterLevel(*this);
    // Entering the level has run frames through RunFrame too, and they are dropped here.
    m_Frames.clear();
}

void TimedRun::RunFrame(double seconds) {
    FrameRecord frame;
    const size_t allocationsBefore = AllocationCount();
    frame.milliseconds = MillisecondsOf([&] { HeadlessRun::RunFrame(seconds); });
    // Taken before the ground is laid and the record stored, so the bench's own allocations stay
    // out of the count.
    frame.allocations = AllocationCount() - allocationsBefore;
    frame.cost = m_Renderer.Cost();

    // Laid before the clock starts, so that only the drawing is timed.
    LayGround();
    frame.groundMilliseconds = MillisecondsOf([this] { Draw(m_Ground); });
    m_Frames.push_back(frame);
}

void TimedRun::Draw(const DrawList& list) {
    m_Renderer.Draw(list);
    m_Renderer.Finish();
}

void TimedRun::LayGround() {
    // Screen, light and camera are those of the game's frame, so the two differ in what is shown.
    m_Ground.screenSize = m_DrawList.screenSize;
    m_Ground.light = m_DrawList.light;
    m_Ground.views.resize(1);
    View& view = m_Ground.views.front();
    view.Begin(*Camera::Main());
    view.AddMesh(*Model::Load("quad")->Nodes().front().surfaces.front().mesh,
                 PlacementMatrix(c_Zero, c_NoRotation, {c_GroundSize, 1, c_GroundSize}), {Palette::c_Grass});
}
