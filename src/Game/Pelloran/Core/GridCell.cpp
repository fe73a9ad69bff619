/*
 * Keeps a cell's two slots, m_Item and m_PlayerItem, and passes selection on to whatever fills
 * them. The colour and kind queries look at m_Item alone, so a cell with just the commander
 * reports NA.
 */
#include "Game/Pelloran/Core/GridCell.h"

#include "Game/Pelloran/GridItems/CharacterPlayer.h"
#include "Game/Pelloran/GridItems/GateColorChange.h"
#include "Game/Pelloran/GridItems/Obstacle.h"

namespace {
constexpr float c_SelectedRadiusShare = 0.5f;
}  // namespace

void GridCell::Initialize(Vec2i index, const TemplateOf<GridItem>& item) {
    Object().SetName(fmt::format("{}_({}, {})", Object().Name(), index.x, index.y));
    m_Index = index;
    // Columns run along x and rows along z, one unit apart: index (2, 3) lies at (2, 0, 3).
    Object().SetLocalPosition({index.x, 0, index.y});

    GridItem& made = item.Instantiate(m_ItemParent.Get());
    (dynamic_cast<CharacterPlayer*>(&made) ? m_PlayerItem : m_Item) = made;
    // ShowSelected scales from this stored radius, so selecting a cell twice does not shrink it
    // twice.
    m_ColliderRadius = m_Collider->Radius();
}

void GridCell::SetItem(GridItem& item) {
    m_Item = item;
    item.Object().SetParent(m_ItemParent.Get());
}

void GridCell::SetPlayerItem(GridItem& item) {
    m_PlayerItem = item;
    item.Object().SetParent(m_ItemParent.Get());
}

void GridCell::RemoveItem(const GridItem* item) {
    // The cell just forgets the item and does not destroy it. A pointer to some other item changes
    // nothing, which protects a newer occupant.
    if (!item || m_Item == item) m_Item = nullptr;
}

ItemColor GridCell::GetItemColor() const {
    const auto* squad = ItemAs<Character>();
    return squad ? squad->m_Color : ItemColor::NA;
}

bool GridCell::IsItemColorChange() const { return ItemAs<GateColorChange>() != nullptr; }
bool GridCell::IsItemObstacle() const { return ItemAs<Obstacle>() != nullptr; }
bool GridCell::IsItemCharacter() const { return ItemAs<Character>() != nullptr; }

void GridCell::SetSelected(bool isSelected) {
    ShowSelected(isSelected);
    if (m_PlayerItem) m_PlayerItem->SetSelected(isSelected);
    if (m_Item) m_Item->SetSelected(isSelected);
}

// Unlike SetSelected, this tells m_Item but not the commander.
void GridCell::LinkEnd() {
    ShowSelected(false);
    if (m_Item) m_Item->LinkEnd();
}

void GridCell::ShowSelected(bool isSelected) {
    m_Renderer->SetMaterial(isSelected ? m_GlowMaterial : m_DefaultMaterial);
    m_Collider->SetRadius(m_ColliderRadius * (isSelected ? c_SelectedRadiusShare : 1));
}
