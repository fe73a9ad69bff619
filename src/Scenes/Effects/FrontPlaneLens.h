// Keeps the front-plane camera's lens the same as the main camera's, which every level sets anew, and the coins at
// the depth from which they look the same size through any lens.
#pragma once

#include "Game/Effects/FloatingMoney3D.h"

class FrontPlaneLens : public Component {
public:
    void OnFrame() override;

    Ref<Camera> m_MainCamera;
    Ref<FloatingMoney3D> m_Flights;
};
