/*
 * Draws a sprite as a single box or, when it is sliced, as a grid of three by three pieces. The
 * rectangle, the aspect setting and the fill decide the box first; the sliced path then works out
 * where to cut both the box and the texture.
 */
#include "Engine/Canvas/Image.h"

#include "Engine/Canvas/CanvasPainter.h"

namespace {

const Sprite& PlainBox() {
    static const Sprite& s_White = *Sprite::Load("white");
    return s_White;
}

Bounds2 FittedInto(const Bounds2& box, Vec2 shape) {
    // A square shape in a box of 200 by 100 becomes 100 by 100, centred.
    const Vec2 fit = box.Size() / shape;
    const Vec2 half = shape * std::min(fit.x, fit.y) / 2.0f;
    return {box.Center() - half, box.Center() + half};
}

// The size of the margins against their size in the sprite.
Vec2 MarginScale(const Sprite& sprite, Vec2 size) {
    // Slices are left, top, right and bottom, in the sprite's units.
    const Vec2 margins(sprite.slices.x + sprite.slices.z, sprite.slices.y + sprite.slices.w);
    // A sprite that is sliced one way only is scaled whole the other way, and its ends keep their shape.
    if (margins.y == 0) return {std::min(size.y / sprite.size.y, size.x / margins.x), 0};
    if (margins.x == 0) return {0, std::min(size.x / sprite.size.x, size.y / margins.y)};
    // Margins shrink to fit but never grow: 40 units of them in a box 30 wide give 0.75 for both
    // directions.
    return Vec2(std::min({1.0f, size.x / margins.x, size.y / margins.y}));
}

void DrawSliced(CanvasPainter& painter, const Sprite& sprite, Bounds2 box, float fill, Color color) {
    const Vec2 bottomLeft(sprite.slices.x, sprite.slices.w);
    const Vec2 topRight(sprite.slices.z, sprite.slices.y);
    const Vec2 scale = MarginScale(sprite, box.Size());
    // The scale comes from the full box, so the ends keep their size as the fill drops. With ends
    // of 15 each, a box of 200 at a fill of 0.1 is drawn 30 wide, not 20.
    box.max.x = box.min.x + std::max(box.Size().x * fill, (bottomLeft.x + topRight.x) * scale.x);

    const Vec2 uvScale = sprite.uv.Size() / sprite.size;
    // The cuts use scaled margins, the texture lines the sprite's own; only the drawn size of the
    // margins changes.
    const Vec2 cuts[] = {box.min, box.min + bottomLeft * scale, box.max - topRight * scale, box.max};
    const Vec2 uvs[] = {sprite.uv.min, sprite.uv.min + bottomLeft * uvScale, sprite.uv.max - topRight * uvScale,
                        sprite.uv.max};
    const auto piece = [](const Vec2* lines, int column, int row) {
        return Bounds2{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            painter.AddBox(piece(cuts, column, row), piece(uvs, column, row), color);
    }
}

Bounds2 LeftPart(const Bounds2& bounds, float share) {
    return {bounds.min, {Lerp(bounds.min.x, bounds.max.x, share), bounds.max.y}};
}

}  // namespace

void Image::Draw(CanvasPainter& painter) {
    const Sprite& sprite = m_Sprite ? *m_Sprite : PlainBox();
    const Bounds2 box = m_KeepsAspect ? FittedInto(Rect().LocalBounds(), sprite.size) : Rect().LocalBounds();
    const float fill = Clamp01(m_FillAmount);
    // Without the test for zero, a sliced sprite would still show both its ends.
    if (fill == 0 || box.Size().x <= 0 || box.Size().y <= 0) return;

    if (sprite.slices == Vec4(0) || m_KeepsAspect) {
        // Box and texture are cut by the same share, so the picture is cut off and not squeezed. A
        // sliced sprite that keeps its aspect is drawn this way too.
        painter.AddBox(LeftPart(box, fill), LeftPart(sprite.uv, fill), m_Color);
    } else {
        DrawSliced(painter, sprite, box, fill, m_Color);
    }
}
