// A texture that can be drawn into.
#pragma once

#include "Engine/Scene/Math.h"
#include "Platform/Gl/GlObject.h"

class PictureBuffer {
public:
    // Loses the content when the size changes.
    void Resize(Vec2i size);

    Vec2i Size() const { return m_Size; }
    GLuint Texture() const { return m_Texture; }
    GLuint Framebuffer() const { return m_Framebuffer; }

private:
    Vec2i m_Size{0};
    GlTexture m_Texture;
    GlFramebuffer m_Framebuffer;
};
