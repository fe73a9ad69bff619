/*
 * Keeps the hierarchy, active flags and placements of objects consistent. A setter changes only
 * local values and marks the world placement stale downwards; the next read recomputes it upwards
 * through the parents. Activity works the other way round: flags spread down at once, and then the
 * components are told. Attach hands each new component to Scene::Build, which decides when its
 * creation steps run.
 */
#include "Engine/Scene/SceneObject.h"

#include <stdexcept>

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Time.h"

namespace {

// Divides axis by axis; where the divisor is nothing there is no answer, and `fallback` stands in.
Vec3 Divide(Vec3 value, Vec3 divisor, Vec3 fallback) {
    // Dividing (6, 4, 5) by (2, 0, 5) with fallback (9, 9, 9) gives (3, 9, 1).
    constexpr float c_SmallestScale = 1e-8f;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(divisor[axis]) > c_SmallestScale) fallback[axis] = value[axis] / divisor[axis];
    }
    return fallback;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = Scene::Current().Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    if (parent) {
        object.m_Parent = parent;
        // The object's own flag stays true, so under an inactive parent it becomes active together
        // with that parent.
        object.m_IsActive = parent->m_IsActive;
        parent->m_Children.push_back(&object);
    }
    return object;
}

// Only queues the object, which stays usable until RunDestruction. Calling this twice is harmless:
// MarkEnding lists each component once.
void SceneObject::Destroy(float delay) { Scene::Current().m_DoomedObjects.push_back({this, Time::Now() + delay}); }

void SceneObject::SetActive(bool isActive) {
    m_IsActiveSelf = isActive;
    RefreshActive();
}

// All flags change before any step runs, so that every step sees the whole hierarchy in its new state.
void SceneObject::RefreshActive() {
    const bool wasActive = m_IsActive;
    SpreadActiveFlag();
    if (m_IsActive != wasActive) RefreshComponents();
}

void SceneObject::SpreadActiveFlag() {
    const bool isActive = m_IsActiveSelf && (!m_Parent || m_Parent->m_IsActive);
    // If this flag stays the same, nothing below can change either, so the walk ends here.
    // Switching on a child of an inactive parent stops at this point.
    if (isActive == m_IsActive) return;

    m_IsActive = isActive;
    if (!isActive) {
        for (const auto& component : m_Components) component->StopAllSequences();
    }
    for (SceneObject* child : m_Children) child->SpreadActiveFlag();
}

void SceneObject::RefreshComponents() {
    // A step may add components or move children, so both lists are read anew each time.
    for (size_t i = 0; i < m_Components.size(); ++i) m_Components[i]->RefreshRunning();
    // With children A, B, C, if B leaves during its visit, C moves into slot 1. The slot no longer
    // holds B, so the loop starts over at A instead of skipping C.
    for (size_t i = 0; i < m_Children.size();) {
        SceneObject* child = m_Children[i];
        child->RefreshComponents();
        // Children that have moved up may have been passed over, and a second visit does no harm.
        i = i < m_Children.size() && m_Children[i] == child ? i + 1 : 0;
    }
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    // Walks from the new parent to the top before anything is changed, so a refused move leaves
    // the hierarchy as it was.
    for (const SceneObject* above = parent; above; above = above->m_Parent) {
        if (above == this) throw std::logic_error(m_Name + " cannot be put below itself");
    }

    // A copy, taken while the old parent is still linked; after the move World() would answer for
    // the new parent.
    const Placement world = World();
    if (m_Parent) std::erase(m_Parent->m_Children, this);
    m_Parent = parent;
    if (parent) parent->m_Children.push_back(this);
    MarkWorldStale();

    if (keepWorldPlacement) {
        SetPosition(world.position);
        SetRotation(world.rotation);
        SetLocalScale(parent ? Divide(world.scale, parent->Scale(), m_Local.scale) : world.scale);
    }
    // Components hear of the new parent before the move can switch them on or off.
    AnnounceParentChange(keepWorldPlacement);
    RefreshActive();
}

void SceneObject::AnnounceParentChange(bool keptWorldPlacement) {
    // Unlike Send, this also reaches components that are not running. Below the moved object the
    // argument is false in every case.
    for (const auto& component : m_Components) component->OnParentChanged(keptWorldPlacement);
    for (SceneObject* child : m_Children) child->AnnounceParentChange(false);
}

SceneObject* SceneObject::Find(std::string_view name) const {
    for (SceneObject* child : m_Children) {
        if (child->m_Name == name) return child;
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over a second child of that name. Inactive objects count too.
        if (SceneObject* found = child->Find(name)) return found;
    }
    return nullptr;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    m_Local.position = position;
    MarkWorldStale();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    m_Local.rotation = rotation;
    MarkWorldStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    m_Local.scale = scale;
    MarkWorldStale();
}

void SceneObject::SetPosition(Vec3 position) {
    if (!m_Parent) return SetLocalPosition(position);
    const Placement& parent = m_Parent->World();
    // Undoes ToWorld in reverse order. With an unturned parent at x = 10 and scale 2, world x = 14
    // gives 4 here and local x = 2. The conjugate is the inverse only for unit rotations.
    const Vec3 scaled = glm::conjugate(parent.rotation) * (position - parent.position);
    // On an axis where the parent's scale is nothing, the old local value stays.
    SetLocalPosition(Divide(scaled, parent.scale, m_Local.position));
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(m_Parent ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    return Divide(glm::conjugate(Rotation()) * (worldPoint - Position()), Scale(), c_Zero);
}

uint32_t SceneObject::PlacementRevision() const {
    // The counter moves only in RefreshWorld, so a pending change must be worked out first. Three
    // setters with no read between them raise it by one.
    if (m_IsWorldStale) RefreshWorld();
    return m_PlacementRevision;
}

void SceneObject::RefreshWorld() const {
    m_World = m_Local;
    if (m_Parent) {
        // Reading the parent refreshes it first, so a fresh object has only fresh ones above it.
        // MarkWorldStale needs this to stop early.
        m_World = {m_Parent->ToWorld(m_Local.position), m_Parent->Rotation() * m_Local.rotation,
                   m_Parent->Scale() * m_Local.scale};
    }
    m_IsWorldStale = false;
    ++m_PlacementRevision;
}

void SceneObject::MarkWorldStale() {
    // Everything below a stale object is stale already.
    if (m_IsWorldStale) return;
    m_IsWorldStale = true;
    for (SceneObject* child : m_Children) child->MarkWorldStale();
}

void SceneObject::Attach(std::unique_ptr<Component> component, bool stepsEachFrame, bool stepsWithPhysics) {
    Component& added = *m_Components.emplace_back(std::move(component));
    added.m_Object = this;
    added.m_StepsEachFrame = stepsEachFrame;
    added.m_StepsWithPhysics = stepsWithPhysics;
    Scene::Build([&] {
        // The object is already set, so OnAttached can use it. Components that OnAttached adds are
        // queued before this one and get their creation step first.
        added.OnAttached();
        // An object that is ending would be freed with the newcomer still running.
        if (!m_IsPrototype && !m_IsEnding) Scene::Current().m_AwaitingCreation.emplace_back(added);
    });
}
