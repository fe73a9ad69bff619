#include "playtest/Monkey/Watch.h"

#include "Engine/Scene/Time.h"

namespace {

constexpr float c_ShortestFrame = 0.004f;
constexpr float c_LongestFrame = 1;
constexpr float c_HitchChance = 0.01f;
// Nobody looks, but the code that prepares a picture can fail too.
constexpr uint64_t c_FramesPerDrawing = 10;
// The hash is printed now and then, so that two runs that part show where.
constexpr uint64_t c_FramesPerPrintedHash = 4000;

}  // namespace

void Watch::Frame() {
    const bool isHitch = m_Dice.Value() < c_HitchChance;
    const float seconds = isHitch ? m_Dice.Range(0.0f, c_LongestFrame) : m_Pace * m_Dice.Range(0.5f, 1.5f);
    m_Run.Frames(1, std::clamp(seconds, c_ShortestFrame, c_LongestFrame));
    if (Time::FrameNumber() % c_FramesPerDrawing == 0) m_DrawList.Collect();
    if (Time::FrameNumber() % StateHash::c_FramesPerHash == 0) m_Hash.Add();
    if (Time::FrameNumber() % c_FramesPerPrintedHash == 0) {
        fmt::print("state at frame {}: {}\n", Time::FrameNumber(), m_Hash.Text());
    }

    // The run's checks have held the frame to every rule; the monkey stops at the first error too.
    if (!m_Run.Errors().empty()) throw std::runtime_error("An error was logged: " + m_Run.Errors().front());
}

void Watch::Play(double gameSeconds) {
    const double end = Time::Now() + gameSeconds;
    do {
        Frame();
    } while (Time::Now() < end);
}

void Watch::PlayUpTo(float gameSeconds) {
    // Two rolls in one expression would come in whichever order the compiler likes.
    const float share = m_Dice.Value();
    Play(share * m_Dice.Range(0.0f, gameSeconds));
}
