// Where each sprite and each glyph lies in the atlas. It is made from their sizes alone, so a run without a display
// never draws any of them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Assets/Sprite.h"

struct Glyph;

class AtlasPlan {
public:
    // Every cell has this many texels around it, so that filtering reaches no neighbour even at a quarter size.
    static constexpr int c_Padding = 4;

    struct Cell {
        Vec2i size{0};
        // Of its bottom left texel.
        Vec2i corner{0};
    };

    struct Picture {
        Sprite sprite;
        std::string svg;
        Cell cell;
    };

    // Made on first use and kept until the process ends.
    static const AtlasPlan& Get();

    Vec2i Size() const { return m_Size; }
    const std::map<std::string, Picture>& Pictures() const { return m_Pictures; }
    const Cell& CellOf(const Glyph& glyph) const;
    Bounds2 UvOf(const Glyph& glyph) const { return UvOf(CellOf(glyph)); }

private:
    AtlasPlan();

    void Pack(std::vector<Cell*> cells);
    Bounds2 UvOf(const Cell& cell) const;

    Vec2i m_Size{0};
    std::map<std::string, Picture> m_Pictures;
    std::vector<Cell> m_GlyphCells;
};
