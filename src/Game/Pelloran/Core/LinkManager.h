// Keeps the link while the player drags: which cells may join it, the line through them, and the counter that
// predicts its soldiers.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Engine/Render/LineRenderer.h"
#include "Game/Core/SingletonComponent.h"
#include "Game/Effects/PulsingTextUIFX.h"
#include "Game/Pelloran/Core/GridCell.h"
#include "Game/Pelloran/Core/LinkColorsSO.h"

class LinkManager : public SingletonComponent<LinkManager> {
public:
    // The prediction of a link with a hidden gate on it.
    static constexpr int c_UnknownCount = -1;

    // The rules, for any link that starts on the commander's cell.
    static bool CanJoin(std::span<const Ref<GridCell>> link, const GridCell& cell);
    static int Predict(std::span<const Ref<GridCell>> link);

    // `position` is where cell (0, 0) lies beside the line.
    void Initialize(Vec3 position);

    void StartLink(GridCell* cell);
    // `cell` is the one under the finger, if any, and `position` the finger's point on the ground.
    void UpdateLink(GridCell* cell, Vec3 position);
    // Hands over the link's cells; none when no link is being drawn.
    GridCells EndLink();
    // Drops a link that was cut off without a release, and leaves its cells as they were before it.
    void CancelLink();

    const GridCells& Link() const { return m_Link; }
    // These two keep the last link's values after it has ended.
    int GetCollectedCount() const { return m_CollectedCount; }
    ItemColor GetColor() const { return m_Color; }

    // With a position, the line has a loose end towards it.
    void UpdateLineRenderer(Vec3 position);
    void UpdateLineRenderer();
    void SetPositions(std::span<const Vec3> positions);

    void OnFrame() override;

    // Turned so that its x runs along the columns and its y along the rows.
    Ref<LineRenderer> m_LineRenderer;
    std::shared_ptr<const LinkColorsSO> m_LinkColorsSO;
    Material m_DefaultMaterial;
    Material m_RainbowMaterial;
    Ref<PulsingTextUIFX> m_PulsingText;
    // A flag for debugging, raised by the T key.
    bool Test = false;

private:
    struct ColorEntry {
        float time = 0;
        ItemColor color = ItemColor::NA;
    };

    void Extend(GridCell& cell);
    void ShortenTo(const GridCell& cell);
    void HideLink();

    void ClearLine();
    // `length` is that of the whole line, in cells.
    void TraceCells(float length);
    Vec2 LooseEnd(Vec3 position) const;
    void SetColors(std::span<const ColorEntry> entries);
    void SetRainbow(bool isRainbow);
    void SetCounterText();

    int m_CollectedCount = 0;
    GridCells m_Link;
    // That of the first squad that joined, even if it has been taken back.
    ItemColor m_Color = ItemColor::NA;
    // Kept between frames so that a drag does not allocate.
    std::vector<Vec3> m_Points;
    std::vector<ColorEntry> m_ColorEntries;
};
