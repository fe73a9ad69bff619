/*
 * Stretches the whole texture over the element's rectangle, tinted; without a texture it draws
 * nothing.
 */
#include "Engine/Canvas/TextureImage.h"

#include "Engine/Canvas/CanvasPainter.h"

void TextureImage::Draw(CanvasPainter& painter) {
    if (m_Texture) painter.AddBox(Rect().LocalBounds(), {Vec2(0), Vec2(1)}, m_Color, m_Texture.get());
}
