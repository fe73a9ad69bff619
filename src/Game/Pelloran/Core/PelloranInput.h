// The battle's touch input: finds the cell under the finger and the finger's point on the ground.
#pragma once

#include "Engine/Input/Input.h"
#include "Game/Core/RayInputManager.h"
#include "Game/Pelloran/Core/GridCell.h"

class PelloranInput : public Velmora::Core::RayInputManager {
public:
    // A touch began on a cell that nothing of the interface covers.
    static inline Event<GridCell&, Vec3> OnInputStart;
    // A touch is held over a cell, or over none. A fast finger raises this for every stretch of its way.
    static inline Event<GridCell*, Vec3> OnInput;
    static inline Event<> OnInputEnd;
    // A touch that may have been held will have no end: it was cancelled, or input was switched off.
    static inline Event<> OnInputCancel;

    // That of the object hit or of one of its parents; null when there is none.
    static GridCell* GetCell(const RayHit& hit);
    Vec3 GetPoint(const Ray& ray) const { return ray.At(m_GroundPlane.DistanceAlong(ray)); }

    void OnFrame() override;
    void OnDisabled() override { OnInputCancel.Raise(); }

private:
    GridCell* CellAlong(const Ray& ray) const;
    void Begin(Vec2 position) const;
    void Follow(const Touch& touch) const;
    void Hold(Vec2 position) const;

    Plane m_GroundPlane;
};
