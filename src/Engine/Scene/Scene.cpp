/*
 * Takes components from creation to freeing. Build queues what is added and, once the outermost
 * build ends, RunCreationSteps wakes the whole batch; after that the frame phases walk the stepper
 * lists. Destruction is deferred: doomed objects and components wait in two lists until
 * RunDestruction marks them, gives them their last steps and frees them. Until then plain pointers
 * to them stay valid, which the loops over steps rely on.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Runtime.h"
#include "Engine/Scene/Time.h"

Scene& Scene::Current() { return Runtime::Current().GetScene(); }

void Scene::Build(const Callback& wire) {
    Scene& scene = Current();
    const size_t firstComponent = scene.m_AwaitingCreation.size();
    const size_t firstObject = scene.m_Objects.size();
    ++scene.m_BuildDepth;
    try {
        wire();
    } catch (...) {
        // What is half wired never comes to life.
        --scene.m_BuildDepth;
        // Cuts the queue back to its length before `wire`, so what an outer build has queued
        // stays. With 3 waiting before and 5 now, the last 2 are dropped.
        scene.m_AwaitingCreation.resize(firstComponent);
        for (size_t i = firstObject; i < scene.m_Objects.size(); ++i) scene.m_Objects[i]->Destroy();
        throw;
    }
    // The depth is 0 again before the steps run, so a component added by an OnCreated gets a
    // complete build of its own at once.
    if (--scene.m_BuildDepth == 0) scene.RunCreationSteps();
}

SceneObject& Scene::BuildPrototype(const std::function<SceneObject&()>& build) {
    // Puts the old flag back even when `build` throws. A prototype built inside another restores
    // true, so the outer one goes on as a prototype.
    struct Restore {
        bool& flag;
        bool before;
        ~Restore() { flag = before; }
    } const restore{m_IsBuildingPrototype, std::exchange(m_IsBuildingPrototype, true)};
    return build();
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> object) {
    object->m_IsPrototype = m_IsBuildingPrototype;
    return *m_Objects.emplace_back(std::move(object));
}

// Returns a copy of the list, so Broadcast can go on while a step creates objects; the new ones
// miss that broadcast.
std::vector<SceneObject*> Scene::Objects() const {
    std::vector<SceneObject*> objects;
    for (const auto& object : m_Objects) {
        if (!object->m_IsPrototype) objects.push_back(object.get());
    }
    return objects;
}

void Scene::RunCreationSteps() {
    const auto batch = std::exchange(m_AwaitingCreation, {});
    for (const auto& component : batch) {
        if (component->m_StepsEachFrame) m_FrameSteppers.push_back(component.Get());
        if (component->m_StepsWithPhysics) m_PhysicsSteppers.push_back(component.Get());
        Guarded(component->Object().Name(), [&] { component->OnCreated(); });
        // Set even when OnCreated failed, so OnDestroyed will still be called for this component.
        component->m_IsCreated = true;
    }
    // A second pass, so that every component of the batch has had OnCreated before the first of
    // them starts running.
    for (const auto& component : batch) component->RefreshRunning();
}

void Scene::RunFirstFrameSteps() {
    // What a first-frame step creates has its own first-frame step in the same pass.
    for (size_t i = 0; i < m_AwaitingFirstFrame.size(); ++i) {
        Component* component = m_AwaitingFirstFrame[i].Get();
        if (!component || !component->m_IsRunning || component->m_HadFirstFrame) continue;
        // Set before the call: a component that is queued twice, or whose step fails, does not get
        // a second first frame.
        component->m_HadFirstFrame = true;
        Guarded(component->Object().Name(), [&] { component->OnFirstFrame(); });
    }
    m_AwaitingFirstFrame.clear();
}

void Scene::RunPhysicsSteps() { RunSteps(m_PhysicsSteppers, &Component::OnPhysicsStep); }

void Scene::RunFrameSteps() { RunSteps(m_FrameSteppers, &Component::OnFrame); }

void Scene::RunSteps(const std::vector<Component*>& components, void (Component::*step)()) {
    // A step may create components and so move the list; the new ones wait for their first frame.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (!component.m_IsRunning || !component.m_HadFirstFrame) continue;
        Guarded(component.Object().Name(), [&] { (component.*step)(); });
    }
}

void Scene::Broadcast(void (Component::*step)(bool), bool value) {
    for (SceneObject* object : Objects()) object->Send(step, value);
}

void Scene::RunDestruction() {
    // The last steps of what is destroyed may doom more.
    while (DestroyWhatIsDue()) {
    }
    // Comes last so that sequences whose owners were freed in the rounds above are swept too.
    m_Sequences.Sweep();
}

bool Scene::DestroyWhatIsDue() {
    std::vector<Component*> ending;
    const size_t dueCount = m_DoomedComponents.size() + std::erase_if(m_DoomedObjects, [&](const auto& doomed) {
                                // An object doomed at time 10 with a delay of 0.5 stays listed
                                // until the clock reaches 10.5. An entry whose object is already
                                // gone is dropped without waiting.
                                if (doomed.object && doomed.time > Time::Now()) return false;
                                if (doomed.object) MarkEnding(*doomed.object, ending);
                                return true;
                            });
    if (dueCount == 0) return false;
    for (const auto& component : std::exchange(m_DoomedComponents, {})) {
        if (component) MarkEnding(*component, ending);
    }

    // All ending components are refreshed before any OnDestroyed runs. Whatever these steps doom
    // lands in the emptied lists and waits for the next round.
    for (Component* component : ending) component->RefreshRunning();
    for (Component* component : ending) {
        if (component->m_IsCreated) Guarded(component->Object().Name(), [&] { component->OnDestroyed(); });
    }
    FreeEnded(ending);
    return true;
}

void Scene::MarkEnding(SceneObject& object, std::vector<Component*>& ending) {
    object.m_IsEnding = true;
    for (const auto& component : object.m_Components) MarkEnding(*component, ending);
    for (SceneObject* child : object.m_Children) MarkEnding(*child, ending);
}

void Scene::MarkEnding(Component& component, std::vector<Component*>& ending) {
    // The old flag keeps a component from being listed twice, as when both it and its object are
    // doomed in one round.
    if (!std::exchange(component.m_IsEnding, true)) ending.push_back(&component);
}

// Works from the outside in: the stepper lists go first, since the test reads the components, then
// the components, the links between objects and last the objects.
void Scene::FreeEnded(const std::vector<Component*>& ending) {
    const auto isEnding = [](const auto& part) { return part->m_IsEnding; };
    std::erase_if(m_FrameSteppers, isEnding);
    std::erase_if(m_PhysicsSteppers, isEnding);

    std::vector<SceneObject*> hosts;
    // The hosts are noted before any component is freed, because they are read from the
    // components. A host listed twice finds nothing left to erase the second time.
    for (const Component* component : ending) hosts.push_back(component->m_Object);
    for (SceneObject* host : hosts) std::erase_if(host->m_Components, isEnding);

    for (const auto& object : m_Objects) {
        if (object->m_IsEnding) continue;
        std::erase_if(object->m_Children, isEnding);
        // A last step put this object under one that is going; it follows in the next round.
        if (object->m_Parent && object->m_Parent->m_IsEnding) {
            object->m_Parent = nullptr;
            object->Destroy();
        }
    }
    std::erase_if(m_Objects, isEnding);
}

void Scene::Unload(bool spareKept) {
    for (const auto& object : m_Objects) {
        // Dooming the top objects is enough, as MarkEnding takes in all below them. Prototypes are
        // in this list too and go unless they are kept.
        if (!object->m_Parent && !(spareKept && object->m_IsKept)) object->Destroy();
    }
    RunDestruction();
}
