// Flat pieces textured from the atlas: the interface, text, particles, shadows, lines and trails.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Scene/Color.h"
#include "Engine/Scene/Math.h"

struct RenderTexture;

struct QuadVertex {
    // Screen pixels for the interface, world units in a camera's view.
    Vec3 position{0};
    Vec2 uv{0};
    Color color;
    // Glyphs only: the colour of the edge around the letter, and how far it reaches in units of the distance field.
    Color edgeColor = c_Clear;
    float edgeWidth = 0;
    // 1 where the texture is a glyph's distance field, 0 where it is a picture.
    float isGlyph = 0;
};

// Bottom left, top left, top right, bottom right. Both sides are drawn.
using Quad = std::array<QuadVertex, 4>;

class QuadList {
public:
    // A run of quads that one draw call covers.
    struct Batch {
        size_t first = 0;
        size_t count = 0;
        // In place of the atlas; its bottom left is uv (0, 0).
        const RenderTexture* texture = nullptr;
        // In screen pixels.
        std::optional<Bounds2> clip;
    };

    void Add(const Quad& quad, const RenderTexture* texture = nullptr, const std::optional<Bounds2>& clip = {}) {
        if (m_Batches.empty() || m_Batches.back().texture != texture || m_Batches.back().clip != clip) {
            m_Batches.push_back({m_Quads.size(), 0, texture, clip});
        }
        m_Quads.push_back(quad);
        ++m_Batches.back().count;
    }

    // Keeps the memory, so that a steady frame allocates nothing.
    void Clear() {
        m_Quads.clear();
        m_Batches.clear();
    }

    const std::vector<Quad>& Quads() const { return m_Quads; }
    const std::vector<Batch>& Batches() const { return m_Batches; }

private:
    std::vector<Quad> m_Quads;
    std::vector<Batch> m_Batches;
};
