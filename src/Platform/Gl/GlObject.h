// Owns the name of one GL object. It must go before the context does.
#pragma once

#include <utility>

#include <GLES3/gl3.h>

template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &m_Name); }
    // The source keeps 0, a name that the glDelete calls ignore, so its destructor frees nothing.
    GlObject(GlObject&& other) noexcept : m_Name(std::exchange(other.m_Name, 0)) {}
    // The name held so far goes to the other object and is freed when that one dies, not here;
    // assigning an object to itself changes nothing.
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(m_Name, other.m_Name);
        return *this;
    }
    ~GlObject() { Delete(1, &m_Name); }

    operator GLuint() const { return m_Name; }

private:
    GLuint m_Name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
