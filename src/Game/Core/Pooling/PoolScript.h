// Keeps copies of templates for reuse. A copy is free while it is switched off, so its user returns it by
// deactivating it. The pool never resets a copy and never shrinks.
#pragma once

#include <string_view>
#include <vector>

#include "Engine/Scene/Template.h"
#include "Game/Core/SingletonComponent.h"

class PoolScript : public SingletonComponent<PoolScript> {
public:
    struct SpawnDetails {
        ::Template Template;
        // How many copies are made in advance.
        int Count = 0;
        // The top of the scene when empty.
        Ref<SceneObject> Parent{};
        std::vector<Ref<SceneObject>> PooledObjects{};
    };

    static void InitializePool(SpawnDetails& details);

    // An active copy from the first matching entry. Throws std::invalid_argument when there is no such entry.
    SceneObject& GetPooledObject(std::string_view name);
    SceneObject& GetPooledObject(const Template& source);

    // A new entry whose copies live under the pool's own object.
    void AddObjectToPool(const Template& poolObject, int count);

    std::vector<SpawnDetails> SpawnDetailsList;

protected:
    void RegisterInstance() override;

private:
    SceneObject& TakeFrom(size_t entry);
};
