// The battle's touch input: finds the cell under the finger and the finger's point on the ground.
#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Game/Core/InputManager.h"
#include "Game/Pelloran/Core/GridCell.h"

class PelloranInput : public Velmora::Core::InputManager {
public:
    // A touch began on a cell that nothing of the interface covers.
    static inline Event<GridCell&, Vec3> OnInputStart;
    // A touch is held over a cell, or over none. A fast finger raises this for every stretch of its way.
    static inline Event<GridCell*, Vec3> OnInput;
    static inline Event<> OnInputEnd;
    // A touch that may have been held will have no end: it was cancelled, or input was switched off.
    static inline Event<> OnInputCancel;

    static Ray GetRay(Vec2 position);
    // That of the object hit or of one of its parents; null when there is none.
    static GridCell* GetCell(const RayHit& hit);
    Vec3 GetPoint(const Ray& ray) const { return ray.At(m_GroundPlane.DistanceAlong(ray)); }
    void SetFocusActive(bool isActive) { m_IsFocusActive = isActive; }
    static bool IsPositionUnobstructed(Vec2 position);

    void OnFrame() override;
    void OnDisabled() override { OnInputCancel.Raise(); }

    LayerMask m_DefaultLayer = c_AllLayers;
    LayerMask m_FocusLayer = c_AllLayers;

private:
    GridCell* CellAlong(const Ray& ray) const;
    void Begin(Vec2 position) const;
    void Follow(const Touch& touch) const;
    void Hold(Vec2 position) const;

    bool m_IsFocusActive = false;
    Plane m_GroundPlane;
};
