/*
 * Each frame a ray straight down finds the scenery's height, or 0 if it meets none, and the shadow
 * is put at the thing's underside, never below that height.
 */
#include "Scenes/Shooter/FallingShadow.h"

#include "Engine/Physics/Physics.h"
#include "Scenes/Shooter/Arena.h"

void FallingShadow::OnFrame() {
    const Vec3 position = Object().Position();
    const auto below = Physics::Raycast({position, -c_Up}, Arena::c_Height, MaskOf(Arena::c_SceneryLayer));
    const float ground = below ? below->point.y : 0;
    m_Shadow->m_GroundHeight = ground;
    m_Shadow->Object().SetPosition({position.x, std::max(position.y - m_Lift, ground), position.z});
}
