// The pixels of a frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "Engine/Scene/Color.h"
#include "Engine/Scene/Math.h"

struct Screenshot {
    // From the bottom left, like the screen.
    Color At(Vec2i pixel) const;
    // Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

    Vec2i size{0};
    // The bottom row comes first.
    std::vector<glm::u8vec4> pixels;
};
