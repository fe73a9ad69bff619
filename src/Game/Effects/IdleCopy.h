#pragma once

#include "Engine/Scene/Template.h"

// An active copy of a one-shot effect under `parent`: one that has finished and hidden itself, or else a new one.
// It becomes the last child, so that it is drawn over the older ones.
template <class T>
T& TakeIdleCopy(SceneObject& parent, const TemplateOf<T>& effectTemplate) {
    for (SceneObject* child : parent.Children()) {
        T* effect = child->IsActiveSelf() ? nullptr : child->Get<T>();
        if (!effect) continue;
        child->SetParent(&parent, false);
        child->SetActive(true);
        return *effect;
    }
    return effectTemplate.Instantiate(&parent);
}
