/*
 * Grows and shrinks a list of cells as the finger moves, the commander's cell first, and redraws
 * the line at each update. StartLink opens the list, UpdateLink extends it or cuts it back, and
 * EndLink or CancelLink empties it; while it is empty, those last three do nothing. CanJoin and
 * Predict are static and leave the first cell out when they look for squads. The line's points are
 * plain cell indices, so Initialize must place the line before the first drag.
 */
#include "Game/Pelloran/Core/LinkManager.h"

#include <ranges>

#include "Engine/Input/Input.h"
#include "Game/Core/AudioManager.h"
#include "Game/Pelloran/GridItems/Character.h"
#include "Game/Pelloran/GridItems/GateAddition.h"
#include "Game/Pelloran/GridItems/GateMultiply.h"
#include "Game/Pelloran/GridItems/GateSubtraction.h"

using namespace Velmora::Core;

namespace {

constexpr size_t c_UsualLinkLength = 10;
constexpr float c_PitchPerCell = 0.05f;
constexpr float c_HighestPitch = 2;
constexpr float c_CounterHeight = 3;

// The loose end rests on the last cell while the finger is near it, and reaches no farther than a diagonal step.
constexpr float c_RestingDistanceSquared = 0.3f;
// This is compared with a squared distance and c_Reach scales a unit vector, so the two must
// change together: 1.41 is about the root of 2.
constexpr float c_ReachSquared = 2;
constexpr float c_Reach = 1.41f;
// The share of a cell that the loose end counts for when the line is coloured.
constexpr float c_LooseEndLength = 0.5f;

// NA while any colour may join: at the start, and after a gem.
ItemColor RequiredColor(std::span<const Ref<GridCell>> link) {
    // Read from the newest cell back, so a gem frees the colour for what follows it, while a gate
    // is passed over. Commander, red, gate requires red; commander, red, gem requires nothing.
    for (const auto& cell : link.subspan(1) | std::views::reverse) {
        if (cell->IsItemColorChange()) break;
        if (cell->IsItemCharacter()) return cell->GetItemColor();
    }
    return ItemColor::NA;
}

}  // namespace

// The link must not be empty. A cell that is already in it is not refused here, so UpdateLink
// looks for that first.
bool LinkManager::CanJoin(std::span<const Ref<GridCell>> link, const GridCell& cell) {
    const Vec2i step = glm::abs(cell.m_Index - link.back()->m_Index);
    if (step.x > 1 || step.y > 1 || cell.IsItemObstacle()) return false;

    const ItemColor required = RequiredColor(link);
    const ItemColor color = cell.GetItemColor();
    return required == ItemColor::NA || color == ItemColor::NA || color == required;
}

int LinkManager::Predict(std::span<const Ref<GridCell>> link) {
    int soldiers = 0;
    int squads = 0;
    for (const auto& cell : link.subspan(1)) {
        const auto* gate = cell->ItemAs<GateItem>();
        if (cell->IsItemCharacter()) {
            ++soldiers;
            ++squads;
        } else if (gate && gate->IsHidden()) {
            return c_UnknownCount;
        } else if (cell->ItemAs<GateMultiply>()) {
            // The cap follows the squads collected so far. Three squads and a +2 gate make 5
            // soldiers in 5 squads; a ×3 gate then gives 15, or 5 * c_MostSoldiers if that is
            // less.
            soldiers = std::min(soldiers * gate->GetValue(), squads * Character::c_MostSoldiers);
        } else if (cell->ItemAs<GateAddition>()) {
            soldiers += gate->GetValue();
            squads += gate->GetValue();
        } else if (cell->ItemAs<GateSubtraction>()) {
            // It takes whole squads, which grow no more. Before a ×n gate each squad is one soldier, and after one
            // the counter takes soldiers, as it always has.
            soldiers = std::max(0, soldiers - gate->GetValue());
            squads = std::max(0, squads - gate->GetValue());
        }
    }
    return soldiers;
}

void LinkManager::Initialize(Vec3 position) {
    // With the line's object on cell (0, 0), a cell's index can serve as its point on the line.
    m_LineRenderer->Object().SetLocalPosition(position);
    ClearLine();
}

void LinkManager::OnFrame() {
    if (Input::WasKeyPressed('t')) Test = true;
}

void LinkManager::StartLink(GridCell* cell) {
    if (!cell) return;
    // A link that is still open must deselect its cells before the list is used again.
    CancelLink();
    m_Link.reserve(c_UsualLinkLength);
    m_Link.emplace_back(cell);
    cell->SetSelected(true);

    m_LineRenderer->SetEnabled(true);
    ClearLine();
    SetRainbow(false);
    m_Color = ItemColor::NA;
}

void LinkManager::UpdateLink(GridCell* cell, Vec3 position) {
    if (m_Link.empty()) return;
    if (cell && m_Link.back() != cell) {
        Test = false;
        // Going back to a linked cell takes back the cells after it. With no new cell the link
        // stays as it is, but the loose end still follows the finger.
        if (std::ranges::find(m_Link, cell, &Ref<GridCell>::Get) != m_Link.end()) {
            ShortenTo(*cell);
        } else if (CanJoin(m_Link, *cell)) {
            Extend(*cell);
        }
    }
    UpdateLineRenderer(position);
}

void LinkManager::Extend(GridCell& cell) {
    m_Link.emplace_back(cell);
    SetRainbow(cell.IsItemColorChange());
    cell.SetSelected(true);
    // The size counts the commander's cell, so the first squad sounds at 1.1 and the highest pitch
    // is reached at 20 cells.
    const float pitch = std::min(1 + c_PitchPerCell * static_cast<float>(m_Link.size()), c_HighestPitch);
    AudioManager::PlayOneShot("SoldierSelect", pitch);
    SetCounterText();
}

// The cell must be in the link, or the loop would empty the list and read past its start.
void LinkManager::ShortenTo(const GridCell& cell) {
    while (m_Link.back() != &cell) {
        m_Link.back()->SetSelected(false);
        m_Link.pop_back();
        SetCounterText();
    }
    SetRainbow(cell.IsItemColorChange());
}

GridCells LinkManager::EndLink() {
    if (m_Link.empty()) return {};
    for (const auto& cell : m_Link) cell->LinkEnd();
    m_Link.front()->SetSelected(false);
    HideLink();
    // The count and the colour are left alone, since the move still asks for them after the link
    // is gone.
    return std::exchange(m_Link, {});
}

void LinkManager::CancelLink() {
    if (m_Link.empty()) return;
    for (const auto& cell : m_Link) cell->SetSelected(false);
    HideLink();
    m_Link.clear();
}

void LinkManager::HideLink() {
    m_LineRenderer->SetEnabled(false);
    m_PulsingText->DisableText();
}

void LinkManager::SetCounterText() {
    // The commander alone makes no move, so the counter hides and m_CollectedCount keeps its old
    // value.
    if (m_Link.size() < 2) {
        m_PulsingText->DisableText();
        return;
    }
    m_CollectedCount = Predict(m_Link);
    m_PulsingText->EnabletText(m_CollectedCount, m_Link.back()->Object().Position() + c_Up * c_CounterHeight);
}

void LinkManager::UpdateLineRenderer(Vec3 position) {
    if (m_Link.empty()) return;
    TraceCells(static_cast<float>(m_Link.size() - 1) + c_LooseEndLength);
    if (m_Color == ItemColor::NA && !m_ColorEntries.empty()) m_Color = m_ColorEntries.front().color;
    m_Points.emplace_back(LooseEnd(position), 0);
    SetPositions(m_Points);
    SetColors(m_ColorEntries);
}

void LinkManager::UpdateLineRenderer() {
    // One cell gives a length of 0, but nothing is divided by it, as the first cell makes no
    // entry.
    TraceCells(static_cast<float>(m_Link.size()) - 1);
    SetPositions(m_Points);
    SetColors(m_ColorEntries);
}

void LinkManager::TraceCells(float length) {
    m_Points.clear();
    m_ColorEntries.clear();
    ItemColor current = ItemColor::NA;
    for (size_t i = 0; i < m_Link.size(); ++i) {
        m_Points.emplace_back(m_Link[i]->m_Index, 0);
        const ItemColor color = m_Link[i]->GetItemColor();
        // Gates and gems carry on the colour before them, and squads of one colour share an entry.
        // Commander, red, red, blue with a loose end has length 3.5: red starts at 0 and blue at 2
        // / 3.5, about 0.57.
        if (i == 0 || color == ItemColor::NA || color == current) continue;
        // The stretch that leads to a squad already wears its colour.
        m_ColorEntries.push_back({static_cast<float>(i - 1) / length, color});
        current = color;
    }
}

Vec2 LinkManager::LooseEnd(Vec3 position) const {
    const Vec3 finger = position - m_LineRenderer->Object().Position();
    const Vec2 last(m_Link.back()->m_Index);
    const Vec2 offset = Vec2(finger.x, finger.z) - last;
    const float distanceSquared = glm::dot(offset, offset);
    if (distanceSquared < c_RestingDistanceSquared) return last;
    // A finger three cells to the right is cut to 1.41 cells, while one cell away is kept. The
    // return above also keeps a zero offset from being normalized.
    return last + (distanceSquared > c_ReachSquared ? glm::normalize(offset) * c_Reach : offset);
}

void LinkManager::ClearLine() {
    SetPositions({});
    SetColors({});
}

void LinkManager::SetPositions(std::span<const Vec3> positions) {
    m_LineRenderer->m_Points.assign(positions.begin(), positions.end());
}

// A key ends the stretch of its colour, so each entry's colour is keyed at the time of the next.
void LinkManager::SetColors(std::span<const ColorEntry> entries) {
    static constexpr ColorEntry c_Plain[1] = {};
    if (entries.empty()) entries = c_Plain;

    auto& keys = m_LineRenderer->m_Colors;
    // Red from 0 and blue from 0.57 become the keys red 0, red 0.57, blue 1. The first entry's own
    // time is not used, so its colour also covers any gates before the first squad.
    keys.assign(1, {m_LinkColorsSO->GetLinkColor(entries.front().color), 0});
    for (size_t i = 0; i < entries.size(); ++i) {
        const float end = i + 1 < entries.size() ? entries[i + 1].time : 1;
        keys.push_back({m_LinkColorsSO->GetLinkColor(entries[i].color), end});
    }
}

void LinkManager::SetRainbow(bool isRainbow) {
    m_LineRenderer->m_Material = isRainbow ? m_RainbowMaterial : m_DefaultMaterial;
}
