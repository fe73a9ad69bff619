// Takes events from the host whenever they come and deals them out to frames, so that none is lost: a press and
// a release that arrive together are seen in two frames running.
#pragma once

#include <string>
#include <vector>

#include "Engine/Input/Input.h"

class InputQueue {
public:
    // Positions are in screen pixels.
    void Press(int finger, Vec2 position);
    // For a finger that is not down, this only moves the pointer.
    void Move(int finger, Vec2 position);
    void Release(int finger, Vec2 position);
    void Cancel(int finger);
    void CancelAll();
    void PressKey(char key) { m_PendingKeys += key; }
    void TurnWheel(float notches) { m_PendingWheel += notches; }

    void BeginFrame();

private:
    friend std::span<const Touch> Input::Touches();
    friend void Input::SetMultiTouch(bool);
    friend Vec2 Input::PointerPosition();
    friend bool Input::WasKeyPressed(char);
    friend float Input::Wheel();

    struct Report {
        int finger;
        TouchPhase phase;
        Vec2 position;
    };

    bool IsDown(int finger) const;
    bool Apply(const Report& report);

    std::vector<Report> m_Pending;
    std::vector<Report> m_Down;  // the latest report of each finger that is down
    std::vector<Touch> m_Touches;
    Vec2 m_Pointer{0};
    std::string m_PendingKeys;
    std::string m_Keys;
    float m_PendingWheel = 0;
    float m_Wheel = 0;
    bool m_IsMultiTouch = true;
};
