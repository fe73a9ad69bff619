// Counts the moves that are left, down to zero.
#pragma once

#include "Game/UI/Panels/LowValuePanel.h"

namespace Velmora::UI {

class MoveCounterPanel : public LowValuePanel {
public:
    void Initialize(int count);
    void ReduceMoveCount();

    static inline Event<> OnOutOfMoves;

    Color m_InitialColor = c_White;
    Ref<Text> m_Text;
    // What pops.
    Ref<UIRect> m_TextParent;

private:
    void SetMoveCount(int count);
    void ResetPulse();

    int m_MoveCount = 0;
};

}  // namespace Velmora::UI
