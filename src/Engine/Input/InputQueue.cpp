/*
 * Calls from the host append touch reports to one queue, and BeginFrame plays as many of them into
 * the touches as a frame can show. m_Down follows the fingers as the host reports them, while
 * m_Touches may lag behind it. Reports are taken strictly in order, so the first one that Apply
 * refuses holds back those after it.
 */
#include "Engine/Input/InputQueue.h"

#include <utility>

bool InputQueue::IsDown(int finger) const { return std::ranges::count(m_Down, finger, &Report::finger) > 0; }

void InputQueue::Press(int finger, Vec2 position) {
    // A finger refused here does not enter m_Down, so its release is ignored too and its moves
    // queue nothing.
    if (IsDown(finger) || (!m_IsMultiTouch && !m_Down.empty())) return;
    m_Down.push_back({finger, TouchPhase::Began, position});
    m_Pending.push_back(m_Down.back());
}

void InputQueue::Move(int finger, Vec2 position) {
    const auto down = std::ranges::find(m_Down, finger, &Report::finger);
    if (down == m_Down.end()) {
        if (m_Down.empty()) m_Pointer = position;
    } else if (down->position != position) {
        *down = {finger, TouchPhase::Moved, position};
        m_Pending.push_back(*down);
    }
}

void InputQueue::Release(int finger, Vec2 position) {
    if (!IsDown(finger)) return;
    // If the finger was lifted somewhere new, this queues a last move, so that the path reaches
    // that point before the touch ends.
    Move(finger, position);
    m_Pending.push_back({finger, TouchPhase::Ended, position});
    m_Down.erase(std::ranges::find(m_Down, finger, &Report::finger));
}

void InputQueue::Cancel(int finger) {
    const auto down = std::ranges::find(m_Down, finger, &Report::finger);
    if (down == m_Down.end()) return;
    m_Pending.push_back({finger, TouchPhase::Canceled, down->position});
    m_Down.erase(down);
}

void InputQueue::CancelAll() {
    while (!m_Down.empty()) Cancel(m_Down.front().finger);
}

void InputQueue::BeginFrame() {
    m_Keys = std::exchange(m_PendingKeys, {});
    m_Wheel = std::exchange(m_PendingWheel, 0);

    // A touch that ended has had its frame by now. Its removal also lets the same finger begin
    // again.
    std::erase_if(m_Touches, [](const Touch& touch) { return !touch.IsHeld(); });
    for (Touch& touch : m_Touches) {
        touch.phase = TouchPhase::Stationary;
        touch.previous = touch.position;
        touch.path.clear();
    }

    // For a tap with both reports queued, this frame takes Began and refuses Ended. In the next
    // the touch has become Stationary, so Ended is taken, and the frame after that removes it.
    auto next = m_Pending.begin();
    while (next != m_Pending.end() && Apply(*next)) ++next;
    m_Pending.erase(m_Pending.begin(), next);

    if (!m_Touches.empty()) m_Pointer = m_Touches.front().position;
}

// False when the report has to wait for the next frame, because this frame's phase would hide it or be hidden.
bool InputQueue::Apply(const Report& report) {
    const auto touch = std::ranges::find(m_Touches, report.finger, &Touch::finger);
    if (report.phase == TouchPhase::Began) {
        // Waiting for a touch that is still held would be for ever, since its end is queued behind this report.
        const bool isOneEnding = !std::ranges::all_of(m_Touches, &Touch::IsHeld);
        if (touch != m_Touches.end() || (!m_IsMultiTouch && isOneEnding)) return false;
        m_Touches.push_back({report.finger, TouchPhase::Began, report.position, report.position, {}});
        return true;
    }

    // Moves can share a frame, since each adds its point to the path. The touch is sure to be
    // found: its Began was queued earlier, and it leaves the list only after its end.
    const bool movesOn = touch->phase == TouchPhase::Moved && report.phase == TouchPhase::Moved;
    if (touch->phase != TouchPhase::Stationary && !movesOn) return false;
    touch->phase = report.phase;
    touch->position = report.position;
    if (report.phase == TouchPhase::Moved) touch->path.push_back(report.position);
    return true;
}
