// The base of the gates and the gem, which act on the members of the line that pass them. A hidden gate shows a
// question mark until a run through it starts.
#pragma once

#include "Engine/Render/Outline.h"
#include "Game/Pelloran/GridItems/GridItem.h"

class Character;

class GateItem : public GridItem {
public:
    void SetSelected(bool isSelected) override;
    void LinkEnd() override;

    // Pops up in the cell that a refill has given it.
    virtual void Initialize();
    virtual void Initialize(bool isHiddem);
    virtual void OnPassed(Character& character);
    virtual void Reveal();
    // At the end of a run through it. False when it stays on the board.
    virtual bool Consume();
    virtual int GetValue() const = 0;

    void SetHiddem();
    bool IsHidden() const { return m_IsHidden; }

    Ref<SceneObject> m_Face;
    // The face with the question mark.
    Ref<SceneObject> m_Hidden;
    Ref<Outline> m_Outline;

protected:
    virtual void ActivateOutline(bool /*isActive*/) {}

private:
    void ShowFace();

    bool m_IsHidden = false;
};
