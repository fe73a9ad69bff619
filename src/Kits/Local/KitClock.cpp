/*
 * Runs delayed callbacks through one shared component, made when first needed and kept across
 * scenes. Each waiting callback holds a Ref to its owner, tested just before the call.
 */
#include "Kits/Local/KitClock.h"

#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/SceneObject.h"

namespace {

PerRun<Ref<KitClock>> s_Clock;

}  // namespace

void KitClock::After(const Referable* owner, float seconds, Callback callback) {
    Ref<KitClock>& clock = *s_Clock;
    if (!clock) {
        clock = SceneObject::Create("KitClock").Add<KitClock>();
        clock->Object().KeepAcrossScenes();
    }
    clock->CallAfter(seconds, [owner = Ref<const Referable>(owner), callback = std::move(callback)] {
        if (owner) callback();
    });
}
