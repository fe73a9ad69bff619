// The multisampled colour and depth buffers in which every camera draws, before its result goes to a picture.
#pragma once

#include "Engine/Scene/Color.h"
#include "Platform/Gl/PictureBuffer.h"

class StageBuffer {
public:
    // Makes it the place to draw, filled with a colour.
    void Open(Vec2i size, Color background);
    void ResolveInto(const PictureBuffer& picture) const;

private:
    Vec2i m_Size{0};
    GlRenderbuffer m_Color;
    GlRenderbuffer m_Depth;
    GlFramebuffer m_Framebuffer;
};
