/*
 * Turns the frame's touches into the link events. OnFrame picks one held touch, raises a cancel
 * before anything else, then lets Begin offer a start, Follow report the finger's way and the end
 * come last. Positions become cells by a raycast and ground points by the ground plane.
 */
#include "Game/Pelloran/Core/PelloranInput.h"

#include <ranges>

#include "Engine/Scene/Application.h"

namespace {
// The finger's way is read in steps of this share of the screen's height, far less than the smallest target.
constexpr float c_SampleSpacing = 1.0f / 150;
// Bounds the work for a pointer that leaps far outside the window.
constexpr float c_MostSamples = 300;
}  // namespace

void PelloranInput::OnFrame() {
    const Touch* active = nullptr;
    bool hasEnded = false;
    bool isCanceled = false;
    // The search stops at the last held touch in the list; touches listed before it are not looked
    // at.
    for (const Touch& touch : Input::Touches() | std::views::reverse) {
        if (touch.IsHeld()) {
            active = &touch;
            break;
        }
        (touch.phase == TouchPhase::Ended ? hasEnded : isCanceled) = true;
    }

    if (isCanceled) OnInputCancel.Raise();
    if (active && active->phase == TouchPhase::Began) Begin(active->position);
    if (active) Follow(*active);
    if (hasEnded) OnInputEnd.Raise();
}

void PelloranInput::Begin(Vec2 position) const {
    // Asked only at the start, so a drag may go on across the interface.
    if (!IsPositionUnobstructed(position)) return;
    const Ray ray = GetRay(position);
    if (GridCell* cell = CellAlong(ray)) OnInputStart.Raise(*cell, GetPoint(ray));
}

void PelloranInput::Follow(const Touch& touch) const {
    // A finger at rest still reports its place each frame.
    if (touch.path.empty()) Hold(touch.position);

    const float spacing = c_SampleSpacing * static_cast<float>(Screen::Height());
    Vec2 from = touch.previous;
    for (const Vec2 to : touch.path) {
        // A screen height of 1500 gives a spacing of about 10, so a move of 95 is read at 10
        // points. The starting point is left out, as it was the end of the stretch before.
        const float samples = std::clamp(std::ceil(glm::distance(from, to) / spacing), 1.0f, c_MostSamples);
        for (int i = 1; i <= static_cast<int>(samples); ++i) Hold(Lerp(from, to, static_cast<float>(i) / samples));
        from = to;
    }
}

void PelloranInput::Hold(Vec2 position) const {
    const Ray ray = GetRay(position);
    OnInput.Raise(CellAlong(ray), GetPoint(ray));
}

GridCell* PelloranInput::CellAlong(const Ray& ray) const {
    const auto hit = Raycast(ray);
    return hit ? GetCell(*hit) : nullptr;
}

GridCell* PelloranInput::GetCell(const RayHit& hit) { return hit.collider->Object().GetInParents<GridCell>(); }
