// Owns every object and runs the steps of their components.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/SequenceScheduler.h"

class Scene {
public:
    static Scene& Current();

    // Runs `wire`, then the creation steps of all components that it added, then their OnEnabled, each in the
    // order of adding. A build inside a build waits for the outer one.
    static void Build(const Callback& wire);

    // Builds an object that can be read but takes no part in the scene: none of its steps ever runs.
    SceneObject& BuildPrototype(const std::function<SceneObject&()>& build);

    // The components of a type on active objects, in the order in which the objects were made.
    template <class T>
    static std::vector<Ref<T>> FindAll(bool includeInactive = false) {
        std::vector<Ref<T>> found;
        for (const auto& object : Current().m_Objects) {
            if (object->m_IsPrototype || !(includeInactive || object->IsActive())) continue;
            for (const auto& component : object->m_Components) {
                if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
            }
        }
        return found;
    }

    template <class T>
    static T* Find(bool includeInactive = false) {
        const auto found = FindAll<T>(includeInactive);
        return found.empty() ? nullptr : found.front().Get();
    }

    // Every object that takes part in the scene, active or not.
    std::vector<SceneObject*> Objects() const;
    SequenceScheduler& Sequences() { return m_Sequences; }

    // The phases of a frame, for the runtime.
    void RunFirstFrameSteps();
    void RunPhysicsSteps();
    void RunFrameSteps();
    void RunDestruction();
    void Broadcast(void (Component::*step)(bool), bool value);

    // Destroys everything at once, except what is kept across scenes. Not to be called during a frame.
    void Unload(bool spareKept = true);

private:
    friend Component;
    friend SceneObject;

    struct DoomedObject {
        Ref<SceneObject> object;
        double time;
    };

    SceneObject& Adopt(std::unique_ptr<SceneObject> object);
    void RunCreationSteps();
    static void RunSteps(const std::vector<Component*>& components, void (Component::*step)());
    bool DestroyWhatIsDue();
    static void MarkEnding(SceneObject& object, std::vector<Component*>& ending);
    static void MarkEnding(Component& component, std::vector<Component*>& ending);
    void FreeEnded(const std::vector<Component*>& ending);

    std::vector<std::unique_ptr<SceneObject>> m_Objects;
    SequenceScheduler m_Sequences;
    std::vector<Ref<Component>> m_AwaitingCreation;
    std::vector<Ref<Component>> m_AwaitingFirstFrame;
    std::vector<Component*> m_FrameSteppers;
    std::vector<Component*> m_PhysicsSteppers;
    std::vector<DoomedObject> m_DoomedObjects;
    std::vector<Ref<Component>> m_DoomedComponents;
    int m_BuildDepth = 0;
    bool m_IsBuildingPrototype = false;
};
