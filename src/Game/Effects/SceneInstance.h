#pragma once

#include "Engine/Scene/Scene.h"

// The scene's one T, looked up on first use and again whenever the one found has been destroyed.
template <class T>
Ref<T> SceneInstance() {
    static Ref<T> s_Found;
    if (!s_Found) s_Found = Scene::Find<T>();
    return s_Found;
}
