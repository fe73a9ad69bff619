// A squad: stands in a cell, slides down in a refill, and runs in the line, at whose end each of its models becomes
// an attack soldier.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Engine/Physics/Collider.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/Outline.h"
#include "Game/Core/Pooling/PoolScript.h"
#include "Game/Pelloran/Core/GridCell.h"
#include "Game/Pelloran/Core/LinkColorsSO.h"
#include "Game/Pelloran/EnemySystem/AttackSoldier.h"
#include "Game/Pelloran/GridItems/GateItem.h"

// The gates of a run by their position on its path.
using PathGates = std::map<float, Ref<GateItem>>;

class Character : public GridItem {
public:
    // Stacked multipliers grow a squad no further, which bounds the bodies that one move can put on the field.
    static constexpr int c_MostSoldiers = 64;

    // A squad has run past the end of the path.
    static inline Event<Character&> OnCharacterMoveCompleted;

    void SetSelected(bool isSelected) override;
    void LinkEnd() override;

    // Into the cell it has just been given; with a wait, in cells, it stays unseen until its turn.
    void SlideDown();
    void SlideDown(float wait);

    // Joins a run at `position`. `normal` is one cell's share of the path, `offset` the length of the line ahead.
    void SetPath(const GridCells& path, float position, float normal, float offset, const PathGates& gates,
                 bool emitText);
    void SetOffset(float offset) { m_Offset = (m_Radius + offset) * m_Normal; }
    // One frame of the run, given the position of the line's head.
    void Move(float position);

    // What the gates do to it. Subtraction tells whether it has left the line.
    virtual void Multiply(int multiplier);
    virtual void Addition(int /*addition*/) {}
    virtual bool Subtraction(int subtraction);

    // One from the pool for each model, placed like that model.
    std::vector<Ref<AttackSoldier>> CreateAndGetAttackSoldiers() const;
    void DestroySelf();

    float GetRadius() const { return m_Radius; }
    float GetInitialPosition() const { return m_InitialPosition; }
    // How much of its first radius it has covered, as a share of the path.
    float GetNormalRadius() const;

    ItemColor m_Color = ItemColor::NA;
    // Holds one child for each soldier.
    Ref<SceneObject> m_ModelParent;
    // What a multiplier adds to m_ModelParent.
    Template m_ModelTemplate;
    // Half the spacing of the line's members, and the spacing of a squad's models.
    float m_Radius = 0.25f;
    // Seconds per cell of a slide.
    float m_MoveDuration = 0.1f;
    Ref<Outline> m_Outline;
    TemplateOf<AttackSoldier> m_AttackSoldierTemplate;
    Ref<Animator> m_Animator;
    std::shared_ptr<const LinkColorsSO> m_LinkColorsSO;
    Ref<Collider> m_Collider;

protected:
    static constexpr float c_AnimationFade = 0.25f;

    virtual void MoveCompleted();
    void ActivateOutline(bool isActive) { m_Outline->SetEnabled(isActive); }
    void Splash(Color tint) const;
    void EmitText(const std::string& text) const;

    bool m_IsRunning = false;

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    static PoolScript& m_Pool() { return *PoolScript::Instance(); }

    Tween Slide();
    void StartRunning();
    void PassGates();
    Pose GetInterpolant(float position) const;

    GridCells m_Path;
    PathGates m_Gates;
    // The gates that it has passed, or that lay behind it when it joined. They are met in order.
    size_t m_GatesPassed = 0;
    float m_NormalRadius = 0;
    float m_Position = 0;
    float m_Normal = 0;
    // It waits until the head of the line is here, and then runs m_Offset behind the head.
    float m_InitialPosition = 0;
    float m_Offset = 0;
    bool m_EmitText = false;
};
