/*
 * Draws a sprite along the camera's right and up axes, unless none is set or a ball reaching its
 * corners is out of view.
 */
#include "Engine/Render/Billboard.h"

#include "Engine/Render/SpriteQuad.h"
#include "Engine/Render/View.h"

void Billboard::Draw(View& view) {
    const Vec3 centre = Object().Position();
    const Vec2 half = m_Size * Vec2(Object().Scale()) / 2.0f;
    if (!m_Sprite || !view.Sees(centre, glm::length(half))) return;

    QuadList& quads = m_IsOnTop ? view.quadsOnTop : view.quads;
    quads.Add(SpriteQuad(*m_Sprite, centre, view.right * half.x, view.up * half.y, m_Color));
}
