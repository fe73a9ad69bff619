// A piece of behaviour on a scene object. The runtime calls its steps; an exception that leaves a step is
// logged and ends only that step. Constructors and destructors do not touch the scene.
#pragma once

#include "Engine/Scene/Event.h"
#include "Engine/Scene/Math.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Sequence.h"

class SceneObject;
struct Contact;

class Component : public Referable {
public:
    SceneObject& Object() const { return *m_Object; }

    // The component's own switch.
    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool isEnabled);
    // Enabled, and on an object that is active in the hierarchy: between OnEnabled and OnDisabled.
    bool IsRunning() const { return m_IsRunning; }

    // Removes this component, not its object, at the end of the frame.
    void Destroy();

    // Starts nothing while the object is inactive. Disabling the component does not end its sequences.
    SequenceHandle StartSequence(Sequence sequence);
    SequenceHandle CallAfter(float seconds, Callback callback);
    void StopAllSequences() { ++m_SequenceEpoch; }
    // A sequence lives only while this is what it was at the sequence's start.
    uint32_t SequenceEpoch() const { return m_SequenceEpoch; }

    // At once when added to an object, before any field is wired: the place to add a sibling that is needed.
    virtual void OnAttached() {}
    // Once, when everything built with it has been wired, whether its object is active or not.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    // Once, at the start of the first frame that finds it running.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    // When a collider on its object begins to touch another.
    virtual void OnContact(const Contact& /*contact*/) {}
    // A press on a collider of its object, every frame while that press lasts, and its release.
    virtual void OnPointerPressed() {}
    virtual void OnPointerDragged() {}
    virtual void OnPointerReleased() {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnPauseChanged(bool /*isPaused*/) {}
    // When its object, or one above it, has been given another parent. Only that object can have kept its place
    // in the world; everything below it keeps its local placement.
    virtual void OnParentChanged(bool /*keptWorldPlacement*/) {}
    virtual void OnDestroyed() {}

private:
    friend class Scene;
    friend class SceneObject;

    void RefreshRunning();

    SceneObject* m_Object = nullptr;
    uint32_t m_SequenceEpoch = 0;
    bool m_IsEnabled = true;
    bool m_IsCreated = false;
    bool m_IsRunning = false;
    bool m_HadFirstFrame = false;
    bool m_IsEnding = false;
    bool m_StepsEachFrame = false;
    bool m_StepsWithPhysics = false;
};
