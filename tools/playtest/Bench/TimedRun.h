// A run in which every frame is heard, drawn and finished as in the game, and its cost noted. It needs a Window.
#pragma once

#include "Platform/Renderer.h"
#include "Platform/SoundOutput.h"
#include "playtest/Play/HeadlessRun.h"

struct FrameRecord {
    double milliseconds = 0;
    // Of a frame of bare ground, drawn straight afterwards so that both meet the same load on the machine.
    double groundMilliseconds = 0;
    size_t allocations = 0;
    FrameCost cost;
};

using FrameRecords = std::vector<FrameRecord>;

class TimedRun : public HeadlessRun {
public:
    // Plays up to the moment at which the level takes touches, without noting those frames.
    explicit TimedRun(RunSetup setup);

    // The frames since the last call.
    FrameRecords TakeFrames() { return std::exchange(m_Frames, {}); }

private:
    void RunFrame(double seconds) override;
    void Draw(const DrawList& list);
    void LayGround();

    Renderer m_Renderer;
    SoundOutput m_Sound;
    DrawList m_DrawList;
    DrawList m_Ground;
    FrameRecords m_Frames;
};
