// One cell of the board: its tile, its touch target, and what stands on it. The commander may share a cell with a
// gate, so he has a slot of his own.
#pragma once

#include <vector>

#include "Engine/Physics/SphereCollider.h"
#include "Engine/Render/ModelRenderer.h"
#include "Engine/Scene/Template.h"
#include "Game/Pelloran/GridItems/GridItem.h"

class GridCell : public Component {
public:
    void Initialize(Vec2i index, const TemplateOf<GridItem>& item);

    // The item keeps its place in the world.
    void SetItem(GridItem& item);
    void SetPlayerItem(GridItem& item);
    // With an item given, only when that is the one the cell holds.
    void RemoveItem(const GridItem* item = nullptr);
    void RemovePlayer() { m_PlayerItem = nullptr; }

    // Null when the cell holds nothing of that kind.
    template <class T>
    T* ItemAs() const {
        return dynamic_cast<T*>(m_Item.Get());
    }
    ItemColor GetItemColor() const;
    bool IsItemColorChange() const;
    bool IsItemObstacle() const;
    bool IsItemCharacter() const;
    bool IsFree() const { return !m_Item && !m_PlayerItem; }

    // A selected cell is a smaller target, so that a finger on its way to the next does not slip back onto it.
    void SetSelected(bool isSelected);
    void LinkEnd();

    // Column and row; row 0 is the nearest.
    Vec2i m_Index{0};
    Ref<SceneObject> m_ItemParent;
    Ref<GridItem> m_Item;
    Ref<GridItem> m_PlayerItem;
    Ref<ModelRenderer> m_Renderer;
    Material m_DefaultMaterial;
    Material m_GlowMaterial;
    Ref<SphereCollider> m_Collider;

private:
    void ShowSelected(bool isSelected);

    float m_ColliderRadius = 0;
};

using GridCells = std::vector<Ref<GridCell>>;
