// A linked pair of GLSL ES 3.0 shaders.
#pragma once

#include <GLES3/gl3.h>

#include "Engine/Scene/Color.h"
#include "Engine/Scene/Math.h"

class Shader {
public:
    // The sources leave out the version line. Throws std::runtime_error with the compiler's message.
    Shader(const char* vertexSource, const char* fragmentSource);
    ~Shader() { glDeleteProgram(m_Program); }
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void Use() const { glUseProgram(m_Program); }

    // For the shader in use.
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Color value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    void Attach(GLenum stage, const char* source) const;

    GLuint m_Program = glCreateProgram();
};
