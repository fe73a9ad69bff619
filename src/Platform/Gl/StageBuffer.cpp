/*
 * Open readies the buffers for one camera, and ResolveInto then averages the samples into a
 * picture.
 */
#include "Platform/Gl/StageBuffer.h"

namespace {

constexpr GLint c_Samples = 4;

void Attach(GLenum attachment, GLuint buffer, GLenum format, Vec2i size) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Colour and depth need the same sample count for the framebuffer to be complete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(c_Samples, mostSamples), format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

void StageBuffer::Open(Vec2i size, Color background) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    if (std::exchange(m_Size, size) != size) {
        Attach(GL_COLOR_ATTACHMENT0, m_Color, GL_RGBA8, size);
        Attach(GL_DEPTH_ATTACHMENT, m_Depth, GL_DEPTH_COMPONENT32F, size);
    }
    glViewport(0, 0, size.x, size.y);
    // Only the colour channels are taken from this product: its alpha is squared, 0.25 for 0.5.
    // The clear below leaves depth untouched.
    const Color premultiplied = background * background.a;
    glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The picture must have the size given to Open, as a multisample resolve cannot scale. It stays
// bound for drawing afterwards.
void StageBuffer::ResolveInto(const PictureBuffer& picture) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture.Framebuffer());
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, 0, 0, m_Size.x, m_Size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}
