// What the player is doing in this frame. The mouse acts as a touch.
#pragma once

#include <span>
#include <vector>

#include "Engine/Scene/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    // Where it was in the frame before.
    Vec2 previous{0};
    // While Moved: every point reported since `previous`, ending with `position`.
    std::vector<Vec2> path;

    bool IsHeld() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

namespace Input {

// Oldest first. A touch is in each of its phases for a frame at least, however quick the finger was.
std::span<const Touch> Touches();
// With multi-touch off, further fingers are ignored while one is down.
void SetMultiTouch(bool isEnabled);

// The pointer is the oldest touch; without one, where the mouse or the last touch was.
Vec2 PointerPosition();
bool IsPointerHeld();
bool WasPointerPressed();

// Keys are named by their lower-case character.
bool WasKeyPressed(char key);
// Notches turned in this frame; positive is away from the player.
float Wheel();

}  // namespace Input
