/*
 * Allocates only when the size changes, and then leaves its own framebuffer bound, so bind the
 * drawing target afterwards.
 */
#include "Platform/Gl/PictureBuffer.h"

#include "Platform/Gl/GlHelpers.h"

void PictureBuffer::Resize(Vec2i size) {
    if (std::exchange(m_Size, size) == size) return;
    UploadTexture(m_Texture, size, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
}
