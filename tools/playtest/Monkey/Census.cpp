#include "playtest/Monkey/Census.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Motion/TweenPlayer.h"
#include "Engine/Runtime.h"
#include "Game/Core/Pooling/PoolScript.h"
#include "Game/Effects/InGameMessage/InGameMessageItem.h"
#include "Game/Effects/RisingTextUIFX.h"
#include "Game/Progression/PuzzleProgressionMenu/LevelIcon.h"

namespace {

// A few things are made on first use, such as those for the first ad.
constexpr int c_FirstUses = 3;
// An event holds on to the last level's subscriptions until it gets a new one, and levels differ in how many.
constexpr int c_SubscriptionRises = 10;
// A pool grows whenever more copies are in use at once than ever before, which gets rarer and rarer.
constexpr int c_PoolRises = 25;

size_t TreeSize(const SceneObject& root) {
    size_t size = 1;
    for (const SceneObject* child : root.Children()) size += TreeSize(*child);
    return size;
}

template <class T>
size_t ObjectsOfEvery() {
    size_t count = 0;
    for (const auto& component : Scene::FindAll<T>(true)) count += TreeSize(component->Object());
    return count;
}

// A copy that was never given back to the pool is not among them.
size_t SpareObjects() {
    size_t count =
        ObjectsOfEvery<RisingTextUIFX>() + ObjectsOfEvery<InGameMessageItem>() + ObjectsOfEvery<AudioSource>();
    for (const auto& entry : PoolScript::Instance()->SpawnDetailsList) {
        for (const auto& copy : entry.PooledObjects) count += copy && !copy->IsActiveSelf() ? TreeSize(*copy) : 0;
    }
    return count;
}

// The map has a node for each level played.
size_t MapObjects() {
    size_t count = 0;
    for (const auto& node : Scene::FindAll<Velmora::PuzzleProgressionMenu::LevelIcon>())
        count += TreeSize(node->Object());
    return count;
}

}  // namespace

void Census::Take() {
    const size_t spares = SpareObjects();
    Note("spare objects", spares, c_PoolRises);
    Note("objects", Scene::Current().Objects().size() - spares - MapObjects(), c_FirstUses);
    Note("sequences", Scene::Current().Sequences().Count(), c_FirstUses);
    Note("tweens", Runtime::System<TweenPlayer>().Count(), c_FirstUses);
    Note("subscriptions", Subscription::Count(), c_SubscriptionRises);
}

void Census::Note(std::string_view what, size_t count, int risesAllowed) {
    Record& record = m_Records.try_emplace(what, count).first->second;
    if (count <= record.highest) return;
    record.highest = count;
    if (++record.rises > risesAllowed) {
        throw std::runtime_error(
            fmt::format("The number of {} has grown {} times, to {}", what, record.rises, count));
    }
}
