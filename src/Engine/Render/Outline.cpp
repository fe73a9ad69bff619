/*
 * Walks down from its object and has each running model renderer it finds add its outline; an
 * object without one doesn't end the walk.
 */
#include "Engine/Render/Outline.h"

#include "Engine/Render/ModelRenderer.h"

void Outline::Draw(View& view) { DrawAround(Object(), view); }

void Outline::DrawAround(const SceneObject& object, View& view) const {
    const auto* renderer = object.Get<ModelRenderer>();
    if (renderer && renderer->IsRunning()) renderer->DrawOutline(view, m_Color, m_Width);
    for (const SceneObject* child : object.Children()) DrawAround(*child, view);
}
