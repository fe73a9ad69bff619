/*
 * Compiles both stages into one program and links it, throwing at the first step that fails. The
 * setters look up the location in this program but write to the one in use, so Use must come
 * first.
 */
#include "Platform/Gl/Shader.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

Shader::Shader(const char* vertexSource, const char* fragmentSource) {
    Attach(GL_VERTEX_SHADER, vertexSource);
    Attach(GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(m_Program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(m_Program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    std::array<char, 512> message{};
    glGetProgramInfoLog(m_Program, message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("A shader does not link: {}", message.data()));
}

void Shader::Attach(GLenum stage, const char* source) const {
    // The version has to be the first line, and fragment shaders have no default float precision
    // in GLSL ES.
    const std::array parts{"#version 300 es\nprecision highp float;\n", source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(m_Program, shader);
    // It lives on for as long as it is attached.
    glDeleteShader(shader);

    // The shader can still be queried, as its attachment keeps it alive. A log longer than the
    // array is cut short.
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) return;
    std::array<char, 512> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("A shader does not compile: {}", message.data()));
}

// A name that the linked program does not use gives location -1, which GL ignores without an
// error.
void Shader::Set(const char* uniform, Vec3 value) const {
    glUniform3f(glGetUniformLocation(m_Program, uniform), value.x, value.y, value.z);
}

void Shader::Set(const char* uniform, Color value) const {
    glUniform4f(glGetUniformLocation(m_Program, uniform), value.r, value.g, value.b, value.a);
}

void Shader::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(m_Program, uniform), 1, GL_FALSE, &value[0][0]);
}
