/*
 * Turns at most one new tap per frame into an event: a ray from the touch decides between OnInput,
 * with the target hit, and OnInputNull.
 */
#include "Game/ShooterGame/ShooterGameInput.h"

#include <ranges>

#include "Engine/Input/Input.h"
#include "Game/Core/HapticManager.h"

using namespace Velmora::Core;

ShooterGameTarget* ShooterGameInput::GetItem(const RayHit& hit) {
    return hit.collider->Object().Get<ShooterGameTarget>();
}

void ShooterGameInput::OnFrame() {
    auto newestFirst = Input::Touches() | std::views::reverse;
    // If two fingers land in one frame, the later in the list wins, unless the interface covers
    // it.
    const auto tap = std::ranges::find_if(newestFirst, [](const Touch& touch) {
        return touch.phase == TouchPhase::Began && IsPositionUnobstructed(touch.position);
    });
    if (tap == newestFirst.end()) return;

    const auto hit = Raycast(GetRay(tap->position));
    if (ShooterGameTarget* target = hit ? GetItem(*hit) : nullptr) {
        HapticManager::SetVibration(Haptics::LightImpact);
        OnInput.Raise(*target);
    } else {
        OnInputNull.Raise();
    }
}
