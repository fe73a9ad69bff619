/*
 * The sequences and tweens of a burst run on its holder. CreateFloatingObjects fills CreatedItems
 * from the pool, and Move2D or JumpMove then sends whatever the list contains to a target, so a
 * move belongs in or after onCreateComplete. Callbacks sit in slots on the holder and are read at
 * the moment they are raised, which lets one step set up the next.
 */
#include "Game/Effects/InGameLog/InGameVFXExtensions.h"

#include "Engine/Motion/Tweens.h"
#include "Engine/Scene/Random.h"

namespace InGameVFXExtensions {
namespace {

constexpr float c_Scatter = 100;
constexpr float c_ScatterDuration = 0.2f;
constexpr float c_JumpInterval = 0.1f;

// By value: a callback may replace the slot that it was taken from.
void Raise(Callback slot) {
    if (slot) slot();
}

void ReturnToPool(SceneObject& item) {
    // Takes the item out of the burst's parent; the deactivation below is what marks it as free.
    item.SetParent(&FloatingObjectVFX::m_Pool().Object());
    item.SetActive(false);
}

Holder SetSlot(Holder holder, Callback FloatingObjectVFX::* slot, Callback action) {
    // The member pointer selects the slot, so all the setters share this check.
    if (holder && holder->IsEnabled()) (*holder).*slot = std::move(action);
    return holder;
}

Sequence CreateSequence(Holder obj, std::string objectName, int objectCount, float waitSeconds, Vec3 spawnPos,
                        Ref<SceneObject> parent) {
    // Without a wait, this frame gives the caller time to set its callbacks before completion is
    // raised.
    if (waitSeconds == 0) co_await NextFrame();
    Raise(obj->onCreateStart);
    for (int i = 0; i < objectCount; ++i) {
        SceneObject& item = FloatingObjectVFX::m_Pool().GetPooledObject(objectName);
        item.SetParent(parent.Get());
        // Set after the parent, so that the change of parent cannot affect where the item starts.
        item.SetPosition(spawnPos);
        const auto scatter = [] { return Random::Range(-c_Scatter, c_Scatter); };
        // Each axis is drawn separately, so the items spread over a cube that reaches 100 to
        // either side of the point.
        const Vec3 offset{scatter(), scatter(), scatter()};
        Tweens::Move(obj.Get(), item, spawnPos + offset, c_ScatterDuration).SetEase(Ease::OutBack);
        obj->CreatedItems.emplace_back(item);
    }
    co_await Seconds(waitSeconds);
    Raise(obj->onCreateComplete);
}

Sequence JumpSequence(Holder obj, Vec2 targetPos, float jumpPower, int numJumps, float time, Ease ease) {
    Raise(obj->onJumpMoveStart);
    // The loop suspends between items, so it goes by index and reads the size anew; an iterator
    // might not survive a list that grew meanwhile.
    for (size_t i = 0; i < obj->CreatedItems.size(); ++i) {
        const Ref<SceneObject> item = obj->CreatedItems[i];
        Tweens::Jump(obj.Get(), *item, {targetPos, 0}, jumpPower, numJumps, time)
            .SetEase(ease)
            .OnComplete([obj, item] {
                ReturnToPool(*item);
                Raise(obj->onSingleJumpMoveCompleted);
            });
        // Follows the last item too: five items take 0.5 seconds, and a jump longer than 0.1 is
        // still under way when completion is raised. The holder has to outlive that jump.
        co_await Seconds(c_JumpInterval);
    }
    Raise(obj->onJumpMoveCompleted);
}

}  // namespace

Holder CreateFloatingObjects(Holder obj, std::string objectName, int objectCount, float waitSeconds, Vec3 spawnPos,
                             Ref<SceneObject> parent) {
    obj->StartSequence(CreateSequence(obj, std::move(objectName), objectCount, waitSeconds, spawnPos, parent));
    return obj;
}

Holder Move2D(Holder obj, Vec2 targetPos, float time, Ease ease) {
    Raise(obj->onMoveStart);
    for (const auto& item : obj->CreatedItems) {
        Tweens::Move(obj.Get(), *item, {targetPos, 0}, time).SetEase(ease).OnComplete([obj, item] {
            // Runs while the item is still active at the target; JumpSequence, in contrast,
            // returns the item first.
            Raise(obj->onSingleMoveCompleted);
            ReturnToPool(*item);
        });
    }
    // Raised within the call that starts the tweens, so this callback must be set before Move2D is
    // called.
    Raise(obj->onMoveCompleted);
    return obj;
}

Holder JumpMove(Holder obj, Vec2 targetPos, float jumpPower, int numJumps, float time, Ease ease) {
    obj->StartSequence(JumpSequence(obj, targetPos, jumpPower, numJumps, time, ease));
    return obj;
}

Holder OnCreateComplete(Holder t, Callback action) {
    return SetSlot(t, &FloatingObjectVFX::onCreateComplete, std::move(action));
}

Holder OnSingleMoveComplete(Holder t, Callback action) {
    return SetSlot(t, &FloatingObjectVFX::onSingleMoveCompleted, std::move(action));
}

Holder OnMoveComplete(Holder t, Callback action) {
    return SetSlot(t, &FloatingObjectVFX::onMoveCompleted, std::move(action));
}

Holder OnSingleJumpMoveComplete(Holder t, Callback action) {
    return SetSlot(t, &FloatingObjectVFX::onSingleJumpMoveCompleted, std::move(action));
}

Holder OnJumpMoveComplete(Holder t, Callback action) {
    return SetSlot(t, &FloatingObjectVFX::onJumpMoveCompleted, std::move(action));
}

Holder OnFirstObjectComplete(Holder t, Callback action) {
    return SetSlot(t, &FloatingObjectVFX::onFirstObjectReached, std::move(action));
}

}  // namespace InGameVFXExtensions
