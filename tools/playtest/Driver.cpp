/*
 * Turns a player's acts into queued input followed by frames, so that the game has reacted by the
 * time a call returns. Waiting is counted in frames rather than by the clock, and the frames go
 * through the virtual RunFrame, which a subclass can replace.
 */
#include "playtest/Driver.h"

#include <stdexcept>

#include "Engine/Input/InputQueue.h"
#include "Engine/Runtime.h"
#include "playtest/OnScreen.h"

void Driver::Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) RunFrame(seconds);
}

void Driver::RunFrame(double seconds) { Runtime::Current().Frame(seconds, m_OnFrame); }

void Driver::Play(double seconds) { Frames(static_cast<int>(std::lround(seconds / m_FrameTime))); }

bool Driver::PlayUntil(const std::function<bool()>& condition, double seconds) {
    // With frames of 0.01 seconds, 30 seconds are 3000 tries. The condition is asked again after
    // the loop, even when it has just held, so it must bear being asked twice in one frame.
    for (long left = std::lround(seconds / m_FrameTime); left > 0 && !condition(); --left) Frames();
    return condition();
}

void Driver::Press(Vec2 screenPoint) {
    Runtime::System<InputQueue>().Press(0, m_Finger = screenPoint);
    Frames();
}

void Driver::Drag(Vec2 screenPoint) {
    Runtime::System<InputQueue>().Move(0, m_Finger = screenPoint);
    Frames();
}

void Driver::Release() {
    Runtime::System<InputQueue>().Release(0, m_Finger);
    Frames();
}

void Driver::Tap(Vec2 screenPoint) {
    Press(screenPoint);
    Release();
}

Vec2 Driver::TapButton(std::string_view name) {
    // A button that is still moving could slip from under the finger between press and release.
    std::optional<Vec2> point;
    const auto standsStill = [&] {
        const auto before = std::exchange(point, OnScreen::FindButton(name));
        return point && before && glm::distance(*point, *before) < 1;
    };
    if (!PlayUntil(standsStill)) throw std::runtime_error(fmt::format("No button {} could be tapped", name));
    Tap(*point);
    return *point;
}
