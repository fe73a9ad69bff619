/*
 * Answers from the state that InputQueue holds, with the first touch in its list serving as the
 * pointer.
 */
#include "Engine/Input/Input.h"

#include "Engine/Input/InputQueue.h"
#include "Engine/Runtime.h"

namespace {
InputQueue& Queue() { return Runtime::System<InputQueue>(); }
}  // namespace

// A view of the queue's own list, which BeginFrame alters, so it must not be kept across frames.
std::span<const Touch> Input::Touches() { return Queue().m_Touches; }
void Input::SetMultiTouch(bool isEnabled) { Queue().m_IsMultiTouch = isEnabled; }
Vec2 Input::PointerPosition() { return Queue().m_Pointer; }
bool Input::IsPointerHeld() { return !Touches().empty() && Touches().front().IsHeld(); }
bool Input::WasPointerPressed() { return !Touches().empty() && Touches().front().phase == TouchPhase::Began; }
bool Input::WasKeyPressed(char key) { return Queue().m_Keys.find(key) != std::string::npos; }
float Input::Wheel() { return Queue().m_Wheel; }
