// Plays the current runtime as a player would: by letting time pass, and with one finger.
#pragma once

#include <functional>
#include <string_view>

#include "Engine/Scene/Math.h"

class Driver {
public:
    static constexpr double c_FrameTime = 0.01;

    explicit Driver(double frameTime = c_FrameTime) : m_FrameTime(frameTime) {}
    virtual ~Driver() = default;

    void Frames(int count = 1) { Frames(count, m_FrameTime); }
    void Frames(int count, double seconds);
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

    // Called in every frame when it is ready to be seen: the place to draw it or to check it.
    std::function<void()> m_OnFrame;

protected:
    virtual void RunFrame(double seconds);

private:
    double m_FrameTime;
    Vec2 m_Finger{0};
};
