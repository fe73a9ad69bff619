/*
 * Each entry is filled with inactive copies, either at registration or when it is added later.
 * Both lookups scan the entries in order and leave the rest to TakeFrom, which activates a spare
 * copy or else makes one more and records it. An entry therefore grows with the number of copies
 * in use at once.
 */
#include "Game/Core/Pooling/PoolScript.h"

#include <stdexcept>

namespace {

[[noreturn]] void ThrowUnknownEntry(std::string_view name) {
    throw std::invalid_argument(fmt::format("The pool has no entry for '{}'", name));
}

}  // namespace

void PoolScript::RegisterInstance() {
    SingletonComponent::RegisterInstance();
    for (SpawnDetails& details : SpawnDetailsList) InitializePool(details);
}

void PoolScript::InitializePool(SpawnDetails& details) {
    for (int i = 0; i < details.Count; ++i) {
        SceneObject& copy = details.Template.Instantiate(details.Parent.Get());
        copy.SetActive(false);
        details.PooledObjects.emplace_back(copy);
    }
}

SceneObject& PoolScript::GetPooledObject(std::string_view name) {
    for (size_t i = 0; i < SpawnDetailsList.size(); ++i) {
        if (SpawnDetailsList[i].Template.Name() == name) return TakeFrom(i);
    }
    ThrowUnknownEntry(name);
}

SceneObject& PoolScript::GetPooledObject(const Template& source) {
    for (size_t i = 0; i < SpawnDetailsList.size(); ++i) {
        if (SpawnDetailsList[i].Template == source) return TakeFrom(i);
    }
    ThrowUnknownEntry(source.Name());
}

void PoolScript::AddObjectToPool(const Template& poolObject, int count) {
    // A template that already has an entry gets another one here, while lookups keep to the first
    // match.
    SpawnDetails details{poolObject, count, Object()};
    InitializePool(details);
    SpawnDetailsList.push_back(std::move(details));
}

// Goes by index, because the creation steps of a new copy may add entries.
SceneObject& PoolScript::TakeFrom(size_t entry) {
    const SpawnDetails& details = SpawnDetailsList[entry];
    // A reference whose copy has been destroyed is empty and is passed over.
    const auto spare = std::ranges::find_if(
        details.PooledObjects, [](const Ref<SceneObject>& copy) { return copy && !copy->IsActiveSelf(); });
    const bool isNew = spare == details.PooledObjects.end();
    // Works on its own copy of the template, because an entry added meanwhile may move the list's
    // elements and leave `details` dangling. The next line looks the entry up again for the same
    // reason.
    SceneObject& copy = isNew ? Template(details.Template).Instantiate(details.Parent.Get()) : **spare;
    if (isNew) SpawnDetailsList[entry].PooledObjects.emplace_back(copy);
    copy.SetActive(true);
    return copy;
}
