// A named node of the scene: a placement, a layer, an active flag, children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/Log.h"

class SceneObject final : public Referable {
public:
    // A new empty object at its parent's origin; without a parent, at the top of the scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject& AddChild(std::string name) { return Create(std::move(name), this); }

    // Removes the object and all below it at the end of the frame, or of the frame in which `delay` ends.
    void Destroy(float delay = 0);
    // Spares this top-level object when the scene is unloaded.
    void KeepAcrossScenes() { m_IsKept = true; }

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    // The object's own flag.
    bool IsActiveSelf() const { return m_IsActiveSelf; }
    // Its own flag and those of all its parents.
    bool IsActive() const { return m_IsActive; }
    void SetActive(bool isActive);

    // Hierarchy.

    SceneObject* Parent() const { return m_Parent; }
    const std::vector<SceneObject*>& Children() const { return m_Children; }
    // Becomes the last child. Keeps its place in the world, or else its local placement.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    // The first object of that name below this one, depth first; null when there is none.
    SceneObject* Find(std::string_view name) const;

    // Placement.

    Vec3 LocalPosition() const { return m_Local.position; }
    Quat LocalRotation() const { return m_Local.rotation; }
    Vec3 LocalScale() const { return m_Local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    // Scales multiply axis by axis; a turned child of an unevenly scaled parent is not sheared.
    Vec3 Scale() const { return World().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    // Turns +z towards a world point.
    void LookAt(Vec3 point, Vec3 up = c_Up) { SetRotation(LookRotation(point - Position(), up)); }
    // Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(LocalRotation() * Euler(degrees))); }

    Mat4 WorldMatrix() const { return PlacementMatrix(Position(), Rotation(), Scale()); }
    Vec3 ToWorld(Vec3 localPoint) const { return Position() + Rotation() * (Scale() * localPoint); }
    // An axis that is scaled to nothing reads as 0.
    Vec3 ToLocal(Vec3 worldPoint) const;
    // Changes whenever the world placement may have changed, so that whoever mirrors it can skip work.
    uint32_t PlacementRevision() const;

    // Components.

    // Inside Scene::Build or a template the creation step waits until all is wired; elsewhere it runs at once.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        // Only components that override a recurring step are visited for it.
        using Inherited = void (Component::*)();
        Attach(
            std::move(owned),
            !requires {
                { &T::OnFrame } -> std::same_as<Inherited>;
            },
            !requires {
                { &T::OnPhysicsStep } -> std::same_as<Inherited>;
            });
        return component;
    }

    // Null when the object has none.
    template <class T>
    T* Get() const {
        for (const auto& component : m_Components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    // Throws when the object has none.
    template <class T>
    T& Require() const {
        return *Ref<T>(Get<T>());
    }

    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    // On this object or the nearest parent that has one.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !m_Parent ? own : m_Parent->GetInParents<T>();
    }

    // On this object and below it, depth first. Children that are switched off are left out unless asked for.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        Collect(found, includeInactive);
        return found;
    }

    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        const auto found = GetAllInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front().Get();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    // Calls a step on each running component of this object; a failure is logged and ends only that call.
    template <class... Params, class... Args>
    void Send(void (Component::*step)(Params...), const Args&... args) {
        for (size_t i = 0, count = m_Components.size(); i < count; ++i) {
            Component& component = *m_Components[i];
            if (component.IsRunning()) Guarded(m_Name, [&] { (component.*step)(args...); });
        }
    }

private:
    friend class Scene;

    struct Placement {
        Vec3 position = c_Zero;
        Quat rotation = c_NoRotation;
        Vec3 scale = c_One;
    };

    explicit SceneObject(std::string name) : m_Name(std::move(name)) {}

    template <class T>
    void Collect(std::vector<Ref<T>>& found, bool includeInactive) const {
        for (const auto& component : m_Components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
        for (const SceneObject* child : m_Children) {
            if (includeInactive || child->m_IsActiveSelf) child->Collect(found, includeInactive);
        }
    }

    void Attach(std::unique_ptr<Component> component, bool stepsEachFrame, bool stepsWithPhysics);
    void AnnounceParentChange(bool keptWorldPlacement);
    void RefreshActive();
    void SpreadActiveFlag();
    void RefreshComponents();

    const Placement& World() const {
        if (m_IsWorldStale) RefreshWorld();
        return m_World;
    }
    void RefreshWorld() const;
    void MarkWorldStale();

    std::string m_Name;
    SceneObject* m_Parent = nullptr;
    std::vector<SceneObject*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    Placement m_Local;
    mutable Placement m_World;
    mutable uint32_t m_PlacementRevision = 0;
    mutable bool m_IsWorldStale = true;
    int m_Layer = 0;
    bool m_IsActiveSelf = true;
    bool m_IsActive = true;
    bool m_IsKept = false;
    bool m_IsPrototype = false;
    bool m_IsEnding = false;
};
