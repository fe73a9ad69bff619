/*
 * Reads single pixels of a captured frame and writes the whole frame as a PNG, in both cases
 * without its alpha.
 */
#include "Platform/Screenshot.h"

#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

#include "Platform/SdlPointer.h"

Color Screenshot::At(Vec2i pixel) const {
    const Vec4 channels = Vec4(pixels.at(static_cast<size_t>(pixel.y) * size.x + pixel.x)) / 255.0f;
    return {channels.r, channels.g, channels.b, 1};
}

void Screenshot::SavePng(const std::filesystem::path& path) const {
    std::vector<glm::u8vec3> topFirst;
    // A PNG starts at the top, so three rows are copied as 2, 1, 0.
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) topFirst.emplace_back(pixels[static_cast<size_t>(y) * size.x + x]);
    }
    // The surface borrows topFirst's memory instead of copying it.
    const SurfacePointer surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topFirst.data(), size.x, size.y, 24, size.x * 3, SDL_PIXELFORMAT_RGB24));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{} cannot be written: {}", path.string(), SDL_GetError()));
    }
}
