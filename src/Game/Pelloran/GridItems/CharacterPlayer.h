// The commander: every link starts on him, he leads the line and announces its gates, and the archer aims at him.
#pragma once

#include "Game/Pelloran/GridItems/Character.h"

class CharacterPlayer : public Character {
public:
    void SetSelected(bool isSelected) override;

    void Multiply(int multiplier) override;
    void Addition(int addition) override;
    // He never leaves the line.
    bool Subtraction(int subtraction) override;

    void ThrowEnded();
    // From then on he neither flinches nor falls.
    void LevelWin();
    void ReceiveHit();
    void Death();
    void Revive();

protected:
    void MoveCompleted() override;

private:
    void ShowUnlessWon(std::string_view state, float fade);

    bool m_LevelWon = false;
    bool m_Throwing = false;
};
