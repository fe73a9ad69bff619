// Short forms of GL calls that the painters share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include <GLES3/gl3.h>

#include "Engine/Scene/Math.h"

// What drawing has cost.
struct FrameCost {
    int drawCalls = 0;
    size_t triangles = 0;

    void CountCall(size_t triangleCount) {
        ++drawCalls;
        triangles += triangleCount;
    }
};

template <class T>
void UploadBuffer(GLenum target, GLuint buffer, std::span<const T> data, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

// Feeds a shader input with `floats` numbers from each Record in the bound buffer.
template <class Record>
void DescribeInput(GLuint location, GLint floats, size_t offset, GLuint divisor = 0) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Record), reinterpret_cast<void*>(offset));
    glVertexAttribDivisor(location, divisor);
}

// Null pixels leave the content undefined.
inline void UploadTexture(GLuint texture, Vec2i size, const uint8_t* pixels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

inline void SetCapability(GLenum capability, bool isOn) { isOn ? glEnable(capability) : glDisable(capability); }
