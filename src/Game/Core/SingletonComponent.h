// The base of a component that others reach without a reference. The instance created last is the one they get;
// an earlier one keeps working.
#pragma once

#include "Engine/Scene/SceneObject.h"

template <class T>
class SingletonComponent : public Component {
public:
    // Empty before the first is created, and once the newest has been destroyed.
    static Ref<T> Instance() { return s_Instance; }

    void OnCreated() final { RegisterInstance(); }

protected:
    // The creation step. An override runs this one first.
    virtual void RegisterInstance() { s_Instance = dynamic_cast<T*>(this); }

private:
    static inline Ref<T> s_Instance;
};
