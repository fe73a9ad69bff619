// Plays the current runtime as a player would: by letting time pass, and with one finger.
#pragma once

#include <functional>
#include <string_view>

#include "Engine/Scene/Math.h"

class Driver {
public:
    static constexpr double c_FrameTime = 0.01;

    void Frames(int count = 1, double seconds = c_FrameTime);
    void Play(double seconds);
    // Plays until the condition holds; false when it does not within the time.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, double seconds = 30);

    // Each takes a frame; a tap takes two.
    void Press(Vec2 screenPoint);
    void Drag(Vec2 screenPoint);
    void Release();
    void Tap(Vec2 screenPoint);

    // Waits until the button of that name can be tapped, taps it, and says where. Throws when it never can.
    Vec2 TapButton(std::string_view name);

private:
    Vec2 m_Finger{0};
};
