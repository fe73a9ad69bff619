#include "Scenes/Effects/FrontPlaneLens.h"

namespace {
// In world units, at the depth where coins arrive.
constexpr float c_HalfViewHeight = 4.5f;
}  // namespace

void FrontPlaneLens::OnFrame() {
    Camera& front = *m_Flights->frontPanelCamera;
    front.m_FieldOfView = m_MainCamera->m_FieldOfView;
    front.m_NarrowestAspect = m_MainCamera->m_NarrowestAspect;
    m_Flights->Z = c_HalfViewHeight / Tan(glm::radians(front.m_FieldOfView) / 2);
}
