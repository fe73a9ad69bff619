// The base of a component of which a scene has only one: the first stays, and a later one is removed.
#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Velmora::Core {

template <class T>
class Manager : public Component {
public:
    void OnCreated() final { RegisterInstance(); }

protected:
    // The creation step. An override runs this one first.
    virtual void RegisterInstance() {
        if (m_Instance && m_Instance.Get() != this) {
            Destroy();
            return;
        }
        m_Instance = dynamic_cast<T*>(this);
    }

private:
    static inline Ref<T> m_Instance;
};

}  // namespace Velmora::Core
