/*
 * Gives half the scaled size, made positive so that a mirroring scale works: size 2 at scale -3
 * gives 3.
 */
#include "Engine/Physics/BoxCollider.h"

#include "Engine/Scene/SceneObject.h"

Solid BoxCollider::WorldSolid() const { return {glm::abs(m_Size * Object().Scale()) * 0.5f}; }
