/*
 * Draws the sprites and glyphs into one block of texels, at the places that AtlasPlan gives them.
 * DrawAtlas makes a job for each picture and each glyph that has a field, RunOnAllCores shares the
 * jobs among threads, and Fill writes a cell with its padding. The jobs write to one vector
 * without a lock, which works because no two cells overlap, even with their padding.
 */
#include "Engine/Assets/Atlas.h"

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include <SDL_image.h>
#include <fmt/format.h>

#include "Engine/Assets/AtlasPlan.h"
#include "Engine/Text/Font.h"

namespace {

using Texel = glm::u8vec4;
using Texels = std::vector<Texel>;
using Job = std::function<void()>;

// Repeats the cell's rim in its padding, so that a sprite that reaches its edges does not fade there.
template <class TexelAt>
void Fill(Texels& atlas, const AtlasPlan::Cell& cell, TexelAt texelAt) {
    constexpr int c_Padding = AtlasPlan::c_Padding;
    const int width = AtlasPlan::Get().Size().x;
    for (int y = -c_Padding; y < cell.size.y + c_Padding; ++y) {
        Texel* row = atlas.data() + (cell.corner.y + y) * width + cell.corner.x;
        // Padding rows take the nearest inside row: with a height of 10, y = -4 reads row 0 and y
        // = 13 reads row 9.
        const int insideY = std::clamp(y, 0, cell.size.y - 1);
        for (int x = -c_Padding; x < cell.size.x + c_Padding; ++x)
            row[x] = texelAt(std::clamp(x, 0, cell.size.x - 1), insideY);
    }
}

void DrawPicture(Texels& atlas, const AtlasPlan::Picture& picture) {
    const Vec2i size = picture.cell.size;
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(
        SDL_RWFromConstMem(picture.svg.data(), static_cast<int>(picture.svg.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> drawn(
        IMG_LoadSizedSVG_RW(file.get(), size.x, size.y), SDL_FreeSurface);
    // A surface smaller than the cell would make the copy below read outside its pixels.
    if (!drawn || drawn->w < size.x || drawn->h < size.y) {
        throw std::runtime_error(
            fmt::format("The sprite {} cannot be drawn: {}", picture.sprite.name, IMG_GetError()));
    }

    Fill(atlas, picture.cell, [&](int x, int y) {
        // The surface starts with its top row and the atlas with the bottom one, so y = 0 of a
        // picture 10 high reads row 9.
        const uint8_t* rgba = static_cast<const uint8_t*>(drawn->pixels) + (size.y - 1 - y) * drawn->pitch + x * 4;
        // Adding 127 rounds to the nearest: 3 at alpha 128 is 384 / 255, which gives 2 and not 1.
        const auto premultiplied = [rgba](int channel) { return (rgba[channel] * rgba[3] + 127) / 255; };
        return Texel(premultiplied(0), premultiplied(1), premultiplied(2), rgba[3]);
    });
}

void DrawGlyph(Texels& atlas, const Glyph& glyph) {
    const auto field = Font::Get().DrawField(glyph);
    Fill(atlas, AtlasPlan::Get().CellOf(glyph),
         [&](int x, int y) { return Texel(field.begin()[y * glyph.fieldSize.x + x]); });
}

void RunOnAllCores(const std::vector<Job>& jobs) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
    };
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // Passes on what a job threw. The futures then wait for the remaining workers as they are
    // destroyed, so no worker outlives the jobs it refers to.
    for (auto& worker : workers) worker.get();
}

Texels DrawAtlas() {
    const AtlasPlan& plan = AtlasPlan::Get();
    Texels atlas(static_cast<size_t>(plan.Size().x * plan.Size().y), Texel(0));
    std::vector<Job> jobs;
    for (const auto& entry : plan.Pictures()) jobs.emplace_back([&] { DrawPicture(atlas, entry.second); });
    for (const Glyph& glyph : Font::Get().Glyphs()) {
        if (glyph.fieldSize.x > 0) jobs.emplace_back([&] { DrawGlyph(atlas, glyph); });
    }
    RunOnAllCores(jobs);
    return atlas;
}

}  // namespace

AtlasImage Atlas::Image() {
    // Kept until the process ends, since the returned span points into it.
    static const Texels s_Texels = DrawAtlas();
    return {AtlasPlan::Get().Size(),
            {reinterpret_cast<const uint8_t*>(s_Texels.data()), s_Texels.size() * sizeof(Texel)}};
}
